#include <QtTest>

#include "PdfWords.h"
#include "RealPrintDialog.h"
#include "TestSupport.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/PdfDocumentInfo.h"
#include "platform/PrintDialog.h"
#include "platform/PrinterPaper.h"
#include "platform/ReportPage.h"
#include "platform/ReportPrint.h"
#include "platform/ReportRender.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>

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
    void rangeWithoutPagesSendsNothing_data();
    void rangeWithoutPagesSendsNothing();
    void realDialogOffersTheReportsPages();
    void paperShownIsPaperPrinted_data();
    void paperShownIsPaperPrinted();
    void paperChosenByTheUser_data();
    void paperChosenByTheUser();
    void paperSetByTheDialogIsNoPick();
    void previewHasNoPageSetupAndPrintsLikePrint();
    void trueSizeOptionsSetOnce();
    void failedNewPageIsReported();
    void renderOnPaperChecksTheRange_data();
    void renderOnPaperChecksTheRange();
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

namespace {

// A page of `width` x `height` mm holding one box: the slip's size by default.
ReportPage formPage(qreal width = 203, qreal height = 327)
{
    ReportPage page = sample();
    page.paperSize = QSizeF(width, height);
    return page;
}

// The print dialog's answer: print into `pdf` the pages from `from` to `to` (0: all).
PrintDialog::Answer printPages(const QString& pdf, int from, int to)
{
    return [=](QPrinter& printer) {
        PrintDialog::printToPdf(pdf)(printer);
        if (from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(from, to);
        }
        return true;
    };
}

QStringList manyLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("RIGA%1").arg(i, 3, 10, QChar(u'0'));
    return lines;
}

} // namespace

void TestReport::rangeWithoutPagesSendsNothing_data()
{
    QTest::addColumn<int>("lines"); // 0: a one-page form
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("printedPages"); // 0: nothing sent
    QTest::newRow("list of two pages, 5 to 6") << 80 << 5 << 6 << 0;
    QTest::newRow("list of two pages, 3 to 3") << 80 << 3 << 3 << 0;
    QTest::newRow("list of two pages, 2 to 6") << 80 << 2 << 6 << 1;
    QTest::newRow("form, 2 to 2") << 0 << 2 << 2 << 0;
    QTest::newRow("form, 1 to 3") << 0 << 1 << 3 << 1;
}

// A range past the last page starts no job, tells the clerk and is not reported as printed; a
// range that reaches into the document prints what it holds.
void TestReport::rangeWithoutPagesSendsNothing()
{
    QFETCH(int, lines);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, printedPages);
    TestEnvironment env;
    Dialogs::Recorder dialogs;
    const ReportPage page = lines > 0 ? listPage(manyLines(lines)) : formPage();
    const QString all = env.file("tutte.pdf"), chosen = env.file("scelte.pdf");
    QVERIFY(ReportRender::exportPdf(page, all, {}));
    const int pages = pdfInfoField(all, "Pages").toInt();
    QCOMPARE(pages, lines > 0 ? 2 : 1);

    PrintDialog::Handler dialog(printPages(chosen, from, to));
    const ReportPrint::Outcome outcome = ReportPrint::print(page);
    // The dialog was told the pages the document has.
    QCOMPARE(dialog.pageCount(), pages);
    if (printedPages == 0) {
        QCOMPARE(outcome, ReportPrint::Outcome::NothingChosen);
        QVERIFY(!QFile::exists(chosen));
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.last().kind, Dialogs::Kind::Error);
        QCOMPARE(dialogs.last().text,
                 Dialogs::joinSentences(
                     QString::fromUtf8("Attenzione: la stampa non è stata eseguita."),
                     pages == 1 ? QString::fromUtf8("Le pagine scelte non fanno parte del "
                                                    "documento, che ha una sola pagina.")
                                : QString::fromUtf8("Le pagine scelte non fanno parte del "
                                                    "documento, che ha 2 pagine.")));
    } else {
        QCOMPARE(outcome, ReportPrint::Outcome::Printed);
        QVERIFY(dialogs.shown().isEmpty());
        QCOMPARE(pdfInfoField(chosen, "Pages").toInt(), printedPages);
    }
}

// The system print dialog itself: From and To run from 1 to the report's last page, and the
// paper is stated under the printer.
void TestReport::realDialogOffersTheReportsPages()
{
    TestEnvironment env;
    Dialogs::Recorder dialogs;
    int maxFrom = -1, maxTo = -1;
    QString paper;
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        if (auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("from")))
            maxFrom = from->maximum();
        if (auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to")))
            maxTo = to->maximum();
        if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("lblCarta")))
            paper = label->text();
        dialog->reject();
    });
    poll.start(20);
    PrinterPaper::StandIn legalOnly(
        {false, {QPageSize(QPageSize::A4), QPageSize(QPageSize::Legal)}});
    QCOMPARE(ReportPrint::print(listPage(manyLines(80))), ReportPrint::Outcome::Cancelled);
    QVERIFY(seen);
    QCOMPARE(maxFrom, 2);
    QCOMPARE(maxTo, 2);
    QCOMPARE(paper, QStringLiteral("Carta: A4 210 x 297 mm"));

    seen = false;
    QCOMPARE(ReportPrint::print(formPage()), ReportPrint::Outcome::Cancelled);
    QVERIFY(seen);
    QCOMPARE(maxTo, 1);
    QCOMPARE(paper, QStringLiteral("Carta: Legal 216 x 356 mm"));
    QVERIFY(dialogs.shown().isEmpty());
}

void TestReport::paperShownIsPaperPrinted_data()
{
    QTest::addColumn<bool>("customSizes");
    QTest::addColumn<QList<QPageSize>>("offered");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QSizeF>("printed"); // mm
    const QList<QPageSize> a4Legal = {QPageSize(QPageSize::A4), QPageSize(QPageSize::Legal)};
    QTest::newRow("any size") << true << a4Legal << "Carta: 203 x 327 mm" << QSizeF(203, 327);
    QTest::newRow("A4 and Legal only")
        << false << a4Legal << "Carta: Legal 216 x 356 mm" << QSizeF(215.9, 355.6);
    QTest::newRow("A4, Letter and A3")
        << false
        << QList<QPageSize>{QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter),
                            QPageSize(QPageSize::A3)}
        << "Carta: A3 297 x 420 mm" << QSizeF(297, 420);
}

// What the print window states as the paper is the sheet the slip is printed on: the real dialog,
// with the file output chosen, on a printer offering the sizes of the row.
void TestReport::paperShownIsPaperPrinted()
{
    QFETCH(bool, customSizes);
    QFETCH(QList<QPageSize>, offered);
    QFETCH(QString, shown);
    QFETCH(QSizeF, printed);
    TestEnvironment env;
    Dialogs::Recorder dialogs;
    PrinterPaper::StandIn printer({customSizes, offered});
    const QString pdf = env.file("bollettino.pdf");
    RealPrintDialog dialog({{}, pdf});
    QCOMPARE(ReportPrint::print(formPage()), ReportPrint::Outcome::Printed);
    QCOMPARE(dialog.shown(), 1);
    QCOMPARE(dialog.line(), shown);
    const QSizeF size = pdfPageSize(pdf);
    QVERIFY2(qAbs(size.width() - printed.width()) < 0.3 &&
                 qAbs(size.height() - printed.height()) < 0.3,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    QVERIFY(dialogs.shown().isEmpty());
}

void TestReport::paperChosenByTheUser_data()
{
    QTest::addColumn<QString>("pick");   // as the printer's properties list it; empty: none
    QTest::addColumn<QSizeF>("printed"); // mm; empty: refused
    QTest::addColumn<QString>("line");
    QTest::newRow("nothing picked: the proposed paper")
        << "" << QSizeF(215.9, 355.6) << "Carta: Legal 216 x 356 mm";
    QTest::newRow("A3 holds the slip") << "A3" << QSizeF(297, 420) << "Carta: A3 297 x 420 mm";
    QTest::newRow("A4 cannot hold it")
        << "A4" << QSizeF()
        << "Carta: A4 210 x 297 mm, non contiene per intero il modulo di 203 x 327 mm "
           "(proposta: Legal 216 x 356 mm)";
    QTest::newRow("A5 cannot hold it")
        << "A5" << QSizeF()
        << "Carta: A5 148 x 210 mm, non contiene per intero il modulo di 203 x 327 mm "
           "(proposta: Legal 216 x 356 mm)";
}

// A paper the user picks in the printer's properties (Proprietà) is either the one printed on,
// or refused with a message naming both papers and nothing printed: never silently replaced. The
// "Carta:" line states it before Stampa is pressed.
void TestReport::paperChosenByTheUser()
{
    QFETCH(QString, pick);
    QFETCH(QSizeF, printed);
    QFETCH(QString, line);
    TestEnvironment env;
    Dialogs::Recorder dialogs;
    PrinterPaper::StandIn printer({false,
                                   {QPageSize(QPageSize::A4), QPageSize(QPageSize::Legal),
                                    QPageSize(QPageSize::A3), QPageSize(QPageSize::A5)}});
    const QString pdf = env.file("bollettino.pdf");
    RealPrintDialog dialog({{}, pdf, pick});
    const ReportPrint::Outcome outcome = ReportPrint::print(formPage());
    QCOMPARE(dialog.picked(), !pick.isEmpty());
    QCOMPARE(dialog.lineAtOpen(), QStringLiteral("Carta: Legal 216 x 356 mm"));
    QCOMPARE(dialog.line(), line);
    if (!printed.isEmpty()) {
        QCOMPARE(outcome, ReportPrint::Outcome::Printed);
        const QSizeF size = pdfPageSize(pdf);
        QVERIFY2(qAbs(size.width() - printed.width()) < 0.3 &&
                     qAbs(size.height() - printed.height()) < 0.3,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        QVERIFY(dialogs.shown().isEmpty());
        return;
    }
    QCOMPARE(outcome, ReportPrint::Outcome::Failed);
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(dialogs.shown().size(), 1);
    QCOMPARE(dialogs.last().kind, Dialogs::Kind::Error);
    QCOMPARE(dialogs.last().text,
             Dialogs::joinSentences(
                 QString::fromUtf8("Attenzione: la stampa non è stata eseguita."),
                 QStringLiteral("Il formato di carta scelto (%1) non contiene per intero il "
                                "modulo di 203 x 327 mm. Lasciare il formato proposto (Legal 216 "
                                "x 356 mm) e riprovare.")
                     .arg(line.mid(7, line.indexOf(u',') - 7))));
}

// A paper the dialog puts in the printer by itself (Qt does when the output becomes a file or the
// printer changes) is no pick: the report goes on the paper the window stated.
void TestReport::paperSetByTheDialogIsNoPick()
{
    TestEnvironment env;
    Dialogs::Recorder dialogs;
    PrinterPaper::StandIn printer({false, {QPageSize(QPageSize::A4), QPageSize(QPageSize::Legal)}});
    const QString pdf = env.file("bollettino.pdf");
    PrintDialog::Handler dialog([&](QPrinter& p) {
        PrintDialog::printToPdf(pdf)(p);
        return p.setPageSize(QPageSize(QPageSize::Letter));
    });
    QCOMPARE(ReportPrint::print(formPage()), ReportPrint::Outcome::Printed);
    const QSizeF size = pdfPageSize(pdf);
    QVERIFY(qAbs(size.width() - 215.9) < 0.3 && qAbs(size.height() - 355.6) < 0.3);
    QVERIFY(dialogs.shown().isEmpty());
}

// The preview offers no page set-up (the paper is the template's); its print button goes through
// the print dialog with the report's pages, refuses a range past the end and stays open, and
// closes once printed.
void TestReport::previewHasNoPageSetupAndPrintsLikePrint()
{
    TestEnvironment env;
    Dialogs::Recorder dialogs;
    const QString pdf = env.file("anteprima.pdf");
    int visibleButtons = -1, pageCount = 0;
    bool stayedOpen = false, closed = false;
    Modal::Handler preview([&](QDialog* window) {
        auto* toolbar = window->findChild<QToolBar*>();
        QVERIFY(toolbar);
        const QList<QAction*> actions = toolbar->actions();
        QVERIFY(actions.size() >= 2);
        QAction* print = actions.last();
        QAction* pageSetup = actions.at(actions.size() - 2);
        QVERIFY(!pageSetup->isVisible());
        QVERIFY(print->isVisible());
        visibleButtons = 0;
        for (QAction* a : actions)
            visibleButtons += a->isVisible() && a->actionGroup() == print->actionGroup();
        {
            PrintDialog::Handler past(printPages(pdf, 3, 4));
            print->trigger();
            pageCount = past.pageCount();
            QCOMPARE(past.calls(), 1);
        }
        stayedOpen = window->result() != QDialog::Accepted && !QFile::exists(pdf);
        {
            PrintDialog::Handler all(printPages(pdf, 0, 0));
            print->trigger();
            QCOMPARE(all.calls(), 1);
        }
        closed = window->result() == QDialog::Accepted;
    });
    ReportPrint::preview(listPage(manyLines(80)));
    QCOMPARE(preview.calls(), 1);
    QCOMPARE(visibleButtons, 1);
    QCOMPARE(pageCount, 2);
    QVERIFY(stayedOpen);
    QCOMPARE(dialogs.shown().size(), 1);
    QVERIFY(dialogs.last().text.contains(QStringLiteral("che ha 2 pagine")));
    QVERIFY(closed);
    QCOMPARE(pdfInfoField(pdf, "Pages"), QStringLiteral("2"));
}

// The job options asking for 100 % are set once, whatever they held.
void TestReport::trueSizeOptionsSetOnce()
{
    const QStringList once = ReportPrint::withTrueSize({"media", "Legal"});
    QCOMPARE(once,
             QStringList({"media", "Legal", "fit-to-page", "false", "print-scaling", "none"}));
    QCOMPARE(ReportPrint::withTrueSize(once), once);
    QCOMPARE(ReportPrint::withTrueSize({"fit-to-page", "true", "media", "A4"}),
             QStringList({"fit-to-page", "false", "media", "A4", "print-scaling", "none"}));
}

namespace {

// A PDF writer that cannot start a new sheet, as a printer that has run out of paper.
class NoNewPage : public QPdfWriter
{
public:
    using QPdfWriter::QPdfWriter;
    bool newPage() override { return false; }
};

} // namespace

// A new page that cannot be started is a failure, not a page painted over: neither the band's
// next lines nor the boxes fixed on the page land on the sheet before.
void TestReport::failedNewPageIsReported()
{
    TestEnvironment env;
    ReportPage list = listPage(manyLines(120));
    ReportBox fixed;
    fixed.name = QStringLiteral("fisso");
    fixed.rect = QRectF(100, 150, 60, 8);
    fixed.text = QStringLiteral("FISSO");
    list.boxes.append(fixed);
    const QString failed = env.file("fallita.pdf");
    {
        NoNewPage device(failed);
        QVERIFY(device.setPageLayout(list.pageLayout()));
        QVERIFY(!ReportRender::renderOnPaper(list, device));
    }
    QStringList words;
    for (const PdfWord& w : pdfWords(failed))
        words << w.text;
    QCOMPARE(pdfInfoField(failed, "Pages"), QStringLiteral("1"));
    QVERIFY(words.contains(QStringLiteral("RIGA001")));
    QVERIFY(!words.contains(QStringLiteral("RIGA120")));
    QVERIFY(!words.contains(QStringLiteral("FISSO")));

    // A one-page form needs no new page.
    NoNewPage device(env.file("modulo.pdf"));
    QVERIFY(device.setPageLayout(formPage().pageLayout()));
    QVERIFY(ReportRender::renderOnPaper(formPage(), device));
}

void TestReport::renderOnPaperChecksTheRange_data()
{
    QTest::addColumn<int>("known"); // the page count the caller gives; 0: not known
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("printedPages"); // 0: nothing started
    QTest::newRow("count given, past the end") << 2 << 3 << 4 << 0;
    QTest::newRow("count not given, past the end") << 0 << 3 << 4 << 0;
    QTest::newRow("count given, the second page") << 2 << 2 << 5 << 1;
    QTest::newRow("count not given, the second page") << 0 << 2 << 2 << 1;
}

// Painting a range that holds none of the report's pages starts nothing on the device: no file,
// no blank sheet. The range is checked against the page count the caller knows, or one laid out.
void TestReport::renderOnPaperChecksTheRange()
{
    QFETCH(int, known);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, printedPages);
    TestEnvironment env;
    const ReportPage list = listPage(manyLines(80)); // two pages
    const QString pdf = env.file("scelte.pdf");
    QPageRanges range;
    range.addRange(from, to);
    {
        QPdfWriter device(pdf);
        QVERIFY(device.setPageLayout(list.pageLayout()));
        QCOMPARE(ReportRender::renderOnPaper(list, device, range, known), printedPages > 0);
    }
    if (printedPages == 0) {
        QVERIFY(!QFile::exists(pdf) || QFileInfo(pdf).size() == 0);
        return;
    }
    QCOMPARE(pdfInfoField(pdf, "Pages").toInt(), printedPages);
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
