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

// Finds the card of a list line again in the editor's open archive (the last card with an equal
// line wins) and loads it; a failure or a line no card gives any more loads nothing.
void LoadSchedaByLine(Ui::TfrmBollettino& ui, const QString& line);

// Store rule: every field from the controls, flags as "Sì" or "No".
void StoreScheda(const Ui::TfrmBollettino& ui, TSchedaBollettino& scheda);

// Clears the controls for a new card, number included; focus, panels and year stay.
void ClearScheda(Ui::TfrmBollettino& ui);
