/*
 * Drives the slip editor through its buttons and fields and checks the visible result, the dialogs
 * recorded and the archive file on disk. Each test builds its own BollettinoFixture, mostly opens
 * the default year, prepares cards with writeCards or LoadScheda, clicks a button and then reads
 * the controls and the raw cards back. The position label links them: empty means a card not in
 * the archive, n means card n, and navigation, saving and duplication read and set it. The archive
 * file appears only when an operation first needs it, which several tests check by its absence.
 */
#include "BollettinoFixture.h"

#include "app/Avvio.h"
#include "slips/BollettinoCard.h"

namespace {

// Dialog texts are compared exactly, so these must match the program's messages character for
// character.
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kYear =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

} // namespace

class TestBollettino : public QObject
{
    Q_OBJECT
private slots:
    // Creates the program's windows once; every fixture reuses frmBollettino and frmAvvio, so each
    // test leaves them hidden.
    void initTestCase() { CreateApplicationWindows(); }
    void cleanupTestCase() { DestroyApplicationWindows(); }

    void yearRefused_data();
    void yearRefused();
    void yearOpened();
    void closingReturnsToStartAndReopeningResets();

    void editLimitsMatchTheRecord();
    void loadRule();
    void storeRule();
    void newCardClearsOnlyTheCard();
    void newCardClearsItsOwnWindow();

    void navigation_data();
    void navigation();

    void saveAppendsThenOverwrites();
    void saveNormalisesAmount_data();
    void saveNormalisesAmount();
    void saveDueDate_data();
    void saveDueDate();

    void duplicateNewCardRefused();
    void duplicateSavedCard();

    void unopenableArchive();
};

void TestBollettino::yearRefused_data()
{
    QTest::addColumn<QString>("year");
    QTest::newRow("three digits") << "201";
    QTest::newRow("empty") << "";
    // Four characters are not enough: text with a separator or with blanks around two digits is
    // refused like a short year.
    QTest::newRow("pasted separator") << "20/1";
    QTest::newRow("pasted blanks") << " 14 ";
}

void TestBollettino::yearRefused()
{
    QFETCH(QString, year);
    BollettinoFixture f;
    f.openYear(year);
    // Exactly one warning and nothing else: the start panel stays, focus returns to the year and
    // no file is created in the folder.
    QCOMPARE(f.dialogs.texts(), QStringList{kYear});
    QCOMPARE(f.dialogs.last().kind, Dialogs::Kind::Warning);
    QVERIFY(f.ui.panAvvio->isVisible());
    QVERIFY(!f.ui.panContainer->isVisible());
    QCOMPARE(QApplication::focusWidget(), f.ui.txtAnno);
    QVERIFY(QDir(f.env.folder()).entryList(QDir::Files).isEmpty());
}

void TestBollettino::yearOpened()
{
    BollettinoFixture f;
    QCOMPARE(f.ui.txtAnno->text(), QStringLiteral("2014")); // the fixed clock's year
    QCOMPARE(QApplication::focusWidget(), f.ui.txtAnno);
    // Return in the year moves focus to the open button, and Return on the button opens the year
    // as a click does.
    QTest::keyClick(f.ui.txtAnno, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.ui.btnApri);
    QTest::keyClick(f.ui.btnApri, Qt::Key_Return);

    QVERIFY(f.dialogs.shown().isEmpty());
    QCOMPARE(f.ui.lblFile->text(), f.archive());
    QCOMPARE(frmBollettino->windowTitle(),
             QStringLiteral(" Quorvida - Compilazione e stampa bollettini postali anno 2014"));
    QVERIFY(!f.ui.panAvvio->isVisible());
    QVERIFY(f.ui.panContainer->isVisible());
    QCOMPARE(QApplication::focusWidget(), f.ui.txtImporto);
    QVERIFY(f.ui.lblPosizione->text().isEmpty());
    // The archive is only opened by the first operation that needs it.
    QVERIFY(!QFile::exists(f.archive()));
}

void TestBollettino::closingReturnsToStartAndReopeningResets()
{
    BollettinoFixture f;
    f.openYear();
    f.ui.txtEsecutore->setText(QStringLiteral("ROSSI"));
    f.ui.lblPosizione->setText(QStringLiteral("2"));
    // The start window is hidden first, so seeing it afterwards proves that closing the editor
    // brought it back.
    frmAvvio->hide();

    f.click(f.ui.cmdEsci);
    QVERIFY(!frmBollettino->isVisible());
    QVERIFY(frmAvvio->isVisible());
    frmAvvio->hide();

    // The year is changed before showing again to prove that showing resets it to the clock's year
    // along with the caption, the panels, the fields and the position.
    f.ui.txtAnno->setText(QStringLiteral("1999"));
    frmBollettino->show();
    QVERIFY(f.ui.panAvvio->isVisible());
    QVERIFY(!f.ui.panContainer->isVisible());
    QCOMPARE(f.ui.txtAnno->text(), QStringLiteral("2014"));
    QCOMPARE(frmBollettino->windowTitle(),
             QStringLiteral(" Quorvida - Compilazione e stampa bollettini postali"));
    QVERIFY(f.ui.txtEsecutore->text().isEmpty());
    QVERIFY(f.ui.lblPosizione->text().isEmpty());

    // The year panel's own exit does the same.
    f.click(f.ui.imgEsci);
    QVERIFY(!frmBollettino->isVisible());
    QVERIFY(frmAvvio->isVisible());
    frmAvvio->hide();
}

void TestBollettino::editLimitsMatchTheRecord()
{
    BollettinoFixture f;
    QCOMPARE(f.ui.txtAnno->maxLength(), 4);
    // Walks the layout from Importo to Note: every field has an edit named txt plus its layout
    // name except Intero, for which none may exist; the two amount-in-words fields are read-only
    // and their length goes unchecked, every other edit is editable and accepts at most its
    // capacity.
    for (int field = TSchedaBollettino::Importo; field <= TSchedaBollettino::Note; ++field) {
        const FieldSpec& fs = TSchedaBollettino::layout()[field];
        auto* edit = frmBollettino->findChild<QLineEdit*>(QStringLiteral("txt") + fs.name);
        if (field == TSchedaBollettino::Intero) {
            QVERIFY(!edit);
            continue;
        }
        QVERIFY2(edit, fs.name);
        const bool words =
            field == TSchedaBollettino::ImpLettere || field == TSchedaBollettino::CentLettere;
        QVERIFY2(edit->isReadOnly() == words, fs.name);
        if (!words)
            QVERIFY2(edit->maxLength() == fs.capacity, fs.name);
    }
}

void TestBollettino::loadRule()
{
    BollettinoFixture f;
    f.openYear();
    f.ui.chkSaldato->setChecked(true);
    f.ui.chkRilascio->setChecked(false);
    f.ui.chkAnnuale->setChecked(true);
    f.ui.panInfo->setText(QStringLiteral("hint"));

    TSchedaBollettino s;
    s.setText(TSchedaBollettino::Importo, QStringLiteral("12"));
    s.setText(TSchedaBollettino::ImpLettere, QStringLiteral("as stored"));
    s.setText(TSchedaBollettino::CodFisc, QStringLiteral("lower case"));
    // Intero is loaded as stored into its own box, not composed from amount and cents.
    s.setText(TSchedaBollettino::Intero, QStringLiteral("12,00"));
    s.setText(TSchedaBollettino::Desc03, QStringLiteral("ricevuta"));
    s.setText(TSchedaBollettino::Causale, QString(200, u'c') + QStringLiteral(" fine"));
    // Saldato left empty, Rilascio damaged: both boxes keep their state.
    s.setText(TSchedaBollettino::Rilascio, QStringLiteral("Si"));
    s.setFlag(TSchedaBollettino::Annuale, false);
    s.setFlag(TSchedaBollettino::Integrazione, true);
    // Loaded as card 7, so the position label shows 7 though no archive was written.
    LoadScheda(f.ui, s, 7);

    QCOMPARE(f.ui.txtImporto->text(), QStringLiteral("12"));
    // Set from code: neither the words nor the upper-casing are worked out again.
    QCOMPARE(f.ui.txtImpLettere->text(), QStringLiteral("as stored"));
    QCOMPARE(f.ui.txtCodFisc->text(), QStringLiteral("lower case"));
    QCOMPARE(f.ui.txtIntero->text(), QStringLiteral("12,00"));
    // Cents was never set, so its box shows empty rather than the zeros a new card gets.
    QCOMPARE(f.ui.txtCents->text(), QString());
    QCOMPARE(f.ui.lblDesc03->text(), QStringLiteral("ricevuta"));
    // A text longer than its box shows its beginning.
    QCOMPARE(f.ui.txtCausale->cursorPosition(), 0);
    QVERIFY(f.ui.chkSaldato->isChecked());
    QVERIFY(!f.ui.chkRilascio->isChecked());
    QVERIFY(!f.ui.chkAnnuale->isChecked());
    QVERIFY(f.ui.chkIntegrazione->isChecked());
    QCOMPARE(f.ui.lblPosizione->text(), QStringLiteral("7"));
    QCOMPARE(f.ui.lblFile->text(), f.archive());
    // Loading leaves the information line and the archive label as they were.
    QCOMPARE(f.ui.panInfo->text(), QStringLiteral("hint"));
}

void TestBollettino::newCardClearsOnlyTheCard()
{
    BollettinoFixture f;
    f.openYear();
    TSchedaBollettino full;
    // Every text field and every flag before the first attachment get a value, so clearing can be
    // seen on each of them.
    for (int field = 0; field < TSchedaBollettino::FieldCount; ++field)
        full.setText(field, QStringLiteral("7"));
    for (int flag = TSchedaBollettino::FirstFlag; flag < TSchedaBollettino::FirstAttachment; ++flag)
        full.setFlag(flag, true);
    f.ui.txtCodFisc->setFocus();
    LoadScheda(f.ui, full, 3);
    // Loading from code moves neither the focus nor the highlight.
    QCOMPARE(QApplication::focusWidget(), f.ui.txtCodFisc);
    QCOMPARE(f.ui.txtNote->text(), QStringLiteral("7"));
    QVERIFY(frmBollettino->findChild<QWidget*>("effCodFisc")->isVisible());
    QVERIFY(!frmBollettino->findChild<QWidget*>("effImporto")->isVisible());
    f.ui.panInfo->setText(QStringLiteral("hint"));

    // A new card empties every card field, label and checkbox and the position, and moves focus to
    // the amount.
    f.click(f.ui.cmdNuovo);
    const auto texts = {"txtImporto",      "txtImpLettere", "txtCodTariffa", "txtAnnoTariffa",
                        "txtCodFisc",      "txtEsecutore",  "txtSesso",      "txtGG",
                        "txtMM",           "txtAA",         "txtComuneNasc", "txtProvNasc",
                        "txtIndirizzoRes", "txtProvRes",    "txtComuneRes",  "txtCapRes",
                        "txtDataScade",    "txtDataPaga",   "txtCausale",    "txtNote"};
    for (const char* name : texts)
        QVERIFY2(frmBollettino->findChild<QLineEdit*>(name)->text().isEmpty(), name);
    for (QLabel* label : {f.ui.lblFile01, f.ui.lblFile02, f.ui.lblFile03, f.ui.lblDesc01,
                          f.ui.lblDesc02, f.ui.lblDesc03, f.ui.lblPosizione})
        QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
    for (QCheckBox* box :
         {f.ui.chkSaldato, f.ui.chkRilascio, f.ui.chkAnnuale, f.ui.chkIntegrazione})
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    // Cents and cents in words take '00' and Intero '0,00' rather than empty, the same values
    // saving gives an empty amount.
    QCOMPARE(f.ui.txtCents->text(), QStringLiteral("00"));
    QCOMPARE(f.ui.txtCentLettere->text(), QStringLiteral("00"));
    QCOMPARE(f.ui.txtIntero->text(), QStringLiteral("0,00"));
    QCOMPARE(QApplication::focusWidget(), f.ui.txtImporto);
    // The year, its archive, the caption and the information line stay.
    QCOMPARE(f.ui.lblFile->text(), f.archive());
    QCOMPARE(f.ui.txtAnno->text(), QStringLiteral("2014"));
    QVERIFY(frmBollettino->windowTitle().endsWith(QStringLiteral(" anno 2014")));
    QCOMPARE(f.ui.panInfo->text(), QStringLiteral("hint"));
    QVERIFY(f.ui.panContainer->isVisible());
    QVERIFY(f.dialogs.shown().isEmpty());
    // Clearing never opens the archive, so the file still does not exist.
    QVERIFY(!QFile::exists(f.archive()));
}

void TestBollettino::newCardClearsItsOwnWindow()
{
    BollettinoFixture f;
    f.openYear();
    f.ui.txtNote->setText(QStringLiteral("shown editor"));
    // A second editor with its own controls: New clicked there must clear that window and not the
    // shared frmBollettino.
    TfrmBollettino other;
    Ui::TfrmBollettino ui = controlsOf(&other);
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    ui.txtAnno->setText(QStringLiteral("2014"));
    f.click(ui.btnApri);
    ui.txtNote->setText(QStringLiteral("other editor"));

    f.click(ui.cmdNuovo);
    QVERIFY(ui.txtNote->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), ui.txtImporto);
    QCOMPARE(f.ui.txtNote->text(), QStringLiteral("shown editor"));
    other.hide();
}

void TestBollettino::storeRule()
{
    BollettinoFixture f;
    f.openYear();
    // The trailing blank of the payer and the leading blank of the file label are trimmed when
    // stored.
    f.ui.txtEsecutore->setText(QStringLiteral("ROSSI MARIO "));
    f.ui.chkAnnuale->setChecked(true);
    f.ui.txtIntero->setText(QStringLiteral("150,50"));
    f.ui.lblFile02->setText(QStringLiteral(" /home/a.pdf"));
    TSchedaBollettino s;
    StoreScheda(f.ui, s);
    QCOMPARE(s.text(TSchedaBollettino::Esecutore), QStringLiteral("ROSSI MARIO"));
    QCOMPARE(s.text(TSchedaBollettino::Intero), QStringLiteral("150,50"));
    QCOMPARE(s.text(TSchedaBollettino::File02), QStringLiteral("/home/a.pdf"));
    // Empty cents in the form are stored as '00'.
    QCOMPARE(s.text(TSchedaBollettino::Cents), QStringLiteral("00"));
    // The four flags lie from offset 925, three bytes each with their length byte; three hold 'No'
    // and the third holds the yes text, matching the single box checked here.
    QCOMPARE(s.bytes().mid(925, 12), QByteArray("\x02No\x02No\x02S\xEC\x02No", 12));
}

void TestBollettino::navigation_data()
{
    QTest::addColumn<int>("cards"); // -1: no archive at all
    QTest::addColumn<int>("shown"); // 0: a new card
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("loaded"); // 0: nothing loaded
    QTest::addColumn<QString>("position");
    QTest::addColumn<bool>("message");

    // Each row gives the cards written (-1: no archive), the card shown before the click (0: new),
    // the button, the card expected to load (0: none), the position afterwards and whether the
    // empty-archive message appears.
    struct Row {
        const char* name;
        int cards, shown;
        const char* button;
        int loaded;
        const char* position;
        bool message;
    };
    const Row rows[] = {
        {"first, no archive", -1, 0, "cmdPrimo", 0, "", true},
        {"first, new, empty", 0, 0, "cmdPrimo", 0, "", true},
        {"first, new", 3, 0, "cmdPrimo", 1, "1", false},
        {"first, card 2", 3, 2, "cmdPrimo", 1, "1", false},
        {"first, card 2, empty", 0, 2, "cmdPrimo", 0, "2", true},
        {"last, no archive", -1, 0, "cmdUltimo", 0, "", true},
        {"last, new", 3, 0, "cmdUltimo", 3, "3", false},
        {"last, card 1", 3, 1, "cmdUltimo", 3, "3", false},
        {"last, card 2, empty", 0, 2, "cmdUltimo", 0, "2", true},
        {"next, no archive", -1, 0, "cmdAvanti", 0, "", true},
        {"next, new, empty", 0, 0, "cmdAvanti", 0, "", true},
        {"next, new", 3, 0, "cmdAvanti", 1, "1", false},
        {"next, card 1", 3, 1, "cmdAvanti", 2, "2", false},
        {"next, card 3 of 3", 3, 3, "cmdAvanti", 0, "3", false},
        {"next, card 2, empty", 0, 2, "cmdAvanti", 0, "", true},
        {"previous, no archive", -1, 0, "cmdIndietro", 0, "", true},
        {"previous, new, empty", 0, 0, "cmdIndietro", 0, "", true},
        {"previous, new", 3, 0, "cmdIndietro", 1, "1", false},
        {"previous, card 3", 3, 3, "cmdIndietro", 2, "2", false},
        {"previous, card 1", 3, 1, "cmdIndietro", 0, "1", false},
        {"previous, card 1, empty", 0, 1, "cmdIndietro", 0, "1", false},
        {"previous, card 2, empty", 0, 2, "cmdIndietro", 0, "2", true},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << r.cards << r.shown << QString::fromLatin1(r.button) << r.loaded
                              << QString::fromLatin1(r.position) << r.message;
}

void TestBollettino::navigation()
{
    QFETCH(int, cards);
    QFETCH(int, shown);
    QFETCH(QString, button);
    QFETCH(int, loaded);
    QFETCH(QString, position);
    QFETCH(bool, message);

    BollettinoFixture f;
    f.openYear();
    // With -1 nothing is written, and opening the year does not create the file.
    if (cards >= 0)
        f.writeCards(cards);
    if (shown > 0)
        f.ui.lblPosizione->setText(QString::number(shown));
    // An unsaved payer reveals whether a card was loaded: it stays only when nothing loads.
    f.ui.txtEsecutore->setText(QStringLiteral("UNSAVED"));

    f.click(frmBollettino->findChild<QWidget*>(button));

    QCOMPARE(f.ui.lblPosizione->text(), position);
    QCOMPARE(f.ui.txtEsecutore->text(),
             loaded ? QStringLiteral("CARD %1").arg(loaded) : QStringLiteral("UNSAVED"));
    QCOMPARE(f.dialogs.texts(), message ? QStringList{kEmpty} : QStringList{});
    if (message)
        QCOMPARE(f.dialogs.last().kind, Dialogs::Kind::Information);
    // A missing archive is left behind empty; an existing one is never changed.
    QCOMPARE(f.archiveSize(), qint64(qMax(cards, 0)) * TSchedaBollettino::Size);
}

void TestBollettino::saveAppendsThenOverwrites()
{
    BollettinoFixture f;
    f.openYear();
    f.writeCards(2);
    f.ui.txtImporto->setText(QStringLiteral("150"));
    f.ui.txtEsecutore->setText(QStringLiteral("ROSSI MARIO"));
    f.ui.txtDataScade->setText(QStringLiteral("30/06/2014"));
    // Focus is placed elsewhere to check that saving leaves it there.
    f.ui.txtCodFisc->setFocus();

    f.click(f.ui.cmdSalva);
    QCOMPARE(f.dialogs.texts(),
             QStringList{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
    QCOMPARE(f.dialogs.last().kind, Dialogs::Kind::Information);
    // A new card is appended after the two written, so it becomes card 3 and the position shows
    // it.
    QCOMPARE(f.ui.lblPosizione->text(), QStringLiteral("3"));
    // One card takes 2443 bytes, so the file grows by exactly one card.
    QCOMPARE(f.archiveSize(), 3 * 2443);
    QCOMPARE(f.card(3).text(TSchedaBollettino::Esecutore), QStringLiteral("ROSSI MARIO"));
    // Intero is composed on save from the amount and the zero cents.
    QCOMPARE(f.card(3).text(TSchedaBollettino::Intero), QStringLiteral("150,00"));
    QCOMPARE(f.card(3).text(TSchedaBollettino::Saldato), QStringLiteral("No"));
    QCOMPARE(f.card(2).text(TSchedaBollettino::Esecutore), QStringLiteral("CARD 2"));
    QCOMPARE(QApplication::focusWidget(), f.ui.txtCodFisc);

    // Saved again: card 3 is overwritten in place.
    f.dialogs.clear();
    f.ui.txtEsecutore->setText(QStringLiteral("VERDI ANNA"));
    f.ui.chkSaldato->setChecked(true);
    f.click(f.ui.cmdSalva);
    QCOMPARE(f.dialogs.texts(),
             QStringList{QStringLiteral(
                 "Le modifiche apportate alla scheda corrente sono state salvate in archivio.")});
    // The position stays 3 and the size stays three cards: a saved card is overwritten in place.
    QCOMPARE(f.ui.lblPosizione->text(), QStringLiteral("3"));
    QCOMPARE(f.archiveSize(), 3 * 2443);
    QCOMPARE(f.card(3).text(TSchedaBollettino::Esecutore), QStringLiteral("VERDI ANNA"));
    QCOMPARE(f.card(3).text(TSchedaBollettino::Saldato), QStringLiteral("Sì"));

    // Overwriting card 1 leaves the others alone.
    f.click(f.ui.cmdPrimo);
    f.ui.txtNote->setText(QStringLiteral("nota"));
    f.ui.txtDataScade->setText(QStringLiteral("01/01/2014"));
    f.click(f.ui.cmdSalva);
    QCOMPARE(f.card(1).text(TSchedaBollettino::Note), QStringLiteral("nota"));
    QCOMPARE(f.card(1).text(TSchedaBollettino::Esecutore), QStringLiteral("CARD 1"));
    QCOMPARE(f.card(3).text(TSchedaBollettino::Esecutore), QStringLiteral("VERDI ANNA"));
    QCOMPARE(f.archiveSize(), 3 * 2443);
}

void TestBollettino::saveNormalisesAmount_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("cents");
    QTest::addColumn<QString>("savedAmount");
    QTest::addColumn<QString>("savedCents");
    QTest::addColumn<QString>("intero");
    // A single cents digit counts as tenths and is padded: '5' becomes '50', giving '150,50'.
    QTest::newRow("tenths") << "150"
                            << "5"
                            << "150"
                            << "50"
                            << "150,50";
    QTest::newRow("empty cents") << "150"
                                 << ""
                                 << "150"
                                 << "00"
                                 << "150,00";
    // Blank cents count as empty.
    QTest::newRow("blank cents") << "150"
                                 << " "
                                 << "150"
                                 << "00"
                                 << "150,00";
    // An empty amount is saved as '0', with '00' cents and '0,00' whole.
    QTest::newRow("empty amount") << ""
                                  << ""
                                  << "0"
                                  << "00"
                                  << "0,00";
    // The amount is not reformatted: leading zeros stay in Importo and in Intero.
    QTest::newRow("leading zeros stay") << "007"
                                        << "05"
                                        << "007"
                                        << "05"
                                        << "007,05";
}

void TestBollettino::saveNormalisesAmount()
{
    QFETCH(QString, amount);
    QFETCH(QString, cents);
    QFETCH(QString, savedAmount);
    QFETCH(QString, savedCents);
    QFETCH(QString, intero);
    BollettinoFixture f;
    f.openYear();
    f.ui.txtImporto->setText(amount);
    f.ui.txtCents->setText(cents);
    // The cents-in-words box starts with the same text and must follow the normalised cents.
    f.ui.txtCentLettere->setText(cents);
    f.ui.txtDataScade->setText(QStringLiteral("30/06/2014"));
    f.click(f.ui.cmdSalva);

    QCOMPARE(f.ui.txtImporto->text(), savedAmount);
    QCOMPARE(f.ui.txtCents->text(), savedCents);
    QCOMPARE(f.ui.txtCentLettere->text(), savedCents);
    QCOMPARE(f.ui.txtIntero->text(), intero);
    QCOMPARE(f.card(1).text(TSchedaBollettino::Importo), savedAmount);
    QCOMPARE(f.card(1).text(TSchedaBollettino::Cents), savedCents);
    QCOMPARE(f.card(1).text(TSchedaBollettino::Intero), intero);
    // The words are not worked out again by saving.
    QCOMPARE(f.card(1).text(TSchedaBollettino::ImpLettere), QString());
}

void TestBollettino::saveDueDate_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message"); // empty: saved
    const QString missing = QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                           "indicare la data di scadenza del versamento.");
    // The invalid-date message is two sentences joined by joinSentences, compared as a whole.
    const QString invalid = Dialogs::joinSentences(
        QStringLiteral("Attenzione: la data indicata non esiste."),
        QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida nel "
                       "formato gg/mm/anno."));
    QTest::newRow("missing") << "" << missing;
    // A blank due date counts as missing.
    QTest::newRow("blank") << "   " << missing;
    QTest::newRow("31 April") << "31/04/2014" << invalid;
    QTest::newRow("29 Feb 2015") << "29/02/2015" << invalid;
    QTest::newRow("not a date") << "domani" << invalid;
    // A real leap day saves as card 1.
    QTest::newRow("29 Feb 2016") << "29/02/2016" << QString();
}

void TestBollettino::saveDueDate()
{
    QFETCH(QString, date);
    QFETCH(QString, message);
    BollettinoFixture f;
    f.openYear();
    f.ui.txtImporto->setText(QStringLiteral("150"));
    f.ui.txtCents->setText(QStringLiteral("5"));
    f.ui.txtDataScade->setText(date);
    // Focus is put on Causale so a refusal can be seen to move it to the due date.
    f.ui.txtCausale->setFocus();
    f.click(f.ui.cmdSalva);

    // The amount is normalised whether or not the card is saved.
    QCOMPARE(f.ui.txtCents->text(), QStringLiteral("50"));
    QCOMPARE(f.ui.txtIntero->text(), QStringLiteral("150,50"));
    // Saved rows stop here; refused rows check one warning, focus on the due date, no position and
    // no archive created.
    if (message.isEmpty()) {
        QCOMPARE(f.ui.lblPosizione->text(), QStringLiteral("1"));
        QCOMPARE(f.archiveSize(), 2443);
        return;
    }
    QCOMPARE(f.dialogs.texts(), QStringList{message});
    QCOMPARE(f.dialogs.last().kind, Dialogs::Kind::Warning);
    QCOMPARE(QApplication::focusWidget(), f.ui.txtDataScade);
    QVERIFY(f.ui.lblPosizione->text().isEmpty());
    QVERIFY(!QFile::exists(f.archive()));
}

void TestBollettino::duplicateNewCardRefused()
{
    BollettinoFixture f;
    f.openYear();
    f.ui.txtEsecutore->setText(QStringLiteral("ROSSI"));
    f.ui.lblFile01->setText(QStringLiteral("/a.pdf"));
    // Duplicating a card with no position, one never saved, is refused with a warning and changes
    // nothing, not even creating the archive.
    f.click(f.ui.cmdDuplica);
    QCOMPARE(f.dialogs.texts(),
             QStringList{QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                        "soltanto dopo che questa è stata inserita in archivio.")});
    QCOMPARE(f.dialogs.last().kind, Dialogs::Kind::Warning);
    QCOMPARE(f.ui.txtEsecutore->text(), QStringLiteral("ROSSI"));
    QCOMPARE(f.ui.lblFile01->text(), QStringLiteral("/a.pdf"));
    QVERIFY(!QFile::exists(f.archive()));
}

void TestBollettino::duplicateSavedCard()
{
    BollettinoFixture f;
    f.openYear();
    // Each card is paid, has a due date and a first attachment with its description, to show which
    // of these a duplicate keeps.
    f.writeCards(4, [](TSchedaBollettino& s, int) {
        s.setFlag(TSchedaBollettino::Saldato, true);
        s.setText(TSchedaBollettino::DataScade, QStringLiteral("30/06/2014"));
        s.setText(TSchedaBollettino::File01, QStringLiteral("/doc/ricevuta.pdf"));
        s.setText(TSchedaBollettino::Desc01, QStringLiteral("ricevuta"));
    });
    // Card 4's bytes are kept to prove that saving the copy leaves it untouched.
    const QByteArray card4 = f.card(4).bytes();
    f.click(f.ui.cmdUltimo);
    QCOMPARE(f.ui.lblPosizione->text(), QStringLiteral("4"));
    f.ui.txtNote->setFocus();

    f.click(f.ui.cmdDuplica);
    QCOMPARE(
        f.dialogs.texts(),
        QStringList{Dialogs::joinSentences(
            QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente."),
            QStringLiteral("Al termine premere Salva per inserire la scheda in archivio."))});
    QCOMPARE(f.dialogs.last().kind, Dialogs::Kind::Information);
    // After duplicating, the position is empty so the next save appends; the attachment and its
    // description are cleared while the other fields and flags stay, and focus moves to the
    // amount.
    QVERIFY(f.ui.lblPosizione->text().isEmpty());
    QVERIFY(f.ui.lblFile01->text().isEmpty());
    QVERIFY(f.ui.lblDesc01->text().isEmpty());
    QVERIFY(f.ui.chkSaldato->isChecked());
    QCOMPARE(f.ui.txtEsecutore->text(), QStringLiteral("CARD 4"));
    QCOMPARE(QApplication::focusWidget(), f.ui.txtImporto);

    f.click(f.ui.cmdSalva);
    // The copy is saved as card 5, the new end of the archive.
    QCOMPARE(f.ui.lblPosizione->text(), QStringLiteral("5"));
    QCOMPARE(f.card(4).bytes(), card4);
    QCOMPARE(f.card(5).text(TSchedaBollettino::Esecutore), QStringLiteral("CARD 4"));
    QCOMPARE(f.card(5).text(TSchedaBollettino::Saldato), QStringLiteral("Sì"));
    QCOMPARE(f.card(5).text(TSchedaBollettino::File01), QString());
}

void TestBollettino::unopenableArchive()
{
    // Tests may run as root, which ignores permissions: a folder of that name cannot be
    // opened as an archive either, and must survive every attempt.
    BollettinoFixture f;
    QVERIFY(QDir(f.env.folder()).mkdir(QStringLiteral("2014.bol")));
    f.openYear();
    f.ui.txtImporto->setText(QStringLiteral("150"));
    f.ui.txtCents->setText(QStringLiteral("5"));
    f.ui.txtDataScade->setText(QStringLiteral("30/06/2014"));

    // Saving still normalises the cents before it fails; the failure is a warning and sets no
    // position.
    f.click(f.ui.cmdSalva);
    QCOMPARE(f.dialogs.texts(), QStringList{Dialogs::archiveAccessFailure()});
    QCOMPARE(f.dialogs.last().kind, Dialogs::Kind::Warning);
    QVERIFY(f.ui.lblPosizione->text().isEmpty());
    QCOMPARE(f.ui.txtCents->text(), QStringLiteral("50"));

    f.dialogs.clear();
    // Last and Next each report the failure, and the last one recorded is an error.
    f.click(f.ui.cmdUltimo);
    f.click(f.ui.cmdAvanti);
    QCOMPARE(f.dialogs.texts(),
             (QStringList{Dialogs::archiveAccessFailure(), Dialogs::archiveAccessFailure()}));
    QCOMPARE(f.dialogs.last().kind, Dialogs::Kind::Error);

    f.dialogs.clear();
    // Duplicating from position 2 reports an error, yet still clears the position and the first
    // attachment.
    f.ui.lblPosizione->setText(QStringLiteral("2"));
    f.ui.lblFile01->setText(QStringLiteral("/a.pdf"));
    f.click(f.ui.cmdDuplica);
    QCOMPARE(f.dialogs.texts(), QStringList{Dialogs::archiveAccessFailure()});
    QCOMPARE(f.dialogs.last().kind, Dialogs::Kind::Error);
    QVERIFY(f.ui.lblPosizione->text().isEmpty());
    QVERIFY(f.ui.lblFile01->text().isEmpty());

    // No attempt replaces or removes the folder in the archive's place.
    QVERIFY(QFileInfo(f.archive()).isDir());
}

// A full application object, since the tests create and show windows.
QTEST_MAIN(TestBollettino)
#include "tst_bollettino.moc"
