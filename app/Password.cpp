#include "app/Password.h"

#include "ui_Password.h"

#include <QCloseEvent>
#include <QShowEvent>

#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Crypt.h"
#include "app/PasswordFile.h"
#include "app/Windows.h"
#include "help/DefaultPassword.h"
#include "platform/AppExit.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/StrUtils.h"
#include "platform/WindowFrame.h"

namespace {

QString wrongPassword()
{
    return QStringLiteral("Attenzione: password errata.");
}

QString readingFailed()
{
    return QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                          "della password. Si consiglia di reinstallare il software.");
}

} // namespace

TfrmPassword::TfrmPassword(QWidget* parent) : QWidget(parent), ui(new Ui::TfrmPassword)
{
    setObjectName(QStringLiteral("frmPassword"));
    ui->setupUi(this);
    // A window of its own, fixed, in the middle of the screen.
    WindowFrame::fix(this, WindowFrame::Kind::Main);
    WindowFrame::centreOnScreen(this);
    ui->lblRigo04->setText(QStringLiteral("usare la password \"") + DefaultPassword::value() +
                           QStringLiteral("\" (senza le virgolette)."));

    connect(ui->txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    connect(ui->txtPassword, &KeyEdit::keyUp, this, &TfrmPassword::txtPasswordKeyUp);
    connect(ui->txtPassword, &KeyEdit::keyDown, this,
            [this](int& key, QChar& keyChar, Qt::KeyboardModifiers) {
                txtPasswordKeyDown(key, keyChar);
            });
    connect(ui->cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(ui->cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(ui->btnCambiaPassword, &QPushButton::clicked, this,
            &TfrmPassword::btnCambiaPasswordClick);
}

TfrmPassword::~TfrmPassword()
{
    delete ui;
}

void TfrmPassword::FormShow()
{
    ui->txtPassword->setFocus();
}

void TfrmPassword::showAgain()
{
    ui->txtPassword->clear();
    ui->lblMemory->clear();
    show();
    ui->txtPassword->setFocus();
}

void TfrmPassword::txtPasswordChange()
{
    ui->cmdOK->setEnabled(!TrimCtl(ui->txtPassword->text()).isEmpty());
}

void TfrmPassword::txtPasswordKeyUp()
{
    txtPasswordChange();
}

void TfrmPassword::txtPasswordKeyDown(int& key, QChar&)
{
    if (key == Vk::Return && !TrimCtl(ui->txtPassword->text()).isEmpty())
        cmdOKClick();
}

// Reads the file afresh and never writes it: the settings object is dropped unreleased.
void TfrmPassword::cmdOKClick()
{
    // Before the other windows exist (the first moments of the start) it waits for them.
    if (WaitForApplicationWindows(this, [this] { cmdOKClick(); }))
        return;
    const IniFile FileIni(PasswordFile::path());
    if (FileIni.readFailed()) {
        Dialogs::showMessage(readingFailed(), this);
        return;
    }
    ui->lblMemory->setText(
        FileIni.readString(PasswordFile::section(), PasswordFile::key(), QString()));
    const std::optional<QString> stored = TCrypt::Desencripta(ui->lblMemory->text());
    if (!stored) {
        Dialogs::showMessage(readingFailed(), this);
        return;
    }
    ui->lblMemory->setText(*stored);

    if (PasswordFile::matches(ui->lblMemory->text(), ui->txtPassword->text())) {
        frmAvvio->show();
        hide();
        return;
    }
    Dialogs::warning(wrongPassword(), this);
    ui->txtPassword->clear();
    ui->txtPassword->setFocus();
}

void TfrmPassword::cmdEsciClick()
{
    if (WaitForApplicationWindows(this, [this] { cmdEsciClick(); }))
        return;
    close();
    AppExit::request();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    if (WaitForApplicationWindows(this, [this] { btnCambiaPasswordClick(); }))
        return;
    frmCambiaPassword->show();
    hide();
}

void TfrmPassword::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    // It takes the place of another window: the keyboard comes with it.
    activateWindow();
    FormShow();
}

void TfrmPassword::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // There is no close box, but the window manager can still close the window: that ends the
    // program as Esci does, instead of leaving it running with no window.
    if (event->spontaneous() && !WaitForApplicationWindows(this, [] { AppExit::request(); }))
        AppExit::request();
}
