/*
 * Tests the payer card print: the geometry of the loaded template, the caption and value pairs
 * that SchedaPrint::Rows builds from a Card, how Fill writes them into the template's boxes, and
 * how Prepare and the PDF export turn that into a dated page. Each test loads its own copy of the
 * template through form(). The row tests are data-driven: rows_data pairs a Card with the expected
 * values, and rows checks them both from Rows and on the page after Fill. pdfReadBack reads word
 * positions back from the exported PDF, and reads its metadata through pdfinfo.
 */
#include <QtTest>

#include "PdfWords.h"
#include "TestSupport.h"
#include "payers/SchedaPrint.h"
#include "platform/FormatSettings.h"
#include "platform/ReportPage.h"
#include "platform/ReportRender.h"

using SchedaPrint::Card;

// The payer card document: its layout, the fill rules and the page as it comes out of a PDF.
class TestSchedaPrint : public QObject
{
    Q_OBJECT
private slots:
    // Every test runs under the Italian formats, and cleanup restores the defaults; the footer
    // checks below expect dates like 15/06/2014 and times like 09:05 under them.
    void init() { FormatSettings::applyItalian(); }
    void cleanup() { FormatSettings::reset(); }

    void layout();
    void rows_data();
    void rows();
    void fillLeavesNothingOfAnEarlierCard();
    void pdfReadBack();
};

namespace {

// A template that cannot be loaded ends the whole run through qFatal, since no test can go on
// without it. The page is returned by value, so each caller may change its own copy freely.
ReportPage form()
{
    QString error;
    auto page = ReportPage::load(SchedaPrint::TemplateResource, &error);
    if (!page)
        qFatal("card template: %s", qPrintable(error));
    return *page;
}

// Zero-padded two-digit suffix for the row boxes: 1 gives "01" and 24 gives "24", matching names
// like titCampo01.
QString nn(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
}

// Every field is set; the name's outer blanks show that Rows trims before joining, so the row
// reads "ROSSI MARIO".
Card fullCard()
{
    Card c;
    c.esecutore = " ROSSI MARIO ";
    c.gg = "01";
    c.mm = "02";
    c.aa = "1970";
    c.comuneNasc = "ROMA";
    c.provNasc = "RM";
    c.sesso = "M";
    c.recapito = "Telefono ufficio";
    c.indirizzoRes = "VIA ROMA 1";
    c.comuneRes = "MILANO";
    c.provRes = "MI";
    c.categoria = "Socio";
    c.telCasa = "06 1234567";
    c.telUff = "02 7654321";
    c.telCel = "333 1234567";
    c.fax = "02 1111111";
    c.email = "mario@example.it";
    c.codFisc = "RSSMRA70B01H501S";
    c.partitaIva = "01234567897";
    c.carta = "4111111111111111";
    c.scadeCarta = "12/16";
    c.iban = "IT60X0542811101000000123456";
    c.tipoDoc = "Carta d'identità";
    c.numDoc = "AB1234567";
    c.enteRil = "Comune di Roma";
    c.dataRil = "10/10/2010";
    c.dataSca = "10/10/2020";
    c.codTariffa = "A12";
    c.questioni = "Nessuna";
    c.note = "Cliente puntuale";
    return c;
}

} // namespace

// Coordinates are millimetres inside the 10 mm margins.
void TestSchedaPrint::layout()
{
    const ReportPage page = form();
    QCOMPARE(page.paperSize, QSizeF(210, 297));
    QCOMPARE(page.orientation, QPageLayout::Portrait);
    QCOMPARE(page.margins, QMarginsF(10, 10, 10, 10));

    const ReportBox* logo = page.box("imgLogo");
    QVERIFY(logo && logo->kind == ReportBox::Kind::Picture);
    QCOMPARE(logo->rect, QRectF(3, 3, 17, 13));
    QVERIFY(QImage(logo->picture).width() > 0);
    QCOMPARE(page.box("txtTitolo")->rect, QRectF(23, 3, 165, 9));
    QCOMPARE(page.box("txtTitolo")->fontSize, 16.0);
    QCOMPARE(page.box("linSepara01")->kind, ReportBox::Kind::Line);
    QCOMPARE(page.box("linSepara01")->rect.topLeft(), QPointF(23, 16));
    QCOMPARE(page.box("linSepara02")->rect, QRectF(3, 265, 185, 0));
    QCOMPARE(page.box("txtCalce")->text, "Stampa eseguita in data [DATE] alle ore [TIME]");
    QCOMPARE(page.box("txtCalce")->rect, QRectF(3, 269, 185, 6));

    for (int n = 1; n <= SchedaPrint::RowCount; ++n) {
        const ReportBox* caption = page.box("titCampo" + nn(n));
        const ReportBox* value = page.box("txtCampo" + nn(n));
        QVERIFY(caption && value);
        // Rows are spaced 10 mm apart from 24 mm: row 1 at 24, row 13 at 144, row 24 at 254.
        // pdfReadBack relies on the same offsets.
        const qreal top = 24 + 10 * (n - 1);
        QCOMPARE(caption->rect, QRectF(3, top, 52, 6));
        QCOMPARE(value->rect, QRectF(60, top, 128, 6));
        QCOMPARE(caption->color, QColor(Qt::white));
        // Captions are opaque boxes with white text; value boxes have a fully transparent fill.
        QVERIFY(caption->fill.alpha() == 255 && value->fill.alpha() == 0);
        QVERIFY(!caption->wordWrap && !value->wordWrap);
        QCOMPARE(value->fontSize, 10.0);
    }
    // Two boxes per row plus the logo, title, both lines and the footer: 2 × 24 + 5 = 53, so the
    // template holds no other box.
    QCOMPARE(page.boxes.size(), 2 * SchedaPrint::RowCount + 5);
}

void TestSchedaPrint::rows_data()
{
    QTest::addColumn<Card>("card");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("filled, trimmed before joining")
        << fullCard()
        << QStringList{"ROSSI MARIO",
                       "01/02/1970",
                       "ROMA RM",
                       "M",
                       "Telefono ufficio",
                       "VIA ROMA 1",
                       "MILANO MI",
                       "Socio",
                       "06 1234567",
                       "02 7654321",
                       "333 1234567",
                       "02 1111111",
                       "mario@example.it",
                       "RSSMRA70B01H501S",
                       "01234567897",
                       "N. 4111111111111111  -  Scadenza: 12/16",
                       "IT60X0542811101000000123456",
                       "Carta d'identità",
                       "AB1234567",
                       "Comune di Roma",
                       "10/10/2010  -  Scadenza: 10/10/2020",
                       "A12",
                       "Nessuna",
                       "Cliente puntuale"};

    // An empty Card still yields the fixed joining text. The birth date joins three empty parts
    // with '/' to give "//". Both town rows join an empty town and province with one blank. The
    // card and document-date rows keep their labels; for example, "N. " + "" + "  -  Scadenza: " +
    // "" gives row 15.
    QStringList empty(SchedaPrint::RowCount);
    empty[1] = "//";
    empty[2] = " ";
    empty[6] = " ";
    empty[15] = "N.   -  Scadenza: ";
    empty[20] = "  -  Scadenza: ";
    QTest::newRow("empty window: only the fixed pieces") << Card() << empty;

    // Blank-only fields trim to nothing, so gg and carta give the same rows as an empty card. "
    // RM" trims to "RM" and is joined after the empty town with one blank. The impossible date
    // 31/02/2099 is only trimmed, never checked.
    Card blanks;
    blanks.gg = "  ";
    blanks.provNasc = " RM";
    blanks.carta = "  ";
    blanks.dataSca = " 31/02/2099 ";
    QStringList asTyped = empty;
    asTyped[2] = " RM";
    asTyped[20] = "  -  Scadenza: 31/02/2099";
    QTest::newRow("blanks only, dates as typed") << blanks << asTyped;
}

void TestSchedaPrint::rows()
{
    QFETCH(Card, card);
    QFETCH(QStringList, values);
    const QStringList captions{"Cognome e nome:",
                               "Data di nascita:",
                               "Comune di nascita:",
                               "Sesso:",
                               "Recapito preferenziale:",
                               "Indirizzo di residenza:",
                               "Comune di residenza:",
                               "Categoria di appartenenza:",
                               "Tel. casa:",
                               "Tel. ufficio:",
                               "Tel. cellulare:",
                               "Fax:",
                               "E-mail:",
                               "Codice fiscale:",
                               "Partita IVA:",
                               "Carta di credito:",
                               "IBAN:",
                               "Tipo documento:",
                               "Numero documento:",
                               "Ente di rilascio:",
                               "Data di rilascio:",
                               "Codice tariffa:",
                               "Questioni in sospeso:",
                               "Note:"};
    // Rows must come back in the caption order listed above, one pair per row.
    const auto rows = SchedaPrint::Rows(card);
    QCOMPARE(rows.size(), SchedaPrint::RowCount);
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].first, captions[i]);
        QCOMPARE(rows[i].second, values[i]);
    }

    ReportPage page = form();
    // The page is turned to landscape first, so the check after Fill shows that Fill sets portrait
    // itself.
    page.orientation = QPageLayout::Landscape;
    SchedaPrint::Fill(page, card);
    QCOMPARE(page.orientation, QPageLayout::Portrait);
    // The title is also written by Fill.
    QCOMPARE(page.box("txtTitolo")->text, "SCHEDA ANAGRAFICA ESECUTORE");
    for (int n = 1; n <= SchedaPrint::RowCount; ++n) {
        QCOMPARE(page.box("titCampo" + nn(n))->text, captions[n - 1]);
        QCOMPARE(page.box("txtCampo" + nn(n))->text, values[n - 1]);
    }
}

void TestSchedaPrint::fillLeavesNothingOfAnEarlierCard()
{
    TestEnvironment env;
    ReportPage page = form();
    SchedaPrint::Fill(page, fullCard());
    // Prepare works on the already filled page and returns a new one, leaving `page` itself
    // unchanged. No box of the result may keep the earlier name or birth year, so every value box
    // is overwritten. The footer drops the seconds: 09:05:07 shows as 09:05.
    const ReportPage second =
        SchedaPrint::Prepare(page, Card(), QDateTime(QDate(2014, 6, 15), QTime(9, 5, 7)));
    for (const ReportBox& box : second.boxes)
        QVERIFY2(!box.text.contains("ROSSI") && !box.text.contains("1970"), qPrintable(box.name));
    QCOMPARE(second.box("txtCampo01")->text, "");
    QCOMPARE(second.box("txtCalce")->text, "Stampa eseguita in data 15/06/2014 alle ore 09:05");
    // The template keeps its placeholders for the next preparation.
    QVERIFY(page.box("txtCalce")->text.contains("[DATE]"));
}

// Word rectangles from the PDF are in millimetres from the paper's corner, so each template
// rectangle is shifted by the 10 mm margins.
void TestSchedaPrint::pdfReadBack()
{
    TestEnvironment env;
    Card card = fullCard();
    // The longest note: one line, narrowed as far as the renderer allows, then cut at the value
    // box's right edge.
    card.note = QString("NOTA ").repeated(50);
    const ReportPage page =
        SchedaPrint::Prepare(form(), card, QDateTime(QDate(2014, 6, 15), QTime(16, 30)));
    const QString pdf = env.file("scheda.pdf");
    QVERIFY(
        ReportRender::exportPdf(page, pdf, {"Scheda informativa", "Studio", "Autore", "Soggetto"}));

    const QList<PdfWord> words = pdfWords(pdf);
    const qreal left = 10, top = 10; // margins
    // The title box spans 33 to 198 mm across and 13 to 22 mm down on paper.
    QVERIFY(!findWord(words, "SCHEDA", QRectF(left + 23, top + 3, 165, 9)).isNull());
    for (int n : {1, 13, 24}) {
        const qreal rowTop = top + 24 + 10 * (n - 1);
        // Only the caption's first word is searched: "Cognome" for row 1, "E-mail:" for row 13 and
        // "Note:" for row 24.
        const QString caption = SchedaPrint::Rows(card)[n - 1].first.section(' ', 0, 0);
        QVERIFY2(!findWord(words, caption, QRectF(left + 3, rowTop, 52, 6)).isNull(),
                 qPrintable(caption));
    }
    QVERIFY(!findWord(words, "ROSSI", QRectF(left + 60, top + 24, 128, 6)).isNull());
    // E-mail is row 13: its box starts at 24 + 10 × 12 = 144 mm in the template.
    QVERIFY(!findWord(words, "mario@example.it", QRectF(left + 60, top + 144, 128, 6)).isNull());
    QVERIFY(!findWord(words, "15/06/2014", QRectF(left + 3, top + 269, 185, 6)).isNull());
    QVERIFY(!findWord(words, "16:30", QRectF(left + 3, top + 269, 185, 6)).isNull());

    int notes = 0, inside = 0;
    for (const PdfWord& w : words) {
        if (w.text != "NOTA")
            continue;
        ++notes;
        // Row 24 starts at 254 mm and its 6 mm box is centred at 257; every NOTA must lie within 2
        // mm of that line.
        QVERIFY(qAbs(w.mm.center().y() - (top + 254 + 3)) < 2); // one line
        // The value box ends at 60 + 128 = 188 mm; half a millimetre is allowed for rounding.
        if (w.mm.right() <= left + 188 + 0.5)
            ++inside;
    }
    // The clip hides what lies past the edge; the page's edge ends the text layer.
    QVERIFY(inside > 5 && notes < 50);

    QProcess info;
    // The -meta option prints the document's metadata stream, where the title, author and subject
    // passed to exportPdf are looked for; the wait allows 30 seconds.
    info.start("pdfinfo", {"-meta", pdf});
    QVERIFY(info.waitForFinished(30000));
    const QString meta = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY(meta.contains("Scheda informativa"));
    QVERIFY(meta.contains("Autore"));
    QVERIFY(meta.contains("Soggetto"));
}

QTEST_MAIN(TestSchedaPrint)
#include "tst_schedaprint.moc"
