// The payer editor's card document: printed, previewed or saved as a PDF file.
#include "payers/Esecutori.h"

#include "help/Maker.h"
#include "help/OpenURL.h"
#include "payers/SchedaPrint.h"
#include "platform/Clock.h"
#include "platform/ComboEdit.h"
#include "platform/Dialogs.h"
#include "platform/KeyEdit.h"
#include "platform/ProgramFolder.h"
#include "platform/ReportPage.h"
#include "platform/ReportPrint.h"
#include "platform/ReportRender.h"
#include "ui_Esecutori.h"

namespace {

// Messages for the PDF export; PdfHint's %1 is filled with the PDF file's name.
const char* const PdfDone = "L'esportazione della scheda in PDF è terminata con successo.";
const char* const OpenQuestion = "Si vuole aprire il file?";
const char* const PdfFailed = "Attenzione: non è stato possibile creare il file PDF della scheda.";
const char* const PdfHint = "Controllare che il file %1 non sia aperto in un altro programma e "
                            "di possedere i privilegi di scrittura nella cartella del programma.";

ReportPage cardForm()
{
    QString error;
    // If the template fails to load, error receives the reason.
    auto form = ReportPage::load(QString::fromLatin1(SchedaPrint::TemplateResource), &error);
    // A debug build stops here with that reason; a release build goes on with an empty page.
    Q_ASSERT_X(form, "repScheda", qPrintable(error));
    return form ? *form : ReportPage();
}

// The template, loaded once for the editor's whole run.
const ReportPage& repScheda()
{
    // Built on the first call; a failed load is not retried, and the empty page stays for the rest
    // of the run.
    static const ReportPage form = cardForm();
    return form;
}

// Reads the controls, not the saved card, so unsaved edits are printed too. The two province
// fields are read from the edit inside their combo.
SchedaPrint::Card editorCard(const Ui::TfrmEsecutori& u)
{
    SchedaPrint::Card c;
    c.esecutore = u.txtEsecutore->text();
    c.gg = u.txtGG->text();
    c.mm = u.txtMM->text();
    c.aa = u.txtAA->text();
    c.comuneNasc = u.txtComuneNasc->text();
    c.provNasc = u.txtProvNasc->edit()->text();
    c.sesso = u.txtSesso->text();
    c.recapito = u.txtRecapito->text();
    c.indirizzoRes = u.txtIndirizzoRes->text();
    c.comuneRes = u.txtComuneRes->text();
    c.provRes = u.txtProvRes->edit()->text();
    c.categoria = u.txtCategoria->text();
    c.telCasa = u.txtTelCasa->text();
    c.telUff = u.txtTelUff->text();
    c.telCel = u.txtTelCel->text();
    c.fax = u.txtFax->text();
    c.email = u.txtEmail->text();
    c.codFisc = u.txtCodFisc->text();
    c.partitaIva = u.txtPartitaIva->text();
    c.carta = u.txtCarta->text();
    c.scadeCarta = u.txtScadeCarta->text();
    c.iban = u.txtIban->text();
    c.tipoDoc = u.txtTipoDoc->text();
    c.numDoc = u.txtNumDoc->text();
    c.enteRil = u.txtEnteRil->text();
    c.dataRil = u.txtDataRil->text();
    c.dataSca = u.txtDataSca->text();
    c.codTariffa = u.txtCodTariffa->text();
    c.questioni = u.txtQuestioni->text();
    c.note = u.txtNote->text();
    return c;
}

// A fresh document from the controls as they stand now.
ReportPage preparedCard(const Ui::TfrmEsecutori& u)
{
    // The date comes from Clock::today and the time from the system clock.
    const QDateTime now(Clock::today(), QTime::currentTime());
    return SchedaPrint::Prepare(repScheda(), editorCard(u), now);
}

} // namespace

void TfrmEsecutori::cmdStampaClick()
{
    // Each command builds a new document, so printing and previewing always reflect the current
    // fields.
    ReportPrint::print(preparedCard(*ui), this);
}

void TfrmEsecutori::cmdAnteprimaClick()
{
    ReportPrint::preview(preparedCard(*ui), this, 1.0);
}

void TfrmEsecutori::cmdPDFClick()
{
    // The document is prepared before the file name is chosen and written to the program folder
    // under SchedaPrint::PdfFile.
    const ReportPage page = preparedCard(*ui);
    const QString fileName = ProgramFolder::file(QString::fromLatin1(SchedaPrint::PdfFile));
    ReportRender::PdfInfo info;
    // Title and subject get the same text; author and creator both get Maker::name().
    info.title = info.subject = QString::fromLatin1(SchedaPrint::PdfTitle);
    info.author = info.creator = Maker::name();
    // Written whole or not at all: a failed export keeps the earlier file and opens nothing.
    if (!ReportRender::exportPdf(page, fileName, info)) {
        // The failure message is two sentences joined together, the second naming the file.
        Dialogs::error(Dialogs::joinSentences(
                           QString::fromUtf8(PdfFailed),
                           QString::fromUtf8(PdfHint).arg(QLatin1String(SchedaPrint::PdfFile))),
                       this);
        return;
    }
    const QString question =
        QString::fromUtf8(PdfDone) + QStringLiteral("\r\n\r\n") + QString::fromUtf8(OpenQuestion);
    // On a "no" answer the file stays written and is simply not opened.
    if (!Dialogs::question(question, this))
        return;
    // The path is wrapped in double quotes before it is opened.
    TMisc::Open(u'"' + fileName + u'"');
}
