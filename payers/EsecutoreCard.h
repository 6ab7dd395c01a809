#pragma once

#include <QList>

class KeyEdit;
class TSchedaEsecutore;
class QWidget;
namespace Ui {
class TfrmEsecutori;
}

// Moves a payer card between the archive record and the payer editor's controls. Every window
// that loads a card into the editor goes through here, so the rules are the same everywhere.
namespace EsecutoreCard {

// The 31 edits in record order; a province combo edit counts by the box the user types in.
QList<KeyEdit*> edits(const Ui::TfrmEsecutori* ui);

// Card into controls: texts as stored (no typing rule applies), the flag only when it is
// "Sì" or "No", the attachments, and the card's number. Nothing else changes.
void load(Ui::TfrmEsecutori* ui, const TSchedaEsecutore& card, int number);

// Controls into card: every field is written, trimmed and cut to its capacity.
void store(const Ui::TfrmEsecutori* ui, TSchedaEsecutore& card);

// Empties the 31 edits, unticks the flag and empties the attachments; the number stays.
void clear(Ui::TfrmEsecutori* ui);

} // namespace EsecutoreCard
