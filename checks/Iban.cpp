#include "checks/Iban.h"

#include "checks/IbanCheck.h"
#include "platform/StrUtils.h"
#include "ui_Iban.h"

namespace {

// The length of an Italian IBAN.
constexpr int IbanCapacity = 27;

const QString WrongLength =
    QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString Valid = QStringLiteral("L'IBAN digitato è VALIDO.");
const QString Wrong = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");

} // namespace

TfrmIban::TfrmIban(QWidget* parent) : CheckWindowBase(parent), ui(new Ui::TfrmIban)
{
    setObjectName(QStringLiteral("frmIban"));
    ui->setupUi(this);
    setUpCheck({ui->txtIban, IbanCapacity, Keys::All, OnRelease::TrimUpper});
}

TfrmIban::~TfrmIban()
{
    delete ui;
}

void TfrmIban::btnControllaClick()
{
    const QString iban = TrimCtl(ui->txtIban->text());
    if (iban.size() != IbanCapacity) {
        refuse(WrongLength);
        return;
    }
    const bool valid = CheckIBAN(iban);
    verdict(valid, valid ? Valid : Wrong);
}
