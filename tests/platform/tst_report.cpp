#include <QtTest>

#include "PdfWords.h"
#include "TestSupport.h"
#include "platform/Modal.h"
#include "platform/PdfDocumentInfo.h"
#include "platform/PrintDialog.h"
#include "platform/ReportPage.h"
#include "platform/ReportPrint.h"
#include "platform/ReportRender.h"

#include <QAction>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrinter>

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
    void listLinesKeepTheirColumns();
    void printsOnlyTheChosenPages();
    void previewOrientationAndZoom_data();
    void previewOrientationAndZoom();
    void proposedFileName_data();
    void proposedFileName();
    void documentInfoFollowsStartxref();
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

namespace {

// The list template with `lines` in its splitting band.
ReportPage listPage(const QStringList& lines)
{
    auto page = ReportPage::load(QStringLiteral(":/templates/frxReport.json"));
    if (!page)
        qFatal("list template");
    page->setLines(QStringLiteral("txtRiepilogo"), lines);
    page->setHeight(QStringLiteral("txtRiepilogo"), lines.size() * 3.39249);
    page->setBandHeight(QStringLiteral("MasterData"), lines.size() * 3.39249 + 1);
    return *page;
}

// A list line of fixed-width columns: due date, amount, payer, fiscal code, town, then the notes.
QString listLine(int n, int notes)
{
    return QStringLiteral("%1/02/2014  %2  %3 %4 %5 %6")
        .arg(n, 2, 10, QChar(u'0'))
        .arg(QStringLiteral("%1,00").arg(100 + n * 37), 10)
        .arg(QStringLiteral("PAGANTE%1").arg(n), -23)
        .arg(QStringLiteral("RSSMRA80A01H50%1U").arg(n % 10))
        .arg(QStringLiteral("MILANO"), -17)
        .arg(QString(notes, u'N'));
}

} // namespace

// Lines longer than the list's box keep the font's width, so the columns of every line start at
// the same place, and are cut at the box's edge.
void TestReport::listLinesKeepTheirColumns()
{
    TestEnvironment env;
    QStringList lines;
    const QList<int> notes = {250, 250, 10, 120, 200};
    for (int i = 0; i < notes.size(); ++i)
        lines << listLine(i + 1, notes[i]);
    const QString pdf = env.file("elenco.pdf");
    QVERIFY(ReportRender::exportPdf(listPage(lines), pdf, {}));

    // The words of each list line, by the line's top in tenths of a millimetre.
    QMap<int, QList<PdfWord>> rows;
    for (const PdfWord& w : pdfWords(pdf))
        if (w.mm.top() > 17 && w.mm.top() < 17 + notes.size() * 3.4) // under the title band
            rows[qRound(w.mm.top() * 10)].append(w);
    QCOMPARE(rows.size(), notes.size());
    const QList<PdfWord> first = rows.first();
    for (const QList<PdfWord>& row : rows) {
        QCOMPARE(row.size(), first.size()); // date, amount, name, fiscal code, town, notes
        for (qsizetype c = 0; c < row.size(); ++c)
            QVERIFY2(qAbs(row[c].mm.left() - first[c].mm.left()) < 0.05, qPrintable(row[c].text));
        // Courier's width, unnarrowed: 4.8 points a character at 8 points.
        QVERIFY(qAbs(row[1].mm.width() / row[1].text.size() - 4.8 * 25.4 / 72) < 0.02);
    }

    // Cut at the box's right edge (13 + 273 mm from the paper's left): nothing painted beyond.
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                  QStringLiteral("-singlefile"), pdf, env.file("elenco")});
    QVERIFY(render.waitForFinished(30000) && render.exitCode() == 0);
    const QImage image(env.file("elenco.png"));
    QVERIFY(!image.isNull());
    const auto px = [&](qreal mm) { return qRound(mm * 100 / 25.4); };
    const int top = px(rows.firstKey() / 10.0), bottom = px(rows.lastKey() / 10.0 + 3);
    const auto inkIn = [&](qreal fromMm, qreal toMm) {
        for (int y = top; y <= bottom; ++y)
            for (int x = px(fromMm); x < px(toMm); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    QVERIFY(inkIn(280, 285.5));
    QVERIFY(!inkIn(286.5, 296));
}

// Only the pages chosen in the print dialog are printed.
void TestReport::printsOnlyTheChosenPages()
{
    TestEnvironment env;
    QStringList lines;
    for (int i = 1; i <= 120; ++i) // about 50 lines a page
        lines << QStringLiteral("RIGA%1").arg(i, 3, 10, QChar(u'0'));
    const QString all = env.file("tutte.pdf"), second = env.file("seconda.pdf");
    QVERIFY(ReportRender::exportPdf(listPage(lines), all, {}));
    QCOMPARE(pdfInfoField(all, "Pages"), QStringLiteral("3"));
    QStringList expected;
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                 QStringLiteral("2"), all, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        for (const QString& word : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
            if (word.startsWith(QStringLiteral("RIGA")))
                expected << word;
    }
    QVERIFY(!expected.isEmpty());

    PrintDialog::Handler dialog([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(second);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 2);
        return true;
    });
    QCOMPARE(ReportPrint::print(listPage(lines)), ReportPrint::Outcome::Printed);
    QCOMPARE(pdfInfoField(second, "Pages"), QStringLiteral("1"));
    QStringList printed;
    for (const PdfWord& w : pdfWords(second))
        if (w.text.startsWith(QStringLiteral("RIGA")))
            printed << w.text;
    QCOMPARE(printed, expected);
}

void TestReport::previewOrientationAndZoom_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("the window's own fit") << 0.0;
    QTest::newRow("at 100 %") << 1.0;
}

// The template fixes the orientation, so the preview offers no orientation buttons; the zoom
// buttons show the zoom in force.
void TestReport::previewOrientationAndZoom()
{
    QFETCH(qreal, zoom);
    TestEnvironment env;
    int seen = 0, orientationButtons = 0;
    Modal::Handler preview([&](QDialog* window) {
        ++seen;
        for (QAction* action : window->findChildren<QAction*>())
            if (action->isVisible() && action->isEnabled() &&
                (action->text().contains(QStringLiteral("ortrait")) ||
                 action->text().contains(QStringLiteral("andscape"))))
                ++orientationButtons;
        auto* fitPage = window->findChild<QAction*>(QStringLiteral("fitPageAction"));
        auto* fitWidth = window->findChild<QAction*>(QStringLiteral("fitWidthAction"));
        QVERIFY(fitPage && fitWidth);
        if (zoom > 0)
            QVERIFY(!fitPage->isChecked() && !fitWidth->isChecked());
        else
            QVERIFY(fitPage->isChecked() || fitWidth->isChecked());
    });
    ReportPrint::preview(sample(), nullptr, zoom);
    QCOMPARE(seen, 1);
    // The orientation buttons, shown or not: nothing in the toolbar turns the page.
    QCOMPARE(orientationButtons, 0);
}

void TestReport::proposedFileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "Riepilogo bollettini non saldati"
                           << "Riepilogo bollettini non saldati.pdf";
    QTest::newRow("dot, colon and slash") << "Riepilogo versamenti - Esecutore: f.lli neri s/n"
                                          << "Riepilogo versamenti - Esecutore_ f_lli neri s_n.pdf";
    QTest::newRow("every unsafe character") << R"(a\b*c?d"e<f>g|h.pdf)"
                                            << "a_b_c_d_e_f_g_h_pdf.pdf";
    QTest::newRow("nothing left") << "  "
                                  << "Stampa.pdf";
}

// The file name the print dialog proposes stays in its folder and ends in .pdf; the PDF's title
// is the readable one.
void TestReport::proposedFileName()
{
    QFETCH(QString, title);
    QFETCH(QString, fileName);
    QCOMPARE(ReportPrint::proposedFileName(title), fileName);

    TestEnvironment env;
    ReportPage page = sample();
    page.title = title;
    const QString pdf = env.file("stampa.pdf");
    QString docName;
    PrintDialog::Handler dialog([&](QPrinter& printer) {
        docName = printer.docName();
        return PrintDialog::printToPdf(pdf)(printer);
    });
    QCOMPARE(ReportPrint::print(page), ReportPrint::Outcome::Printed);
    QCOMPARE(docName + QStringLiteral(".pdf"), fileName);
    if (!title.trimmed().isEmpty())
        QCOMPARE(pdfInfoField(pdf, "Title"), title);
}

// The information dictionary is added only where startxref names a classic cross-reference
// table, and the update keeps the file's identifier.
void TestReport::documentInfoFollowsStartxref()
{
    const QByteArray body = "%PDF-1.5\n1 0 obj\n<< /Type /Catalog >>\nendobj\n"
                            "2 0 obj\n<< /Title (x) >>\nendobj\n";
    QByteArray classic = body;
    const qsizetype xrefAt = classic.size();
    classic += "xref\n0 3\n0000000000 65535 f \n0000000009 00000 n \n0000000049 00000 n \n"
               "trailer\n<< /Size 3 /Root 1 0 R /Info 2 0 R /ID [<0A0B> <0C0D>] >>\nstartxref\n" +
               QByteArray::number(xrefAt) + "\n%%EOF\n";

    const QByteArray updated = PdfDocumentInfo::withEntries(classic, {{"Author", "Studio"}});
    QVERIFY(updated.startsWith(classic));
    const QByteArray update = updated.mid(classic.size());
    QVERIFY(update.contains("/ID [<0A0B> <0C0D>]"));
    QVERIFY(update.contains("/Size 3"));
    QVERIFY(update.contains("/Prev " + QByteArray::number(xrefAt)));

    // A later update ending in a cross-reference stream: the classic trailer before it is stale.
    QByteArray streamed = classic;
    const qsizetype streamAt = streamed.size();
    streamed += "3 0 obj\n<< /Type /XRef /Size 4 /Root 1 0 R /Info 2 0 R /Prev " +
                QByteArray::number(xrefAt) +
                " /W [1 1 1] /Length 3 >>\nstream\nABC\nendstream\nendobj\n"
                "startxref\n" +
                QByteArray::number(streamAt) + "\n%%EOF\n";
    QCOMPARE(PdfDocumentInfo::withEntries(streamed, {{"Author", "Studio"}}), streamed);

    // startxref past the end, or not a number.
    QByteArray broken = classic;
    broken.replace("startxref\n" + QByteArray::number(xrefAt), "startxref\n99999999");
    QCOMPARE(PdfDocumentInfo::withEntries(broken, {{"Author", "x"}}), broken);
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
