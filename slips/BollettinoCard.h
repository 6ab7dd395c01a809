#pragma once

#include "slips/SchedaBollettino.h"

namespace Ui {
class TfrmBollettino;
}

// The mappings between a slip card and the controls of the slip editor, shared by the editor
// and by the windows that load a card into it.

// Load rule: the text fields in record order, the flags only on an exact "Sì" or "No" (any
// other text leaves the box as it was), the attachments, then the card number. Sets nothing
// else, and no key handler runs.
void LoadScheda(Ui::TfrmBollettino& ui, const TSchedaBollettino& scheda, int number);

// Loads, in archive order, every card of the editor's open archive whose line equals a list line,
// so the last equal card is what remains; a line no card gives any more loads nothing, and a
// failure keeps what was loaded before it.
void LoadSchedaByLine(Ui::TfrmBollettino& ui, const QString& line);

// The editor's rule for a two-digit box left holding one character: 7 becomes 07. An empty text
// and two characters stay as they are; no range is checked.
QString TwoDigits(const QString& text);

// Store rule: every field from the controls, flags as "Sì" or "No".
void StoreScheda(const Ui::TfrmBollettino& ui, TSchedaBollettino& scheda);

// Clears the controls for a new card, number included; focus, panels and year stay.
void ClearScheda(Ui::TfrmBollettino& ui);
