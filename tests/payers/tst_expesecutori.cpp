/*
 * Tests the payers' register export window reached from the payer editor's export button. init
 * gives each test a fresh environment, a dialog recorder holding queued answers and a shown
 * TfrmEsecutori, and it swaps the file opener for one that only records its arguments. open()
 * clicks the editor's button and runs the test's action inside the modal export window. Tests seed
 * the archive through Esecutori::withArchive and writeCard, work the grid, then read back the
 * written xls markup, the recorded dialogs, the opener's arguments and the archive bytes.
 */
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

#include "ExportWindowControls.h"
#include "FormControls_Esecutori.h"
#include "FormControls_Guida.h"
#include "LibreOfficeCells.h"
#include "TestSupport.h"
#include "help/Guida.h"
#include "help/OpenURL.h"
#include "payers/Esecutori.h"
#include "payers/ExpEsecutori.h"
#include "payers/ExpEsecutoriRows.h"
#include "payers/SchedaEsecutore.h"
#include "platform/Dialogs.h"
#include "platform/ImageButton.h"
#include "platform/Modal.h"
#include "platform/RecordArchive.h"
#include "ui_Esecutori.h"
#include "ui_ExportWindow.h"
#include "ui_Guida.h"

using S = TSchedaEsecutore;

// The export of the payers register driven from the payer editor's export button.
class TestExpEsecutori : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void exportsTheRegister();
    void missingArchiveGivesTenEmptyRows();
    void everyHeaderFitsItsColumn();
    void guide();
    void libreOfficeReadsEveryCellAsWritten();

private:
    void open(const std::function<void(TfrmExpEsecutori&)>& act);
    // The export lands in the environment's directory, and the tests read it back from there.
    QString xls() const { return m_env->file(QStringLiteral("Esecutori.xls")); }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Dialogs::Recorder> m_dialogs;
    std::unique_ptr<TfrmEsecutori> m_editor;
    // Arguments handed to the replaced opener during one test; init clears them.
    QStringList m_opened;
};

namespace {

// The bytes 81, 8D, 8F, 90 and 9D of the code page, as a card reads them.
const QString FiveUnassignedBytes = QStringLiteral("a\u0081\u008D\u008F\u0090\u009Db");

// The exact markup the export writes for one data cell. The text goes in unescaped, so callers
// pass the already escaped form.
QByteArray left(const QByteArray& text)
{
    return "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">" + text + "</td>";
}

// What the grid shows in a cell.
QString shown(const QTableView* grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}

// An unreadable or missing file gives an empty array, so the comparisons fail instead of the test
// aborting.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void TestExpEsecutori::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_dialogs = std::make_unique<Dialogs::Recorder>();
    m_editor = std::make_unique<TfrmEsecutori>();
    m_editor->show();
    m_opened.clear();
    // The program argument is ignored and only the file arguments are kept, so a test can see what
    // would have been opened without launching anything.
    TMisc::setOpener([this](const QString&, const QStringList& args) { m_opened << args; });
}

void TestExpEsecutori::cleanup()
{
    // Teardown runs in the reverse order of init. The opener goes first because its lambda
    // captures this.
    TMisc::setOpener({});
    m_editor.reset();
    m_dialogs.reset();
    m_env.reset();
}

// The handler runs while the export window is modal. A QVERIFY failure inside it leaves only the
// lambda, so the count check after the click is what makes a missing or repeated window fail the
// test.
void TestExpEsecutori::open(const std::function<void(TfrmExpEsecutori&)>& act)
{
    Modal::Handler handler([&](QDialog* window) {
        auto* exporter = qobject_cast<TfrmExpEsecutori*>(window);
        QVERIFY(exporter);
        QCOMPARE(exporter->parent(), m_editor.get());
        QApplication::setActiveWindow(exporter);
        QVERIFY(QTest::qWaitForWindowActive(exporter));
        act(*exporter);
    });
    QTest::mouseClick(controlsOf(m_editor.get()).cmdEsporta, Qt::LeftButton);
    QCOMPARE(handler.calls(), 1);
}

void TestExpEsecutori::exportsTheRegister()
{
    // Writes cards 1 and 2, each holding fields the export must drop or escape. withArchive passes
    // on the lambda's result, so a failed write fails the test.
    QVERIFY(Esecutori::withArchive([](RecordArchive& a) {
        for (int n = 1; n <= 2; ++n) {
            S card;
            card.setText(S::Esecutore, QStringLiteral("BIANCHI %1").arg(n));
            card.setText(S::ProvNasc, QStringLiteral("TO"));
            card.setText(S::TipoDoc, QStringLiteral("PASSAPORTO"));
            card.setText(S::DataSca, QStringLiteral("01/02/2031"));
            card.setText(S::Note, QStringLiteral("nota & <altro>"));
            card.setFlag(S::Ricontatta, true);
            if (!Esecutori::writeCard(a, n, card))
                return false;
        }
        return true;
    }));
    // Snapshot taken so the last check can prove that exporting leaves the archive's bytes
    // unchanged.
    const QByteArray archiveBefore = readAll(Esecutori::archivePath());

    // Two dialogs are expected. Answering No to the second one in missingArchiveGivesTenEmptyRows
    // leaves m_opened empty, so this second Yes is what lets the export open the file.
    m_dialogs->setNextAnswer(Dialogs::Yes);
    m_dialogs->setNextAnswer(Dialogs::Yes);
    open([](TfrmExpEsecutori& w) {
        QCOMPARE(w.windowTitle(), QStringLiteral(" Esporta archivio Esecutori in Microsoft Excel"));
        QTableView* grid = controls(w).grdRecords;
        // The grid has 26 columns, but the file rows carry 25 cells because the card-number
        // column, column 0 here, is left out.
        QCOMPARE(grid->model()->columnCount(), 26);
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(shown(grid, 1, 0), QStringLiteral("2"));
        QCOMPARE(shown(grid, 1, 1), QStringLiteral("BIANCHI 2"));
        // The IBAN column takes what the user types.
        QLineEdit* editor = openCellEditor(grid, 0, 19);
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("IT00A"));
        QTest::keyClick(editor, Qt::Key_Return);
        // Polls until the committed edit shows in the cell.
        QTRY_COMPARE(shown(grid, 0, 19), QStringLiteral("IT00A"));
        QTest::mouseClick(controls(w).cmdEsporta, Qt::LeftButton);
    });
    QCOMPARE(m_dialogs->shown().size(), 2);
    // The opener received exactly one argument: the exported file's path.
    QCOMPARE(m_opened, QStringList{xls()});

    const QByteArray file = readAll(xls());
    QVERIFY(file.contains("<x:Name>Riepilogo Esecutori</x:Name>"));
    QVERIFY(file.contains(
        "width=200 sdnum=\"1040;0;@\">Data di nascita</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=250 sdnum=\"1040;0;@\">Comune di "
        "nascita</td>"));
    QVERIFY(file.contains("width=300 sdnum=\"1040;0;@\">Note</td></tr>"));
    // Every cell left-aligned, the card number left out, the province alone trimmed.
    QVERIFY(!file.contains("text-align: right"));
    // With the day, month and year empty the birth date still shows its two slashes, and with no
    // birth town the next cell holds just the province.
    QVERIFY(file.contains("<tr>" + left("BIANCHI 1") + left("//") + left("TO") + left("")));
    // The typed IBAN is followed by five empty cells and then the note, whose ampersand and angle
    // brackets come out as entities.
    QVERIFY(file.contains(left("IT00A") + left("") + left("") + left("") + left("") + left("") +
                          left("nota &amp; &lt;altro&gt;") + "</tr>"));
    // Document type, expiry date and the flag's stored bytes must not appear anywhere in the file.
    for (const char* hidden : {"PASSAPORTO", "01/02/2031", "S\xEC"})
        QVERIFY2(!file.contains(hidden), hidden);
    // One header row plus one row for each of the two cards.
    QCOMPARE(file.count("<tr>"), 3);
    QVERIFY(!file.contains('\n'));
    QCOMPARE(readAll(Esecutori::archivePath()), archiveBefore);
}

// Removing the archive makes the export create an empty one and fill the grid with ten blank rows.
// The second answer, No, keeps the file from being opened.
void TestExpEsecutori::missingArchiveGivesTenEmptyRows()
{
    QFile::remove(Esecutori::archivePath());
    m_dialogs->setNextAnswer(Dialogs::Yes);
    m_dialogs->setNextAnswer(Dialogs::No);
    open([](TfrmExpEsecutori& w) {
        QCOMPARE(controls(w).grdRecords->model()->rowCount(), 10);
        QTest::mouseClick(controls(w).cmdEsporta, Qt::LeftButton);
    });
    QVERIFY(QFileInfo::exists(Esecutori::archivePath()));
    QByteArray row = "<tr>";
    // 25 cells: the 26 grid columns without the card number.
    for (int c = 0; c < 25; ++c)
        row += left("");
    row += "</tr>";
    QVERIFY(readAll(xls()).endsWith("</tr>" + row.repeated(10) + "</table></body></html>"));
    QVERIFY(m_opened.isEmpty());
}

// In the fonts the set-up installs, with the column widths the export has always had.
void TestExpEsecutori::everyHeaderFitsItsColumn()
{
    // No answers are queued because the export button is never pressed. clippedHeaders returns the
    // headers that do not fit their columns.
    open([](TfrmExpEsecutori& w) {
        const QTableView* grid = controls(w).grdRecords;
        QCOMPARE(grid->model()->columnCount(), 26);
        const QStringList clipped = clippedHeaders(grid);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    });
}

void TestExpEsecutori::guide()
{
    open([](TfrmExpEsecutori& w) {
        // A nested handler catches the guide window that the export window's help button opens,
        // and checks its title and the start of its text.
        Modal::Handler guide([&](QDialog* window) {
            auto* g = qobject_cast<TfrmGuida*>(window);
            QVERIFY(g);
            QCOMPARE(controlsOf(g).lblTitolo->text(),
                     QStringLiteral("Esportazione archivio Esecutori in Microsoft Excel."));
            QVERIFY(controlsOf(g).txtGuida->toPlainText().startsWith(
                QStringLiteral("Il pulsante Esporta archivio consente di esportare i dati "
                               "anagrafici di tutti gli Esecutori")));
        });
        QTest::mouseClick(controls(w).cmdGuida, Qt::LeftButton);
        QCOMPARE(guide.calls(), 1);
    });
}

void TestExpEsecutori::libreOfficeReadsEveryCellAsWritten()
{
    // Every card holds text a spreadsheet could misread: leading zeros, formula-like strings,
    // accented and escaped characters, and code-page gaps.
    QVERIFY(Esecutori::withArchive([](RecordArchive& a) {
        for (int n = 1; n <= 2; ++n) {
            const bool first = n == 1;
            S card;
            card.setText(S::Esecutore, first ? QStringLiteral("=1+1") : QStringLiteral("-05"));
            card.setText(S::GG, QStringLiteral("05"));
            card.setText(S::MM, QStringLiteral("11"));
            card.setText(S::AA, QStringLiteral("70"));
            card.setText(S::ComuneNasc, QStringLiteral("FORLÌ"));
            card.setText(S::Sesso, QStringLiteral("F"));
            card.setText(S::Recapito, QStringLiteral("+39 333 1234567"));
            card.setText(S::IndirizzoRes, QStringLiteral("@VIA ROMA"));
            card.setText(S::ComuneRes, QStringLiteral("CITTÀ"));
            card.setText(S::ProvRes, QStringLiteral("RM"));
            card.setText(S::CapRes, QStringLiteral("00184"));
            card.setText(S::Categoria, QStringLiteral("=HYPERLINK(\"http://example.com\";\"y\")"));
            card.setText(S::TelCasa, QStringLiteral("0612345678"));
            card.setText(S::Email, QStringLiteral("a&b@example.it"));
            card.setText(S::CodFisc, QStringLiteral("BNCNNA70S45L219X"));
            card.setText(S::PartitaIva, QStringLiteral("01234567890"));
            card.setText(S::Carta, QStringLiteral("4111111111111111"));
            card.setText(S::Iban, QStringLiteral("IT60X0542811101000000123456"));
            card.setText(S::DataRil, QStringLiteral("01/02/2010"));
            card.setText(S::CodTariffa, QStringLiteral("0001"));
            card.setText(S::Questioni, QStringLiteral("<b> \"€\" & già"));
            card.setText(S::Fax, FiveUnassignedBytes);
            card.setText(S::Note, QStringLiteral("=cmd|' /C calc'!A0"));
            if (!Esecutori::writeCard(a, n, card))
                return false;
        }
        return true;
    }));

    QList<QStringList> expected;
    // Yes then No: the export runs and the file stays closed.
    m_dialogs->setNextAnswer(Dialogs::Yes);
    m_dialogs->setNextAnswer(Dialogs::No);
    open([&expected](TfrmExpEsecutori& w) {
        // What the user types into an editable column reaches the sheet as text too.
        expected =
            typeAndExport(w, ExpEsecutoriRows::fileColumns(), {{1, 25, QStringLiteral("+2+2")}});
    });
    // Spelled out: the zeros, the text of the would-be formulas, the bytes the code page
    // leaves unassigned.
    compareWithLibreOffice(xls(), expected,
                           {{1, 7, QStringLiteral("00184")},
                            {1, 15, QStringLiteral("01234567890")},
                            {1, 22, QStringLiteral("0001")},
                            {1, 0, QStringLiteral("=1+1")},
                            {1, 12, FiveUnassignedBytes},
                            {2, 24, QStringLiteral("+2+2")}});
}

QTEST_MAIN(TestExpEsecutori)
#include "tst_expesecutori.moc"
