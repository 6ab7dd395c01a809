/*
 * Checks a VAT number typed or preset in the window's box. A text that is not 11 characters long
 * is refused with a length notice. A wrong check digit gets an ERRATO verdict joined to the notice
 * that no office can be named. A valid number gets a VALIDO verdict that also names its issuing
 * office when the table knows the office code.
 */
#include "checks/PartitaIva.h"

#include "ui_PartitaIva.h"

#include "checks/VatNumber.h"
#include "platform/StrUtils.h"

namespace {

constexpr int Capacity = 11;

const char* const BadLength =
    "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.";
const char* const Wrong = "Attenzione: il numero di partita IVA digitato risulta ERRATO!";
const char* const NoOffice = "Non è quindi possibile fornire informazioni relative all'Ufficio "
                             "IVA che lo ha rilasciato.";
const char* const Valid = "Il numero di partita IVA digitato risulta VALIDO.";
const char* const IssuedBy = "E' stato rilasciato dall'Ufficio IVA del Comune di %1.";

} // namespace

TfrmPartitaIva::TfrmPartitaIva(QWidget* parent)
    : CheckWindowBase(parent), ui(new Ui::TfrmPartitaIva)
{
    setObjectName(QStringLiteral("frmPartitaIva"));
    ui->setupUi(this);
    // The box takes up to the 11 characters that CheckPIVA requires.
    setUpCheck({ui->txtPartitaIva, Capacity, Keys::Digits, OnRelease::Keep});
}

TfrmPartitaIva::~TfrmPartitaIva()
{
    delete ui;
}

void TfrmPartitaIva::btnControllaClick()
{
    // Only the length is checked first: eleven characters that are not all digits are ERRATO.
    const QString number = UpperAZ(ui->txtPartitaIva->text());
    if (number.size() != Capacity) {
        refuse(QString::fromUtf8(BadLength));
        return;
    }
    if (!CheckPIVA(number)) {
        verdict(false, joinResult(QString::fromUtf8(Wrong), QString::fromUtf8(NoOffice)));
        return;
    }
    // A code the office table does not know leaves only the verdict to tell.
    const QString office = VatOfficeName(MidStr(number, 8, 3));
    verdict(true, office.isEmpty() ? QString::fromUtf8(Valid)
                                   : joinResult(QString::fromUtf8(Valid),
                                                QString::fromUtf8(IssuedBy).arg(office)));
}
