// The slip editor's fields as they are typed into and left, its information line and the
// buttons that open other windows.
#include "slips/Bollettino.h"
#include "slips/BollettinoCard.h"

#include "ui_Bollettino.h"

#include "checks/CodFisc.h"
#include "checks/PartitaIva.h"
#include "checks/Voci_Tariffa.h"
#include "common/AllegaCartella.h"
#include "common/CallerTags.h"
#include "help/Guida.h"
#include "help/GuideTopics.h"
#include "payers/TrovaEsecutori.h"
#include "platform/Currency.h"
#include "platform/DesktopControls.h"
#include "platform/HighlightFrame.h"
#include "platform/Modal.h"
#include "platform/MouseMove.h"
#include "platform/StrUtils.h"
#include "slips/ExpBollettini.h"
#include "slips/NumeroToStringa.h"
#include "slips/SlipList.h"
#include "slips/StampaBol.h"
#include "slips/TrovaBollettini.h"

namespace {

// With Digits the keyDown handler drops every key that Vk::passesDigitFilter rejects; with All
// every key passes.
enum class Keys { All, Digits };
// What runs on each key release: Upper replaces the text with UpperAZ of it, TrimUpper applies
// TrimCtl first, Nothing connects no release handler at all.
enum class OnRelease { Nothing, TrimUpper, Upper };

// One row of the table in connectFields: how one slip field reacts to focus, Return and key
// presses.
struct FieldBehaviour {
    KeyEdit* edit;
    const char* highlight; // nullptr: no frame
    QWidget* next;         // where Return moves the focus
    Keys keys;
    OnRelease release;
};

} // namespace

// Wires every slip field from one table, so changing a field's Return target, key filter or frame
// means changing only its row. The per-field rules that need code of their own are connected after
// the loop.
void TfrmBollettino::connectFields()
{
    auto& u = *ui;
    // Return leads from field to field in card order, and txtNote leads back to txtImporto, so
    // Return cycles through the card. txtAnno leads to btnApri instead and is the only row with no
    // frame.
    const FieldBehaviour fields[] = {
        {u.txtAnno, nullptr, u.btnApri, Keys::Digits, OnRelease::Nothing},
        {u.txtImporto, "effImporto", u.txtCents, Keys::Digits, OnRelease::Nothing},
        {u.txtCents, "effCents", u.txtImpLettere, Keys::Digits, OnRelease::Nothing},
        {u.txtCodTariffa, "effCodTariffa", u.txtAnnoTariffa, Keys::All, OnRelease::TrimUpper},
        {u.txtAnnoTariffa, "effAnnoTariffa", u.txtCodFisc, Keys::Digits, OnRelease::Nothing},
        {u.txtCodFisc, "effCodFisc", u.txtEsecutore, Keys::All, OnRelease::TrimUpper},
        {u.txtEsecutore, "effEsecutore", u.txtSesso, Keys::All, OnRelease::Upper},
        {u.txtSesso, "effSesso", u.txtGG, Keys::All, OnRelease::TrimUpper},
        {u.txtGG, "effGG", u.txtMM, Keys::Digits, OnRelease::Nothing},
        {u.txtMM, "effMM", u.txtAA, Keys::Digits, OnRelease::Nothing},
        {u.txtAA, "effAA", u.txtComuneNasc, Keys::Digits, OnRelease::Nothing},
        {u.txtComuneNasc, "effComuneNasc", u.txtProvNasc, Keys::All, OnRelease::Upper},
        {u.txtProvNasc, "effProvNasc", u.txtIndirizzoRes, Keys::All, OnRelease::TrimUpper},
        {u.txtIndirizzoRes, "effIndirizzoRes", u.txtProvRes, Keys::All, OnRelease::Upper},
        {u.txtProvRes, "effProvRes", u.txtComuneRes, Keys::All, OnRelease::TrimUpper},
        {u.txtComuneRes, "effComuneRes", u.txtCapRes, Keys::All, OnRelease::Upper},
        {u.txtCapRes, "effCapRes", u.txtDataScade, Keys::All, OnRelease::TrimUpper},
        {u.txtDataScade, "effDataScade", u.txtDataPaga, Keys::All, OnRelease::Nothing},
        {u.txtDataPaga, "effDataPaga", u.txtCausale, Keys::All, OnRelease::Nothing},
        {u.txtCausale, "effCausale", u.txtNote, Keys::All, OnRelease::Nothing},
        {u.txtNote, "effNote", u.txtImporto, Keys::All, OnRelease::Nothing},
    };

    for (const FieldBehaviour& f : fields) {
        KeyEdit* edit = f.edit;
        if (f.highlight) {
            // The frame hides before any rule of the field runs on leaving it.
            HighlightFrame* frame = HighlightFrame::behind(edit, QString::fromLatin1(f.highlight));
            connect(edit, &KeyEdit::entered, frame, &QWidget::show);
            connect(edit, &KeyEdit::exited, frame, &QWidget::hide);
        }
        QWidget* next = f.next;
        // The flag and next are copied into the lambda so it does not refer to the loop variable f
        // after the loop ends.
        const bool digits = f.keys == Keys::Digits;
        // key and ch arrive by reference: zeroing both swallows the keystroke. Return only moves
        // the focus and leaves them as they are.
        connect(edit, &KeyEdit::keyDown, this,
                [next, digits](int& key, QChar& ch, Qt::KeyboardModifiers shift) {
                    if (key == Vk::Return) {
                        next->setFocus();
                        return;
                    }
                    if (!digits || Vk::passesDigitFilter(key, ch, shift))
                        return;
                    key = 0;
                    ch = QChar();
                });
        // With TrimUpper, TrimCtl runs before UpperAZ; with Upper the text goes to UpperAZ as
        // typed.
        if (f.release != OnRelease::Nothing) {
            const bool trim = f.release == OnRelease::TrimUpper;
            connect(edit, &KeyEdit::keyUp, this, [edit, trim] {
                edit->replaceText(UpperAZ(trim ? TrimCtl(edit->text()) : edit->text()));
            });
        }
    }
    // These handlers are connected after the loop, so for the same signal Qt runs them after the
    // table's frame and key handlers; that ordering is what lets the frame hide before an exit
    // rule changes the text.
    connect(u.txtImporto, &KeyEdit::keyUp, this, &TfrmBollettino::txtImportoKeyUp);
    connect(u.txtCents, &KeyEdit::keyUp, this, &TfrmBollettino::txtCentsKeyUp);
    connect(u.txtCents, &KeyEdit::exited, this, &TfrmBollettino::txtCentsExit);
    connect(u.txtAnnoTariffa, &KeyEdit::exited, this, &TfrmBollettino::txtAnnoTariffaExit);
    connect(u.txtGG, &KeyEdit::exited, this, &TfrmBollettino::txtGGExit);
    connect(u.txtMM, &KeyEdit::exited, this, &TfrmBollettino::txtMMExit);
    connect(u.txtAA, &KeyEdit::exited, this, &TfrmBollettino::txtAAExit);
}

// Moving the mouse over a hinted control shows its status tip in panInfo. Moving over any
// background widget clears it, so the line goes blank once the pointer leaves a control.
void TfrmBollettino::connectHints()
{
    auto& u = *ui;
    // Each control's explanation is its status tip in the form.
    QWidget* const hinted[] = {u.cmdNuovo,   u.cmdDuplica,    u.cmdAllega, u.cmdImporta,
                               u.cmdSalva,   u.cmdStampa,     u.cmdTrova,  u.cmdDaSaldare,
                               u.cmdMargini, u.cmdEsporta,    u.cmdGuida,  u.cmdEsci,
                               u.cmdPrimo,   u.cmdIndietro,   u.cmdAvanti, u.cmdUltimo,
                               u.btnCodFisc, u.impCodTariffa, u.chkSaldato};
    for (QWidget* control : hinted)
        MouseMove::bind(control, [this, control] { showHint(control); });
    // The background: the window, the card and its printed pictures.
    QWidget* const background[] = {this,           u.scrContainer->viewport(),
                                   u.scrContents,  u.panContainer,
                                   u.shpContainer, u.shpSezione01,
                                   u.shpSezione02, u.bkgSaldato,
                                   u.shpFrecce,    u.panControlli,
                                   u.lblPosizione, u.imgDecoro,
                                   u.icoPoste01,   u.icoPoste02,
                                   u.icoPoste03,   u.icoPoste04,
                                   u.icoPoste05,   u.icoPoste06};
    for (QWidget* widget : background)
        MouseMove::bind(widget, [this] { FormMouseMove(); });
}

// imgGuida and imgEsci are second buttons for the same actions as cmdGuida and cmdEsci; btnCodFisc
// is the only QPushButton here, so its clicked signal is taken from QPushButton.
void TfrmBollettino::connectButtons()
{
    auto& u = *ui;
    connect(u.cmdStampa, &ImageButton::clicked, this, &TfrmBollettino::cmdStampaClick);
    connect(u.cmdTrova, &ImageButton::clicked, this, &TfrmBollettino::cmdTrovaClick);
    connect(u.cmdEsporta, &ImageButton::clicked, this, &TfrmBollettino::cmdEsportaClick);
    connect(u.cmdDaSaldare, &ImageButton::clicked, this, &TfrmBollettino::cmdDaSaldareClick);
    connect(u.cmdMargini, &ImageButton::clicked, this, &TfrmBollettino::cmdMarginiClick);
    connect(u.cmdImporta, &ImageButton::clicked, this, &TfrmBollettino::cmdImportaClick);
    connect(u.impCodTariffa, &ImageButton::clicked, this, &TfrmBollettino::impCodTariffaClick);
    connect(u.cmdAllega, &ImageButton::clicked, this, &TfrmBollettino::cmdAllegaClick);
    connect(u.btnCodFisc, &QPushButton::clicked, this, &TfrmBollettino::btnCodFiscClick);
    connect(u.cmdGuida, &ImageButton::clicked, this, &TfrmBollettino::cmdGuidaClick);
    connect(u.imgGuida, &ImageButton::clicked, this, &TfrmBollettino::imgGuidaClick);
    connect(u.cmdEsci, &ImageButton::clicked, this, &TfrmBollettino::cmdEsciClick);
    connect(u.imgEsci, &ImageButton::clicked, this, &TfrmBollettino::imgEsciClick);
}

// Text that is empty or only spaces clears the words box at once. Any other text is parsed by
// Currency::fromText, and NumeroToStringa turns the amount into words.
void TfrmBollettino::txtImportoKeyUp()
{
    const QString text = ui->txtImporto->text();
    if (text.trimmed().isEmpty()) {
        ui->txtImpLettere->clear();
        return;
    }
    // Pasted text that is no amount leaves the words box empty.
    const std::optional<Currency> amount = Currency::fromText(text);
    ui->txtImpLettere->setText(amount ? NumeroToStringa(*amount) : QString());
}

// The cents are copied to txtCentLettere as typed, except that text of only spaces leaves it
// empty.
void TfrmBollettino::txtCentsKeyUp()
{
    const QString text = ui->txtCents->text();
    ui->txtCentLettere->setText(text.trimmed().isEmpty() ? QString() : text);
}

void TfrmBollettino::txtCentsExit()
{
    applyCentsRule();
}

// The blank case runs first so a lone space becomes "00" rather than " 0"; after it the text has
// two characters and the second test is skipped. Example: "5" is not blank, has size 1, and
// becomes "50" in both boxes.
void TfrmBollettino::applyCentsRule()
{
    // Empty cents are none; a single digit counts as tenths (5 is 50 cents).
    if (ui->txtCents->text().trimmed().isEmpty()) {
        ui->txtCents->setText(QStringLiteral("00"));
        ui->txtCentLettere->setText(QStringLiteral("00"));
    }
    if (ui->txtCents->text().size() == 1) {
        ui->txtCents->setText(ui->txtCents->text().trimmed() + QLatin1Char('0'));
        ui->txtCentLettere->setText(ui->txtCents->text());
    }
}

// Only text of exactly one character is passed to TwoDigits; empty text and text of two or more
// characters stay as typed.
void TfrmBollettino::twoDigitRule(KeyEdit* edit)
{
    if (edit->text().size() == 1)
        edit->setText(TwoDigits(edit->text()));
}

void TfrmBollettino::txtAnnoTariffaExit()
{
    twoDigitRule(ui->txtAnnoTariffa);
}

void TfrmBollettino::txtGGExit()
{
    twoDigitRule(ui->txtGG);
}

void TfrmBollettino::txtMMExit()
{
    twoDigitRule(ui->txtMM);
}

void TfrmBollettino::txtAAExit()
{
    twoDigitRule(ui->txtAA);
}

// Information line: each control's text is its status tip in the form.
void TfrmBollettino::showHint(const QWidget* control)
{
    ui->panInfo->setText(control->statusTip());
}

// Called by every background widget on mouse move, so the information line is empty whenever the
// pointer is off a hinted control.
void TfrmBollettino::FormMouseMove()
{
    ui->panInfo->clear();
}

// Each window opened from here is made with the editor as parent, shown through Modal::show and
// deleted as soon as that returns, so every click gets a fresh window.
void TfrmBollettino::cmdStampaClick()
{
    auto* print = new TfrmStampaBol(this);
    Modal::show(print);
    delete print;
}

void TfrmBollettino::cmdEsportaClick()
{
    auto* exporter = new TfrmExpBollettini(this);
    Modal::show(exporter);
    delete exporter;
}

void TfrmBollettino::cmdTrovaClick()
{
    auto* search = new TfrmTrovaBollettini(this);
    // CallerTag::SlipEditor marks the slip editor as the window that opened the search.
    search->setCaller(CallerTag::SlipEditor);
    Modal::show(search);
    delete search;
}

void TfrmBollettino::cmdDaSaldareClick()
{
    auto* list = new TfrmDaSaldare(this);
    Modal::show(list);
    delete list;
}

void TfrmBollettino::cmdMarginiClick()
{
    auto* list = new TfrmScadute(this);
    Modal::show(list);
    delete list;
}

void TfrmBollettino::cmdImportaClick()
{
    auto* search = new TfrmTrovaEsecutori(this);
    search->setCaller(CallerTag::SlipEditor);
    Modal::show(search);
    delete search;
}

void TfrmBollettino::impCodTariffaClick()
{
    auto* picker = new TfrmVoci_Tariffa(this);
    picker->setCaller(CallerTag::SlipEditor);
    Modal::show(picker);
    delete picker;
}

void TfrmBollettino::cmdAllegaClick()
{
    // The three file labels and the three description labels are passed in matching order, so
    // entry 1 of each list belongs to the same attachment.
    ShowAttachments(this, CallerTag::SlipEditor, {ui->lblFile01, ui->lblFile02, ui->lblFile03},
                    {ui->lblDesc01, ui->lblDesc02, ui->lblDesc03});
}

// The trimmed code decides the dialog: empty or not all digits opens TfrmCodFisc, all digits opens
// TfrmPartitaIva; for example "ABC1" goes to the first, "0123" to the second.
void TfrmBollettino::btnCodFiscClick()
{
    // All digits is a VAT number typed into the fiscal code box.
    const QString code = ui->txtCodFisc->text().trimmed();
    QDialog* check = nullptr;
    QString input;
    if (code.isEmpty() || !IsStrANumber(code)) {
        check = new TfrmCodFisc(this);
        input = QStringLiteral("txtCodFisc");
    } else {
        check = new TfrmPartitaIva(this);
        input = QStringLiteral("txtPartitaIva");
    }
    // The code is put into the dialog's line edit found by its object name; if the dialog has no
    // such child it opens with an empty box.
    if (auto* edit = check->findChild<QLineEdit*>(input))
        edit->setText(code);
    Modal::show(check);
    delete check;
    // Typing goes on in the field that was checked, not on the tick.
    DesktopControls::continueTypingIn(ui->txtCodFisc);
}

void TfrmBollettino::cmdGuidaClick()
{
    ShowGuide(this, GuideTopics::bollettino());
}

// Both help buttons open the same guide topic.
void TfrmBollettino::imgGuidaClick()
{
    cmdGuidaClick();
}

void TfrmBollettino::cmdEsciClick()
{
    close();
}

void TfrmBollettino::imgEsciClick()
{
    close();
}
