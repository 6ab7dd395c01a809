/*
 * Drives the yearly slip export window through the slip editor's export button, and checks both
 * the grid it shows and the spreadsheet file it writes. Each test gets a fresh BollettinoFixture
 * in init, writes cards and opens a year, then calls open. open clicks the editor's button and
 * runs a callback on the modal export window while it is shown. Dialog answers are queued on the
 * fixture before the click and read back afterwards as texts. The file opener is replaced, so
 * launching the written file is only recorded in m_opened. File checks compare raw bytes built by
 * cell and emptyRow, and the failure tests put a folder, a size limit or a named pipe in the way
 * of the export's name.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QtTest>

#include <sys/stat.h>

#include "BollettinoFixture.h"
#include "ExportWindowControls.h"
#include "FileSizeLimit.h"
#include "FormControls_Guida.h"
#include "LibreOfficeCells.h"
#include "help/Guida.h"
#include "help/OpenURL.h"
#include "platform/Modal.h"
#include "slips/ExpBollettini.h"
#include "slips/ExpBollettiniRows.h"
#include "ui_ExportWindow.h"
#include "ui_Guida.h"

// The export of a year's slips driven from the slip editor's export button.
class TestExpBollettini : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CreateApplicationWindows(); }
    void cleanupTestCase() { DestroyApplicationWindows(); }
    void init();
    void cleanup()
    {
        // Drops the opener hook installed in init, which captures this, before the fixture goes
        // away.
        TMisc::setOpener({});
        m_fixture.reset();
    }
    void gridShowsTheCardsInFileOrder();
    void everyHeaderFitsItsColumn();
    void exportsWhatTheGridHolds();
    void emptyArchiveExportsTenEmptyRows();
    void answersNo();
    void failedWriteKeepsThePreviousFile();
    void fullDiskOrPipeKeepsThePreviousFile_data();
    void fullDiskOrPipeKeepsThePreviousFile();
    void guideAndInformationLine();
    void libreOfficeReadsEveryCellAsWritten();

private:
    // Opens the window with the editor's button and lets `act` work on it while it is shown.
    void open(const std::function<void(TfrmExpBollettini&)>& act);
    // Reads the written export whole; it gives an empty array when the file is missing or cannot
    // be opened, as when a folder holds its name.
    QByteArray exported() const;
    QString xls() const
    {
        // The export's fixed name inside the fixture's program folder; every test writes and
        // checks it there.
        return m_fixture->env.file(QStringLiteral("Riepilogo_Annuale_Versamenti.xls"));
    }

    std::unique_ptr<BollettinoFixture> m_fixture;
    // The argument lists passed to the opener, in call order.
    QStringList m_opened;
};

namespace {

// Shown before anything is written; the first queued answer replies to it, and No leaves any
// earlier file as it was.
const QString FirstQuestion = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
    "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
// Shown only after a successful write; Yes hands the file to the opener, No leaves m_opened empty.
const QString SecondQuestion = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di "
    "Excel?");
// The bytes 81, 8D, 8F, 90 and 9D of the code page, as a card reads them.
const QString FiveUnassignedBytes = QStringLiteral("a\u0081\u008D\u008F\u0090\u009Db");
// Plain message shown when writing fails; it is compared verbatim, including its \n\r pairs.
const QString Failure = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di "
    "Excel non sia già aperto.");

// Builds one data cell as the export writes it: left-aligned, or right-aligned when right is true,
// as the amount in each row's first cell is. The text goes in as given, so callers pass it already
// escaped and in the file's one-byte encoding.
QByteArray cell(const QByteArray& text, bool right = false)
{
    return QByteArray(right ? "<td style=\"text-align: right;\""
                            : "<td style=\"text-align: left;\"") +
           " sdnum=\"1040;0;@\">" + text + "</td>";
}

// A row for a card whose fields are all empty: the right-aligned amount cell, then 18 left cells
// for columns 2 to 19, 19 cells in all.
QByteArray emptyRow()
{
    QByteArray row = "<tr>" + cell("", true);
    for (int c = 2; c <= 19; ++c)
        row += cell("");
    return row + "</tr>";
}

// What the grid shows in a cell.
QString shown(const QTableView* grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}

// Double-clicks a cell and types into the editor it opens, if any; true when one opened.
bool typeInto(QTableView* grid, int row, int column, const QString& text)
{
    // openCellEditor gives null on a column the grid does not let the user edit, such as column 5
    // in exportsWhatTheGridHolds.
    QLineEdit* editor = openCellEditor(grid, row, column);
    if (!editor)
        return false;
    // Selecting first makes the typed text replace what the cell held, instead of being added to
    // it.
    editor->selectAll();
    BollettinoFixture::type(editor, text);
    // Return commits the edit.
    QTest::keyClick(editor, Qt::Key_Return);
    // The grid takes the text when the event loop next runs.
    QCoreApplication::processEvents();
    return true;
}

} // namespace

void TestExpBollettini::init()
{
    m_fixture.reset(); // one program folder at a time
    m_fixture = std::make_unique<BollettinoFixture>();
    m_opened.clear();
    // Records what would be opened instead of launching it: the first argument is ignored, and
    // each call's list is appended.
    TMisc::setOpener([this](const QString&, const QStringList& args) { m_opened << args; });
}

void TestExpBollettini::open(const std::function<void(TfrmExpBollettini&)>& act)
{
    // Runs once the export window is shown modally, so the checks and act work while its event
    // loop is live.
    Modal::Handler handler([&](QDialog* window) {
        auto* exporter = qobject_cast<TfrmExpBollettini*>(window);
        QVERIFY(exporter);
        // The window must be owned by the slip editor form.
        QCOMPARE(exporter->parent(), frmBollettino);
        // Activating it first lets the clicks and key presses made by act reach it.
        QApplication::setActiveWindow(exporter);
        QVERIFY(QTest::qWaitForWindowActive(exporter));
        act(*exporter);
    });
    m_fixture->click(m_fixture->ui.cmdEsporta);
    // Exactly one window per click; zero means the button opened nothing.
    QCOMPARE(handler.calls(), 1);
}

QByteArray TestExpBollettini::exported() const
{
    QFile f(xls());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestExpBollettini::gridShowsTheCardsInFileOrder()
{
    // Amounts 1,00 to 12,00 in file order, so row r shows r+1,00 and any reordering would show.
    m_fixture->writeCards(12, [](TSchedaBollettino& s, int n) {
        s.setText(TSchedaBollettino::Intero, QStringLiteral("%1,00").arg(n));
    });
    m_fixture->openYear();
    open([](TfrmExpBollettini& w) {
        QTableView* grid = controls(w).grdRecords;
        QCOMPARE(w.windowTitle(),
                 QStringLiteral(" Esporta archivio annuale versamenti in Microsoft Excel"));
        QCOMPARE(grid->model()->columnCount(), 20);
        QCOMPARE(grid->model()->rowCount(), 12);
        for (int row = 0; row < 12; ++row) {
            // Column 0 numbers the rows from 1; exportsWhatTheGridHolds shows this number is not
            // written to the file.
            QCOMPARE(shown(grid, row, 0), QString::number(row + 1));
            QCOMPARE(shown(grid, row, 1), QStringLiteral("%1,00").arg(row + 1));
            QCOMPARE(shown(grid, row, 5), QStringLiteral("CARD %1").arg(row + 1));
        }
        const auto header = [grid](int c) {
            return grid->model()->headerData(c, Qt::Horizontal).toString();
        };
        QCOMPARE(header(0), QStringLiteral("N."));
        QCOMPARE(header(8), QStringLiteral("Comune / Stato estero di nascita"));
        QCOMPARE(header(19), QStringLiteral("Saldato"));
        // Pixel sizes the window fixes: 60 for the number column, 350 for the note column (15),
        // and 21 per row.
        QCOMPARE(grid->columnWidth(0), 60);
        QCOMPARE(grid->columnWidth(15), 350);
        QCOMPARE(grid->rowHeight(11), 21);
    });
}

// In the fonts the set-up installs, with the column widths the export has always had.
void TestExpBollettini::everyHeaderFitsItsColumn()
{
    m_fixture->openYear();
    open([](TfrmExpBollettini& w) {
        const QTableView* grid = controls(w).grdRecords;
        QCOMPARE(grid->model()->columnCount(), 20);
        // clippedHeaders lists each header whose text does not fit its column; the failure message
        // names them.
        const QStringList clipped = clippedHeaders(grid);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    });
}

void TestExpBollettini::exportsWhatTheGridHolds()
{
    using S = TSchedaBollettino;
    // Card 1 is settled and has a note that needs escaping; card 2 has no note and is unsettled,
    // so any note or Sì it shows must come from grid edits.
    m_fixture->writeCards(2, [](S& s, int n) {
        s.setText(S::Intero, QStringLiteral("10,50"));
        s.setText(S::ComuneNasc, QStringLiteral("ROMA"));
        s.setText(S::Note, n == 1 ? QStringLiteral("A <b> & C") : QString());
        s.setFlag(S::Saldato, n == 1);
        s.setFlag(S::Rilascio, true);
    });
    m_fixture->openYear();
    // Kept to prove that grid edits reach only the exported file, never the archive.
    const QByteArray archiveBefore = [&] {
        QFile f(m_fixture->archive());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    // Two Yes answers: one to export now, one to open the written file.
    m_fixture->dialogs.setNextAnswer(Dialogs::Yes);
    m_fixture->dialogs.setNextAnswer(Dialogs::Yes);
    open([](TfrmExpBollettini& w) {
        QTableView* grid = controls(w).grdRecords;
        // Grid row 1 is the second card; column 15 takes its note and column 19 its settled flag.
        QVERIFY(typeInto(grid, 1, 15, QStringLiteral("già pagato")));
        QVERIFY(typeInto(grid, 1, 19, QStringLiteral("Sì")));
        // Column 5 opens no editor, so its text stays as read from the card.
        QVERIFY(!typeInto(grid, 1, 5, QStringLiteral("NO")));
        QCOMPARE(shown(grid, 1, 5), QStringLiteral("CARD 2"));
        QTest::mouseClick(controls(w).cmdEsporta, Qt::LeftButton);
    });

    QCOMPARE(m_fixture->dialogs.texts(), QStringList({FirstQuestion, SecondQuestion}));
    // The second Yes handed exactly the export path to the opener.
    QCOMPARE(m_opened, QStringList{xls()});

    const QByteArray file = exported();
    QVERIFY(file.startsWith("<html xmlns:o="));
    QVERIFY(file.endsWith("</tr></table></body></html>"));
    // The whole table is written on a single line.
    QVERIFY(!file.contains('\n') && !file.contains('\r'));
    QVERIFY(file.contains("<x:Name>Riepilogo annuale versamenti</x:Name>"));
    QVERIFY(file.contains(
        "<td style=\"text-align: left; font-weight: bold;\" width=250 sdnum=\"1040;0;@\">Importo "
        "versato</td><td style=\"text-align: left; font-weight: bold;\" "
        "width=200 sdnum=\"1040;0;@\">Codice tariffa</td>"));
    // One header row plus one row per card.
    QCOMPARE(file.count("<tr>"), 1 + 2);
    // The card number is not written; the birth place without its province is trimmed.
    QByteArray first = "<tr>" + cell("10,50", true) + cell("") + cell("") + cell("") +
                       cell("CARD 1") + cell("") + cell("//") + cell("ROMA");
    QVERIFY2(file.contains(first), file.constData());
    // Note, Rilascio, Annuale and Integrazione (never stored here) and Saldato.
    QVERIFY(file.contains(cell("A &lt;b&gt; &amp; C") + cell("S\xEC") + cell("") + cell("") +
                          cell("S\xEC") + "</tr>"));
    // Card 2's typed note and Sì are written like card 1's stored ones. à and ì appear as single
    // bytes, so the file is in a one-byte code page rather than UTF-8, and card 1's note had its
    // <, > and & escaped.
    QVERIFY(file.contains(cell("gi\xE0 pagato") + cell("S\xEC") + cell("") + cell("") +
                          cell("S\xEC") + "</tr>"));

    QFile f(m_fixture->archive());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The archive file is byte for byte what it was before the window opened.
    QCOMPARE(f.readAll(), archiveBefore);
}

void TestExpBollettini::emptyArchiveExportsTenEmptyRows()
{
    // A longer earlier export leaves nothing behind.
    {
        QFile f(xls());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A long earlier file of x bytes: if the export did not truncate it, a run of x would
        // remain past the new end.
        f.write(QByteArray(100000, 'x'));
    }
    m_fixture->openYear(QStringLiteral("2013"));
    // Removing the archive after openYear makes the window face a missing file.
    QFile::remove(m_fixture->env.file(QStringLiteral("2013.bol")));
    open([](TfrmExpBollettini& w) {
        // An empty archive still shows ten rows, and all ten are exported.
        QCOMPARE(controls(w).grdRecords->model()->rowCount(), 10);
        QTest::mouseClick(controls(w).cmdEsporta, Qt::LeftButton);
    });
    // Opening the window on a missing archive creates it empty.
    QVERIFY(QFileInfo::exists(m_fixture->env.file(QStringLiteral("2013.bol"))));
    const QByteArray file = exported();
    QByteArray rows;
    for (int i = 0; i < 10; ++i)
        rows += emptyRow();
    QVERIFY(file.endsWith("Saldato</td></tr>" + rows + "</table></body></html>"));
    // A run of three x would mean bytes of the earlier file survived.
    QVERIFY(!file.contains('x' + QByteArray("xx")));
}

void TestExpBollettini::answersNo()
{
    m_fixture->writeCards(1);
    m_fixture->openYear();
    {
        QFile f(xls());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    // No to the first question: nothing is written, and the second question never comes.
    m_fixture->dialogs.setNextAnswer(Dialogs::No);
    open([](TfrmExpBollettini& w) { QTest::mouseClick(controls(w).cmdEsporta, Qt::LeftButton); });
    QCOMPARE(exported(), QByteArray("earlier"));
    QCOMPARE(m_fixture->dialogs.texts(), QStringList{FirstQuestion});

    m_fixture->dialogs.clear();
    // Yes writes the file; No to the second question leaves the opener unused.
    m_fixture->dialogs.setNextAnswer(Dialogs::Yes);
    m_fixture->dialogs.setNextAnswer(Dialogs::No);
    open([](TfrmExpBollettini& w) { QTest::mouseClick(controls(w).cmdEsporta, Qt::LeftButton); });
    QVERIFY(exported().contains("CARD 1"));
    QCOMPARE(m_fixture->dialogs.texts(), QStringList({FirstQuestion, SecondQuestion}));
    QVERIFY(m_opened.isEmpty());
}

void TestExpBollettini::failedWriteKeepsThePreviousFile()
{
    m_fixture->writeCards(1);
    m_fixture->openYear();
    // The file's place is taken by a folder: nothing can be written there.
    QVERIFY(QDir().mkpath(xls()));
    // A file inside keeps the folder from being empty.
    QFile keep(xls() + QStringLiteral("/keep"));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();

    open([](TfrmExpBollettini& w) { QTest::mouseClick(controls(w).cmdEsporta, Qt::LeftButton); });
    // The failure message follows the first question in place of the success question.
    QCOMPARE(m_fixture->dialogs.texts(), QStringList({FirstQuestion, Failure}));
    QCOMPARE(m_fixture->dialogs.last().kind, Dialogs::Kind::Plain);
    QVERIFY(m_opened.isEmpty());
    QVERIFY(QFileInfo(xls()).isDir());
    // No stray file is left beside it.
    QCOMPARE(QDir(m_fixture->env.folder()).entryList(QDir::Files),
             QStringList{QStringLiteral("2014.bol")});
}

void TestExpBollettini::fullDiskOrPipeKeepsThePreviousFile_data()
{
    // Both rows run the same body; only what occupies the export's name differs.
    QTest::addColumn<bool>("pipe");
    QTest::newRow("disk full") << false;
    QTest::newRow("named pipe in the file's place") << true;
}

// The disk fills up just before the last bytes, which reach the file only as it is put in
// place, or the name is a pipe that must not be opened: the success text never shows and the
// earlier file stays byte for byte.
void TestExpBollettini::fullDiskOrPipeKeepsThePreviousFile()
{
    QFETCH(bool, pipe);
    m_fixture->writeCards(3);
    m_fixture->openYear();
    m_fixture->dialogs.setNextAnswer(Dialogs::Yes);
    m_fixture->dialogs.setNextAnswer(Dialogs::No);
    open([](TfrmExpBollettini& w) { QTest::mouseClick(controls(w).cmdEsporta, Qt::LeftButton); });
    // A first full export measures the size the file reaches; with three cards it must exceed 1024
    // bytes so the limit below still leaves room.
    const qint64 whole = exported().size();
    QVERIFY(whole > 1024);
    // Forgets the answers and texts of the measuring run.
    m_fixture->dialogs.clear();

    // 6000 bytes of e; if any were replaced, the final comparison shows it.
    const QByteArray earlier(6000, 'e');
    QFile::remove(xls());
    if (pipe) {
        // 0 from mkfifo means a pipe now holds the export's name.
        QCOMPARE(::mkfifo(QFile::encodeName(xls()).constData(), 0600), 0);
    } else {
        QFile f(xls());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    }
    open([&](TfrmExpBollettini& w) {
        // Built from whole − 100 (4900 when the export measured 5000) and held only while the
        // click runs; active() confirms it took effect.
        FileSizeLimit full(rlim_t(whole - 100));
        QVERIFY(full.active());
        QTest::mouseClick(controls(w).cmdEsporta, Qt::LeftButton);
    });
    QCOMPARE(m_fixture->dialogs.texts(), QStringList({FirstQuestion, Failure}));
    QVERIFY(m_opened.isEmpty());
    // The name still belongs to a pipe: it was neither replaced nor removed.
    if (pipe) {
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(xls()).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    } else {
        QCOMPARE(exported(), earlier);
    }
    // Even counting hidden and system entries, only the archive and the export's name remain, so
    // no partly written file is left beside them.
    QCOMPARE(
        QDir(m_fixture->env.folder()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(),
        2);
}

void TestExpBollettini::guideAndInformationLine()
{
    m_fixture->openYear();
    // Built directly over the slip editor rather than through its button, so it is shown without a
    // modal loop.
    TfrmExpBollettini w(frmBollettino);
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const Ui::ExportWindow ui = controls(w);

    // The line's text before the pointer moves over any control.
    QCOMPARE(ui.panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    // Each control sets its own hint, while the background, the grid and the information strip
    // blank it; alternating them proves each move replaces the text.
    const struct {
        QWidget* over;
        QString text;
    } moves[] = {
        {ui.cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel.")},
        {ui.shpSfondo, QString()},
        {ui.cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {ui.grdRecords->viewport(), QString()},
        {ui.cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro.")},
        {ui.shpInfo, QString()},
    };
    for (const auto& move : moves) {
        // The point 4,4 inside each control, in window coordinates.
        QTest::mouseMove(w.windowHandle(), move.over->mapTo(&w, QPoint(4, 4)));
        QCOMPARE(ui.panInfo->text(), move.text);
    }

    Modal::Handler guide([&](QDialog* window) {
        auto* g = qobject_cast<TfrmGuida*>(window);
        QVERIFY(g);
        // The guide is owned by the export window itself.
        QCOMPARE(g->parent(), &w);
        QCOMPARE(controlsOf(g).lblTitolo->text(),
                 QStringLiteral("Esportazione archivio annuale versamenti in Microsoft Excel."));
        const QStringList paragraphs =
            controlsOf(g).txtGuida->toPlainText().split(QStringLiteral("\n\n"));
        // Paragraphs are separated by blank lines; three are expected.
        QCOMPARE(paragraphs.size(), 3);
        QVERIFY(paragraphs.at(1).contains(QStringLiteral("un file in formato .XLS")));
    });
    QTest::mouseClick(ui.cmdGuida, Qt::LeftButton);
    QCOMPARE(guide.calls(), 1);

    // Esci hides the window.
    QTest::mouseClick(ui.cmdEsci, Qt::LeftButton);
    QVERIFY(!w.isVisible());
}

void TestExpBollettini::libreOfficeReadsEveryCellAsWritten()
{
    using S = TSchedaBollettino;
    // Each value is one a spreadsheet could read as a number, date or formula, or strip of zeros:
    // signed amounts, leading zeros, texts starting with =, @ or +, and the code page's unassigned
    // bytes.
    m_fixture->writeCards(2, [](S& s, int n) {
        const bool first = n == 1;
        s.setText(S::Intero, first ? QStringLiteral("1.234,50") : QStringLiteral("-05"));
        s.setText(S::CodTariffa, first ? QStringLiteral("0001") : QStringLiteral("0100"));
        s.setText(S::AnnoTariffa, QStringLiteral("07"));
        s.setText(S::CodFisc, QStringLiteral("RSSMRA70A01H501U"));
        s.setText(S::Esecutore,
                  first ? QStringLiteral("=1+1") : QStringLiteral("R & F <srl> \"A\""));
        s.setText(S::GG, QStringLiteral("01"));
        s.setText(S::MM, QStringLiteral("02"));
        s.setText(S::AA, QStringLiteral("70"));
        s.setText(S::ComuneNasc, QStringLiteral("FORLÌ"));
        s.setText(S::ProvNasc, QStringLiteral("FC"));
        s.setText(S::IndirizzoRes,
                  first ? QStringLiteral("@SOMMA(1;2)") : QStringLiteral("+39 06 1"));
        s.setText(S::ComuneRes, QStringLiteral("CITTÀ"));
        s.setText(S::CapRes, first ? QStringLiteral("00184") : QStringLiteral("01234"));
        s.setText(S::DataScade, QStringLiteral("31/12/2014"));
        s.setText(S::DataPaga, FiveUnassignedBytes);
        s.setText(S::Causale, first ? QStringLiteral("=HYPERLINK(\"http://example.com\";\"y\")")
                                    : QStringLiteral("€ 12,50 perché è già"));
        s.setText(S::Note, first ? QStringLiteral("=cmd|' /C calc'!A0") : QStringLiteral("+1+1"));
        s.setFlag(S::Saldato, first);
        s.setFlag(S::Rilascio, !first);
    });
    m_fixture->openYear();

    QList<QStringList> expected;
    m_fixture->dialogs.setNextAnswer(Dialogs::Yes);
    m_fixture->dialogs.setNextAnswer(Dialogs::No);
    // Typing happens on grid row 1, the second card, in columns 10, 15 and 19.
    open([&expected](TfrmExpBollettini& w) {
        // What the user types into the editable columns reaches the sheet as text too.
        expected = typeAndExport(w, ExpBollettiniRows::fileColumns(),
                                 {{1, 10, QStringLiteral("-07")},
                                  {1, 15, QStringLiteral("=2+2")},
                                  {1, 19, QStringLiteral("@x")}});
    });
    // Grid row 1, column 15 lands at expected row 2, column 14: row 0 holds the headers, and the
    // grid's number column is not written, so file columns are one less.
    QCOMPARE(expected.at(2).at(14), QStringLiteral("=2+2"));
    // Spelled out: the zeros, the text of the would-be formulas, the bytes the code page
    // leaves unassigned.
    compareWithLibreOffice(xls(), expected,
                           {{1, 1, QStringLiteral("0001")},
                            {1, 10, QStringLiteral("00184")},
                            {1, 4, QStringLiteral("=1+1")},
                            {1, 12, FiveUnassignedBytes},
                            {2, 13, QStringLiteral("€ 12,50 perché è già")}});
}

QTEST_MAIN(TestExpBollettini)
#include "tst_expbollettini.moc"
