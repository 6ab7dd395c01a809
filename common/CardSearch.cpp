/*
 * Counts, for one card, the filled search filters and the filters that occur in their fields; a
 * search window lists the card when the hits reach the filled count.
 */
#include "common/CardSearch.h"

#include "platform/FixedText.h"
#include "platform/StrUtils.h"

#include <algorithm>

namespace CardSearch {

bool isFilled(const QString& filter)
{
    return !TrimCtl(filter).isEmpty();
}

int filledCount(const QList<SearchFilter>& filters)
{
    return int(std::count_if(filters.begin(), filters.end(),
                             [](const SearchFilter& f) { return isFilled(f.text); }));
}

bool hits(const QString& filter, const QString& field)
{
    // Only an empty filter is refused here, so a filter of blanks alone, which is never filled,
    // still hits a field that holds such blanks.
    return !filter.isEmpty() && LowerAZ(field).contains(LowerAZ(filter));
}

int hitCount(const FixedRecord& card, const QList<SearchFilter>& filters)
{
    // An empty filter never hits: its field is not even decoded.
    return int(std::count_if(filters.begin(), filters.end(), [&card](const SearchFilter& f) {
        return !f.text.isEmpty() && hits(f.text, card.text(f.field));
    }));
}

} // namespace CardSearch
