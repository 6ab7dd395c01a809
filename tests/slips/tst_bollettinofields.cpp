/*
 * Drives the slip editor window through Qt Test by typing keys, clicking and moving the mouse over
 * its controls, then checks text, focus, caret, highlight frames, the information line and the
 * dialogs that open. The application windows are built once for the whole run and shared, while
 * each test builds its own BollettinoFixture. Most tests call openYear before touching a slip
 * field; the year box tests are the exception. Data-driven tests pair a _data function that adds
 * rows with a test that fetches each row's columns. Modal::Handler lambdas see every dialog shown
 * while the handler is alive.
 */
#include "BollettinoFixture.h"

#include "checks/CodFisc.h"
#include "checks/PartitaIva.h"
#include "help/Guida.h"
#include "help/GuideTopics.h"
#include "platform/HighlightFrame.h"
#include "platform/Modal.h"

// The slip editor's fields as the user types into them and leaves them.
class TestBollettinoFields : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, so every test below works on the same windows,
    // frmBollettino among them.
    void initTestCase() { CreateApplicationWindows(); }
    void cleanupTestCase() { DestroyApplicationWindows(); }

    void digitFilter_data();
    void digitFilter();
    void returnChainAndHighlight();
    void centsTypedOverAfterTheAmount();
    void yearTypedOverTheShownOne();
    void enteredFieldsAreTypedOver();
    void clickPlacesTheCaret();
    void tabReachesCheckBoxes();
    void upperCaseOnRelease_data();
    void upperCaseOnRelease();
    void caretStaysWhereTyping();
    void rulesOnLeaving_data();
    void rulesOnLeaving();
    void contextMenuIsNotLeaving();
    void amountInWords();
    void informationLine();
    void fiscalCodeCheck_data();
    void fiscalCodeCheck();
    void guide();

private:
    // findChild returns nullptr when no child has that name and type, and the tests use the result
    // directly, so every name in the data rows must exist under frmBollettino.
    static KeyEdit* edit(const QString& name) { return frmBollettino->findChild<KeyEdit*>(name); }
    static QWidget* widget(const QString& name) { return frmBollettino->findChild<QWidget*>(name); }
};

void TestBollettinoFields::digitFilter_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Each digit field gets the same row: of "a 1,.x-2" only the digits 1 and 2 may pass, so the
    // field must end up holding "12".
    const char* fields[] = {"txtAnno", "txtImporto", "txtCents", "txtAnnoTariffa",
                            "txtGG",   "txtMM",      "txtAA"};
    for (const char* f : fields)
        QTest::newRow(f) << f << "a 1,.x-2"
                         << "12";
    // Ten digits are typed into the amount but only eight are kept.
    QTest::newRow("txtImporto long") << "txtImporto"
                                     << "1234567890"
                                     << "12345678";
    // The tariff code is not a digit field: letters and the dot pass and come out upper-cased, so
    // "a1.b" becomes "A1.B".
    QTest::newRow("txtCodTariffa takes all") << "txtCodTariffa"
                                             << "a1.b"
                                             << "A1.B";
}

void TestBollettinoFields::digitFilter()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    BollettinoFixture f;
    // Every field but the year box is tested with a year opened.
    if (field != QLatin1String("txtAnno"))
        f.openYear();
    KeyEdit* e = edit(field);
    // Clearing first keeps any preset text, such as the "00" of the cents, from joining the typed
    // text.
    e->clear();
    e->setFocus();
    BollettinoFixture::type(e, typed);
    QCOMPARE(e->text(), expected);
    // Editing keys pass the filter.
    QTest::keyClick(e, Qt::Key_Left);
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClick(e, Qt::Key_Right);
    QTest::keyClick(e, Qt::Key_Left);
    QTest::keyClick(e, Qt::Key_Delete);
    // Traced for "12": Left puts the caret at 1, Backspace removes "1", Right and Left return to
    // 0, Delete removes "2", leaving left(0), the empty text. For "A1.B" the same keys remove "."
    // and "B", giving "A1".
    QCOMPARE(e->text(), expected.left(expected.size() - 2));
}

void TestBollettinoFields::returnChainAndHighlight()
{
    BollettinoFixture f;
    f.openYear();
    const QStringList chain = {"txtCodTariffa", "txtAnnoTariffa", "txtCodFisc",      "txtEsecutore",
                               "txtSesso",      "txtGG",          "txtMM",           "txtAA",
                               "txtComuneNasc", "txtProvNasc",    "txtIndirizzoRes", "txtProvRes",
                               "txtComuneRes",  "txtCapRes",      "txtDataScade",    "txtDataPaga",
                               "txtCausale",    "txtNote",        "txtImporto",      "txtCents",
                               "txtImpLettere"};
    // Twenty frames for the twenty-one fields of the chain, because the words box has none.
    const QList<HighlightFrame*> frames = frmBollettino->findChildren<HighlightFrame*>();
    QCOMPARE(frames.size(), 20);

    edit("txtCodTariffa")->setFocus();
    for (int i = 0; i < chain.size(); ++i) {
        QWidget* focused = QApplication::focusWidget();
        QCOMPARE(focused->objectName(), chain[i]);
        // Exactly one frame shows: the one of the field holding the focus, if it has one.
        QStringList visible;
        for (HighlightFrame* frame : frames)
            if (frame->isVisible())
                visible << frame->objectName();
        // A frame is named after its field with "txt" swapped for "eff", so "txtGG" pairs with
        // "effGG".
        const QString own = QStringLiteral("eff") + chain[i].mid(3);
        QCOMPARE(visible,
                 chain[i] == QLatin1String("txtImpLettere") ? QStringList{} : QStringList{own});
        // Return moves the focus to the next field of the chain, which the next pass checks by
        // name.
        QTest::keyClick(focused, Qt::Key_Return);
    }
    // The read-only words box is the end of the first chain.
    QCOMPARE(QApplication::focusWidget(), f.ui.txtImpLettere);
    // A further Return keeps the focus on the words box rather than sending it back to the start.
    QTest::keyClick(f.ui.txtImpLettere, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.ui.txtImpLettere);
}

void TestBollettinoFields::centsTypedOverAfterTheAmount()
{
    BollettinoFixture f;
    f.openYear();
    QCOMPARE(QApplication::focusWidget(), f.ui.txtImporto);
    QTest::keyClicks(f.ui.txtImporto, "150");
    QTest::keyClick(f.ui.txtImporto, Qt::Key_Return);
    // The cents box holds "00" and is entered selected: typing replaces it.
    QCOMPARE(QApplication::focusWidget(), f.ui.txtCents);
    // Entered through Return, the cents box has its whole "00" selected.
    QCOMPARE(f.ui.txtCents->selectedText(), QStringLiteral("00"));
    QTest::keyClicks(f.ui.txtCents, "50");
    QCOMPARE(f.ui.txtCents->text(), QStringLiteral("50"));
    // The cents words box mirrors the cents as they are typed, before the field is left.
    QCOMPARE(f.ui.txtCentLettere->text(), QStringLiteral("50"));
    // Home, End, Ctrl+A and typing over a selection work in a digit field too.
    QTest::keyClick(f.ui.txtCents, Qt::Key_Home);
    QTest::keyClick(f.ui.txtCents, Qt::Key_Delete);
    QTest::keyClick(f.ui.txtCents, Qt::Key_End);
    QTest::keyClick(f.ui.txtCents, Qt::Key_5);
    // From "50": Home and Delete leave "0", End and 5 append, giving "05".
    QCOMPARE(f.ui.txtCents->text(), QStringLiteral("05"));
    // Ctrl+A selects all, so the "50" typed next replaces "05" instead of being inserted.
    QTest::keyClick(f.ui.txtCents, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.ui.txtCents, "50");
    QCOMPARE(f.ui.txtCents->text(), QStringLiteral("50"));

    // A due date is typed before saving; card 1 must then hold the amount and the cents as
    // separate texts.
    f.ui.txtDataScade->setFocus();
    QTest::keyClicks(f.ui.txtDataScade, "30/06/2014");
    f.click(f.ui.cmdSalva);
    QCOMPARE(f.card(1).text(TSchedaBollettino::Importo), QStringLiteral("150"));
    QCOMPARE(f.card(1).text(TSchedaBollettino::Cents), QStringLiteral("50"));
}

void TestBollettinoFields::yearTypedOverTheShownOne()
{
    BollettinoFixture f;
    // Shown with the current year in the box, which has the focus and its text selected.
    QCOMPARE(QApplication::focusWidget(), f.ui.txtAnno);
    QCOMPARE(f.ui.txtAnno->selectedText(), QStringLiteral("2014"));
    // Three digits replace the selected year; Return moves to btnApri, and opening then raises the
    // four-digit warning that f.dialogs records.
    QTest::keyClicks(f.ui.txtAnno, "201");
    QTest::keyClick(f.ui.txtAnno, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.ui.btnApri);
    QTest::keyClick(f.ui.btnApri, Qt::Key_Return);
    QCOMPARE(f.dialogs.texts(),
             QStringList{"Attenzione: indicare l'anno solare utilizzando quattro cifre."});
    // Back in the year box after the message, the year typed is replaced by the next one.
    QCOMPARE(QApplication::focusWidget(), f.ui.txtAnno);
    // The box must be exactly "2025", so "201" was selected again when the focus came back after
    // the message.
    QTest::keyClicks(f.ui.txtAnno, "2025");
    QCOMPARE(f.ui.txtAnno->text(), QStringLiteral("2025"));
    QTest::keyClick(f.ui.txtAnno, Qt::Key_Return);
    QTest::keyClick(f.ui.btnApri, Qt::Key_Return);
    // The opened file is named after the year with a .bol extension.
    QVERIFY(f.ui.lblFile->text().endsWith(QStringLiteral("/2025.bol")));
    QVERIFY(f.ui.panContainer->isVisible());
}

void TestBollettinoFields::enteredFieldsAreTypedOver()
{
    BollettinoFixture f;
    // One card is written before the year is opened; the callback fills it and ignores its int
    // argument.
    f.writeCards(1, [](TSchedaBollettino& s, int) {
        s.setText(TSchedaBollettino::CodTariffa, QStringLiteral("8003"));
        s.setText(TSchedaBollettino::AnnoTariffa, QStringLiteral("14"));
        s.setText(TSchedaBollettino::CodFisc, QStringLiteral("RSSMRA80A01H501U"));
    });
    f.openYear();
    // cmdPrimo loads card 1, which puts "14" in the tariff year checked next.
    f.click(f.ui.cmdPrimo);
    QCOMPARE(f.ui.txtAnnoTariffa->text(), QStringLiteral("14"));
    // By Tab, by Shift+Tab and by a Return of the chain, the field entered is typed over.
    f.ui.txtCodTariffa->setFocus();
    QTest::keyClick(f.ui.txtCodTariffa, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.ui.txtAnnoTariffa);
    // "15" replaces "14" rather than following it: a field entered by Tab has its text selected.
    QTest::keyClicks(f.ui.txtAnnoTariffa, "15");
    QCOMPARE(f.ui.txtAnnoTariffa->text(), QStringLiteral("15"));
    QTest::keyClick(f.ui.txtAnnoTariffa, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f.ui.txtCodTariffa);
    // "9a" replaces "8003" whole and is upper-cased, as Shift+Tab also selects the field entered.
    QTest::keyClicks(f.ui.txtCodTariffa, "9a");
    QCOMPARE(f.ui.txtCodTariffa->text(), QStringLiteral("9A"));
    // Two Returns go from the tariff code through the tariff year to the fiscal code, whose stored
    // code "bnc" then replaces.
    QTest::keyClick(f.ui.txtCodTariffa, Qt::Key_Return);
    QTest::keyClick(f.ui.txtAnnoTariffa, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.ui.txtCodFisc);
    QTest::keyClicks(f.ui.txtCodFisc, "bnc");
    QCOMPARE(f.ui.txtCodFisc->text(), QStringLiteral("BNC"));
}

void TestBollettinoFields::clickPlacesTheCaret()
{
    BollettinoFixture f;
    f.openYear();
    f.ui.txtEsecutore->setText(QStringLiteral("ROSSI MARIO"));
    f.ui.txtEsecutore->setCursorPosition(3);
    // The point is taken while the caret is at 3, so the click aims at a text position that
    // differs from where the caret is moved next.
    const QPoint at = f.ui.txtEsecutore->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    // The caret goes to the end without selecting, so a caret at 3 after the click can come only
    // from the click itself.
    f.ui.txtEsecutore->end(false);
    QTest::mouseClick(f.ui.txtEsecutore, Qt::LeftButton, {}, at);
    QCOMPARE(QApplication::focusWidget(), f.ui.txtEsecutore);
    // Unlike entering by keyboard, a click selects nothing.
    QVERIFY(!f.ui.txtEsecutore->hasSelectedText());
    const int caret = f.ui.txtEsecutore->cursorPosition();
    QCOMPARE(caret, f.ui.txtEsecutore->cursorPositionAt(at));
    QCOMPARE(caret, 3);
    QTest::keyClick(f.ui.txtEsecutore, Qt::Key_X);
    // "ROSSI MARIO" has 11 characters; X is inserted at the caret, giving 12, not typed over a
    // selection.
    QCOMPARE(f.ui.txtEsecutore->text().size(), 12);
}

void TestBollettinoFields::tabReachesCheckBoxes()
{
    BollettinoFixture f;
    f.openYear();
    f.ui.txtCapRes->setFocus();
    QStringList reached;
    // Four Tabs from the residence postcode pass the three check boxes before reaching the due
    // date.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached,
             (QStringList{"chkRilascio", "chkAnnuale", "chkIntegrazione", "txtDataScade"}));
    f.ui.txtNote->setFocus();
    QTest::keyClick(f.ui.txtNote, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.ui.chkSaldato);
}

void TestBollettinoFields::upperCaseOnRelease_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Upper-casing leaves accented letters as typed, so "città" becomes "CITTà".
    QTest::newRow("accented letters stay") << "txtComuneRes"
                                           << "città"
                                           << "CITTà";
    // The fiscal code, province, tariff code and postcode lose every blank: " rm" becomes "RM" and
    // "8a 1" becomes "8A1". The executor name, street and birthplace keep theirs.
    QTest::newRow("trailing blank vanishes") << "txtCodFisc"
                                             << "rss "
                                             << "RSS";
    QTest::newRow("blank between words stays") << "txtEsecutore"
                                               << "rossi mario "
                                               << "ROSSI MARIO ";
    QTest::newRow("province") << "txtProvNasc"
                              << " rm"
                              << "RM";
    QTest::newRow("tariff code") << "txtCodTariffa"
                                 << "8a 1"
                                 << "8A1";
    QTest::newRow("sex") << "txtSesso"
                         << "f"
                         << "F";
    QTest::newRow("postcode") << "txtCapRes"
                              << "65 1"
                              << "651";
    QTest::newRow("street") << "txtIndirizzoRes"
                            << "via roma 1"
                            << "VIA ROMA 1";
    QTest::newRow("birthplace") << "txtComuneNasc"
                                << "san giò"
                                << "SAN GIò";
    // The reason and the due date are left exactly as typed, lower case and blanks included.
    QTest::newRow("reason as typed") << "txtCausale"
                                     << "rinnovo "
                                     << "rinnovo ";
    QTest::newRow("due date as typed") << "txtDataScade"
                                       << "1/1/14"
                                       << "1/1/14";
}

void TestBollettinoFields::upperCaseOnRelease()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    BollettinoFixture f;
    f.openYear();
    KeyEdit* e = edit(field);
    e->setFocus();
    BollettinoFixture::type(e, typed);
    QCOMPARE(e->text(), expected);
    // Typing goes on at the end after the text was replaced.
    QCOMPARE(e->cursorPosition(), int(e->text().size()));
}

void TestBollettinoFields::caretStaysWhereTyping()
{
    BollettinoFixture f;
    f.openYear();
    KeyEdit* e = edit("txtEsecutore");
    e->setFocus();
    BollettinoFixture::type(e, "rossi");
    // From "ROSSI" with the caret at 5, two Lefts bring it to 3, so x is inserted before "SI".
    QTest::keyClick(e, Qt::Key_Left);
    QTest::keyClick(e, Qt::Key_Left);
    QTest::keyClicks(e, "x");
    // The text is replaced at the release, the caret stays after the letter typed.
    QCOMPARE(e->text(), QString("ROSXSI"));
    // After x the caret is at 4, and replacing the text at the release must not move it to the
    // end.
    QCOMPARE(e->cursorPosition(), 4);
}

void TestBollettinoFields::rulesOnLeaving_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("centLettere"); // what the words box shows after leaving the cents
    // Leaving the cents pads on the right, so an empty box becomes "00" and "5" becomes "50". Day,
    // month, year and tariff year pad one digit on the left, "7" becoming "07", while an empty day
    // and an out-of-range 45 are left as typed.
    QTest::newRow("cents empty") << "txtCents"
                                 << ""
                                 << "00"
                                 << "00";
    QTest::newRow("cents tenths") << "txtCents"
                                  << "5"
                                  << "50"
                                  << "50";
    QTest::newRow("cents two digits") << "txtCents"
                                      << "05"
                                      << "05"
                                      << "05";
    // For fields other than the cents, the words box keeps the "00" it holds after openYear.
    QTest::newRow("day one digit") << "txtGG"
                                   << "7"
                                   << "07"
                                   << "00";
    QTest::newRow("day empty") << "txtGG"
                               << ""
                               << ""
                               << "00";
    QTest::newRow("day out of range") << "txtGG"
                                      << "45"
                                      << "45"
                                      << "00";
    QTest::newRow("month") << "txtMM"
                           << "3"
                           << "03"
                           << "00";
    QTest::newRow("year") << "txtAA"
                          << "9"
                          << "09"
                          << "00";
    QTest::newRow("tariff year") << "txtAnnoTariffa"
                                 << "4"
                                 << "04"
                                 << "00";
}

void TestBollettinoFields::rulesOnLeaving()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    QFETCH(QString, centLettere);
    BollettinoFixture f;
    f.openYear();
    KeyEdit* e = edit(field);
    e->setFocus();
    // Selecting all and pressing Backspace empties the field whatever its preset, such as the "00"
    // of the cents.
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    BollettinoFixture::type(e, typed);
    if (field == QLatin1String("txtCents")) // mirrored while typed
        QCOMPARE(f.ui.txtCentLettere->text(), typed);
    // Return leaves the field, which is when the padding rules apply.
    QTest::keyClick(e, Qt::Key_Return);
    QCOMPARE(e->text(), left);
    QCOMPARE(f.ui.txtCentLettere->text(), centLettere);
    // The frame of the field hides once the field is left.
    QVERIFY(!frmBollettino->findChild<HighlightFrame*>("eff" + field.mid(3))->isVisible());
}

void TestBollettinoFields::contextMenuIsNotLeaving()
{
    BollettinoFixture f;
    f.openYear();
    f.ui.txtGG->setFocus();
    BollettinoFixture::type(f.ui.txtGG, QStringLiteral("7"));
    // What a context menu does to the edit's focus while it is open.
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(f.ui.txtGG, &out);
    // A focus loss for a popup is not leaving: the "7" is not padded and the frame stays visible.
    QCOMPARE(f.ui.txtGG->text(), QStringLiteral("7"));
    QVERIFY(frmBollettino->findChild<HighlightFrame*>("effGG")->isVisible());
    QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(f.ui.txtGG, &in);
    // The focus comes back for the popup's end; only this Return pads the day to "07".
    QTest::keyClick(f.ui.txtGG, Qt::Key_Return);
    QCOMPARE(f.ui.txtGG->text(), QStringLiteral("07"));
}

void TestBollettinoFields::amountInWords()
{
    BollettinoFixture f;
    f.openYear();
    KeyEdit* e = f.ui.txtImporto;
    // The words follow each key: "1" gives UNO and "12" gives DODICI.
    QTest::keyClick(e, Qt::Key_1);
    QCOMPARE(f.ui.txtImpLettere->text(), QStringLiteral("UNO"));
    QTest::keyClick(e, Qt::Key_2);
    QCOMPARE(f.ui.txtImpLettere->text(), QStringLiteral("DODICI"));
    QTest::keyClick(e, Qt::Key_A); // filtered out: still twelve
    QCOMPARE(f.ui.txtImpLettere->text(), QStringLiteral("DODICI"));
    // Two Backspaces empty the amount, and the words box empties with it.
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClick(e, Qt::Key_Backspace);
    QCOMPARE(f.ui.txtImpLettere->text(), QString());

    // The longest words an eight-digit amount can have are shown whole.
    e->setText(QStringLiteral("54454454"));
    QTest::keyClick(e, Qt::Key_Left);
    const QString longest = f.ui.txtImpLettere->text();
    // The 83 characters must fit inside the words box with 12 pixels to spare.
    QCOMPARE(longest.size(), 83);
    QVERIFY(QFontMetrics(f.ui.txtImpLettere->font()).horizontalAdvance(longest) <
            f.ui.txtImpLettere->width() - 12);

    // Pasted text that is no amount: the words box is emptied, nothing fails.
    QTest::keyClick(e, Qt::Key_3);
    // "12a" is put in past the key filter, so only a later key event turns it into an empty words
    // box.
    e->setText(QStringLiteral("12a"));
    QTest::keyClick(e, Qt::Key_Left);
    QCOMPARE(f.ui.txtImpLettere->text(), QString());
}

void TestBollettinoFields::informationLine()
{
    BollettinoFixture f;
    f.openYear();
    const QString initial = QStringLiteral("Pronto per archiviare una nuova scheda...");
    QCOMPARE(f.ui.panInfo->text(), initial);
    // The default point is near the top-left corner of the widget.
    auto moveOver = [](QWidget* w, QPoint at = QPoint(2, 2)) { QTest::mouseMove(w, at); };

    const struct {
        const char* control;
        const char* text;
    } hints[] = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando "
                       "i dati correnti."},
        {"cmdAllega", "Allega file alla scheda corrente."},
        {"cmdImporta", "Importa i dati dall'archivio anagrafico degli Esecutori."},
        {"cmdStampa", "Stampa il bollettino postale corrente."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdDaSaldare", "Visualizza l'elenco dei bollettini non saldati."},
        {"cmdMargini", "Visualizza l'elenco dei bollettini scaduti e non ancora saldati."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"impCodTariffa", "Importa i dati dall'elenco dei codici delle voci di tariffa."},
        {"chkSaldato", "Annota che il bollettino è stato saldato."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
    };
    // Hovering each control must put its own hint in the information line.
    for (const auto& h : hints) {
        moveOver(widget(QString::fromLatin1(h.control)));
        QCOMPARE(f.ui.panInfo->text(), QString::fromUtf8(h.text));
    }
    // Edits and labels leave the text in place; the background clears it.
    moveOver(f.ui.txtEsecutore);
    moveOver(f.ui.lblScritta01);
    QCOMPARE(f.ui.panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    // The point is near the bottom-left corner of the container.
    moveOver(f.ui.shpContainer, QPoint(4, f.ui.shpContainer->height() - 4));
    QCOMPARE(f.ui.panInfo->text(), QString());

    for (QWidget* background :
         {static_cast<QWidget*>(f.ui.shpSezione01), static_cast<QWidget*>(f.ui.icoPoste03),
          static_cast<QWidget*>(f.ui.panControlli), static_cast<QWidget*>(f.ui.lblPosizione)}) {
        // Hovering cmdNuovo first fills the line, so an empty line afterwards shows that the
        // background cleared it.
        moveOver(f.ui.cmdNuovo);
        QVERIFY(!f.ui.panInfo->text().isEmpty());
        moveOver(background);
        QCOMPARE(f.ui.panInfo->text(), QString());
    }
}

void TestBollettinoFields::fiscalCodeCheck_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("vat");
    // A code that is empty or holds a letter opens the fiscal code dialog; digits only, after
    // trimming the blanks, open the VAT number dialog, at any length.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("fiscal code") << "RSSMRA70A01H501S" << false;
    QTest::newRow("eleven digits") << "01234567890" << true;
    QTest::newRow("short digits") << "123" << true;
    QTest::newRow("digits and a letter") << "0123456789A" << false;
    QTest::newRow("digits between blanks") << " 01234567890 " << true;
    QTest::newRow("sixteen digits") << "0123456789012345" << true; // preset whole, past 11
}

void TestBollettinoFields::fiscalCodeCheck()
{
    QFETCH(QString, code);
    QFETCH(bool, vat);
    BollettinoFixture f;
    f.openYear();
    f.ui.txtCodFisc->setText(code);
    bool codFisc = false, partitaIva = false;
    QPointer<QDialog> shown;
    // The handler runs for each dialog shown while it is alive; it records the dialog's type and
    // checks its parent and preset text.
    Modal::Handler handler([&](QDialog* w) {
        shown = w;
        codFisc = qobject_cast<TfrmCodFisc*>(w) != nullptr;
        partitaIva = qobject_cast<TfrmPartitaIva*>(w) != nullptr;
        QCOMPARE(w->parentWidget(), frmBollettino);
        const auto* input = w->findChild<QLineEdit*>(vat ? "txtPartitaIva" : "txtCodFisc");
        if (input) // preset with the trimmed field
            QCOMPARE(input->text(), code.trimmed());
    });
    f.click(f.ui.btnCodFisc);
    QCOMPARE(handler.calls(), 1);
    QCOMPARE(partitaIva, vat);
    QCOMPARE(codFisc, !vat);
    // QPointer turns null when the dialog it points to is deleted.
    QVERIFY(shown.isNull()); // freed once closed
    // The check leaves the field as it was set, blanks included.
    QCOMPARE(f.ui.txtCodFisc->text(), code);
}

void TestBollettinoFields::guide()
{
    BollettinoFixture f;
    int guides = 0;
    Modal::Handler handler([&](QDialog* w) {
        // Only guide dialogs are counted; any other dialog would fail the title check below.
        guides += qobject_cast<TfrmGuida*>(w) != nullptr;
        QCOMPARE(w->parentWidget(), frmBollettino);
        QCOMPARE(w->findChild<QLabel*>("lblTitolo")->text(), GuideTopics::bollettino().title);
    });
    // The guide opens from imgGuida before a year is opened and from cmdGuida after, both times on
    // the slip topic.
    f.click(f.ui.imgGuida);
    f.openYear();
    f.click(f.ui.cmdGuida);
    QCOMPARE(guides, 2);
}

QTEST_MAIN(TestBollettinoFields)
#include "tst_bollettinofields.moc"
