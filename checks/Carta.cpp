/*
 * Checks a payment card number and reports its kind in Italian. After setUpCheck, the edit takes
 * only digit keys, is trimmed and upper-cased on each key release, and is capped at 30 characters.
 * A click trims the text and refuses an empty one. Otherwise it runs Vc on the untrimmed text, and
 * the result closes the window with either a valid or a wrong verdict.
 */
#include "checks/Carta.h"

#include "checks/CardCheck.h"
#include "platform/StrUtils.h"
#include "ui_Carta.h"

namespace {

// Vc reads only the first 20 characters, so typing beyond that is allowed but never checked.
constexpr int NumeroCapacity = 30;

const char* const NoNumber = "Attenzione: immettere il numero di carta di credito prima di "
                             "premere il pulsante di controllo.";
const char* const Valid1 = "Il numero di carta di credito ";
const char* const Valid2 = " risulta valido.";
const char* const KindIs = "La carta di credito è del tipo ";
const char* const NoKind = "Non è però possibile stabilire il tipo di carta di credito.";
const char* const Wrong = "Attenzione: il numero digitato risulta ERRATO!";
const char* const NoInfo =
    "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.";

} // namespace

TfrmCarta::TfrmCarta(QWidget* parent) : CheckWindowBase(parent), ui(new Ui::TfrmCarta)
{
    setObjectName(QStringLiteral("frmCarta"));
    ui->setupUi(this);
    setUpCheck({ui->txtNumero, NumeroCapacity, Keys::Digits, OnRelease::TrimUpper});
}

TfrmCarta::~TfrmCarta()
{
    delete ui;
}

void TfrmCarta::btnControllaClick()
{
    const QString number = TrimCtl(ui->txtNumero->text());
    if (number.isEmpty()) {
        refuse(QString::fromUtf8(NoNumber));
        return;
    }
    // Values 1 to 4 need a first digit from 3 to 6. A number that starts with 4 and passes the
    // Luhn check gives 2, which is Visa. A failed check gives 0 and a leading 1 gives -1, and both
    // are reported as wrong.
    const int vc = Vc(ui->txtNumero->text());
    if (vc < 1 || vc > 4) {
        verdict(false, joinResult(QString::fromUtf8(Wrong), QString::fromUtf8(NoInfo)));
        return;
    }
    // A valid number still has no kind when CardKind returns empty, for example "39...", and then
    // the NoKind sentence is shown.
    const QString kind = CardKind(vc, number);
    verdict(true, joinResult(QString::fromUtf8(Valid1) + number + QString::fromUtf8(Valid2),
                             kind.isEmpty() ? QString::fromUtf8(NoKind)
                                            : QString::fromUtf8(KindIs) + kind + u'.'));
}
