#include "payers/Esecutori.h"

#include "app/Avvio.h"
#include "app/Guida.h"
#include "app/GuideTopics.h"
#include "app/OpenURL.h"
#include "app/Windows.h"
#include "payers/EsecutoreCard.h"
#include "payers/Province.h"
#include "payers/SchedaEsecutore.h"
#include "platform/ComboEdit.h"
#include "platform/Dialogs.h"
#include "platform/FormatSettings.h"
#include "platform/HighlightFrame.h"
#include "platform/KeyEdit.h"
#include "platform/MouseMove.h"
#include "platform/RecordArchive.h"
#include "platform/StrUtils.h"
#include "ui_Esecutori.h"

#include <QCloseEvent>

namespace
{

using S = TSchedaEsecutore;

const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kNameRequired = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il nome dell'Esecutore.");
const QString kChangesSaved =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kCardAdded = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kBlankNewCard =
    QStringLiteral("Attenzione: la cancellazione dei campi di una scheda può avvenire soltanto "
                   "dopo che questa è stata inserita in archivio.");
const QString kBlankQuestion =
    QStringLiteral("Per ottenere la cancellazione dei dati, è necessario sovrascrivere la scheda "
                   "con nuove informazioni e premere Salva.\r\n\r\n"
                   "Si vuole sovrascrivere la scheda corrente?");
const QString kBlankDone =
    QStringLiteral("Inserire i nuovi dati e premere Salva per sovrascrivere la scheda n. ");

enum class Fold { None, Upper, TrimUpper, Trim };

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

TfrmEsecutori::TfrmEsecutori(QWidget* parent) : QWidget(parent), ui(new Ui::TfrmEsecutori)
{
    setObjectName(QStringLiteral("frmEsecutori"));
    ui->setupUi(this);
    setWindowState(Qt::WindowMaximized);
    FormCreate();
}

TfrmEsecutori::~TfrmEsecutori()
{
    // Deleting the children moves the focus, whose handlers must no longer reach this window.
    for (KeyEdit* edit : std::as_const(m_edits))
        edit->disconnect(this);
    delete ui;
}

void TfrmEsecutori::FormCreate()
{
    FormatSettings::applyItalian();
    ui->txtProvNasc->setChoices(ProvinceCodes());
    ui->txtProvRes->setChoices(ProvinceCodes());

    m_edits = EsecutoreCard::edits(ui);
    for (int field = 0; field < m_edits.size(); ++field) {
        QWidget* control = fieldControl(field);
        m_highlights << HighlightFrame::behind(control, QStringLiteral("eff") +
                                                            control->objectName().mid(3));
        KeyEdit* edit = m_edits[field];
        connect(edit, &KeyEdit::entered, this, [this, field] { fieldEnter(field); });
        connect(edit, &KeyEdit::exited, this, [this, field] { fieldExit(field); });
        connect(edit, &KeyEdit::keyDown, this,
                [this, field](int& key, QChar& keyChar, Qt::KeyboardModifiers) {
                    fieldKeyDown(field, key, keyChar);
                });
        connect(edit, &KeyEdit::keyUp, this, [this, field] { fieldKeyUp(field); });
    }

    const std::pair<ImageButton*, void (TfrmEsecutori::*)()> clicks[] = {
        {ui->cmdNuovo, &TfrmEsecutori::cmdNuovoClick},
        {ui->cmdFile, &TfrmEsecutori::cmdFileClick},
        {ui->cmdSalva, &TfrmEsecutori::cmdSalvaClick},
        {ui->cmdTrova, &TfrmEsecutori::cmdTrovaClick},
        {ui->cmdAnteprima, &TfrmEsecutori::cmdAnteprimaClick},
        {ui->cmdStampa, &TfrmEsecutori::cmdStampaClick},
        {ui->cmdPDF, &TfrmEsecutori::cmdPDFClick},
        {ui->cmdRicontatta, &TfrmEsecutori::cmdRicontattaClick},
        {ui->cmdEsporta, &TfrmEsecutori::cmdEsportaClick},
        {ui->cmdElimina, &TfrmEsecutori::cmdEliminaClick},
        {ui->cmdGuida, &TfrmEsecutori::cmdGuidaClick},
        {ui->cmdEsci, &TfrmEsecutori::cmdEsciClick},
        {ui->cmdPrimo, &TfrmEsecutori::cmdPrimoClick},
        {ui->cmdIndietro, &TfrmEsecutori::cmdIndietroClick},
        {ui->cmdAvanti, &TfrmEsecutori::cmdAvantiClick},
        {ui->cmdUltimo, &TfrmEsecutori::cmdUltimoClick},
        {ui->btnEmail, &TfrmEsecutori::btnEmailClick},
        {ui->btnCodFisc, &TfrmEsecutori::btnCodFiscClick},
        {ui->btnCarta, &TfrmEsecutori::btnCartaClick},
        {ui->btnPartitaIva, &TfrmEsecutori::btnPartitaIvaClick},
        {ui->btnIban, &TfrmEsecutori::btnIbanClick},
        {ui->impCodTariffa, &TfrmEsecutori::impCodTariffaClick},
    };
    for (const auto& [button, handler] : clicks) {
        connect(button, &ImageButton::clicked, this, handler);
        // The explanation of every button lives in its status tip.
        MouseMove::bind(button, [this, button] { ui->panInfo->setText(button->statusTip()); });
    }
    MouseMove::bind(ui->chkRicontatta,
                    [this] { ui->panInfo->setText(ui->chkRicontatta->statusTip()); });

    const QList<QWidget*> background = {
        this,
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
    for (QWidget* widget : background)
        MouseMove::bind(widget, [this] { FormMouseMove(); });
}

void TfrmEsecutori::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TfrmEsecutori::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TfrmEsecutori::FormShow()
{
    cmdNuovoClick();
}

void TfrmEsecutori::FormClose()
{
    if (frmAvvio) frmAvvio->showMaximized();
    hide();
}

void TfrmEsecutori::FormMouseMove()
{
    ui->panInfo->clear();
}

int TfrmEsecutori::shownNumber() const
{
    return TrimCtl(ui->lblPosizione->text()).toInt();
}

void TfrmEsecutori::cmdNuovoClick()
{
    EsecutoreCard::clear(ui);
    ui->lblPosizione->clear();
    ui->txtEsecutore->setFocus();
}

void TfrmEsecutori::navigate(const std::function<int(int count)>& pick)
{
    TSchedaEsecutore card;
    int number = NoCard;
    const bool done = Esecutori::withArchive([&](RecordArchive& archive) {
        number = pick(archive.count());
        return number <= NoCard || Esecutori::readCard(archive, number, card);
    });
    if (!done) {
        Dialogs::error(Dialogs::archiveAccessFailure(), this);
        return;
    }
    if (number == EmptyArchive)
        Dialogs::information(kEmptyArchive, this);
    else if (number > NoCard)
        EsecutoreCard::load(ui, card, number);
}

void TfrmEsecutori::cmdPrimoClick()
{
    navigate([](int count) { return count == 0 ? EmptyArchive : 1; });
}

void TfrmEsecutori::cmdUltimoClick()
{
    navigate([](int count) { return count == 0 ? EmptyArchive : count; });
}

void TfrmEsecutori::cmdAvantiClick()
{
    const int current = shownNumber();
    navigate([this, current](int count) {
        if (count == 0) {
            ui->lblPosizione->clear();
            return EmptyArchive;
        }
        return current >= count ? NoCard : current + 1;
    });
}

void TfrmEsecutori::cmdIndietroClick()
{
    const QString position = TrimCtl(ui->lblPosizione->text());
    const int current = shownNumber();
    navigate([&](int count) {
        if (position == QLatin1String("1")) return NoCard;
        if (count == 0) return EmptyArchive;
        return position.isEmpty() ? 1 : current - 1;
    });
}

void TfrmEsecutori::cmdSalvaClick()
{
    if (TrimCtl(ui->txtEsecutore->text()).isEmpty()) {
        Dialogs::warning(kNameRequired, this);
        ui->txtEsecutore->setFocus();
        return;
    }
    const bool isNew = TrimCtl(ui->lblPosizione->text()).isEmpty();
    TSchedaEsecutore card;
    EsecutoreCard::store(ui, card);
    int number = shownNumber();
    const bool done = Esecutori::withArchive([&](RecordArchive& archive) {
        if (isNew) number = archive.count() + 1;
        return Esecutori::writeCard(archive, number, card);
    });
    if (!done) {
        Dialogs::error(Dialogs::archiveAccessFailure(), this);
        return;
    }
    ui->lblPosizione->setText(QString::number(number));
    Dialogs::information(isNew ? kCardAdded : kChangesSaved, this);
}

void TfrmEsecutori::cmdEliminaClick()
{
    if (TrimCtl(ui->lblPosizione->text()).isEmpty()) {
        Dialogs::warning(kBlankNewCard, this);
        return;
    }
    if (!Dialogs::question(kBlankQuestion, this)) return;
    // The archive keeps the old card until the blanked one is saved over it.
    EsecutoreCard::clear(ui);
    ui->txtEsecutore->setFocus();
    Dialogs::information(kBlankDone + TrimCtl(ui->lblPosizione->text()) + QLatin1Char('.'), this);
}

void TfrmEsecutori::cmdEsciClick()
{
    close();
}

void TfrmEsecutori::cmdGuidaClick()
{
    ShowGuide(this, GuideTopics::esecutori());
}

void TfrmEsecutori::btnEmailClick()
{
    TMisc::Open(QStringLiteral("\"mailto:") + TrimCtl(ui->txtEmail->text()) + QLatin1Char('"'));
}

// The windows these open have no controls to preset yet.
void TfrmEsecutori::cmdFileClick() {}
void TfrmEsecutori::cmdTrovaClick() {}
void TfrmEsecutori::cmdAnteprimaClick() {}
void TfrmEsecutori::cmdStampaClick() {}
void TfrmEsecutori::cmdPDFClick() {}
void TfrmEsecutori::cmdRicontattaClick() {}
void TfrmEsecutori::cmdEsportaClick() {}
void TfrmEsecutori::btnCodFiscClick() {}
void TfrmEsecutori::btnCartaClick() {}
void TfrmEsecutori::btnPartitaIvaClick() {}
void TfrmEsecutori::btnIbanClick() {}
void TfrmEsecutori::impCodTariffaClick() {}

QWidget* TfrmEsecutori::fieldControl(int field) const
{
    // A province combo edit takes the focus and the highlight as a whole.
    KeyEdit* edit = m_edits[field];
    if (auto* combo = qobject_cast<ComboEdit*>(edit->parentWidget())) return combo;
    return edit;
}

void TfrmEsecutori::fieldEnter(int field)
{
    m_highlights[field]->show();
}

void TfrmEsecutori::fieldExit(int field)
{
    m_highlights[field]->hide();
    if (kRules[field].onExit != Fold::None)
        m_edits[field]->replaceText(folded(m_edits[field]->text(), kRules[field].onExit));
}

void TfrmEsecutori::fieldKeyDown(int field, int& key, QChar& keyChar)
{
    if (key == Vk::Return) {
        fieldControl((field + 1) % S::EditCount)->setFocus();
        return;
    }
    if (!kRules[field].digitsOnly) return;
    if (key == Vk::Back || key == Vk::Delete || key == Vk::Left || key == Vk::Right) return;
    if (keyChar >= QLatin1Char('0') && keyChar <= QLatin1Char('9')) return;
    key = 0;
    keyChar = QChar();
}

void TfrmEsecutori::fieldKeyUp(int field)
{
    if (kRules[field].onKeyUp != Fold::None)
        m_edits[field]->replaceText(folded(m_edits[field]->text(), kRules[field].onKeyUp));
}
