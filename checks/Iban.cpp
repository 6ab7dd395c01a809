/*
 * Checks an IBAN typed or preset in the window's box: a trimmed text that is not 27 characters
 * long is refused with a length notice, and any other text gets a VALIDO or ERRATO verdict from
 * CheckIBAN.
 */
#include "checks/Iban.h"

#include "checks/IbanCheck.h"
#include "platform/StrUtils.h"
#include "ui_Iban.h"

namespace {

// The length of an Italian IBAN.
constexpr int IbanCapacity = 27;

const char* const WrongLength =
    "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.";
const char* const Valid = "L'IBAN digitato è VALIDO.";
const char* const Wrong = "Attenzione: l'IBAN digitato è ERRATO!";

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
    // Blanks inside the text count here; CheckIBAN removes them before the check.
    if (iban.size() != IbanCapacity) {
        refuse(QString::fromUtf8(WrongLength));
        return;
    }
    const bool valid = CheckIBAN(iban);
    verdict(valid, QString::fromUtf8(valid ? Valid : Wrong));
}
