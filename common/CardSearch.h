#pragma once

#include <QList>
#include <QString>

class FixedRecord;

// One filter of a search window: the text as typed and the card field it looks into.
struct SearchFilter {
    int field;
    QString text;
};

// The matching rule of the search windows. A filter is looked for as typed (A to Z folded to
// lower case, not trimmed) inside its field, so a trailing blank asks for a following word. A
// filter counts as filled when its trimmed text is not empty; a card is listed when at least as
// many filters hit as are filled, so with nothing filled every card is listed.
namespace CardSearch {

bool isFilled(const QString& filter);
int filledCount(const QList<SearchFilter>& filters);

// Whether `filter` occurs in `field`, both with A to Z lower-cased; an empty filter never hits.
bool hits(const QString& filter, const QString& field);
// The number of filters that occur in their fields of `card`.
int hitCount(const FixedRecord& card, const QList<SearchFilter>& filters);

} // namespace CardSearch
