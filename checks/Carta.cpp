#include "checks/Carta.h"

#include "checks/CardCheck.h"
#include "platform/StrUtils.h"
#include "ui_Carta.h"

namespace {

constexpr int NumeroCapacity = 30;

const QString NoNumber = QStringLiteral("Attenzione: immettere il numero di carta di credito prima "
                                        "di premere il pulsante di controllo.");
const QString Valid1 = QStringLiteral("Il numero di carta di credito ");
const QString Valid2 = QStringLiteral(" risulta valido.");
const QString KindIs = QStringLiteral("La carta di credito è del tipo ");
const QString NoKind =
    QStringLiteral("Non è però possibile stabilire il tipo di carta di credito.");
const QString Wrong = QStringLiteral("Attenzione: il numero digitato risulta ERRATO!");
const QString NoInfo = QStringLiteral(
    "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.");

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
        refuse(NoNumber);
        return;
    }
    const int vc = Vc(ui->txtNumero->text());
    if (vc < 1 || vc > 4) {
        verdict(false, joinResult(Wrong, NoInfo));
        return;
    }
    const QString kind = CardKind(vc, number);
    verdict(true,
            joinResult(Valid1 + number + Valid2, kind.isEmpty() ? NoKind : KindIs + kind + u'.'));
}
