/*
 * Turns a snapshot of the payer editor's controls into a printed card. Rows pairs each caption
 * with its trimmed, joined value, and Fill writes these pairs into a template page's numbered
 * boxes. Prepare does this on a copy, so the template itself stays unfilled for the next card.
 */
#include "payers/SchedaPrint.h"

#include "platform/ReportPage.h"
#include "platform/StrUtils.h"

namespace SchedaPrint {

QList<std::pair<QString, QString>> Rows(const Card& c)
{
    // Only the parts are trimmed, so the separators added below stay: a day of 5, a month of 03
    // and a year of 71 give 5/03/71.
    const auto t = [](const QString& s) { return TrimCtl(s); };
    const QString dash = QStringLiteral("  -  Scadenza: ");
    return {
        {QStringLiteral("Cognome e nome:"), t(c.esecutore)},
        {QStringLiteral("Data di nascita:"), t(c.gg) + u'/' + t(c.mm) + u'/' + t(c.aa)},
        {QStringLiteral("Comune di nascita:"), t(c.comuneNasc) + u' ' + t(c.provNasc)},
        {QStringLiteral("Sesso:"), t(c.sesso)},
        {QStringLiteral("Recapito preferenziale:"), t(c.recapito)},
        {QStringLiteral("Indirizzo di residenza:"), t(c.indirizzoRes)},
        {QStringLiteral("Comune di residenza:"), t(c.comuneRes) + u' ' + t(c.provRes)},
        {QStringLiteral("Categoria di appartenenza:"), t(c.categoria)},
        {QStringLiteral("Tel. casa:"), t(c.telCasa)},
        {QStringLiteral("Tel. ufficio:"), t(c.telUff)},
        {QStringLiteral("Tel. cellulare:"), t(c.telCel)},
        {QStringLiteral("Fax:"), t(c.fax)},
        {QStringLiteral("E-mail:"), t(c.email)},
        {QStringLiteral("Codice fiscale:"), t(c.codFisc)},
        {QStringLiteral("Partita IVA:"), t(c.partitaIva)},
        {QStringLiteral("Carta di credito:"),
         QStringLiteral("N. ") + t(c.carta) + dash + t(c.scadeCarta)},
        {QStringLiteral("IBAN:"), t(c.iban)},
        {QStringLiteral("Tipo documento:"), t(c.tipoDoc)},
        {QStringLiteral("Numero documento:"), t(c.numDoc)},
        {QStringLiteral("Ente di rilascio:"), t(c.enteRil)},
        {QStringLiteral("Data di rilascio:"), t(c.dataRil) + dash + t(c.dataSca)},
        {QStringLiteral("Codice tariffa:"), t(c.codTariffa)},
        {QStringLiteral("Questioni in sospeso:"), t(c.questioni)},
        {QStringLiteral("Note:"), t(c.note)},
    };
}

void Fill(ReportPage& page, const Card& card)
{
    page.orientation = QPageLayout::Portrait;
    // Printed, previewed or saved, the card goes by the name its PDF file carries.
    page.title = QString::fromLatin1(PdfTitle);
    page.setText(QStringLiteral("txtTitolo"), QStringLiteral("SCHEDA ANAGRAFICA ESECUTORE"));
    const auto rows = Rows(card);
    // The boxes are named by row: row 1 fills titCampo01 and txtCampo01, and row 24 fills
    // titCampo24 and txtCampo24, the two-digit zero-padded number. Every row is written, empty
    // values too.
    for (int n = 1; n <= rows.size(); ++n) {
        const QString nn = QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
        page.setText(QStringLiteral("titCampo") + nn, rows[n - 1].first);
        page.setText(QStringLiteral("txtCampo") + nn, rows[n - 1].second);
    }
}

ReportPage Prepare(const ReportPage& form, const Card& card, const QDateTime& at)
{
    // A copy, so the boxes filled here never reach the template passed in.
    ReportPage page = form;
    Fill(page, card);
    return page.prepared(at);
}

} // namespace SchedaPrint
