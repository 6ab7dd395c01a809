#include "checks/Iban.h"

#include "checks/CheckWindow.h"
#include "checks/IbanCheck.h"
#include "platform/DesktopControls.h"
#include "platform/Dialogs.h"
#include "platform/FormatSettings.h"
#include "platform/StrUtils.h"
#include "ui_Iban.h"

#include <QShowEvent>

namespace {

// The length of an Italian IBAN.
constexpr int IbanCapacity = 27;

const QString WrongLength =
    QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString Valid = QStringLiteral("L'IBAN digitato è VALIDO.");
const QString Wrong = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");

} // namespace

TfrmIban::TfrmIban(QWidget* parent) : QDialog(parent), ui(new Ui::TfrmIban)
{
    setObjectName(QStringLiteral("frmIban"));
    ui->setupUi(this);
    CheckWindow::setUpFrame(this);
    CheckWindow::handTabToKeyDown(ui->txtIban);
    FormCreate();

    connect(ui->txtIban, &KeyEdit::keyDown, this, &TfrmIban::txtIbanKeyDown);
    connect(ui->txtIban, &KeyEdit::keyUp, this, &TfrmIban::txtIbanKeyUp);
    connect(ui->btnControlla, &QPushButton::clicked, this, &TfrmIban::btnControllaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmIban::btnChiudiClick);
}

TfrmIban::~TfrmIban()
{
    delete ui;
}

void TfrmIban::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmIban::FormCreate()
{
    FormatSettings::applyItalian();
    CheckWindow::setCapacity(ui->txtIban, IbanCapacity);
}

void TfrmIban::FormShow()
{
    ui->txtIban->setFocus();
}

void TfrmIban::txtIbanKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift)
{
    CheckWindow::filterKey(key, keyChar, shift, ui->btnControlla, CheckWindow::Keys::All);
}

void TfrmIban::txtIbanKeyUp()
{
    CheckWindow::trimUpper(ui->txtIban);
}

void TfrmIban::btnControllaClick()
{
    const QString iban = TrimCtl(ui->txtIban->text());
    if (iban.size() != IbanCapacity) {
        Dialogs::warning(WrongLength, this);
        DesktopControls::returnFocus(ui->txtIban);
        return;
    }
    if (CheckIBAN(iban))
        Dialogs::information(Valid, this);
    else
        Dialogs::warning(Wrong, this);
    close();
}

void TfrmIban::btnChiudiClick()
{
    close();
}
