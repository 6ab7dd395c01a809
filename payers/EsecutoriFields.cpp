// The payer editor's fields as they are typed into and left, its information line and the
// buttons beside the fields.
#include "common/CallerTags.h"
#include "payers/Esecutori.h"

#include "checks/Carta.h"
#include "checks/CodFisc.h"
#include "checks/Iban.h"
#include "checks/PartitaIva.h"
#include "checks/Voci_Tariffa.h"
#include "common/AllegaCartella.h"
#include "help/OpenURL.h"
#include "payers/EsecutoreCard.h"
#include "payers/ExpEsecutori.h"
#include "payers/Ricontatta.h"
#include "payers/SchedaEsecutore.h"
#include "platform/ComboEdit.h"
#include "platform/DesktopControls.h"
#include "platform/HighlightFrame.h"
#include "platform/KeyEdit.h"
#include "platform/Modal.h"
#include "platform/MouseMove.h"
#include "platform/StrUtils.h"
#include "ui_Esecutori.h"

namespace {

using S = TSchedaEsecutore;

// How a field's text is changed: Upper passes it through UpperAZ, Trim through TrimCtl, TrimUpper
// through TrimCtl and then UpperAZ, and None leaves it as it is.
enum class Fold { None, Upper, TrimUpper, Trim };

// digitsOnly makes fieldKeyDown swallow keys that fail the digit filter. onKeyUp is applied after
// every key release and onExit when the field is left. kRules is indexed by each edit's position
// in m_edits, so the table must follow that order.
struct FieldRule {
    bool digitsOnly;
    Fold onKeyUp;
    Fold onExit;
};

// By record field, Esecutore to Note.
constexpr FieldRule kRules[S::EditCount] = {
    {false, Fold::Upper, Fold::None},          // Esecutore
    {false, Fold::Upper, Fold::None},          // GG
    {false, Fold::Upper, Fold::None},          // MM
    {false, Fold::Upper, Fold::None},          // AA
    {false, Fold::Upper, Fold::None},          // ComuneNasc
    {false, Fold::TrimUpper, Fold::TrimUpper}, // ProvNasc
    {false, Fold::Upper, Fold::None},          // Sesso
    {false, Fold::None, Fold::None},           // Recapito
    {false, Fold::Upper, Fold::None},          // IndirizzoRes
    {false, Fold::TrimUpper, Fold::TrimUpper}, // ProvRes
    {false, Fold::Upper, Fold::None},          // ComuneRes
    {false, Fold::Upper, Fold::None},          // CapRes
    {false, Fold::None, Fold::None},           // Categoria
    {false, Fold::None, Fold::None},           // TelCasa
    {false, Fold::None, Fold::None},           // TelUff
    {false, Fold::None, Fold::None},           // TelCel
    {false, Fold::None, Fold::None},           // Fax
    {false, Fold::Trim, Fold::Trim},           // Email
    {false, Fold::TrimUpper, Fold::None},      // CodFisc
    {true, Fold::None, Fold::None},            // Carta
    {false, Fold::None, Fold::None},           // ScadeCarta
    {true, Fold::None, Fold::None},            // PartitaIva
    {false, Fold::TrimUpper, Fold::None},      // Iban
    {false, Fold::None, Fold::None},           // TipoDoc
    {false, Fold::None, Fold::None},           // NumDoc
    {false, Fold::None, Fold::None},           // EnteRil
    {false, Fold::None, Fold::None},           // DataRil
    {false, Fold::None, Fold::None},           // DataSca
    {false, Fold::Upper, Fold::None},          // CodTariffa
    {false, Fold::None, Fold::None},           // Questioni
    {false, Fold::None, Fold::None},           // Note
};

// The return after the switch only serves a Fold value outside the four named ones, which comes
// back unchanged.
QString folded(const QString& text, Fold fold)
{
    switch (fold) {
    case Fold::None:
        return text;
    case Fold::Upper:
        return UpperAZ(text);
    case Fold::TrimUpper:
        return UpperAZ(TrimCtl(text));
    case Fold::Trim:
        return TrimCtl(text);
    }
    return text;
}

} // namespace

void TfrmEsecutori::connectFields()
{
    // m_highlights is filled in the same loop, so m_highlights[field] always pairs with
    // m_edits[field] and fieldControl(field).
    m_edits = EsecutoreCard::edits(ui);
    for (int field = 0; field < m_edits.size(); ++field) {
        QWidget* control = fieldControl(field);
        // Each frame is found by the name "eff" plus the control's object name from its fourth
        // character on, e.g. txtProvNasc gives effProvNasc; for a province it is the combo's name,
        // not the inner edit's.
        m_highlights << HighlightFrame::behind(control, QStringLiteral("eff") +
                                                            control->objectName().mid(3));
        KeyEdit* edit = m_edits[field];
        // field is captured by value, so each handler keeps the index of its own edit.
        connect(edit, &KeyEdit::entered, this, [this, field] { fieldEnter(field); });
        connect(edit, &KeyEdit::exited, this, [this, field] { fieldExit(field); });
        connect(edit, &KeyEdit::keyDown, this,
                [this, field](int& key, QChar& keyChar, Qt::KeyboardModifiers shift) {
                    fieldKeyDown(field, key, keyChar, shift);
                });
        connect(edit, &KeyEdit::keyUp, this, [this, field] { fieldKeyUp(field); });
    }
}

void TfrmEsecutori::connectHints()
{
    // Each control's explanation is its status tip in the form.
    QWidget* const hinted[] = {
        ui->cmdNuovo,  ui->cmdFile,       ui->cmdSalva,      ui->cmdTrova,      ui->cmdAnteprima,
        ui->cmdStampa, ui->cmdPDF,        ui->cmdRicontatta, ui->cmdEsporta,    ui->cmdElimina,
        ui->cmdGuida,  ui->cmdEsci,       ui->cmdPrimo,      ui->cmdIndietro,   ui->cmdAvanti,
        ui->cmdUltimo, ui->btnEmail,      ui->btnCodFisc,    ui->btnPartitaIva, ui->btnCarta,
        ui->btnIban,   ui->impCodTariffa, ui->chkRicontatta};
    // Moving over any of these shows that control's status tip in the information line.
    for (QWidget* control : hinted)
        MouseMove::bind(control, [this, control] { showHint(control); });

    // Over the background the line empties; over edits, labels and pictures it stays.
    QWidget* const background[] = {
        this,
        ui->scrContainer->viewport(),
        ui->scrContents,
        ui->panContainer,
        ui->shpContainer,
        ui->shpSezione01,
        ui->shpSezione02,
        ui->shpSezione03,
        ui->shpSezione04,
        ui->shpSezione05,
        ui->bkgSezione01,
        ui->bkgSezione02,
        ui->bkgSezione03,
        ui->bkgSezione04,
        ui->bkgSezione05,
        ui->shpInfo,
        ui->panControlli,
        ui->shpFrecce,
        ui->shpDecoro,
        ui->imgDecoro,
        ui->lblPosizione,
    };
    // Moving over a background widget empties the line, so a hint lasts only while the mouse is on
    // its control or on a widget not in either list.
    for (QWidget* widget : background)
        MouseMove::bind(widget, [this] { FormMouseMove(); });
}

void TfrmEsecutori::showHint(const QWidget* control)
{
    // A control with no status tip leaves the line empty.
    ui->panInfo->setText(control->statusTip());
}

void TfrmEsecutori::FormMouseMove()
{
    ui->panInfo->clear();
}

void TfrmEsecutori::btnEmailClick()
{
    TMisc::Open(QStringLiteral("\"mailto:") + TrimCtl(ui->txtEmail->text()) + QLatin1Char('"'));
}

namespace {

// Opens a check window on the trimmed text of a field; the check only reports, nothing comes back.
// Typing then goes on in the field that was checked.
template <typename Check> void openCheck(QWidget* owner, const QString& input, QLineEdit* field)
{
    {
        // The check window lives in an inner block, so it is destroyed before the focus goes back
        // to the field.
        Check check(owner);
        // The input box is looked up by object name; if the name is not found, the window opens
        // with its box unfilled.
        if (auto* edit = check.template findChild<QLineEdit*>(input))
            edit->setText(TrimCtl(field->text()));
        Modal::show(&check);
    }
    DesktopControls::continueTypingIn(field);
}

} // namespace

void TfrmEsecutori::btnCodFiscClick()
{
    // An all-digit code is a VAT number typed into the fiscal code box.
    const QString code = TrimCtl(ui->txtCodFisc->text());
    // An empty box also goes to the fiscal code check. Either way, typing resumes in txtCodFisc,
    // even when the VAT check was the one opened.
    if (code.isEmpty() || !IsStrANumber(code))
        openCheck<TfrmCodFisc>(this, QStringLiteral("txtCodFisc"), ui->txtCodFisc);
    else
        openCheck<TfrmPartitaIva>(this, QStringLiteral("txtPartitaIva"), ui->txtCodFisc);
}

void TfrmEsecutori::btnCartaClick()
{
    // The card check's input box is called txtNumero, unlike the other checks, whose box names
    // match the field's.
    openCheck<TfrmCarta>(this, QStringLiteral("txtNumero"), ui->txtCarta);
}

void TfrmEsecutori::btnPartitaIvaClick()
{
    openCheck<TfrmPartitaIva>(this, QStringLiteral("txtPartitaIva"), ui->txtPartitaIva);
}

void TfrmEsecutori::btnIbanClick()
{
    openCheck<TfrmIban>(this, QStringLiteral("txtIban"), ui->txtIban);
}

void TfrmEsecutori::cmdFileClick()
{
    // The three file labels and the three description labels are paired by position, lblFile01
    // with lblDesc01 and so on.
    ShowAttachments(this, CallerTag::PayerEditor, {ui->lblFile01, ui->lblFile02, ui->lblFile03},
                    {ui->lblDesc01, ui->lblDesc02, ui->lblDesc03});
}

void TfrmEsecutori::cmdEsportaClick()
{
    // The window is created, shown modally and deleted only after Modal::show returns; the tariff
    // list and the re-contact list below follow the same pattern.
    auto* exporter = new TfrmExpEsecutori(this);
    Modal::show(exporter);
    delete exporter;
}

void TfrmEsecutori::impCodTariffaClick()
{
    auto* picker = new TfrmVoci_Tariffa(this);
    // The picker is tagged with the payer editor as its caller before it is shown.
    picker->setCaller(CallerTag::PayerEditor);
    Modal::show(picker);
    delete picker;
}

QWidget* TfrmEsecutori::fieldControl(int field) const
{
    // A province combo edit takes the focus and the highlight as a whole.
    KeyEdit* edit = m_edits[field];
    // A province edit sits inside a ComboEdit, so the combo is returned; every other field returns
    // its own edit.
    if (auto* combo = qobject_cast<ComboEdit*>(edit->parentWidget()))
        return combo;
    return edit;
}

void TfrmEsecutori::fieldEnter(int field)
{
    m_highlights[field]->show();
}

void TfrmEsecutori::fieldExit(int field)
{
    m_highlights[field]->hide();
    // Only ProvNasc, ProvRes and Email have an exit rule. A province such as " mi " is passed
    // through TrimCtl and then UpperAZ when it is left.
    if (kRules[field].onExit != Fold::None)
        m_edits[field]->replaceText(folded(m_edits[field]->text(), kRules[field].onExit));
}

void TfrmEsecutori::fieldKeyDown(int field, int& key, QChar& keyChar, Qt::KeyboardModifiers shift)
{
    if (key == Vk::Return) {
        // Return moves the focus to the next field's control; (field + 1) % S::EditCount sends the
        // last field, Note, back to field 0.
        fieldControl((field + 1) % S::EditCount)->setFocus();
        return;
    }
    if (!kRules[field].digitsOnly)
        return;
    // Only Carta and PartitaIva get this far; a key that passes the digit filter is left as it
    // was.
    if (Vk::passesDigitFilter(key, keyChar, shift))
        return;
    // key and keyChar are references from the keyDown signal, so clearing both swallows the
    // keystroke.
    key = 0;
    keyChar = QChar();
}

void TfrmEsecutori::fieldKeyUp(int field)
{
    // Rewrites the whole text after each key release, e.g. the name is upper-cased while it is
    // typed.
    if (kRules[field].onKeyUp != Fold::None)
        m_edits[field]->replaceText(folded(m_edits[field]->text(), kRules[field].onKeyUp));
}

void TfrmEsecutori::cmdRicontattaClick()
{
    auto* list = new TfrmRicontatta(this);
    Modal::show(list);
    delete list;
}
