#include <QtTest>

#include "PdfWords.h"
#include "TestSupport.h"
#include "platform/Modal.h"
#include "platform/PdfDocumentInfo.h"
#include "platform/PrintDialog.h"
#include "platform/ReportPage.h"
#include "platform/ReportPrint.h"
#include "platform/ReportRender.h"

#include <QPrintPreviewDialog>

// Report pages: templates load with every property, and rendering puts each text where its box is.
class TestReport : public QObject
{
    Q_OBJECT
private slots:
    void loadsTemplate();
    void rejectsBrokenTemplates_data();
    void rejectsBrokenTemplates();
    void fillsByName();
    void rendersAtBoxPositions();
    void tooWideTextIsNarrowedThenCut_data();
    void tooWideTextIsNarrowedThenCut();
    void pdfExportReportsFailure();
    void pdfDocumentInformation();
    void printAndPreviewThroughSeams();
};

namespace {

const QByteArray Sample = R"({
  "name": "prova",
  "page": {"width": 210, "height": 297, "orientation": "portrait", "margins": [10, 20, 0, 0]},
  "defaults": {"font": "Verdana", "size": 9, "rotation": 90, "valign": "center"},
  "boxes": [
    {"name": "up", "left": 20, "top": 100, "width": 6, "height": 60, "align": "left", "text": "SU"},
    {"name": "end", "left": 40, "top": 100, "width": 6, "height": 60, "align": "right",
     "text": "FINE"},
    {"name": "flat", "left": 60, "top": 30, "width": 80, "height": 8, "rotation": 0,
     "font": "Arial", "size": 12, "bold": true, "align": "center", "valign": "top",
     "color": "#ffffff", "fill": "#cc6600", "wordWrap": true, "text": "TITOLO"}
  ]
})";

ReportPage sample()
{
    QString error;
    auto page = ReportPage::fromJson(Sample, &error);
    if (!page)
        qFatal("sample template: %s", qPrintable(error));
    return *page;
}

} // namespace

void TestReport::loadsTemplate()
{
    const ReportPage page = sample();
    QCOMPARE(page.name, "prova");
    QCOMPARE(page.paperSize, QSizeF(210, 297));
    QCOMPARE(page.margins, QMarginsF(10, 20, 0, 0));
    QCOMPARE(page.boxes.size(), 3);

    const ReportBox* up = page.box("up");
    QVERIFY(up);
    QCOMPARE(up->rect, QRectF(20, 100, 6, 60));
    QCOMPARE(up->fontFamily, "Verdana");
    QCOMPARE(up->rotation, 90);
    QCOMPARE(up->alignment, Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY(!up->bold && !up->wordWrap);

    const ReportBox* flat = page.box("flat");
    QCOMPARE(flat->rotation, 0);
    QCOMPARE(flat->fontFamily, "Arial");
    QCOMPARE(flat->fontSize, 12.0);
    QVERIFY(flat->bold && flat->wordWrap);
    QCOMPARE(flat->alignment, Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(flat->color, QColor(Qt::white));
    QCOMPARE(flat->fill, QColor(0xcc, 0x66, 0x00));
    QCOMPARE(page.box("end")->alignment, Qt::AlignRight | Qt::AlignVCenter);
}

void TestReport::rejectsBrokenTemplates_data()
{
    QTest::addColumn<QByteArray>("json");
    const QByteArray page = R"("page": {"width": 100, "height": 100})";
    QTest::newRow("not json") << QByteArray("{");
    QTest::newRow("no page size") << QByteArray(R"({"boxes": []})");
    QTest::newRow("box without position")
        << R"({)" + page + R"(, "boxes": [{"name": "a", "left": 1, "top": 1, "width": 1}]})";
    QTest::newRow("unknown alignment")
        << R"({)" + page +
               R"(, "boxes": [{"name": "a", "left": 1, "top": 1, "width": 1, "height": 1,
                  "align": "middle"}]})";
    QTest::newRow("rotation other than 0 or 90")
        << R"({)" + page +
               R"(, "boxes": [{"name": "a", "left": 1, "top": 1, "width": 1, "height": 1,
                  "rotation": 45}]})";
    QTest::newRow("unknown kind")
        << R"({)" + page +
               R"(, "boxes": [{"name": "a", "kind": "circle", "left": 1, "top": 1, "width": 1,
                  "height": 1}]})";
    QTest::newRow("picture without a file")
        << R"({)" + page +
               R"(, "boxes": [{"name": "a", "kind": "picture", "left": 1, "top": 1, "width": 1,
                  "height": 1}]})";
    QTest::newRow("same name twice")
        << R"({)" + page +
               R"(, "boxes": [{"name": "a", "left": 1, "top": 1, "width": 1, "height": 1},
                              {"name": "a", "left": 2, "top": 1, "width": 1, "height": 1}]})";
}

void TestReport::rejectsBrokenTemplates()
{
    QFETCH(QByteArray, json);
    QString error;
    QVERIFY(!ReportPage::fromJson(json, &error));
    QVERIFY(!error.isEmpty());
}

void TestReport::fillsByName()
{
    ReportPage page = sample();
    QVERIFY(page.setText("up", "ALTO"));
    QCOMPARE(page.box("up")->text, "ALTO");
    QVERIFY(page.setLines("flat", {"uno", "due"}));
    QCOMPARE(page.box("flat")->text, "uno\ndue");
    QVERIFY(page.setHeight("flat", 27));
    QCOMPARE(page.box("flat")->rect.height(), 27.0);
    QVERIFY(!page.setText("nessuno", "x"));
    QVERIFY(!page.box("nessuno"));
}

void TestReport::rendersAtBoxPositions()
{
    TestEnvironment env;
    const QString pdf = env.file("prova.pdf");
    QString error;
    QVERIFY2(ReportRender::exportPdf(sample(), pdf, {"Prova", "Quorvida"}, &error),
             qPrintable(error));

    const QSizeF size = pdfPageSize(pdf);
    QVERIFY(qAbs(size.width() - 210) < 0.2 && qAbs(size.height() - 297) < 0.2);

    QHash<QString, QRectF> at;
    for (const PdfWord& w : pdfWords(pdf))
        at.insert(w.text, w.mm);
    QCOMPARE(at.size(), 3);

    // Boxes shifted by the margins: "up" at (30, 120)-(36, 180), "end" at (50, 120)-(56, 180).
    const QRectF up = at.value("SU"), end = at.value("FINE"), flat = at.value("TITOLO");
    const qreal tol = 0.5;
    // Rotated text stands upright in the box: taller than wide, inside it.
    QVERIFY(up.height() > up.width());
    QVERIFY(up.left() >= 30 - tol && up.right() <= 36 + tol);
    // Left alignment starts at the lower end, right alignment ends at the upper end.
    QVERIFY2(qAbs(up.bottom() - 180) <= tol, qPrintable(QString::number(up.bottom())));
    QVERIFY2(qAbs(end.top() - 120) <= tol, qPrintable(QString::number(end.top())));
    QVERIFY(end.left() >= 50 - tol && end.right() <= 56 + tol);
    // An upright box, centred along its width at (70, 50)-(150, 58).
    QVERIFY(flat.width() > flat.height());
    QVERIFY(qAbs((flat.left() + flat.right()) / 2 - 110) <= tol);
    QVERIFY(flat.top() >= 50 - tol && flat.bottom() <= 58 + tol);
}

void TestReport::tooWideTextIsNarrowedThenCut_data()
{
    QTest::addColumn<int>("words"); // of "PAROLA1 PAROLA2 ...", about 16 mm each in Verdana 9
    QTest::newRow("fits: drawn as it is") << 2;
    QTest::newRow("twice too wide: narrowed, whole") << 5;
    QTest::newRow("far too wide: narrowed to the floor, then cut") << 9;
}

void TestReport::tooWideTextIsNarrowedThenCut()
{
    QFETCH(int, words);
    QStringList text;
    for (int i = 1; i <= words; ++i)
        text << QStringLiteral("PAROLA%1").arg(i);
    // The same text in a box wide enough for it and in one 40 mm wide, neither wrapping.
    ReportPage page = sample();
    page.boxes.clear();
    for (const qreal width : {180.0, 40.0}) {
        ReportBox box;
        box.rect = QRectF(10, width > 100 ? 50 : 100, width, 8);
        box.text = text.join(u' ');
        page.boxes.append(box);
    }
    TestEnvironment env;
    const QString pdf = env.file("prova.pdf");
    QVERIFY(ReportRender::exportPdf(page, pdf, {}));
    QList<PdfWord> natural, narrow;
    for (const PdfWord& w : pdfWords(pdf))
        (w.mm.top() < 100 ? natural : narrow).append(w);
    QCOMPARE(natural.size(), words);
    const qreal naturalWidth = natural.last().mm.right() - natural.first().mm.left();
    const qreal left = 20, right = 60, tol = 0.3; // the narrow box, shifted by the margin

    QVERIFY(!narrow.isEmpty());
    QVERIFY(qAbs(narrow.first().mm.left() - left) < tol);
    const bool cut = naturalWidth * 0.44 > 40;
    if (!cut)
        for (const PdfWord& w : narrow)
            QVERIFY2(w.mm.right() <= right + tol, qPrintable(w.text));
    const qreal scale = narrow.first().mm.width() / natural.first().mm.width();
    if (naturalWidth <= 40) {
        QCOMPARE(narrow.size(), words);
        QVERIFY(qAbs(scale - 1) < 0.01);
    } else if (!cut) {
        QCOMPARE(narrow.size(), words);
        QVERIFY(qAbs(narrow.last().mm.right() - right) < tol);
        QVERIFY(qAbs(scale - 40 / naturalWidth) < 0.02);
    } else {
        // Never narrower than the floor: the end runs past the edge, where the box cuts it.
        QVERIFY(qAbs(scale - 0.44) < 0.02);
        QVERIFY(narrow.last().mm.right() > right + 1);
    }
}

void TestReport::pdfExportReportsFailure()
{
    TestEnvironment env;
    const QString pdf = env.file("prova.pdf");
    {
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("vecchio");
    }
    QString error;
    QVERIFY(!ReportRender::exportPdf(sample(), env.file("manca/prova.pdf"), {}, &error));
    QVERIFY(!error.isEmpty());
    // An existing file is replaced.
    QVERIFY(ReportRender::exportPdf(sample(), pdf, {}, &error));
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith("%PDF"));
}

void TestReport::pdfDocumentInformation()
{
    TestEnvironment env;
    const QString pdf = env.file("prova.pdf");
    QVERIFY(ReportRender::exportPdf(
        sample(), pdf,
        {"Scheda informativa", "Studio Città", "Studio Città (Pescara)", "Scheda informativa"}));
    QCOMPARE(pdfInfoField(pdf, "Title"), QStringLiteral("Scheda informativa"));
    QCOMPARE(pdfInfoField(pdf, "Subject"), QStringLiteral("Scheda informativa"));
    QCOMPARE(pdfInfoField(pdf, "Author"), QStringLiteral("Studio Città (Pescara)"));
    QCOMPARE(pdfInfoField(pdf, "Creator"), QStringLiteral("Studio Città"));
    QVERIFY(!pdfInfoField(pdf, "CreationDate").isEmpty());
    // The page itself is untouched by the added information.
    QCOMPARE(pdfWords(pdf).size(), 3);

    // Bytes that do not end as a PDF with a cross-reference table are handed back as they are.
    const QByteArray cut = "%PDF-1.4\n1 0 obj\n<<\n>>\nendobj\n";
    QCOMPARE(PdfDocumentInfo::withEntries(cut, {{"Author", "x"}}), cut);
}

void TestReport::printAndPreviewThroughSeams()
{
    TestEnvironment env;
    const QString pdf = env.file("stampa.pdf");
    {
        PrintDialog::Handler cancelled(PrintDialog::cancel());
        QCOMPARE(ReportPrint::print(sample()), ReportPrint::Outcome::Cancelled);
        QCOMPARE(cancelled.calls(), 1);
    }
    QVERIFY(!QFile::exists(pdf));
    {
        PrintDialog::Handler toPdf(PrintDialog::printToPdf(pdf));
        QCOMPARE(ReportPrint::print(sample()), ReportPrint::Outcome::Printed);
    }
    // The printer keeps the template's paper, whatever the dialog chose.
    const QSizeF size = pdfPageSize(pdf);
    QVERIFY(qAbs(size.width() - 210) < 0.2 && qAbs(size.height() - 297) < 0.2);
    QCOMPARE(pdfWords(pdf).size(), 3);

    Modal::Handler preview([](QDialog* window) {
        QVERIFY(qobject_cast<QPrintPreviewDialog*>(window));
        QCOMPARE(window->windowTitle(), "Anteprima di stampa");
    });
    ReportPrint::preview(sample());
    QCOMPARE(preview.calls(), 1);
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
