/*
 * Checks a fiscal code typed or preset in the window's box: the text is folded to capitals, a text
 * that is not 16 digits or capitals is refused with a format notice, and any other text gets a
 * VALIDO or ERRATO verdict from its check character.
 */
#include "checks/CodFisc.h"

#include "ui_CodFisc.h"

#include "checks/FiscalCode.h"
#include "platform/StrUtils.h"

namespace {

constexpr int Capacity = 16;

const char* const BadFormat =
    "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.";
const char* const Valid = "Il codice fiscale digitato è VALIDO.";
const char* const Wrong = "Attenzione: il codice fiscale digitato è ERRATO.";

} // namespace

TfrmCodFisc::TfrmCodFisc(QWidget* parent) : CheckWindowBase(parent), ui(new Ui::TfrmCodFisc)
{
    setObjectName(QStringLiteral("frmCodFisc"));
    ui->setupUi(this);
    // The capacity matches the 16 characters that IsCodFiscFormat requires.
    setUpCheck({ui->txtCodFisc, Capacity, Keys::All, OnRelease::TrimUpper});
}

TfrmCodFisc::~TfrmCodFisc()
{
    delete ui;
}

void TfrmCodFisc::btnControllaClick()
{
    // A preset in lower case is checked folded even when no key was pressed here.
    const QString code = UpperAZ(ui->txtCodFisc->text());
    if (!IsCodFiscFormat(code)) {
        refuse(QString::fromUtf8(BadFormat));
        return;
    }
    const bool valid = CheckCF(code);
    verdict(valid, QString::fromUtf8(valid ? Valid : Wrong));
}
