#include "checks/CodFisc.h"

#include "ui_CodFisc.h"

#include "checks/CheckWindow.h"
#include "checks/FiscalCode.h"
#include "platform/DesktopControls.h"
#include "platform/Dialogs.h"
#include "platform/FormatSettings.h"
#include "platform/StrUtils.h"

namespace {

constexpr int Capacity = 16;

const char* const BadFormat =
    "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.";
const char* const Valid = "Il codice fiscale digitato è VALIDO.";
const char* const Wrong = "Attenzione: il codice fiscale digitato è ERRATO.";

} // namespace

TfrmCodFisc::TfrmCodFisc(QWidget* parent) : QDialog(parent), ui(new Ui::TfrmCodFisc)
{
    setObjectName(QStringLiteral("frmCodFisc"));
    ui->setupUi(this);
    CheckWindow::setUpFrame(this);
    CheckWindow::handTabToKeyDown(ui->txtCodFisc);
    connect(ui->txtCodFisc, &KeyEdit::keyDown, this, &TfrmCodFisc::txtCodFiscKeyDown);
    connect(ui->txtCodFisc, &KeyEdit::keyUp, this, &TfrmCodFisc::txtCodFiscKeyUp);
    connect(ui->btnControlla, &QPushButton::clicked, this, &TfrmCodFisc::btnControllaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmCodFisc::btnChiudiClick);
    FormCreate();
}

TfrmCodFisc::~TfrmCodFisc()
{
    delete ui;
}

void TfrmCodFisc::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmCodFisc::FormCreate()
{
    FormatSettings::applyItalian();
    CheckWindow::setCapacity(ui->txtCodFisc, Capacity);
}

void TfrmCodFisc::FormShow()
{
    ui->txtCodFisc->setFocus();
}

void TfrmCodFisc::txtCodFiscKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift)
{
    CheckWindow::filterKey(key, keyChar, shift, ui->btnControlla, CheckWindow::Keys::All);
}

void TfrmCodFisc::txtCodFiscKeyUp()
{
    CheckWindow::trimUpper(ui->txtCodFisc);
}

void TfrmCodFisc::btnControllaClick()
{
    // A preset in lower case is checked folded even when no key was pressed here.
    const QString code = UpperAZ(ui->txtCodFisc->text());
    if (!IsCodFiscFormat(code)) {
        Dialogs::warning(QString::fromUtf8(BadFormat), this);
        DesktopControls::returnFocus(ui->txtCodFisc);
        return;
    }
    if (CheckCF(code))
        Dialogs::information(QString::fromUtf8(Valid), this);
    else
        Dialogs::warning(QString::fromUtf8(Wrong), this);
    close();
}

void TfrmCodFisc::btnChiudiClick()
{
    close();
}
