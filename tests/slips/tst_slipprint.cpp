/*
 * Checks the pre-printed slip against its form template and against rendered PDF output. The TD451
 * table is the expected layout: formLayout and formHasNoOtherBoxes compare it with the loaded
 * template box by box. The BoxTexts tests show how card fields are trimmed, split one character
 * per box, padded with spaces and joined with fixed separators. The remaining tests render filled
 * pages to PDF and look for each word at its expected millimetre position, also with shifted
 * margins, long amounts in words and printers that lack custom paper sizes. form() reloads the
 * template on every call, so each test changes only its own copy.
 */
#include <QtTest>

#include "PdfWords.h"
#include "TestSupport.h"
#include "platform/Dialogs.h"
#include "platform/FormatSettings.h"
#include "platform/PrintDialog.h"
#include "platform/PrinterPaper.h"
#include "platform/ReportPage.h"
#include "platform/ReportPrint.h"
#include "platform/ReportRender.h"
#include "slips/NumeroToStringa.h"
#include "slips/SlipPrint.h"

// The pre-printed slip: the form's layout, the fill rules and where the texts land on paper.
class TestSlipPrint : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs each slot ending in _data before the slot of the same name, and runs that slot
    // once per row it adds.
    void formLayout_data();
    void formLayout();
    void formHasNoOtherBoxes();
    void characterBoxes();
    void emptyCardKeepsSeparators();
    void marksFollowTheTickedType();
    void millimetres_data();
    void millimetres();
    void printMillimetres_data();
    void printMillimetres();
    void printedPositions();
    void longAmountInWordsPrintsWhole_data();
    void longAmountInWordsPrintsWhole();
    void paperThePrinterOffers_data();
    void paperThePrinterOffers();
};

namespace {

// Every test needs the template, so a load failure ends the whole run through qFatal instead of
// failing one check. The page is returned by value, so callers may fill it and change its margins
// freely.
ReportPage form()
{
    QString error;
    auto page = ReportPage::load(SlipPrint::TemplateResource, &error);
    if (!page)
        qFatal("slip form: %s", qPrintable(error));
    return *page;
}

// A repeated box name would keep only its last text and count once among the hash keys.
QHash<QString, QString> texts(const SlipPrint::Card& card)
{
    QHash<QString, QString> out;
    for (const auto& [name, text] : SlipPrint::BoxTexts(card))
        out.insert(name, text);
    return out;
}

using Tops = QList<double>;

// The layout of the TD 451 form, one row per field: a single box, or a row of one-character boxes
// named <field>_01, _02 ... from the first character (the lowest on the page) upwards.
struct Layout {
    // Base name of the field; namesOf turns it into the box names.
    const char* name;
    // Millimetres in page coordinates, the same units as the QRectF boxes searched in the rendered
    // PDFs.
    double left, width, height;
    // Point size, compared with the box's fontSize.
    int size;
    Qt::Alignment align;
    // One top per box, in the order _01, _02 and so on; a single top means a single box under the
    // bare name.
    Tops tops;
};

// C sets only the horizontal centre bit, which is all formLayout compares.
const Qt::Alignment R = Qt::AlignRight, L = Qt::AlignLeft, C = Qt::AlignHCenter;

// For example, txtCents_C has two tops, so its boxes are txtCents_C_01 at 14.00 and txtCents_C_02
// at 9.90. txtSesso has one top, so it keeps its bare name.
const QList<Layout> TD451 = {
    {"txtImporto_A", 119, 6, 32, 9, R, {261}},
    {"txtImporto_B", 119, 6, 32, 9, R, {181}},
    {"txtCents_A", 119, 6, 8, 9, R, {250}},
    {"txtCents_B", 119, 6, 8, 9, R, {170}},
    {"txtImpLettere_A", 124, 5, 72, 8, L, {250}},
    {"txtImpLettere_B", 124, 5, 72, 8, L, {170}},
    {"txtEsecutore_A1", 145, 5, 71, 7, L, {250}},
    {"txtEsecutore_B1", 145, 5, 71, 7, L, {170}},
    {"txtEsecutore_A2", 149, 5, 71, 7, L, {250}},
    {"txtEsecutore_B2", 149, 5, 71, 7, L, {170}},
    {"txtRilascio_A", 160, 6, 6, 9, C, {305}},
    {"txtRilascio_B", 160, 6, 6, 9, C, {224}},
    {"txtAnnuale_A", 168, 6, 6, 9, C, {305}},
    {"txtAnnuale_B", 168, 6, 6, 9, C, {224}},
    {"txtIntegrazione_A", 176.2, 6, 6, 9, C, {305}},
    {"txtIntegrazione_B", 176.2, 6, 6, 9, C, {224}},
    {"txtImporto_C", 113.5, 5, 4, 9, C, {49.00, 44.60, 40.30, 36.00, 32.00, 28.00, 23.50, 19.00}},
    {"txtCents_C", 113.5, 5, 4, 9, C, {14.00, 9.90}},
    {"txtCodTariffa_C", 146, 5, 4, 9, C, {101.50, 97.30, 93.40, 89.20}},
    {"txtAnno_C", 146, 5, 4, 9, C, {82.50, 78.40}},
    {"txtCodFisc_C",
     146,
     5,
     4,
     9,
     C,
     {71.60, 67.40, 63.10, 58.80, 54.40, 50.20, 46.50, 42.00, 37.50, 33.00, 29.00, 24.80, 20.50,
      16.50, 12.20, 7.80}},
    {"txtEsecutore_C", 154, 5, 4, 9, C, {101.50, 97.30, 93.20, 89.00, 84.60, 80.50, 75.90, 71.60,
                                         67.40,  63.10, 58.80, 54.40, 50.20, 45.90, 41.40, 37.20,
                                         33.00,  29.00, 24.80, 20.50, 16.50, 12.20, 7.80}},
    {"txtSesso", 162, 5, 4, 9, C, {101.50}},
    {"txtGG_C", 162, 5, 4, 9, C, {93.20, 89.00}},
    {"txtMM_C", 162, 5, 4, 9, C, {85.00, 80.50}},
    {"txtAA_C", 162, 5, 4, 9, C, {76.30, 71.60}},
    {"txtComuneNasc_C",
     162,
     5,
     4,
     9,
     C,
     {63.10, 58.80, 54.40, 50.20, 45.90, 41.40, 37.20, 33.00, 29.00, 24.80, 20.50}},
    {"txtProvNasc_C", 162, 5, 4, 9, C, {12.20, 7.80}},
    {"txtIndirizzoRes_C", 170, 5, 4, 9, C, {101.50, 97.30, 93.20, 89.00, 84.60, 80.50, 75.90,
                                            71.60,  67.40, 63.10, 58.80, 54.40, 50.20, 45.90,
                                            41.40,  37.20, 33.00, 29.00, 24.80, 20.50}},
    {"txtProvRes_C", 170, 5, 4, 9, C, {12.20, 7.80}},
    {"txtComuneRes_C",
     178,
     5,
     4,
     9,
     C,
     {101.50, 97.30, 93.20, 89.00, 84.60, 80.50, 75.90, 71.60, 67.40, 63.10, 58.80, 54.40, 50.20,
      45.90, 41.40, 37.20, 33.00}},
    {"txtCapRes_C", 178, 5, 4, 9, C, {24.80, 20.50, 16.50, 12.30, 7.80}},
    {"txtImpLettere_C", 120, 5, 125, 8, L, {9.00}},
    {"txtIntegrazione_C", 148, 5, 4, 9, C, {115.00}},
    {"txtAnnuale_C", 148, 5, 4, 9, C, {132.50}},
    {"txtRilascio_C", 148, 5, 4, 9, C, {147.00}},
};

// Example: txtAnno_C has two tops and gives txtAnno_C_01 and txtAnno_C_02, while txtImporto_A
// gives just txtImporto_A.
QStringList namesOf(const Layout& row)
{
    if (row.tops.size() == 1)
        return {QString::fromLatin1(row.name)};
    QStringList names;
    // The counter is 1-based and zero-padded to two digits, so 3 becomes "03".
    for (int k = 1; k <= row.tops.size(); ++k)
        names << QStringLiteral("%1_%2").arg(row.name).arg(k, 2, 10, QChar(u'0'));
    return names;
}

} // namespace

// Each row is named after its field, so a failure names the field whose boxes differ.
void TestSlipPrint::formLayout_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < TD451.size(); ++i)
        QTest::newRow(TD451[i].name) << i;
}

void TestSlipPrint::formLayout()
{
    QFETCH(int, row);
    // The whole field is checked in one run, so a failure message names the first box that
    // disagrees.
    const Layout& expected = TD451[row];
    const ReportPage page = form();
    const QStringList names = namesOf(expected);
    for (int k = 0; k < names.size(); ++k) {
        const ReportBox* box = page.box(names[k]);
        QVERIFY2(box, qPrintable(names[k]));
        QCOMPARE(box->rect,
                 QRectF(expected.left, expected.tops[k], expected.width, expected.height));
        QCOMPARE(box->fontSize, qreal(expected.size));
        // Only the horizontal bits are compared, so the template may set any vertical alignment.
        QCOMPARE(box->alignment & Qt::AlignHorizontal_Mask, expected.align);
        QCOMPARE(box->fontFamily, "Verdana");
        QCOMPARE(box->color, QColor(Qt::black));
        // Every box is turned 90 degrees, so text runs along the page's height; printedPositions
        // checks this on the PDF.
        QCOMPARE(box->rotation, 90);
        QVERIFY(!box->bold && !box->wordWrap);
    }
}

// Beyond the per-row checks, this catches boxes the table lacks, boxes the template lacks and
// boxes named twice.
void TestSlipPrint::formHasNoOtherBoxes()
{
    const ReportPage page = form();
    // Millimetres, matching the page size checked on every exported PDF.
    QCOMPARE(page.paperSize, QSizeF(203, 327));
    QCOMPARE(page.orientation, QPageLayout::Portrait);
    QStringList expected;
    for (const Layout& row : TD451)
        expected += namesOf(row);
    QStringList actual;
    for (const ReportBox& box : page.boxes)
        actual << box.name;
    // Both lists are sorted because the template's box order need not match the table's order.
    expected.sort();
    actual.sort();
    QCOMPARE(actual, expected);

    // Filling sets every box, so no placeholder of the form can print.
    QStringList filled = texts(SlipPrint::Card{}).keys();
    // Hash keys come in no fixed order, so they are sorted before the comparison.
    filled.sort();
    QCOMPARE(filled, expected);
}

void TestSlipPrint::characterBoxes()
{
    // Worked case: importo " 150 " is trimmed to "150" and right-aligned in 8 boxes, giving five
    // blanks and then 1, 5 and 0 in _06 to _08.
    SlipPrint::Card card;
    card.importo = QStringLiteral(" 150 ");
    card.cents = QStringLiteral("5");
    card.esecutore = QStringLiteral("ROSSI MARIO"); // 11 characters
    card.codTariffa = QStringLiteral("8");
    card.sesso = QStringLiteral("F");
    const auto t = texts(card);

    QStringList importo, esecutore;
    for (int k = 1; k <= 8; ++k)
        importo << t.value(QStringLiteral("txtImporto_C_%1").arg(k, 2, 10, QChar(u'0')));
    for (int k = 1; k <= 23; ++k)
        esecutore << t.value(QStringLiteral("txtEsecutore_C_%1").arg(k, 2, 10, QChar(u'0')));
    QCOMPARE(importo.join(u'|'), " | | | | |1|5|0");
    // The payer is left-aligned in 23 boxes: its 11 characters come first, and each of the other
    // 12 boxes holds one space.
    QCOMPARE(esecutore.join(QString()), "ROSSI MARIO            ");
    QCOMPARE(esecutore.mid(11), QStringList(12, " "));
    // Cents are right-aligned too; other fields start at the first box.
    QCOMPARE(t.value("txtCents_C_01") + t.value("txtCents_C_02"), " 5");
    // Box _04 of the tariff code is checked to be a space, not an empty string.
    QCOMPARE(t.value("txtCodTariffa_C_01") + t.value("txtCodTariffa_C_04"), "8 ");
    QCOMPARE(t.value("txtSesso"), "F");
    // The receipts take the whole trimmed texts.
    QCOMPARE(t.value("txtImporto_A"), "150");
    QCOMPARE(t.value("txtImporto_B"), "150");
    // The receipt line joins the payer and the empty fiscal code with " C.F. ", so the separator
    // stays even when the code is missing.
    QCOMPARE(t.value("txtEsecutore_B1"), "ROSSI MARIO C.F. ");
}

void TestSlipPrint::emptyCardKeepsSeparators()
{
    // With an empty card only the fixed separators remain; the next card shows how they join real
    // values.
    const auto t = texts(SlipPrint::Card{});
    for (const QString section : {"A", "B"}) {
        QCOMPARE(t.value("txtEsecutore_" + section + "1"), " C.F. ");
        QCOMPARE(t.value("txtEsecutore_" + section + "2"), " -  ");
        QCOMPARE(t.value("txtImpLettere_" + section), "/");
        // Blank receipts print nothing, but a blank character box still gets one space, as the
        // check on txtImporto_C_08 shows.
        QCOMPARE(t.value("txtImporto_" + section), "");
    }
    QCOMPARE(t.value("txtImpLettere_C"), "/");
    QCOMPARE(t.value("txtImporto_C_08"), " ");

    SlipPrint::Card card;
    // Worked case: " CENTOCINQUANTA " is trimmed and joined with "/" and cents "07", giving
    // "CENTOCINQUANTA/07".
    card.impLettere = QStringLiteral(" CENTOCINQUANTA ");
    card.cents = QStringLiteral("07");
    card.indirizzoRes = QStringLiteral("VIA ROMA 1");
    card.comuneRes = QStringLiteral("FORLÌ");
    card.provRes = QStringLiteral("FC");
    const auto f = texts(card);
    QCOMPARE(f.value("txtImpLettere_C"), "CENTOCINQUANTA/07");
    // The address line is address + " - " + town + " " + province; with every part empty the same
    // rule gives " -  ", as checked above.
    QCOMPARE(f.value("txtEsecutore_A2"), "VIA ROMA 1 - FORLÌ FC");
}

void TestSlipPrint::marksFollowTheTickedType()
{
    // Only the annual type is ticked, so each of the three sections must print X in its Annuale
    // box and nothing in the other two type boxes.
    SlipPrint::Card card;
    card.annuale = true;
    const auto t = texts(card);
    for (const QString type : {"Rilascio", "Annuale", "Integrazione"})
        for (const QString section : {"A", "B", "C"})
            QCOMPARE(t.value("txt" + type + "_" + section),
                     type == "Annuale" ? QStringLiteral("X") : QString());
}

// Millimetres takes only whole numbers: blanks around them and a sign are allowed, while decimals,
// letters, empty text and values beyond int range give no value.
void TestSlipPrint::millimetres_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value"); // -999: not a whole number
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("blanks around") << " 4 " << 4;
    QTest::newRow("negative") << "-3" << -3;
    QTest::newRow("empty") << "" << -999;
    QTest::newRow("decimal comma") << "2,5" << -999;
    QTest::newRow("decimal point") << "2.5" << -999;
    QTest::newRow("letters") << "abc" << -999;
    QTest::newRow("too large") << "99999999999" << -999;
}

void TestSlipPrint::millimetres()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    // value_or turns "no value" into -999, which no row uses as a real input.
    QCOMPARE(SlipPrint::Millimetres(text).value_or(-999), value);
}

// PrintMillimetres also accepts a decimal comma under the Italian formats. It rejects a point,
// which there reads as a thousands separator ("1.000"), as well as exponents, "inf", a separator
// alone and a 400-digit overflow.
void TestSlipPrint::printMillimetres_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value"); // -999: not a number
    QTest::newRow("whole") << " 4 " << 4.0;
    QTest::newRow("negative") << "-3" << -3.0;
    QTest::newRow("decimal comma") << "2,5" << 2.5;
    QTest::newRow("negative decimal") << "-0,75" << -0.75;
    QTest::newRow("decimal point") << "2.5" << -999.0;
    QTest::newRow("separator alone") << "," << -999.0;
    QTest::newRow("exponent") << "1e3" << -999.0;
    QTest::newRow("thousands") << "1.000" << -999.0;
    QTest::newRow("empty") << "" << -999.0;
    QTest::newRow("letters") << "inf" << -999.0;
    QTest::newRow("overflow") << QString(400, u'9') << -999.0;
}

void TestSlipPrint::printMillimetres()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // Back to the defaults however the check ends, so no later test runs with the formats.
    const ScopedHook<bool> italian(
        [](bool on) { on ? FormatSettings::applyItalian() : FormatSettings::reset(); }, true);
    // The same "2,5" that Millimetres rejects parses to 2.5 here, because decimals depend on the
    // formats applied above.
    QCOMPARE(SlipPrint::PrintMillimetres(text).value_or(-999), value);
}

// The page is rendered twice, once plainly and once with margins; every word must move by exactly
// the margin offset.
void TestSlipPrint::printedPositions()
{
    TestEnvironment env;
    SlipPrint::Card card;
    card.importo = QStringLiteral("150");
    card.impLettere = QStringLiteral("CENTOCINQUANTA");
    card.cents = QStringLiteral("00");
    card.codFisc = QStringLiteral("RSSMRA80A01H199Z");
    card.esecutore = QStringLiteral("ROSSI");
    card.rilascio = true;
    ReportPage page = form();
    SlipPrint::Fill(page, card);

    const QString plain = env.file("slip.pdf"), shifted = env.file("shifted.pdf");
    QVERIFY(ReportRender::exportPdf(page, plain, {}));
    // QMarginsF takes left, top, right, bottom, so the content should move 2 mm left and 3 mm
    // down.
    page.margins = QMarginsF(-2, 3, 0, 0);
    QVERIFY(ReportRender::exportPdf(page, shifted, {}));
    const QSizeF size = pdfPageSize(plain);
    // Margins must move the content, not change the paper; the size stays 203 x 327 mm within 0.2.
    QVERIFY(qAbs(size.width() - 203) < 0.2 && qAbs(size.height() - 327) < 0.2);

    for (const QPointF shift : {QPointF(0, 0), QPointF(-2, 3)}) {
        const QList<PdfWord> words = pdfWords(shift.isNull() ? plain : shifted);
        const auto find = [&](const QString& text, const QRectF& box) {
            return findWord(words, text, box.translated(shift));
        };
        // Receipt amount, right-aligned: its end at the upper end of the box.
        const QRectF amountA = find("150", QRectF(119, 261, 6, 32));
        QVERIFY(!amountA.isNull());
        // Right-aligned text turned 90 degrees ends at the top edge of its box: 261 mm plus the
        // shift.
        QVERIFY(qAbs(amountA.top() - (261 + shift.y())) <= 0.5);
        QVERIFY(amountA.height() > amountA.width()); // reads along the page's height
        QVERIFY(!find("150", QRectF(119, 181, 6, 32)).isNull());
        // Words and payer, left-aligned: they start at the lower end of the box.
        const QRectF words1 = find("CENTOCINQUANTA/00", QRectF(124, 250, 5, 72));
        QVERIFY(!words1.isNull());
        // Left-aligned turned text starts at the bottom edge: 250 + 72 = 322 mm.
        QVERIFY(qAbs(words1.bottom() - (322 + shift.y())) <= 0.5);
        QVERIFY(!find("CENTOCINQUANTA/00", QRectF(120, 9, 5, 125)).isNull());
        QVERIFY(!find("RSSMRA80A01H199Z", QRectF(145, 250, 5, 71)).isNull());
        QVERIFY(!find("X", QRectF(160, 305, 6, 6)).isNull());
        // The ticked release type puts X in section C's Rilascio box, whose top is 147 in the
        // table.
        QVERIFY(!find("X", QRectF(148, 147, 5, 4)).isNull());
        // Section C, one character per box: the last amount digit in the highest box.
        QVERIFY(!find("1", QRectF(113.5, 28, 5, 4)).isNull());
        QVERIFY(!find("0", QRectF(113.5, 19, 5, 4)).isNull());
        // The 16th character of the fiscal code lands in _16, the box at 7.80.
        QVERIFY(!find("Z", QRectF(146, 7.8, 5, 4)).isNull());
        // The payer's first letter goes in box _01, at 101.50.
        QVERIFY(!find("R", QRectF(154, 101.5, 5, 4)).isNull());
    }
}

void TestSlipPrint::longAmountInWordsPrintsWhole_data()
{
    QTest::addColumn<qint64>("euros");
    QTest::addColumn<QString>("cents");
    // The last two rows have words too long for that box at natural width.
    QTest::addColumn<bool>("fitsTheCounterfoil"); // the 125 mm box of section C
    QTest::newRow("fits both") << qint64(150) << "00" << true;
    QTest::newRow("77.777,77") << qint64(77777) << "77" << true;
    QTest::newRow("12.345.678") << qint64(12345678) << "00" << true;
    QTest::newRow("77.777.777") << qint64(77777777) << "77" << false;
    // The widest words eight digits can give.
    QTest::newRow("54.454.454") << qint64(54454454) << "00" << false;
}

void TestSlipPrint::longAmountInWordsPrintsWhole()
{
    QFETCH(qint64, euros);
    QFETCH(QString, cents);
    QFETCH(bool, fitsTheCounterfoil);
    TestEnvironment env;
    SlipPrint::Card card;
    card.importo = QString::number(euros);
    card.cents = cents;
    // The words are made from the euros alone; Fill adds "/" and the cents after them.
    card.impLettere = NumeroToStringa(Currency::fromWhole(euros));
    ReportPage page = form();
    SlipPrint::Fill(page, card);
    const QString pdf = env.file("slip.pdf");
    QVERIFY(ReportRender::exportPdf(page, pdf, {}));

    // Each box holds the whole text, cents included, and nothing of it lies outside.
    const QString words = card.impLettere + u'/' + cents;
    const QList<PdfWord> printed = pdfWords(pdf);
    QRectF found[3];
    const QRectF boxes[3] = {QRectF(124, 250, 5, 72), QRectF(124, 170, 5, 72),
                             QRectF(120, 9, 5, 125)};
    for (int i = 0; i < 3; ++i) {
        found[i] = findWord(printed, words, boxes[i], 0.3);
        QVERIFY2(!found[i].isNull(), qPrintable(words));
    }

    // Narrowed only as far as needed: a text that fits keeps its natural length, and both
    // receipts end up the same.
    const qreal natural = found[2].height();
    // Both receipts share the same 72 mm box, so they must come out the same length.
    QCOMPARE(found[0].height(), found[1].height());
    if (natural <= 72 - 0.5)
        QVERIFY(qAbs(found[0].height() - natural) < 0.05);
    else
        QVERIFY(found[0].height() > 72 - 0.5);
    // Text that is too long for the 125 mm counterfoil must fill it almost to the end, yet still
    // be found whole inside it.
    if (!fitsTheCounterfoil)
        QVERIFY(found[2].height() > 125 - 0.5);
}

void TestSlipPrint::paperThePrinterOffers_data()
{
    QTest::addColumn<bool>("customSizes");
    QTest::addColumn<QList<QPageSize>>("offered");
    QTest::addColumn<QSizeF>("paper"); // mm; empty when nothing may be printed
    const QPageSize a4(QPageSize::A4), legal(QPageSize::Legal), a3(QPageSize::A3),
        b4(QPageSize::B4);
    QTest::newRow("custom sizes: the form's own paper")
        << true << QList<QPageSize>{a4} << QSizeF(203, 327);
    // At 203 x 327 mm the form fits none of A4 (297 mm tall), but it fits B4, A3 and Legal. Legal,
    // at 215.9 x 355.6, has the smallest area of these.
    QTest::newRow("no custom size: the smallest paper holding the form")
        << false << QList<QPageSize>{a3, a4, b4, legal} << QSizeF(215.9, 355.6);
    // A4 at 297 mm and Letter at 279.4 mm are both shorter than the 327 mm form.
    QTest::newRow("no paper holds the form: nothing printed")
        << false << QList<QPageSize>{a4, QPageSize(QPageSize::Letter)} << QSizeF();
}

// On a printer without custom paper the slip goes on a larger sheet, placed from its corner at
// 100 %, every box where the PDF file puts it; where no sheet holds it, the clerk is told and
// nothing is printed.
void TestSlipPrint::paperThePrinterOffers()
{
    QFETCH(bool, customSizes);
    QFETCH(QList<QPageSize>, offered);
    QFETCH(QSizeF, paper);
    TestEnvironment env;
    SlipPrint::Card card;
    card.importo = QStringLiteral("150");
    card.impLettere = QStringLiteral("CENTOCINQUANTA");
    card.cents = QStringLiteral("50");
    card.esecutore = QStringLiteral("ROSSI MARIO");
    card.codFisc = QStringLiteral("RSSMRA80A01H501U");
    card.indirizzoRes = QStringLiteral("VIA ROMA 1");
    card.comuneRes = QStringLiteral("MILANO");
    card.provRes = QStringLiteral("MI");
    card.annuale = true;
    ReportPage page = form();
    SlipPrint::Fill(page, card);
    page.margins = QMarginsF(-3, 5, 0, 0); // stored margins 5 (top) and -3 (left)

    const QString reference = env.file("riferimento.pdf"), printed = env.file("stampa.pdf");
    // The reference is exported from the same filled page, margins included, so the printed words
    // must match it position for position.
    QVERIFY(ReportRender::exportPdf(page, reference, {}));

    Dialogs::Recorder messages;
    PrinterPaper::StandIn printer({customSizes, offered});
    PrintDialog::Handler dialog(PrintDialog::printToPdf(printed));
    const ReportPrint::Outcome outcome = ReportPrint::print(page);

    // An empty size marks the rows where printing must be refused.
    if (paper.isEmpty()) {
        QCOMPARE(outcome, ReportPrint::Outcome::Failed);
        QVERIFY(!QFile::exists(printed));
        QCOMPARE(messages.shown().size(), 1);
        // The single message must state the form's size and say that printing was not carried out.
        QVERIFY2(messages.last().text.contains(QStringLiteral("203 x 327 mm")),
                 qPrintable(messages.last().text));
        QVERIFY(messages.last().text.contains(QStringLiteral("la stampa non è stata eseguita")));
        return;
    }
    QCOMPARE(outcome, ReportPrint::Outcome::Printed);
    QVERIFY(messages.shown().isEmpty());
    // The printed page must have the size of the sheet that was chosen, not the form's size.
    const QSizeF size = pdfPageSize(printed);
    QVERIFY2(qAbs(size.width() - paper.width()) < 0.2 && qAbs(size.height() - paper.height()) < 0.2,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));

    const QList<PdfWord> expected = pdfWords(reference), got = pdfWords(printed);
    // Words are compared in order. The size floor keeps two empty lists from passing without any
    // check.
    QCOMPARE(got.size(), expected.size());
    QVERIFY(expected.size() > 20);
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(got[i].text, expected[i].text);
        const QRectF a = expected[i].mm, b = got[i].mm;
        // A tolerance of 0.05 mm allows no scaling and no offset: the slip goes on the larger
        // sheet from its corner at 100 %.
        QVERIFY2(qAbs(a.left() - b.left()) < 0.05 && qAbs(a.top() - b.top()) < 0.05 &&
                     qAbs(a.width() - b.width()) < 0.05 && qAbs(a.height() - b.height()) < 0.05,
                 qPrintable(got[i].text));
    }
}

// QTEST_MAIN supplies main; the moc include is needed because this Q_OBJECT class is declared in a
// .cpp file.
QTEST_MAIN(TestSlipPrint)
#include "tst_slipprint.moc"
