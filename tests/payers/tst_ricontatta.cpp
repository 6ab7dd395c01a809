/*
 * Tests the list of payers to recontact opened from the payer editor's button. RigaEsecutore
 * formats one card as a fixed-width line, checked against worked rows and against cards of random
 * bytes. The other tests write an archive with writeArchive, open TfrmRicontatta through open()
 * while the global frmEsecutori window exists, and check which cards are listed and in what order.
 * They also check the empty-archive search message and PDF print, and that a double click loads a
 * card back into the editor.
 */
#include <QtTest>

#include "FormControls_Esecutori.h"
#include "PdfWords.h"
#include "TestSupport.h"
#include "app/Windows.h"
#include "payers/Esecutori.h"
#include "payers/PayerLists.h"
#include "payers/Ricontatta.h"
#include "payers/SchedaEsecutore.h"
#include "platform/Dialogs.h"
#include "platform/ImageButton.h"
#include "platform/LineList.h"
#include "platform/Modal.h"
#include "platform/PrintDialog.h"
#include "platform/RecordArchive.h"
#include "platform/StrUtils.h"
#include "ui_Esecutori.h"

#include <QCheckBox>
#include <QPushButton>

using S = TSchedaEsecutore;

namespace {

// One card to write. The flag is plain text given to setText, so damaged values can be stored, and
// notes default to empty.
struct Card {
    QString name;
    QString flag;
    QString notes;
};

void writeArchive(const QList<Card>& cards)
{
    QVERIFY(Esecutori::withArchive([&](RecordArchive& a) {
        for (const Card& c : cards) {
            S card;
            card.setText(S::Esecutore, c.name);
            card.setText(S::Ricontatta, c.flag);
            card.setText(S::Note, c.notes);
            // a.count() + 1 appends after the last record already in the archive.
            if (!Esecutori::writeCard(a, a.count() + 1, card))
                return false;
        }
        return true;
    }));
}

LineList* list(QDialog* w)
{
    return w->findChild<LineList*>("lstRecords");
}

// The first 23 characters of each line are the padded name column.
QStringList names(QDialog* w)
{
    QStringList out;
    for (int i = 0; i < list(w)->count(); ++i)
        out << list(w)->line(i).left(23).trimmed();
    return out;
}

} // namespace

class TestRicontatta : public QObject
{
    Q_OBJECT
private slots:
    // The application windows are built once for the class because open() goes through the global
    // payer editor.
    void initTestCase() { CreateApplicationWindows(); }
    void cleanupTestCase() { DestroyApplicationWindows(); }
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_dialogs = std::make_unique<Dialogs::Recorder>();
    }
    void cleanup()
    {
        m_dialogs.reset();
        m_env.reset();
    }
    void line_data();
    void line();
    void lineOfAnyStoredBytes();
    void listsFlaggedPayersByName();
    void emptyArchive();
    void doubleClickLoadsTheLastEqualCard_data();
    void doubleClickLoadsTheLastEqualCard();

private:
    // Opens the list with the payer editor's button and acts on it while it is shown.
    void open(const std::function<void(QDialog*)>& act)
    {
        // Runs while the list is modal. The count check after the click makes a missing or
        // repeated window fail the test.
        Modal::Handler handler([&](QDialog* w) {
            QVERIFY(qobject_cast<TfrmRicontatta*>(w));
            QCOMPARE(w->parentWidget(), frmEsecutori);
            QApplication::setActiveWindow(w);
            QVERIFY(QTest::qWaitForWindowActive(w));
            act(w);
        });
        QTest::mouseClick(controlsOf(frmEsecutori).cmdRicontatta, Qt::LeftButton);
        QCOMPARE(handler.calls(), 1);
    }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Dialogs::Recorder> m_dialogs;
};

void TestRicontatta::line_data()
{
    QTest::addColumn<QStringList>("fields"); // name, code, town, province, phone, tariff, notes
    QTest::addColumn<QString>("expected");
    // Fields are trimmed, then padded: the 11-character name to 23, and "ROMA RM", 7 characters,
    // to 20.
    QTest::newRow("full") << QStringList{" ROSSI MARIO ",  "RSSMRA80A01H501U",
                                         "ROMA",           "RM",
                                         "06 1234567",     "8001",
                                         " da richiamare "}
                          << QStringLiteral("ROSSI MARIO              C.F. RSSMRA80A01H501U  ROMA "
                                            "RM               Tel. 06 1234567            TAR. "
                                            "8001  da richiamare");
    // Town and province are joined with a blank before padding, so an empty town gives " MI"
    // followed by 17 blanks.
    QTest::newRow("empty: no town leaves a leading blank")
        << QStringList{"", "", "", "MI", "", "", ""}
        << QString(23, u' ') + "  C.F. " + QString(16, u' ') + "   MI" + QString(17, u' ') +
               "  Tel. " + QString(20, u' ') + "  TAR. " + QString(4, u' ') + "  ";
    // The 25-digit phone is cut to its first 20 characters.
    QTest::newRow("long phone cut to 20")
        << QStringList{"A", "B", "C", "D", "0123456789012345678901234", "E", ""}
        << "A" + QString(22, u' ') + "  C.F. B" + QString(15, u' ') + "  C D" + QString(17, u' ') +
               "  Tel. 01234567890123456789  TAR. E     ";
}

void TestRicontatta::line()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, expected);
    S card;
    const int order[] = {S::Esecutore, S::CodFisc,    S::ComuneRes, S::ProvRes,
                         S::Recapito,  S::CodTariffa, S::Note};
    // order maps each data column to the card field it fills.
    for (int i = 0; i < 7; ++i)
        card.setText(order[i], fields[i]);
    // The fixed part is 23 + 7 + 16 + 2 + 20 + 7 + 20 + 7 + 4 + 2 = 108 characters: name, C.F.
    // label, code, gap, town with province, Tel. label, phone, TAR. label, tariff and gap.
    QCOMPARE(RigaEsecutore(card), expected);
    // The notes begin after the 108 characters of the fixed part.
    QCOMPARE(RigaEsecutore(card).size(), 108 + fields[6].trimmed().size());
}

void TestRicontatta::lineOfAnyStoredBytes()
{
    // Cards of random bytes (damaged lengths, controls, every code page character) give the
    // line of the fields as read, each blank-padded or cut to its width.
    const auto piece = [](const QString& text, int width) {
        // Padding first and then cutting gives exactly width characters, whether the text is short
        // or long.
        return LeftStr(text + QString(width, u' '), width);
    };
    // A fixed seed makes the 300 random cards the same on every run.
    QRandomGenerator random(2685);
    for (int i = 0; i < 300; ++i) {
        QByteArray bytes(S::Size, Qt::Uninitialized);
        for (char& b : bytes)
            b = char(random.bounded(256));
        S card;
        card.setBytes(bytes);
        // The notes are appended as read, without padding or cutting.
        const QString expected = piece(card.text(S::Esecutore), 23) + "  C.F. " +
                                 piece(card.text(S::CodFisc), 16) + "  " +
                                 piece(card.text(S::ComuneRes) + u' ' + card.text(S::ProvRes), 20) +
                                 "  Tel. " + piece(card.text(S::Recapito), 20) + "  TAR. " +
                                 piece(card.text(S::CodTariffa), 4) + "  " + card.text(S::Note);
        QCOMPARE(RigaEsecutore(card), expected);
    }
}

void TestRicontatta::listsFlaggedPayersByName()
{
    // Only the exact flag "Sì" is listed. "No", a blank flag and the lower-case spelling are left
    // out.
    writeArchive({{"VERDI", "Sì"},
                  {"NERI", "No"},
                  {"BLANK", ""},
                  {"LOWER", "sì"},
                  {"bianchi", "Sì"},
                  {"ROSSI", "Sì"}});
    open([](QDialog* w) {
        QCOMPARE(w->windowTitle(), " Riepilogo Esecutori da ricontattare");
        // Sorted by the text, A to Z without regard to case.
        QCOMPARE(names(w), (QStringList{"bianchi", "ROSSI", "VERDI"}));
        // On opening, the focus goes to the search box.
        QCOMPARE(QApplication::focusWidget(), w->findChild<QWidget*>("txtTrova"));
    });
}

void TestRicontatta::emptyArchive()
{
    // With no archive the list opens empty, and the archive file is created.
    QFile::remove(Esecutori::archivePath());
    const QString pdf = m_env->file("empty.pdf");
    PrintDialog::Handler dialog(PrintDialog::printToPdf(pdf));
    open([](QDialog* w) {
        QCOMPARE(list(w)->count(), 0);
        // Searching an empty list gives the single recorded message checked below, and printing
        // leaves the window open.
        QTest::mouseClick(w->findChild<QPushButton*>("btnTrova"), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QPushButton*>("btnStampa"), Qt::LeftButton);
        QVERIFY(w->isVisible());
    });
    QVERIFY(QFile::exists(Esecutori::archivePath()));
    QCOMPARE(m_dialogs->texts(),
             QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce."});
    // The PDF is printed through the handler's printToPdf target.
    QCOMPARE(pdfInfoField(pdf, "Title"), "Riepilogo Esecutori da ricontattare");
    // The title and the footer, nothing between them.
    QStringList words;
    for (const PdfWord& w : pdfWords(pdf))
        words << w.text;
    QCOMPARE(words.mid(0, 4), (QStringList{"Riepilogo", "Esecutori", "da", "ricontattare"}));
    QCOMPARE(words.mid(4, 4), (QStringList{"Stampa", "eseguita", "in", "data"}));
}

void TestRicontatta::doubleClickLoadsTheLastEqualCard_data()
{
    QTest::addColumn<QString>("later");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    // before is always the opposite of after, so any change the load makes to the box is visible.
    QTest::newRow("later card not flagged") << "No" << true << false;
    // Every equal card is loaded in turn: a damaged flag leaves the box as card 1 set it.
    QTest::newRow("later flag damaged") << "X" << false << true;
    QTest::newRow("later flag blank") << "" << false << true;
}

void TestRicontatta::doubleClickLoadsTheLastEqualCard()
{
    QFETCH(QString, later);
    QFETCH(bool, before);
    QFETCH(bool, after);
    // Cards 1 and 3 give the same line; only card 1 is flagged.
    writeArchive({{"ROSSI", "Sì", "uno"}, {"VERDI", "Sì"}, {"ROSSI", later, "uno"}});
    controlsOf(frmEsecutori).chkRicontatta->setChecked(before);
    open([](QDialog* w) {
        // Card 3 is not flagged, so only card 1's line is listed.
        QCOMPARE(names(w), (QStringList{"ROSSI", "VERDI"}));
        LineList* l = list(w);
        const QPoint at = l->rowRect(0).center();
        // The single click selects the row so that the double click acts on it.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
        // Loading a card closes the list.
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(controlsOf(frmEsecutori).txtEsecutore->text(), "ROSSI");
    // The editor shows record 3, the last card whose line equals the clicked one.
    QCOMPARE(controlsOf(frmEsecutori).lblPosizione->text(), "3");
    QCOMPARE(controlsOf(frmEsecutori).chkRicontatta->isChecked(), after);
}

QTEST_MAIN(TestRicontatta)
#include "tst_ricontatta.moc"
