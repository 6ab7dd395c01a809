#pragma once

#include <QByteArray>

// The cards of the window benches: every field of the record filled, as a clerk's card is,
// free text to the field's full capacity and codes, dates and amounts at their own length.
// Every slip is unpaid and due by the end of 2026, every payer flagged for re-contact, so each
// list takes every card. The same index always gives the same card.
namespace FullCards {

// `words` repeated to `length` characters, never ending on a blank (which the store would trim
// away).
QString filled(const QString& words, int length);

QByteArray slip(int index);
QByteArray payer(int index);
// The same card with other notes, cut to the field's capacity: cards that give lines alike up to
// their notes.
QByteArray slip(int index, const QString& notes);
QByteArray payer(int index, const QString& notes);

} // namespace FullCards
