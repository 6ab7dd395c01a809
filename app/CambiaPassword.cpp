/*
 * Lets the user replace the access password that every user of the installation shares. The window
 * checks the old password against the unscrambled value in the password file. It then takes the
 * new password twice, checks that it survives scrambling, and writes it back scrambled. A
 * highlight frame behind each edit shows which edit has the focus. Each non-spontaneous showing
 * starts blank, and each close brings the access window back through showAgain.
 */
#include "app/CambiaPassword.h"

#include "ui_CambiaPassword.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

#include "app/Crypt.h"
#include "app/Password.h"
#include "app/PasswordFile.h"
#include "app/Windows.h"
#include "platform/Dialogs.h"
#include "platform/HighlightFrame.h"
#include "platform/IniFile.h"
#include "platform/StrUtils.h"
#include "platform/WindowFrame.h"

namespace {

QString wrongOldPassword()
{
    // Shown when the typed old password does not match; only the old-password box is emptied.
    return QStringLiteral("Attenzione: vecchia password errata.");
}

QString notConfirmed()
{
    return QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                          "E' necessario reinserire entrambi i valori.");
}

// Scrambling keeps one byte per character and at most 255 of them: a longer password, or one
// with other characters, could never be typed again to get in.
QString notStorable()
{
    return QStringLiteral("Attenzione: la nuova password può contenere al massimo 255 caratteri, "
                          "scelti tra lettere, cifre e simboli dell'alfabeto latino. E' "
                          "necessario reinserire entrambi i valori.");
}

QString changed()
{
    return QStringLiteral("Modifica della password completata con successo.");
}

QString changeFailed()
{
    return QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                          "della password. Si consiglia di reinstallare il software.");
}

using KeyDown = void (TfrmCambiaPassword::*)(int&, QChar&);

} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* parent)
    : QWidget(parent), ui(new Ui::TfrmCambiaPassword)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    ui->setupUi(this);
    // A window of its own, fixed, in the middle of the screen.
    WindowFrame::fix(this, WindowFrame::Kind::Main);
    WindowFrame::centreOnScreen(this);
    // Each frame sits behind its edit and is shown only while that edit holds the focus, through
    // the Enter and Exit handlers below.
    effPasswordOld = HighlightFrame::behind(ui->txtPasswordOld, QStringLiteral("effPasswordOld"));
    effPasswordNew = HighlightFrame::behind(ui->txtPasswordNew, QStringLiteral("effPasswordNew"));
    effConferma = HighlightFrame::behind(ui->txtConferma, QStringLiteral("effConferma"));

    // One row per edit, so each of the three edits sends the same five signals to its own
    // handlers; a further edit needs only a further row.
    struct Wiring {
        KeyEdit* edit;
        void (TfrmCambiaPassword::*change)();
        void (TfrmCambiaPassword::*keyUp)();
        KeyDown keyDown;
        void (TfrmCambiaPassword::*enter)();
        void (TfrmCambiaPassword::*exit)();
    };
    const Wiring wiring[] = {
        {ui->txtPasswordOld, &TfrmCambiaPassword::txtPasswordOldChange,
         &TfrmCambiaPassword::txtPasswordOldKeyUp, &TfrmCambiaPassword::txtPasswordOldKeyDown,
         &TfrmCambiaPassword::txtPasswordOldEnter, &TfrmCambiaPassword::txtPasswordOldExit},
        {ui->txtPasswordNew, &TfrmCambiaPassword::txtPasswordNewChange,
         &TfrmCambiaPassword::txtPasswordNewKeyUp, &TfrmCambiaPassword::txtPasswordNewKeyDown,
         &TfrmCambiaPassword::txtPasswordNewEnter, &TfrmCambiaPassword::txtPasswordNewExit},
        {ui->txtConferma, &TfrmCambiaPassword::txtConfermaChange,
         &TfrmCambiaPassword::txtConfermaKeyUp, &TfrmCambiaPassword::txtConfermaKeyDown,
         &TfrmCambiaPassword::txtConfermaEnter, &TfrmCambiaPassword::txtConfermaExit},
    };
    for (const Wiring& w : wiring) {
        connect(w.edit, &QLineEdit::textChanged, this, w.change);
        connect(w.edit, &KeyEdit::keyUp, this, w.keyUp);
        // The lambda drops the modifiers, adapting the three-argument signal to handlers that look
        // only at the key.
        connect(w.edit, &KeyEdit::keyDown, this,
                [this, handler = w.keyDown](int& key, QChar& keyChar, Qt::KeyboardModifiers) {
                    (this->*handler)(key, keyChar);
                });
        connect(w.edit, &KeyEdit::entered, this, w.enter);
        connect(w.edit, &KeyEdit::exited, this, w.exit);
    }
    connect(ui->cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
    connect(ui->cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
}

TfrmCambiaPassword::~TfrmCambiaPassword()
{
    delete ui;
}

void TfrmCambiaPassword::FormShow()
{
    // The hidden unscrambled value in lblMemory is cleared too, so nothing from an earlier attempt
    // survives a new showing.
    ui->txtPasswordOld->clear();
    ui->txtPasswordNew->clear();
    ui->txtConferma->clear();
    ui->lblMemory->clear();
    ui->txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::FormClose()
{
    // frmPassword is the application-wide instance, null before the windows are created and after
    // they are destroyed.
    if (!frmPassword)
        return;
    frmPassword->showAgain();
}

void TfrmCambiaPassword::updateOK()
{
    // OK stays disabled while any box is empty after TrimCtl, so a click never arrives with a box
    // left blank.
    ui->cmdOK->setEnabled(!TrimCtl(ui->txtPasswordOld->text()).isEmpty() &&
                          !TrimCtl(ui->txtPasswordNew->text()).isEmpty() &&
                          !TrimCtl(ui->txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::txtPasswordOldChange()
{
    updateOK();
}

void TfrmCambiaPassword::txtPasswordNewChange()
{
    updateOK();
}

void TfrmCambiaPassword::txtConfermaChange()
{
    updateOK();
}

void TfrmCambiaPassword::txtPasswordOldKeyUp()
{
    // A key release re-runs the same check as a text change.
    updateOK();
}

void TfrmCambiaPassword::txtPasswordNewKeyUp()
{
    updateOK();
}

void TfrmCambiaPassword::txtConfermaKeyUp()
{
    updateOK();
}

// Return walks the three edits round; it never submits.
void TfrmCambiaPassword::txtPasswordOldKeyDown(int& key, QChar&)
{
    if (key == Vk::Return)
        ui->txtPasswordNew->setFocus();
}

void TfrmCambiaPassword::txtPasswordNewKeyDown(int& key, QChar&)
{
    if (key == Vk::Return)
        ui->txtConferma->setFocus();
}

void TfrmCambiaPassword::txtConfermaKeyDown(int& key, QChar&)
{
    if (key == Vk::Return)
        ui->txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::txtPasswordOldEnter()
{
    // Enter and Exit only show and hide the frame of the edit that gains or loses the focus.
    effPasswordOld->show();
}

void TfrmCambiaPassword::txtPasswordOldExit()
{
    effPasswordOld->hide();
}

void TfrmCambiaPassword::txtPasswordNewEnter()
{
    effPasswordNew->show();
}

void TfrmCambiaPassword::txtPasswordNewExit()
{
    effPasswordNew->hide();
}

void TfrmCambiaPassword::txtConfermaEnter()
{
    effConferma->show();
}

void TfrmCambiaPassword::txtConfermaExit()
{
    effConferma->hide();
}

void TfrmCambiaPassword::cmdEsciClick()
{
    close();
}

// The first failing check ends the attempt and nothing is written; the file is rewritten whole
// and atomically, so a failed write leaves the old password in force.
void TfrmCambiaPassword::cmdOKClick()
{
    // The file is read again on each press, so the check always uses what is on disk now.
    IniFile FileIni(PasswordFile::path());
    // A failed read and a value that cannot be unscrambled end the same way, with the same
    // message.
    const std::optional<QString> stored =
        FileIni.readFailed() ? std::nullopt
                             : TCrypt::Desencripta(FileIni.readString(
                                   PasswordFile::section(), PasswordFile::key(), QString()));
    if (!stored) {
        Dialogs::showMessage(changeFailed(), this);
        return;
    }
    ui->lblMemory->setText(*stored);

    // matches upper-cases a-z in the typed text, so "roma" is accepted when the stored value is
    // "ROMA".
    if (!PasswordFile::matches(ui->lblMemory->text(), ui->txtPasswordOld->text())) {
        Dialogs::showMessage(wrongOldPassword(), this);
        ui->txtPasswordOld->clear();
        ui->txtPasswordOld->setFocus();
        return;
    }
    // Confirmation compares the two boxes only trimmed, not normalized: "abc" and "ABC" count as
    // different, though both would be stored as "ABC".
    const bool confirmed = TrimCtl(ui->txtPasswordNew->text()) == TrimCtl(ui->txtConferma->text());
    if (!confirmed || !PasswordFile::storable(ui->txtPasswordNew->text())) {
        // A mismatch is reported ahead of storability; in either case both new-password boxes are
        // emptied.
        Dialogs::showMessage(confirmed ? notStorable() : notConfirmed(), this);
        ui->txtPasswordNew->clear();
        ui->txtConferma->clear();
        ui->txtPasswordNew->setFocus();
        return;
    }

    // The new password is stored normalized and scrambled: "abc" is stored as the six hexadecimal
    // digits of "ABC".
    ui->lblMemory->setText(PasswordFile::storedValue(ui->txtPasswordNew->text()));
    FileIni.writeString(PasswordFile::section(), PasswordFile::key(),
                        TrimCtl(ui->lblMemory->text()));
    // Nothing reaches the file until release succeeds; on failure the window stays open with the
    // boxes as they were typed.
    if (!FileIni.release()) {
        Dialogs::showMessage(changeFailed(), this);
        return;
    }
    Dialogs::showMessage(changed(), this);
    // closeEvent then brings the access window back.
    close();
}

void TfrmCambiaPassword::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, as when a minimized window is restored; they
    // must not wipe what has been typed.
    if (event->spontaneous())
        return;
    // It takes the place of another window: the keyboard comes with it.
    activateWindow();
    FormShow();
}

void TfrmCambiaPassword::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Runs on every close: Esci, Escape and a completed change alike.
    FormClose();
}

// Escape does what Esci does, as in every dialog: the window closes and nothing is saved.
void TfrmCambiaPassword::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape closes the window; the keypad flag is masked out so that it does not
    // count as a modifier.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        cmdEsciClick();
        return;
    }
    QWidget::keyPressEvent(event);
}
