/*
 * Reads the yearly slip archive card by card through readAll and builds each card's list line with
 * RigaBollettino. That line is both what the lists show and the key by which forEachByLine finds
 * the cards again, so a shown line leads back to its cards. fill picks unpaid or expired cards,
 * and search applies the CardSearch filters.
 */
#include "slips/SlipLists.h"

#include "common/CardSearch.h"
#include "common/ListLine.h"
#include "platform/Clock.h"
#include "platform/RecordArchive.h"
#include "platform/StrUtils.h"
#include "slips/SchedaBollettino.h"

namespace {

// Reads every card of the archive in order; stops when `visit` returns false.
template <typename Visit> bool readAll(const QString& path, Visit&& visit)
{
    return withArchive(path, TSchedaBollettino::Size, [&](RecordArchive& archive) {
        return readEach<TSchedaBollettino>(archive, visit);
    });
}

} // namespace

QString RigaBollettino(const TSchedaBollettino& s)
{
    using F = TSchedaBollettino;
    using ListLine::AsStored;
    // Each piece is a prefix, a field and a width; Note comes whole, so it sits last and the
    // columns before it keep fixed widths.
    static constexpr ListLine::Piece pieces[] = {
        {u"Scad. ", F::DataScade, 10},
        {u"  € ", F::Intero, 11},
        {u"  ", F::Esecutore, 23},
        {u" C.F. ", F::CodFisc, 16},
        {u"  ", F::ComuneRes, 20, F::ProvRes},
        {u" TAR. ", F::CodTariffa, 4},
        {u"  ", F::Note, AsStored},
    };
    return ListLine::build(s, pieces);
}

namespace SlipLists {

bool fill(const QString& path, Kind kind, QStringList& lines)
{
    // Today is read once, so every card of the reading is judged against one date.
    const QDate today = Clock::today();
    return readAll(path, [&](const TSchedaBollettino& scheda, int) {
        // Any paid flag other than No, empty included, counts as paid and skips the card.
        if (TrimCtl(scheda.text(TSchedaBollettino::Saldato)) != u"No")
            return true;
        if (kind == Kind::Expired) {
            // A damaged due date says nothing of when the slip falls due: that card is left
            // out, and the cards after it are still listed.
            const QDate due = StrToDate(scheda.text(TSchedaBollettino::DataScade));
            // A slip due today counts as expired.
            if (!due.isValid() || due > today)
                return true;
        }
        lines.append(RigaBollettino(scheda));
        return true;
    });
}

bool forEachByLine(const QString& path, const QString& line,
                   const std::function<void(const TSchedaBollettino&, int)>& load)
{
    const QString wanted = TrimCtl(line);
    return readAll(path, [&](const TSchedaBollettino& scheda, int position) {
        // Every equal card is handed on, not just the first.
        if (TrimCtl(RigaBollettino(scheda)) == wanted)
            load(scheda, position);
        return true;
    });
}

bool search(const QString& path, const QList<SearchFilter>& filters, QStringList& lines)
{
    const int filled = CardSearch::filledCount(filters);
    return readAll(path, [&](const TSchedaBollettino& scheda, int) {
        if (CardSearch::hitCount(scheda, filters) >= filled)
            lines.append(RigaBollettino(scheda));
        return true;
    });
}

} // namespace SlipLists
