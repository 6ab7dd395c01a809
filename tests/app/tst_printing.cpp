#include <QtTest>

#include "FormControls_Bollettino.h"
#include "FormControls_Esecutori.h"
#include "PdfWords.h"
#include "PrintServer.h"
#include "RealPrintDialog.h"
#include "TestSupport.h"
#include "app/ApplicationSetup.h"
#include "app/Windows.h"
#include "payers/Esecutori.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/ReportPage.h"
#include "platform/ReportPrint.h"
#include "platform/ReportRender.h"
#include "slips/Bollettino.h"
#include "slips/SlipPrint.h"
#include "ui_Bollettino.h"
#include "ui_Esecutori.h"

#include <QPdfWriter>
#include <QPushButton>

// Printing as the clerk does it, through the real print window: to a PDF file, and on the queues of
// a print server of the test's own (a Legal PostScript printer, one taking any size, one rejecting
// jobs, a paused one and one deleted while the window is open).
class TestPrinting : public QObject
{
    Q_OBJECT
public:
    TestPrinting(PrintServer* server, const QString& noServer)
        : m_server(server), m_noServer(noServer)
    {
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void toAFileThroughTheWindows_data();
    void toAFileThroughTheWindows();
    void slipOnAQueue_data();
    void slipOnAQueue();
    void paperPickedInProperties_data();
    void paperPickedInProperties();
    void jobNotTaken_data();
    void jobNotTaken();
    void pausedQueueHoldsTheJob();

private:
    // Opens the slip print window from the slip editor and presses its Stampa.
    void printSlip();
    // The slip form filled from the slip editor, with the stored margins (none).
    ReportPage slip() const;
    // Checks the print went to `queue` with no message, as one new job that completed on `paper`,
    // and turns what it printed into the PDF file `pdf`.
    void printedOn(const QString& queue, qsizetype jobsBefore, const QSizeF& paper,
                   const QString& pdf);

    PrintServer* m_server;
    QString m_noServer;
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Dialogs::Recorder> m_dialogs;
};

namespace {

const char* const Legal = "Legale";  // generic PostScript, Letter to A3, no custom size
const char* const Custom = "Moduli"; // any size
const char* const Refusing = "Rifiuta";
const char* const Paused = "Ferma";
const char* const Gone = "Sparita";

const QString PrintFailed = QString::fromUtf8("Attenzione: la stampa non è stata eseguita.");

// The rows on print queues skip, saying why, only where the print server cannot start.
#define NEED_SERVER()                                                                              \
    if (!m_server)                                                                                 \
    QSKIP(qPrintable(QStringLiteral("no print server of the test's own: ") + m_noServer))

void click(QWidget* parent, const char* name)
{
    auto* button = parent->findChild<QWidget*>(name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Opens the secondary window `button` of `owner` opens, and lets act() work on it.
void openFrom(QWidget* owner, const char* button, const std::function<void(QDialog*)>& act)
{
    Modal::Handler handler([&](QDialog* window) {
        act(window);
        if (window->isVisible())
            window->reject();
    });
    click(owner, button);
    QCOMPARE(handler.calls(), 1);
}

bool near(const QSizeF& a, const QSizeF& b, qreal tolerance)
{
    return qAbs(a.width() - b.width()) <= tolerance && qAbs(a.height() - b.height()) <= tolerance;
}

QString sizeText(const QSizeF& mm)
{
    return QStringLiteral("%1 x %2 mm").arg(mm.width(), 0, 'f', 1).arg(mm.height(), 0, 'f', 1);
}

// A queue's PostScript output as a PDF file, by ghostscript.
bool toPdf(const QString& postScript, const QString& pdf)
{
    QProcess gs;
    gs.start(QStringLiteral("ps2pdf"), {postScript, pdf});
    return gs.waitForFinished(60000) && gs.exitStatus() == QProcess::NormalExit &&
           gs.exitCode() == 0;
}

// Where the ink of the first page lies, in millimetres from the page's top-left corner, as
// ghostscript measures it.
QRectF ink(const QString& pdf)
{
    QProcess gs;
    gs.setProcessChannelMode(QProcess::MergedChannels);
    gs.start(QStringLiteral("gs"),
             {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
              QStringLiteral("-dSAFER"), QStringLiteral("-dLastPage=1"),
              QStringLiteral("-sDEVICE=bbox"), pdf});
    if (!gs.waitForFinished(60000))
        return {};
    static const QRegularExpression box(
        QStringLiteral(R"(%%HiResBoundingBox: ([\d.]+) ([\d.]+) ([\d.]+) ([\d.]+))"));
    const auto m = box.match(QString::fromUtf8(gs.readAll()));
    if (!m.hasMatch())
        return {};
    const qreal mm = 25.4 / 72, height = pdfPageSize(pdf).height();
    return QRectF(QPointF(m.captured(1).toDouble() * mm, height - m.captured(4).toDouble() * mm),
                  QPointF(m.captured(3).toDouble() * mm, height - m.captured(2).toDouble() * mm));
}

QString rectText(const QRectF& r)
{
    return QStringLiteral("%1, %2 to %3, %4 mm")
        .arg(r.left(), 0, 'f', 2)
        .arg(r.top(), 0, 'f', 2)
        .arg(r.right(), 0, 'f', 2)
        .arg(r.bottom(), 0, 'f', 2);
}

} // namespace

void TestPrinting::initTestCase()
{
    CreateApplicationWindows();
    if (!m_server)
        return;
    const QString generic = QStringLiteral("drv:///sample.drv/generic.ppd");
    QVERIFY2(m_server->addQueue(Legal, generic) && m_server->setDefault(Legal) &&
                 m_server->addQueue(Custom, {}, QStringLiteral(QUORVIDA_CUSTOM_PPD)) &&
                 m_server->addQueue(Refusing, generic) && m_server->reject(Refusing) &&
                 m_server->addQueue(Paused, generic) && m_server->pause(Paused),
             qPrintable(m_server->why()));
}

void TestPrinting::cleanupTestCase()
{
    DestroyApplicationWindows();
}

void TestPrinting::init()
{
    m_env.reset();
    m_env = std::make_unique<TestEnvironment>();
    m_dialogs = std::make_unique<Dialogs::Recorder>();
    const Ui::TfrmBollettino editor = controlsOf(frmBollettino);
    editor.txtImporto->setText(QStringLiteral("150"));
    editor.txtCents->setText(QStringLiteral("50"));
    editor.txtImpLettere->setText(QStringLiteral("CENTOCINQUANTA"));
    editor.txtEsecutore->setText(QStringLiteral("ROSSI MARIO"));
    editor.txtCodFisc->setText(QStringLiteral("RSSMRA80A01H501U"));
    editor.txtComuneRes->setText(QStringLiteral("MILANO"));
    editor.chkAnnuale->setChecked(true);
    controlsOf(frmEsecutori).txtEsecutore->setText(QStringLiteral("BIANCHI ANNA"));
}

void TestPrinting::cleanup()
{
    m_dialogs.reset();
    // A test that stopped the server leaves it running again for the next.
    if (m_server && !m_server->running())
        QVERIFY2(m_server->restart(), qPrintable(m_server->why()));
}

void TestPrinting::printSlip()
{
    openFrom(frmBollettino, "cmdStampa", [](QDialog* window) { click(window, "btnStampa"); });
}

ReportPage TestPrinting::slip() const
{
    auto page = ReportPage::load(SlipPrint::TemplateResource);
    if (!page)
        qFatal("slip form");
    SlipPrint::Fill(*page, frmBollettino->currentCard());
    return *page;
}

void TestPrinting::printedOn(const QString& queue, qsizetype jobsBefore, const QSizeF& paper,
                             const QString& pdf)
{
    QVERIFY2(m_dialogs->shown().isEmpty(), qPrintable(m_dialogs->texts().join(u'\n')));
    QCOMPARE(PrintServer::jobs(queue).size(), jobsBefore + 1);
    QCOMPARE(PrintServer::waitForJobs(queue), int(IPP_JSTATE_COMPLETED));
    QVERIFY2(toPdf(m_server->output(queue), pdf), qPrintable(m_server->log()));
    const QSizeF size = pdfPageSize(pdf);
    QVERIFY2(near(size, paper, 0.5), qPrintable(sizeText(size)));
}

void TestPrinting::toAFileThroughTheWindows_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QSizeF>("paper"); // mm, as it lies in the file
    QTest::addColumn<QString>("line");
    QTest::newRow("slip") << "slip" << QSizeF(203, 327) << "Carta: 203 x 327 mm";
    QTest::newRow("tariff list") << "list" << QSizeF(297, 210) << "Carta: A4 210 x 297 mm";
    QTest::newRow("payer card") << "card" << QSizeF(210, 297) << "Carta: A4 210 x 297 mm";
}

// Stampa, the file output chosen in the print window, nothing else changed: the PDF file holds
// the report on its own paper, the slip at 100 % from the corner, whatever printer the window
// opened on and whatever paper Qt puts in for the file output.
void TestPrinting::toAFileThroughTheWindows()
{
    QFETCH(QString, report);
    QFETCH(QSizeF, paper);
    QFETCH(QString, line);
    const QString pdf = m_env->file(QStringLiteral("stampa.pdf"));
    RealPrintDialog dialog({{}, pdf});
    if (report == u"slip")
        printSlip();
    else if (report == u"list")
        openFrom(frmEsecutori, "impCodTariffa", [](QDialog* list) { click(list, "btnStampa"); });
    else
        click(frmEsecutori, "cmdStampa");
    QCOMPARE(dialog.shown(), 1);
    QCOMPARE(dialog.line(), line);
    QVERIFY2(m_dialogs->shown().isEmpty(), qPrintable(m_dialogs->texts().join(u'\n')));
    const QSizeF size = pdfPageSize(pdf);
    QVERIFY2(near(size, paper, 0.3), qPrintable(sizeText(size)));
    const QList<PdfWord> words = pdfWords(pdf);
    QVERIFY(words.size() > 10);
    if (report != u"slip")
        return;
    // Every box where the form's own PDF puts it, within a twentieth of a millimetre.
    const QString reference = m_env->file(QStringLiteral("modulo.pdf"));
    QVERIFY(ReportRender::exportPdf(slip(), reference, {}));
    const QList<PdfWord> expected = pdfWords(reference);
    QCOMPARE(words.size(), expected.size());
    for (qsizetype i = 0; i < words.size(); ++i) {
        QCOMPARE(words[i].text, expected[i].text);
        QVERIFY2(qAbs(words[i].mm.left() - expected[i].mm.left()) < 0.05 &&
                     qAbs(words[i].mm.top() - expected[i].mm.top()) < 0.05,
                 qPrintable(words[i].text));
    }
}

void TestPrinting::slipOnAQueue_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QSizeF>("paper"); // mm
    QTest::newRow("Legal PostScript printer")
        << Legal << "Carta: Legal 216 x 356 mm" << QSizeF(215.9, 355.6);
    QTest::newRow("printer taking any size") << Custom << "Carta: 203 x 327 mm" << QSizeF(203, 327);
}

// On a real queue the slip comes out on the paper the window states, from the sheet's top-left
// corner at 100 %: the same ink, at the same place, as the form printed on that paper in a file.
void TestPrinting::slipOnAQueue()
{
    NEED_SERVER();
    QFETCH(QString, queue);
    QFETCH(QString, line);
    QFETCH(QSizeF, paper);
    QFile::remove(m_server->output(queue));
    const qsizetype before = PrintServer::jobs(queue).size();
    RealPrintDialog dialog({queue});
    printSlip();
    QCOMPARE(dialog.line(), line);
    const QString printed = m_env->file(QStringLiteral("coda.pdf"));
    printedOn(queue, before, paper, printed);
    if (QTest::currentTestFailed())
        return;

    // The form on a sheet of that paper, from the corner, written by the program itself.
    const QString file = m_env->file(QStringLiteral("riferimento.pdf"));
    {
        QPdfWriter reference(file);
        QVERIFY(reference.setPageLayout(QPageLayout(QPageSize(paper, QPageSize::Millimeter),
                                                    QPageLayout::Portrait, QMarginsF())));
        QVERIFY(ReportRender::renderOnPaper(slip(), reference));
    }
    const QRectF expected = ink(file), got = ink(printed);
    QVERIFY(expected.isValid() && got.isValid());
    // Not moved by more than 0.2 mm, and not scaled: the print system centres a page on a sheet
    // a fraction of a point smaller (it takes 203 x 327 mm as 575 x 926 points).
    QVERIFY2(qAbs(got.left() - expected.left()) < 0.2 && qAbs(got.top() - expected.top()) < 0.2 &&
                 qAbs(got.width() - expected.width()) < 0.15 &&
                 qAbs(got.height() - expected.height()) < 0.15,
             qPrintable(
                 QStringLiteral("ink at %1 instead of %2").arg(rectText(got), rectText(expected))));
}

void TestPrinting::paperPickedInProperties_data()
{
    QTest::addColumn<QString>("pick"); // as the printer's properties list it
    QTest::addColumn<QString>("line");
    QTest::addColumn<QSizeF>("paper"); // mm; empty: refused
    const QString tooSmall =
        QStringLiteral("Carta: %1, non contiene per intero il modulo di 203 x 327 mm "
                       "(proposta: Legal 216 x 356 mm)");
    QTest::newRow("A3 holds the slip") << "A3"
                                       << "Carta: A3 297 x 420 mm" << QSizeF(297, 420);
    QTest::newRow("A5 refused") << "A5" << tooSmall.arg("A5 148 x 210 mm") << QSizeF();
    QTest::newRow("A4 refused") << "A4" << tooSmall.arg("A4 210 x 297 mm") << QSizeF();
    QTest::newRow("Letter refused")
        << "US Letter" << tooSmall.arg("Letter 216 x 279 mm") << QSizeF();
}

// A paper picked in Proprietà on the printer the window opens with counts: the line states it, or
// its refusal, before Stampa; a paper that holds the slip is printed on, one that does not is
// refused with a message naming both papers, and no job is sent.
void TestPrinting::paperPickedInProperties()
{
    NEED_SERVER();
    QFETCH(QString, pick);
    QFETCH(QString, line);
    QFETCH(QSizeF, paper);
    QFile::remove(m_server->output(Legal));
    const qsizetype before = PrintServer::jobs(Legal).size();
    RealPrintDialog dialog({Legal, {}, pick});
    printSlip();
    QVERIFY(dialog.picked());
    QCOMPARE(dialog.lineAtOpen(), QStringLiteral("Carta: Legal 216 x 356 mm"));
    QCOMPARE(dialog.line(), line);
    if (paper.isEmpty()) {
        QCOMPARE(PrintServer::jobs(Legal).size(), before);
        QCOMPARE(m_dialogs->shown().size(), 1);
        QCOMPARE(m_dialogs->last().kind, Dialogs::Kind::Error);
        const QString chosen = line.mid(7, line.indexOf(u',') - 7);
        QCOMPARE(
            m_dialogs->last().text,
            Dialogs::joinSentences(
                PrintFailed, QStringLiteral("Il formato di carta scelto (%1) non contiene per "
                                            "intero il modulo di 203 x 327 mm. Lasciare il "
                                            "formato proposto (Legal 216 x 356 mm) e riprovare.")
                                 .arg(chosen)));
        return;
    }
    printedOn(Legal, before, paper, m_env->file(QStringLiteral("coda.pdf")));
}

void TestPrinting::jobNotTaken_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("what"); // done while the window is open
    QTest::addColumn<QString>("message");
    QTest::newRow("queue rejecting jobs")
        << Refusing << ""
        << "La stampante \"Rifiuta\" non accetta lavori di stampa. Riattivarla nelle impostazioni "
           "delle stampanti e riprovare.";
    QTest::newRow("queue deleted") << Gone << "delete"
                                   << QString::fromUtf8("La stampante \"Sparita\" non c'è più nel "
                                                        "sistema di stampa. Sceglierne un'altra e "
                                                        "riprovare.");
    QTest::newRow("no print scheduler") << Legal << "stop"
                                        << "Il servizio di stampa del sistema non risponde. "
                                           "Controllare che sia attivo e riprovare.";
}

// A job the print system does not take is a failure the clerk reads about, never a print.
void TestPrinting::jobNotTaken()
{
    NEED_SERVER();
    QFETCH(QString, queue);
    QFETCH(QString, what);
    QFETCH(QString, message);
    if (queue == u"Sparita")
        QVERIFY2(m_server->addQueue(queue, QStringLiteral("drv:///sample.drv/generic.ppd")),
                 qPrintable(m_server->why()));
    QFile::remove(m_server->output(queue));
    const qsizetype before = PrintServer::jobs(queue).size();
    RealPrintDialog dialog({queue, {}, {}, true, [&] {
                                if (what == u"delete")
                                    QVERIFY(m_server->removeQueue(queue));
                                else if (what == u"stop")
                                    m_server->stop();
                            }});
    QCOMPARE(ReportPrint::print(slip()), ReportPrint::Outcome::Failed);
    QCOMPARE(dialog.shown(), 1);
    QCOMPARE(m_dialogs->shown().size(), 1);
    QCOMPARE(m_dialogs->last().kind, Dialogs::Kind::Error);
    QCOMPARE(m_dialogs->last().text, Dialogs::joinSentences(PrintFailed, message));
    if (what == u"stop")
        QVERIFY2(m_server->restart(), qPrintable(m_server->why()));
    if (what != u"delete")
        QCOMPARE(PrintServer::jobs(queue).size(), before);
    QVERIFY(!QFile::exists(m_server->output(queue)));
}

// A paused queue takes the job and holds it: that is the print system at work, and a print.
void TestPrinting::pausedQueueHoldsTheJob()
{
    NEED_SERVER();
    const qsizetype before = PrintServer::jobs(Paused).size();
    RealPrintDialog dialog({Paused});
    QCOMPARE(ReportPrint::print(slip()), ReportPrint::Outcome::Printed);
    QVERIFY2(m_dialogs->shown().isEmpty(), qPrintable(m_dialogs->texts().join(u'\n')));
    const QList<PrintServer::Job> jobs = PrintServer::jobs(Paused);
    QCOMPARE(jobs.size(), before + 1);
    QCOMPARE(jobs.last().state, IPP_JSTATE_PENDING);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    ApplicationSetup setup(app);
    // Before anything asks the print system for its printers.
    PrintServer server;
    const bool started = server.start();
    TestPrinting test(started ? &server : nullptr, server.why());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printing.moc"
