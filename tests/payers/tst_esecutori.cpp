/*
 * Tests the payer editor window TfrmEsecutori end to end. It covers navigation over the card
 * archive, loading and saving cards, blanking a card for overwrite, an archive that cannot be
 * opened, field limits and province lists, keyboard chains, typing and leaving rules, status-line
 * hints, and the buttons that open e-mail, check windows and the guide. init builds a
 * TestEnvironment, a Dialogs::Recorder that captures message boxes and answers confirmations, and
 * the window, then gathers its controls into ui through controlsOf. cleanup deletes these in
 * reverse order, along with any start window a test created. Archives are written and read back
 * through Esecutori::withArchive, so the window is checked against the stored cards.
 */
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

#include "FormControls_Esecutori.h"
#include "TestSupport.h"
#include "app/Avvio.h"
#include "app/Windows.h"
#include "help/Guida.h"
#include "help/OpenURL.h"
#include "payers/EsecutoreCard.h"
#include "payers/Esecutori.h"
#include "payers/SchedaEsecutore.h"
#include "platform/ComboEdit.h"
#include "platform/Dialogs.h"
#include "platform/HighlightFrame.h"
#include "platform/ImageButton.h"
#include "platform/KeyEdit.h"
#include "platform/Modal.h"
#include "platform/RecordArchive.h"
#include "ui_Esecutori.h"

using S = TSchedaEsecutore;

namespace {

// Information message shown when a navigation button finds no cards.
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");

// Writes cards named after `names` (1-based card n is names[n - 1]).
void writeArchive(const QStringList& names)
{
    // Appends each card at a.count() + 1, so card n is names[n - 1], and writes the Ricontatta
    // flag as false explicitly. A failed write ends the lambda with false, and QVERIFY then marks
    // the test failed.
    QVERIFY(Esecutori::withArchive([&](RecordArchive& a) {
        for (const QString& name : names) {
            S card;
            card.setText(S::Esecutore, name);
            card.setFlag(S::Ricontatta, false);
            if (!Esecutori::writeCard(a, a.count() + 1, card))
                return false;
        }
        return true;
    }));
}

// Reads card number from the archive; the result of the read is ignored, so a failed read gives
// back a default card.
S readCard(int number)
{
    S card;
    Esecutori::withArchive([&](RecordArchive& a) { return Esecutori::readCard(a, number, card); });
    return card;
}

// Types text key by key, letters outside ASCII included.
void typeText(QWidget* widget, const QString& text)
{
    // ASCII characters go through keyClick. Any other character is sent as a key event whose key
    // is the upper-case code point and whose text is the character itself, so the widget still
    // receives, for example, è.
    for (QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(widget, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(ch.toUpper().unicode()), QString(ch),
                                Qt::NoModifier);
    }
}

// Size in bytes, which is S::Size times the number of stored cards; QFileInfo gives 0 for a
// missing file.
qint64 archiveSize()
{
    return QFileInfo(Esecutori::archivePath()).size();
}

} // namespace

class TestEsecutori : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void formShowAndClose();
    void navigation_data();
    void navigation();
    void loadShowsCardAsStored();
    void saveNewThenOverwrite();
    void saveNeedsName_data();
    void saveNeedsName();
    void blankForOverwrite();
    void unopenableArchive_data();
    void unopenableArchive();

    void maxLengthsAndProvinces();
    void returnChain_data();
    void returnChain();
    void tabOrder();
    void tabIntoFilledFields();
    void digitFilter_data();
    void digitFilter();
    void typingRules_data();
    void typingRules();
    void leavingRules();
    void hints_data();
    void hints();
    void backgroundClearsHint();
    void emailButton_data();
    void emailButton();
    void checkButtons_data();
    void checkButtons();
    void guideButton();
    void lookStaysInTheWindow();

private:
    void showWindow();
    void click(ImageButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Moves the mouse through the window, so the event reaches whatever lies under it.
    void hover(QWidget* widget, QPoint at)
    {
        // Scrolls the widget into the scroll area's view first, otherwise the mapped point could
        // fall outside the visible part of the window.
        ui->scrContainer->ensureWidgetVisible(widget, 0, 0);
        QTest::mouseMove(m_w->windowHandle(), widget->mapTo(m_w, at));
    }

    // Created in init and deleted in cleanup, once for every test.
    TestEnvironment* m_env = nullptr;
    Dialogs::Recorder* m_dialogs = nullptr;
    TfrmEsecutori* m_w = nullptr;
    // A copy of the window's control pointers filled by controlsOf; ui points at it so tests can
    // name controls as ui->name.
    Ui::TfrmEsecutori m_controls{};
    Ui::TfrmEsecutori* ui = nullptr;
};

void TestEsecutori::init()
{
    m_env = new TestEnvironment;
    m_dialogs = new Dialogs::Recorder;
    m_w = new TfrmEsecutori;
    // controlsOf reads the live window, so it must run after the window is created.
    m_controls = controlsOf(m_w);
    ui = &m_controls;
}

void TestEsecutori::cleanup()
{
    // Deleted in reverse order of creation.
    delete m_w;
    delete m_dialogs;
    delete m_env;
    // frmAvvio is set by formShowAndClose. Deleting and nulling it keeps a later test from meeting
    // a stale start window.
    delete frmAvvio;
    frmAvvio = nullptr;
}

void TestEsecutori::showWindow()
{
    m_w->show();
    m_w->activateWindow();
    // Waits until the window is really active, so the focus checks that follow are reliable.
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

void TestEsecutori::formShowAndClose()
{
    // Esci returns to the start window, so one must exist before the editor is closed.
    frmAvvio = new TfrmAvvio;
    S card;
    card.setText(S::Esecutore, "VERDI");
    card.setText(S::File01, "/tmp/a.pdf");
    card.setFlag(S::Ricontatta, true);
    // A card loaded at position 4 before showing; showing must wipe it and leave a new, empty
    // card.
    EsecutoreCard::load(ui, card, 4);

    showWindow();
    QVERIFY(m_w->windowState() & Qt::WindowMaximized);
    QCOMPARE(m_w->windowTitle(), QString(" Quorvida - Anagrafica Esecutori"));
    for (KeyEdit* edit : EsecutoreCard::edits(ui))
        QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    QVERIFY(!ui->chkRicontatta->isChecked());
    QVERIFY(ui->lblFile01->text().isEmpty());
    QVERIFY(ui->lblPosizione->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), ui->txtEsecutore);
    QVERIFY(m_w->findChild<HighlightFrame*>("effEsecutore")->isVisible());
    QCOMPARE(ui->panInfo->text(), QString("Pronto per archiviare una nuova scheda..."));
    QVERIFY(!QFile::exists(Esecutori::archivePath())); // showing opens nothing

    // Esci hides the editor and brings back the start window, maximised.
    click(ui->cmdEsci);
    QVERIFY(!m_w->isVisible());
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(frmAvvio->windowState() & Qt::WindowMaximized);
}

void TestEsecutori::navigation_data()
{
    QTest::addColumn<QStringList>("archive"); // empty list: no file at all
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");      // lblPosizione afterwards
    QTest::addColumn<QString>("shown");   // txtEsecutore afterwards
    QTest::addColumn<QString>("message"); // empty: no dialog

    const QStringList none;
    const QStringList three{"UNO", "DUE", "TRE"};
    // Rows with no archive: every button shows kEmpty and leaves the position empty, even when it
    // held a stale 5.
    QTest::newRow("empty, first") << none << "cmdPrimo"
                                  << ""
                                  << ""
                                  << "SHOWN" << kEmpty;
    QTest::newRow("empty, last") << none << "cmdUltimo"
                                 << ""
                                 << ""
                                 << "SHOWN" << kEmpty;
    QTest::newRow("empty, next") << none << "cmdAvanti"
                                 << ""
                                 << ""
                                 << "SHOWN" << kEmpty;
    QTest::newRow("empty, next from a stale number") << none << "cmdAvanti"
                                                     << "5"
                                                     << ""
                                                     << "SHOWN" << kEmpty;
    QTest::newRow("empty, previous") << none << "cmdIndietro"
                                     << ""
                                     << ""
                                     << "SHOWN" << kEmpty;
    // On an empty archive, Indietro from position 1 stays there without a message; even so, the
    // file is created with no cards.
    QTest::newRow("empty, previous on 1") << none << "cmdIndietro"
                                          << "1"
                                          << "1"
                                          << "SHOWN"
                                          << "";
    QTest::newRow("first") << three << "cmdPrimo"
                           << "2"
                           << "1"
                           << "UNO"
                           << "";
    QTest::newRow("last") << three << "cmdUltimo"
                          << ""
                          << "3"
                          << "TRE"
                          << "";
    // From a new card with no position, both Avanti and Indietro open card 1.
    QTest::newRow("next from new") << three << "cmdAvanti"
                                   << ""
                                   << "1"
                                   << "UNO"
                                   << "";
    QTest::newRow("previous from new") << three << "cmdIndietro"
                                       << ""
                                       << "1"
                                       << "UNO"
                                       << "";
    QTest::newRow("next") << three << "cmdAvanti"
                          << "2"
                          << "3"
                          << "TRE"
                          << "";
    QTest::newRow("previous") << three << "cmdIndietro"
                              << "3"
                              << "2"
                              << "DUE"
                              << "";
    // At either end of the archive the button does nothing: position and shown text stay as they
    // were, and no message appears.
    QTest::newRow("previous on 1") << three << "cmdIndietro"
                                   << "1"
                                   << "1"
                                   << "SHOWN"
                                   << "";
    QTest::newRow("next on last") << three << "cmdAvanti"
                                  << "3"
                                  << "3"
                                  << "SHOWN"
                                  << "";
}

void TestEsecutori::navigation()
{
    QFETCH(QStringList, archive);
    QFETCH(QString, button);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    if (!archive.isEmpty())
        writeArchive(archive);
    // Preset so a load can be detected: SHOWN survives only when no card was loaded.
    ui->txtEsecutore->setText("SHOWN");
    ui->lblPosizione->setText(from);

    // The button is found by the object name given in the data row.
    click(m_w->findChild<ImageButton*>(button));

    QCOMPARE(ui->lblPosizione->text(), to);
    QCOMPARE(ui->txtEsecutore->text(), shown);
    if (message.isEmpty()) {
        QVERIFY(m_dialogs->shown().isEmpty());
    } else {
        QCOMPARE(m_dialogs->texts(), QStringList{message});
        QCOMPARE(m_dialogs->last().kind, Dialogs::Kind::Information);
    }
    // Every navigation leaves an archive behind, empty when there was none.
    QVERIFY(QFile::exists(Esecutori::archivePath()));
    // The size must match the written cards exactly; for an empty list the file exists with zero
    // bytes.
    QCOMPARE(archiveSize(), qint64(archive.size()) * S::Size);
}

void TestEsecutori::loadShowsCardAsStored()
{
    S first;
    first.setText(S::Esecutore, "rossi mario");
    // A lower-case name and province are shown as stored, because the case rules act on typing and
    // leaving, not on loading.
    first.setText(S::ProvNasc, "xx");
    // The blanks around the stored note do not reach the edit.
    first.setText(S::Note, "  nota  ");
    first.setText(S::Questioni, QString(240, 'q'));
    first.setFlag(S::Ricontatta, true);
    first.setText(S::File02, "/home/a/doc.pdf");
    first.setText(S::Desc03, "Documento");
    S damaged;
    damaged.setText(S::Esecutore, "DUE");
    // A text that is not a valid flag value, written into the Ricontatta slot.
    damaged.setText(S::Ricontatta, "X");
    QVERIFY(Esecutori::withArchive([&](RecordArchive& a) {
        return Esecutori::writeCard(a, 1, first) && Esecutori::writeCard(a, 2, damaged);
    }));

    click(ui->cmdPrimo);
    QCOMPARE(ui->txtEsecutore->text(), QString("rossi mario")); // no typing rule on load
    QCOMPARE(ui->txtProvNasc->currentText(), QString("xx"));
    QCOMPARE(ui->txtNote->text(), QString("nota"));
    QCOMPARE(ui->txtQuestioni->cursorPosition(), 0); // a long text shows its beginning
    QVERIFY(ui->chkRicontatta->isChecked());
    QCOMPARE(ui->lblFile02->text(), QString("/home/a/doc.pdf"));
    QCOMPARE(ui->lblDesc03->text(), QString("Documento"));
    QCOMPARE(ui->lblPosizione->text(), QString("1"));

    // A damaged flag leaves the box as the card before had it.
    click(ui->cmdAvanti);
    // Card 2 loads its name and clears the attachment fields of card 1, while the check box keeps
    // the state it had for card 1.
    QCOMPARE(ui->txtEsecutore->text(), QString("DUE"));
    QVERIFY(ui->chkRicontatta->isChecked());
    QVERIFY(ui->lblFile02->text().isEmpty());
}

void TestEsecutori::saveNewThenOverwrite()
{
    // Seven cards, so a new card is saved as number 8.
    writeArchive({"A", "B", "C", "D", "E", "F", "G"});
    // The blanks around the name are trimmed only in the stored card; the edit keeps them.
    ui->txtEsecutore->setText("  Bianchi Anna  ");
    ui->txtProvRes->setEditText("to");
    // 300 characters in the note; the stored note is cut to 250.
    ui->txtNote->setText(QString(300, 'n'));
    ui->chkRicontatta->setChecked(true);
    ui->lblFile01->setText("/doc/id.pdf");

    click(ui->cmdSalva);
    QCOMPARE(m_dialogs->texts(), QStringList{"La scheda corrente è stata inserita in archivio."});
    QCOMPARE(m_dialogs->last().kind, Dialogs::Kind::Information);
    QCOMPARE(ui->lblPosizione->text(), QString("8"));
    QCOMPARE(ui->txtEsecutore->text(), QString("  Bianchi Anna  ")); // not reloaded
    QCOMPARE(archiveSize(), 8 * S::Size);
    S stored = readCard(8);
    QCOMPARE(stored.text(S::Esecutore), QString("Bianchi Anna"));
    QCOMPARE(stored.text(S::ProvRes), QString("to"));
    QCOMPARE(stored.text(S::Note), QString(250, 'n'));
    QCOMPARE(stored.ricontatta(), std::optional<bool>(true));
    QCOMPARE(stored.text(S::File01), QString("/doc/id.pdf"));

    // Saving again at the same position overwrites card 8 instead of appending. The message is
    // different, and card 7 stays untouched.
    m_dialogs->clear();
    ui->txtEsecutore->setText("BIANCHI ANNA");
    ui->chkRicontatta->setChecked(false);
    click(ui->cmdSalva);
    QCOMPARE(m_dialogs->texts(),
             QStringList{"Le modifiche apportate alla scheda corrente sono state salvate in "
                         "archivio."});
    QCOMPARE(ui->lblPosizione->text(), QString("8"));
    QCOMPARE(archiveSize(), 8 * S::Size);
    stored = readCard(8);
    QCOMPARE(stored.text(S::Esecutore), QString("BIANCHI ANNA"));
    QCOMPARE(stored.ricontatta(), std::optional<bool>(false));
    QCOMPARE(readCard(7).text(S::Esecutore), QString("G"));
}

void TestEsecutori::saveNeedsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
}

void TestEsecutori::saveNeedsName()
{
    QFETCH(QString, name);
    showWindow();
    ui->txtEsecutore->setText(name);
    // Another field is filled and holds the focus, to show that the name check comes first and
    // moves focus back to the name.
    ui->txtNote->setText("qualcosa");
    ui->txtNote->setFocus();
    click(ui->cmdSalva);
    QCOMPARE(
        m_dialogs->texts(),
        QStringList{
            "Attenzione: per salvare la scheda è necessario indicare il nome dell'Esecutore."});
    QCOMPARE(m_dialogs->last().kind, Dialogs::Kind::Warning);
    QCOMPARE(QApplication::focusWidget(), ui->txtEsecutore);
    QVERIFY(ui->lblPosizione->text().isEmpty());
    // A refused save creates no archive file.
    QVERIFY(!QFile::exists(Esecutori::archivePath()));
}

void TestEsecutori::blankForOverwrite()
{
    showWindow();
    // On a card that has never been saved, and so has no position, Elimina only warns.
    click(ui->cmdElimina);
    QCOMPARE(m_dialogs->texts(),
             QStringList{"Attenzione: la cancellazione dei campi di una scheda può avvenire "
                         "soltanto dopo che questa è stata inserita in archivio."});
    QCOMPARE(m_dialogs->last().kind, Dialogs::Kind::Warning);

    S card;
    card.setText(S::Esecutore, "VECCHIO");
    card.setText(S::Iban, "IT00");
    card.setFlag(S::Ricontatta, true);
    card.setText(S::File01, "/a");
    card.setText(S::Desc03, "d");
    // Twelve identical cards, so the last one is number 12.
    for (int n = 1; n <= 12; ++n)
        QVERIFY(Esecutori::withArchive(
            [&](RecordArchive& a) { return Esecutori::writeCard(a, a.count() + 1, card); }));
    click(ui->cmdUltimo);
    QCOMPARE(ui->lblPosizione->text(), QString("12"));

    // The whole confirmation text, CR LF pairs included, as the window asks it.
    const QString question = "Per ottenere la cancellazione dei dati, è necessario sovrascrivere "
                             "la scheda con nuove informazioni e premere Salva.\r\n\r\n"
                             "Si vuole sovrascrivere la scheda corrente?";
    m_dialogs->clear();
    // The recorder answers No to the next confirmation, so nothing is cleared.
    m_dialogs->setNextAnswer(Dialogs::No);
    click(ui->cmdElimina);
    QCOMPARE(m_dialogs->texts(), QStringList{question});
    QCOMPARE(m_dialogs->last().kind, Dialogs::Kind::Confirmation);
    QCOMPARE(m_dialogs->last().buttons, Dialogs::Yes | Dialogs::No);
    QCOMPARE(ui->txtEsecutore->text(), QString("VECCHIO"));
    QCOMPARE(ui->lblFile01->text(), QString("/a"));

    m_dialogs->clear();
    m_dialogs->setNextAnswer(Dialogs::Yes);
    // Focus is put elsewhere to show that blanking returns it to the name field.
    ui->txtIban->setFocus();
    click(ui->cmdElimina);
    // Yes leads to a second, informational message that names the card number.
    QCOMPARE(m_dialogs->texts(),
             QStringList({question, "Inserire i nuovi dati e premere Salva per sovrascrivere la "
                                    "scheda n. 12."}));
    QCOMPARE(m_dialogs->last().kind, Dialogs::Kind::Information);
    for (KeyEdit* edit : EsecutoreCard::edits(ui))
        QVERIFY(edit->text().isEmpty());
    QVERIFY(!ui->chkRicontatta->isChecked());
    QVERIFY(ui->lblFile01->text().isEmpty());
    QVERIFY(ui->lblDesc03->text().isEmpty());
    QCOMPARE(ui->lblPosizione->text(), QString("12"));
    QCOMPARE(QApplication::focusWidget(), ui->txtEsecutore);
    // The archive still holds the old card until the blanked one is saved over it.
    QCOMPARE(readCard(12).text(S::Esecutore), QString("VECCHIO"));

    ui->txtEsecutore->setText("NUOVO");
    click(ui->cmdSalva);
    // Saving overwrites card 12 in place, so the archive still holds 12 cards.
    QCOMPARE(archiveSize(), 12 * S::Size);
    const S stored = readCard(12);
    QCOMPARE(stored.text(S::Esecutore), QString("NUOVO"));
    QVERIFY(stored.text(S::Iban).isEmpty());
    QVERIFY(stored.text(S::File01).isEmpty());
    QVERIFY(stored.text(S::Desc03).isEmpty());
    QCOMPARE(stored.ricontatta(), std::optional<bool>(false));
}

void TestEsecutori::unopenableArchive_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("position");
    QTest::newRow("first") << "cmdPrimo"
                           << "3";
    QTest::newRow("last") << "cmdUltimo"
                          << "3";
    QTest::newRow("next") << "cmdAvanti"
                          << "3";
    QTest::newRow("previous") << "cmdIndietro"
                              << "3";
    QTest::newRow("save new") << "cmdSalva"
                              << "";
    QTest::newRow("save shown") << "cmdSalva"
                                << "3";
}

void TestEsecutori::unopenableArchive()
{
    QFETCH(QString, button);
    QFETCH(QString, position);
    // Something that cannot be opened as a file stands where the archive goes.
    QVERIFY(QDir(m_env->folder()).mkdir("Esecutori.pro"));
    // A folder with the archive's name stands where the archive goes, so every attempt to open it
    // fails.
    QVERIFY(QFile::exists(m_env->folder() + "/Esecutori.pro/"));
    ui->txtEsecutore->setText("ROSSI");
    ui->lblPosizione->setText(position);

    click(m_w->findChild<ImageButton*>(button));

    // The text is compared verbatim, line-break characters included.
    QCOMPARE(m_dialogs->texts(),
             QStringList{"Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                         "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                         "installazione del programma."});
    QCOMPARE(m_dialogs->last().kind, Dialogs::Kind::Error);
    // After a failed open, the position and the shown card stay as they were, for navigation and
    // for saving alike.
    QCOMPARE(ui->lblPosizione->text(), position);
    QCOMPARE(ui->txtEsecutore->text(), QString("ROSSI"));
    QVERIFY(QFileInfo(Esecutori::archivePath()).isDir());
}

void TestEsecutori::maxLengthsAndProvinces()
{
    const QList<KeyEdit*> edits = EsecutoreCard::edits(ui);
    // One edit for each of the EditCount fields, in field order; the maxLength of edit f is the
    // capacity of field f.
    QCOMPARE(edits.size(), S::EditCount);
    const S card;
    for (int f = 0; f < S::EditCount; ++f) {
        QCOMPARE(edits[f]->maxLength(), card.fieldSpec(f).capacity);
        // The edit of field f carries the field's name.
        const QString name = edits[f]->parentWidget()->inherits("ComboEdit")
                                 ? edits[f]->parentWidget()->objectName()
                                 : edits[f]->objectName();
        // The province edits sit inside a ComboEdit, so for them the field name is carried by the
        // combo's name.
        QCOMPARE(name, QString("txt") + card.fieldSpec(f).name);
    }

    for (ComboEdit* combo : {ui->txtProvNasc, ui->txtProvRes}) {
        // 112 province codes in a fixed order, checked at indexes 0, 56 and 111; each box starts
        // with no current item and empty text.
        QCOMPARE(combo->count(), 112);
        QCOMPARE(combo->itemText(0), QString("AG"));
        QCOMPARE(combo->itemText(56), QString("MI"));
        QCOMPARE(combo->itemText(111), QString("VV"));
        QCOMPARE(combo->currentIndex(), -1);
        QVERIFY(combo->currentText().isEmpty());
    }

    // The list opens on the code shown, also when a load put it there.
    S shown;
    // MI is in the list and ZZ is not. Opening the popup must select the row of MI and leave ZZ as
    // it is.
    shown.setText(S::ProvRes, "MI");
    shown.setText(S::ProvNasc, "ZZ");
    showWindow();
    EsecutoreCard::load(ui, shown, 1);
    ui->txtProvRes->showPopup();
    QCOMPARE(ui->txtProvRes->view()->currentIndex().row(), 56);
    QCOMPARE(ui->txtProvRes->currentText(), QString("MI"));
    ui->txtProvRes->hidePopup();
    ui->txtProvNasc->showPopup();
    QCOMPARE(ui->txtProvNasc->currentText(), QString("ZZ"));
    ui->txtProvNasc->hidePopup();

    // The wheel over the arrow turns the list of the box the user is in, and of no other.
    ui->txtEsecutore->setFocus();
    // One notch down, a delta of -120, at the widget's centre, sent straight to the widget.
    auto wheel = [](QWidget* widget) {
        const QPointF at(widget->width() / 2, widget->height() / 2);
        QWheelEvent event(at, widget->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
    };
    // Without focus the wheel leaves the selection alone. With focus it moves one item on, from MI
    // to MN.
    wheel(ui->txtProvRes);
    QCOMPARE(ui->txtProvRes->currentText(), QString("MI"));
    QCOMPARE(QApplication::focusWidget(), ui->txtEsecutore);
    ui->txtProvRes->setFocus();
    wheel(ui->txtProvRes);
    QCOMPARE(ui->txtProvRes->currentText(), QString("MN"));

    // The arrows step from the code shown, also when a load replaced a picked one.
    ui->txtProvRes->setCurrentIndex(ui->txtProvRes->findText("AG"));
    // AG was picked, then a load shows RM; Down must step on from RM, not from AG.
    shown.setText(S::ProvRes, "RM");
    EsecutoreCard::load(ui, shown, 1);
    QTest::keyClick(ui->txtProvRes, Qt::Key_Down);
    QCOMPARE(ui->txtProvRes->currentText(), QString("RN"));
    QTest::keyClick(ui->txtProvRes, Qt::Key_Up);
    QCOMPARE(ui->txtProvRes->currentText(), QString("RM"));
}

void TestEsecutori::returnChain_data()
{
    QTest::addColumn<int>("field");
    const S card;
    // One data row for each edit field, named after the field.
    for (int f = 0; f < S::EditCount; ++f)
        QTest::newRow(card.fieldSpec(f).name) << f;
}

void TestEsecutori::returnChain()
{
    QFETCH(int, field);
    showWindow();
    // Unmaximised and sized to 700 by 400, so the scroll area must scroll to reach some fields.
    m_w->setWindowState(Qt::WindowNoState);
    m_w->resize(700, 400); // a screen smaller than the panel
    // Polls until the new size has taken effect in the viewport.
    QTRY_VERIFY(ui->scrContainer->viewport()->height() < 400);
    const S card;
    auto control = [&](int f) {
        return m_w->findChild<QWidget*>(QString("txt") + card.fieldSpec(f).name);
    };
    auto highlight = [&](int f) {
        return m_w->findChild<HighlightFrame*>(QString("eff") + card.fieldSpec(f).name);
    };
    // Return moves to the next field in field order, wrapping from the last to the first.
    const int next = (field + 1) % S::EditCount; // Note goes back to Esecutore
    auto typing = [&](int f) {
        QWidget* w = control(f);
        auto* combo = qobject_cast<QComboBox*>(w);
        return combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(w);
    };
    // Fills the target field so the selection check has text to select; a one-letter field keeps
    // only 1.
    typing(next)->setText("12"); // a card shown: the field reached holds text (cut to its capacity)
    control(field)->setFocus();
    QCOMPARE(QApplication::focusWidget(), control(field));
    QVERIFY(highlight(field)->isVisible());

    QTest::keyClick(control(field), Qt::Key_Return);

    QCOMPARE(QApplication::focusWidget(), control(next));
    // Entered selected, so typing replaces what it holds.
    QVERIFY(!typing(next)->text().isEmpty());
    QCOMPARE(typing(next)->selectedText(), typing(next)->text());
    QVERIFY(highlight(next)->isVisible());
    QVERIFY(!highlight(field)->isVisible());
    // One highlight frame for each edit field, and no more.
    QCOMPARE(m_w->findChildren<HighlightFrame*>().size(), S::EditCount);

    // The field reached comes into view whole, or from its beginning when wider than the view.
    const QWidget* viewport = ui->scrContainer->viewport();
    const QRect reached(control(next)->mapTo(viewport, QPoint(0, 0)), control(next)->size());
    // The reached field must lie fully inside the view vertically. Horizontally it must either fit
    // or, if wider than the view, show its left edge.
    QVERIFY(reached.top() >= 0 && reached.bottom() < viewport->height());
    QVERIFY(reached.left() >= 0);
    QVERIFY(reached.right() < viewport->width() || reached.width() > viewport->width());
}

void TestEsecutori::tabOrder()
{
    showWindow();
    const S card;
    QStringList expected;
    // Expected Tab order: every field in field order, with the check box placed just before Note.
    for (int f = 0; f < S::EditCount; ++f) {
        if (f == S::Note)
            expected << "chkRicontatta"; // between the pending matters and the notes
        expected << QString("txt") + card.fieldSpec(f).name;
    }
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    expected.move(0, expected.size() - 1); // the first Tab leaves txtEsecutore
    QCOMPARE(visited, expected);
}

void TestEsecutori::tabIntoFilledFields()
{
    showWindow();
    // Every KeyEdit gets 45; capacity cuts it to 4 in one-letter fields.
    const QList<KeyEdit*> edits = m_w->findChildren<KeyEdit*>();
    for (KeyEdit* e : edits)
        e->setText("45");
    ui->txtEsecutore->setFocus();
    // Each of the next six Tab stops must enter with its whole text selected, so one typed digit
    // replaces it.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* reached = QApplication::focusWidget();
        auto* combo = qobject_cast<QComboBox*>(reached);
        auto* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(reached);
        if (!edit)
            continue;                     // a check box on the way
        QVERIFY(!edit->text().isEmpty()); // "45", or "4" in a one-letter field
        QCOMPARE(edit->selectedText(), edit->text());
        QTest::keyClick(reached, Qt::Key_7);
        QCOMPARE(edit->text(), "7");
    }
}

void TestEsecutori::digitFilter_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("card") << "txtCarta";
    QTest::newRow("vat number") << "txtPartitaIva";
}

void TestEsecutori::digitFilter()
{
    QFETCH(QString, edit);
    showWindow();
    auto* box = m_w->findChild<KeyEdit*>(edit);
    box->setFocus();
    // Letters, blank, dot and dash are dropped, so 12a b.3- leaves 123.
    QTest::keyClicks(box, "12a b.3-");
    QCOMPARE(box->text(), QString("123"));
    // Trace: Backspace leaves 12 and Left puts the cursor between 1 and 2, so 9 makes 192. Home
    // and Delete then remove the 1, giving 92 with the cursor at 0.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_9);
    QTest::keyClick(box, Qt::Key_Home); // moving keys pass the filter
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), QString("92"));
    QCOMPARE(box->cursorPosition(), 0);
}

void TestEsecutori::typingRules_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Each row gives the field, the keys typed and the text shown afterwards; each field keeps its
    // own rules for upper case, trimming and blanks.
    QTest::newRow("name upper, accents kept") << "txtEsecutore"
                                              << "rossi è"
                                              << "ROSSI è";
    QTest::newRow("birth day, no digit filter") << "txtGG"
                                                << "x1"
                                                << "X1";
    QTest::newRow("province") << "txtProvNasc"
                              << "mi"
                              << "MI";
    // The trailing blank in the province box is gone once typing ends.
    QTest::newRow("province, trailing blank") << "txtProvRes"
                                              << "r "
                                              << "R";
    QTest::newRow("postcode") << "txtCapRes"
                              << "ab12"
                              << "AB12";
    QTest::newRow("fiscal code trimmed") << "txtCodFisc"
                                         << "rss "
                                         << "RSS";
    // The blank typed after it60 is removed before x arrives, so the result is IT60X with nothing
    // between.
    QTest::newRow("iban, a blank at the end goes") << "txtIban"
                                                   << "it60 x"
                                                   << "IT60X";
    QTest::newRow("e-mail trimmed, case kept") << "txtEmail"
                                               << " Mario@Posta.it "
                                               << "Mario@Posta.it";
    QTest::newRow("tariff code") << "txtCodTariffa"
                                 << "8a"
                                 << "8A";
    // These fields apply no rule: a trailing blank and lower case both stay.
    QTest::newRow("contact as typed") << "txtRecapito"
                                      << "sera "
                                      << "sera ";
    QTest::newRow("category as typed") << "txtCategoria"
                                       << "soci"
                                       << "soci";
    QTest::newRow("card expiry as typed") << "txtScadeCarta"
                                          << "dic"
                                          << "dic";
}

void TestEsecutori::typingRules()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    showWindow();
    auto* target = m_w->findChild<QWidget*>(edit);
    target->setFocus();
    typeText(target, typed);
    // Combo fields are read through currentText, all others as KeyEdit text.
    auto* combo = qobject_cast<ComboEdit*>(target);
    QCOMPARE(combo ? combo->currentText() : static_cast<KeyEdit*>(target)->text(), shown);
}

void TestEsecutori::leavingRules()
{
    showWindow();
    // Texts that came in without a key release in the field (pasted, picked with the mouse).
    ui->txtProvNasc->setFocus();
    // Set without any key event; the upper case is applied when focus leaves the box.
    ui->txtProvNasc->setEditText("rm");
    ui->txtEmail->setFocus();
    QCOMPARE(ui->txtProvNasc->currentText(), QString("RM"));
    ui->txtEmail->setText("  a@b.it ");
    ui->txtCodFisc->setText(" rss ");
    ui->txtCodFisc->setFocus();
    QCOMPARE(ui->txtEmail->text(), QString("a@b.it"));
    ui->txtProvRes->setFocus();
    QCOMPARE(ui->txtCodFisc->text(), QString(" rss ")); // no rule on leaving
    // A code picked from the list stays unchanged after focus leaves.
    ui->txtProvRes->setCurrentIndex(ui->txtProvRes->findText("VV"));
    ui->txtNote->setFocus();
    QCOMPARE(ui->txtProvRes->currentText(), QString("VV"));
    // Two letters outside the list are kept and saved.
    ui->txtProvRes->setFocus();
    ui->txtProvRes->clearEditText();
    QTest::keyClicks(ui->txtProvRes, "zz");
    // Return moves on to txtComuneRes; the typed code is upper-cased and not added to the list.
    QTest::keyClick(ui->txtProvRes, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), ui->txtComuneRes);
    QCOMPARE(ui->txtProvRes->currentText(), QString("ZZ"));
    QCOMPARE(ui->txtProvRes->count(), 112); // nothing typed joins the list
    ui->txtEsecutore->setText("X");
    click(ui->cmdSalva);
    // The unlisted code is stored as shown.
    QCOMPARE(readCard(1).text(S::ProvRes), QString("ZZ"));
}

void TestEsecutori::hints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    // The text each control must put in panInfo when the mouse is over it.
    QTest::newRow("nuovo") << "cmdNuovo"
                           << "Prepara la schermata per la registrazione di una nuova scheda.";
    QTest::newRow("file") << "cmdFile"
                          << "Allega file alla scheda corrente.";
    QTest::newRow("salva") << "cmdSalva"
                           << "Salva la scheda corrente in archivio.";
    QTest::newRow("trova") << "cmdTrova"
                           << "Trova una scheda in archivio.";
    QTest::newRow("anteprima") << "cmdAnteprima"
                               << "Visualizza l'anteprima di stampa.";
    QTest::newRow("stampa") << "cmdStampa"
                            << "Stampa la scheda corrente.";
    QTest::newRow("pdf") << "cmdPDF"
                         << "Esporta la scheda in formato PDF.";
    QTest::newRow("ricontatta") << "cmdRicontatta"
                                << "Visualizza l'elenco degli Esecutori da ricontattare.";
    QTest::newRow("esporta") << "cmdEsporta"
                             << "Esporta le schede in archivio in un file di Microsoft Excel.";
    QTest::newRow("elimina") << "cmdElimina"
                             << "Cancella la scheda corrente e sovrascrivila con nuovi dati.";
    QTest::newRow("guida") << "cmdGuida"
                           << "Visualizza la pagina della guida sensibile al contesto.";
    QTest::newRow("esci") << "cmdEsci"
                          << "Esci da questa schermata di lavoro.";
    QTest::newRow("primo") << "cmdPrimo"
                           << "Visualizza la prima scheda in archivio.";
    QTest::newRow("indietro") << "cmdIndietro"
                              << "Visualizza la scheda precedente in archivio.";
    QTest::newRow("avanti") << "cmdAvanti"
                            << "Visualizza la scheda successiva in archivio.";
    QTest::newRow("ultimo") << "cmdUltimo"
                            << "Visualizza l'ultima scheda in archivio.";
    QTest::newRow("email") << "btnEmail"
                           << "Invia una e-mail all'indirizzo indicato.";
    QTest::newRow("codfisc") << "btnCodFisc"
                             << "Controlla il codice fiscale.";
    QTest::newRow("partitaiva") << "btnPartitaIva"
                                << "Controlla il numero di partita IVA.";
    QTest::newRow("carta") << "btnCarta"
                           << "Controlla il numero di carta di credito.";
    QTest::newRow("iban") << "btnIban"
                          << "Controlla l'IBAN.";
    QTest::newRow("tariffa") << "impCodTariffa"
                             << "Importa i dati dall'elenco dei codici delle voci di tariffa.";
    QTest::newRow("ricontatta check")
        << "chkRicontatta"
        << "Annota che l'Esecutore è da ricontattare per questioni in sospeso.";
}

void TestEsecutori::hints()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    showWindow();
    auto* widget = m_w->findChild<QWidget*>(control);
    // Hovers the centre of the control and waits, since the hint may arrive through a queued
    // event.
    hover(widget, QPoint(widget->width() / 2, widget->height() / 2));
    QTRY_COMPARE(ui->panInfo->text(), text);
    // Image of the line with the hint, used to prove that later hovers neither change it nor draw
    // it differently.
    const QImage shown = ui->panInfo->grab().toImage();
    // Over an edit, its label or a section picture the line keeps its text. The move is handled
    // when it is delivered; whatever it posted runs before the line is drawn and compared.
    for (QWidget* other :
         {static_cast<QWidget*>(ui->txtEsecutore), static_cast<QWidget*>(ui->lblCampo01),
          m_w->findChild<QWidget*>("imgSezione01")}) {
        hover(other, QPoint(5, 5));
        // Confirms the pointer really is over the other widget and not over a child or a
        // neighbour.
        QCOMPARE(QApplication::widgetAt(other->mapToGlobal(QPoint(5, 5))), other);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(ui->panInfo->text(), text);
        QCOMPARE(ui->panInfo->grab().toImage(), shown);
    }
}

void TestEsecutori::backgroundClearsHint()
{
    showWindow();
    // Background shapes, panels and labels; hovering any of them empties the hint line.
    const QStringList background = {"shpSezione01", "bkgSezione03", "shpInfo",
                                    "panControlli", "shpFrecce",    "lblPosizione",
                                    "imgDecoro",    "shpDecoro",    "shpContainer"};
    for (const QString& name : background) {
        // Reset to x before each one, so every widget must clear the line itself.
        ui->panInfo->setText("x");
        auto* widget = m_w->findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        // A point of the widget itself, not of one of its children.
        const QPoint at(widget->width() - 3, widget->height() - 3);
        QVERIFY2(!widget->childAt(at), qPrintable(name));
        hover(widget, at);
        QTRY_VERIFY2(ui->panInfo->text().isEmpty(), qPrintable(name));
    }
}

void TestEsecutori::emailButton_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("handed");
    // The address is trimmed and given a mailto: prefix; blanks alone still open a bare mailto:.
    QTest::newRow("address") << "  mario.rossi@posta.it "
                             << "mailto:mario.rossi@posta.it";
    QTest::newRow("blanks only") << "   "
                                 << "mailto:";
}

void TestEsecutori::emailButton()
{
    QFETCH(QString, address);
    QFETCH(QString, handed);
    QList<QStringList> calls;
    const ScopedHook<TMisc::Opener> opener(
        TMisc::setOpener, [&](const QString&, const QStringList& args) { calls << args; });
    ui->txtEmail->setText(address);
    click(ui->btnEmail);
    QCOMPARE(calls, QList<QStringList>{{handed}});
}

void TestEsecutori::checkButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("window");
    // The window's input box, when the window has one to preset.
    QTest::addColumn<QString>("input");
    // Each row gives the button, its field, the text in that field, the check window expected and
    // that window's input box.
    QTest::newRow("fiscal code") << "btnCodFisc"
                                 << "txtCodFisc"
                                 << "RSSMRA80A01H501U"
                                 << "TfrmCodFisc"
                                 << "txtCodFisc";
    QTest::newRow("fiscal code empty") << "btnCodFisc"
                                       << "txtCodFisc"
                                       << "  "
                                       << "TfrmCodFisc"
                                       << "txtCodFisc";
    // In these rows the box holds only digits and blanks, and the fiscal code button opens the VAT
    // window with the trimmed text preset.
    QTest::newRow("fiscal code box holding a VAT number") << "btnCodFisc"
                                                          << "txtCodFisc"
                                                          << " 01234567890 "
                                                          << "TfrmPartitaIva"
                                                          << "txtPartitaIva";
    // Whole, even past the window's capacity.
    QTest::newRow("fiscal code box holding 14 digits") << "btnCodFisc"
                                                       << "txtCodFisc"
                                                       << "01234567890123"
                                                       << "TfrmPartitaIva"
                                                       << "txtPartitaIva";
    QTest::newRow("VAT number") << "btnPartitaIva"
                                << "txtPartitaIva"
                                << "01234567890"
                                << "TfrmPartitaIva"
                                << "txtPartitaIva";
    QTest::newRow("card") << "btnCarta"
                          << "txtCarta"
                          << " 4111111111111111 "
                          << "TfrmCarta"
                          << "txtNumero";
    QTest::newRow("iban") << "btnIban"
                          << "txtIban"
                          << " IT60X0542811101000000123 "
                          << "TfrmIban"
                          << "txtIban";
}

void TestEsecutori::checkButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, window);
    QFETCH(QString, input);
    m_w->findChild<KeyEdit*>(field)->setText(text);
    QString opened;
    QString preset;
    // Runs while the check window is modal and records its class and preset text before it closes.
    Modal::Handler handler([&](QDialog* check) {
        opened = check->metaObject()->className();
        QCOMPARE(check->parent(), m_w);
        if (!input.isEmpty()) {
            auto* edit = check->findChild<QLineEdit*>(input);
            QVERIFY(edit);
            preset = edit->text();
        }
    });
    click(m_w->findChild<ImageButton*>(button));
    QCOMPARE(handler.calls(), 1);
    QCOMPARE(opened, window);
    // The preset is the field's text trimmed, whole even when longer than the window's own field.
    if (!input.isEmpty())
        QCOMPARE(preset, text.trimmed());
    QVERIFY(m_w->findChildren<QDialog*>().isEmpty());        // freed once closed
    QCOMPARE(m_w->findChild<KeyEdit*>(field)->text(), text); // the check never writes back
    // No message box on any row, not even for an empty field.
    QVERIFY(m_dialogs->shown().isEmpty());
}

void TestEsecutori::guideButton()
{
    QString title;
    QString text;
    // Title and text are read while the guide is open, since it is gone once the click returns.
    Modal::Handler handler([&](QDialog* window) {
        QVERIFY(qobject_cast<TfrmGuida*>(window));
        QCOMPARE(window->parent(), m_w);
        title = window->findChild<QLabel*>("lblTitolo")->text();
        text = window->findChild<QPlainTextEdit*>("txtGuida")->toPlainText();
    });
    click(ui->cmdGuida);
    QCOMPARE(handler.calls(), 1);
    QCOMPARE(title, QString("Applicazione Anagrafica Esecutori."));
    QVERIFY(text.startsWith("L'applicazione Anagrafica Esecutori è utile"));
    QVERIFY(m_w->findChildren<TfrmGuida*>().isEmpty()); // freed once closed
}

void TestEsecutori::lookStaysInTheWindow()
{
    // Check windows, messages and print dialogs open over the editor: its looks must not
    // reach them.
    showWindow();
    ui->txtEsecutore->ensurePolished();
    // The editor's name field is bold, so a plain font in a child of a dialog proves the editor's
    // look stays inside the editor.
    QVERIFY(ui->txtEsecutore->font().bold());
    // A dialog parented to the editor, as the check windows and message boxes are.
    QDialog dialog(m_w);
    auto* edit = new QLineEdit(&dialog);
    auto* label = new QLabel(QStringLiteral("x"), &dialog);
    edit->ensurePolished();
    label->ensurePolished();
    QVERIFY(!edit->font().bold());
    // The label keeps the application's point size, not a size taken from the editor.
    QCOMPARE(label->font().pointSize(), QApplication::font().pointSize());
}

QTEST_MAIN(TestEsecutori)
#include "tst_esecutori.moc"
