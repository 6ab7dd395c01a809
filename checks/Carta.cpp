#include "checks/Carta.h"

#include "checks/CardCheck.h"
#include "checks/CheckWindow.h"
#include "platform/DesktopControls.h"
#include "platform/Dialogs.h"
#include "platform/FormatSettings.h"
#include "platform/StrUtils.h"
#include "ui_Carta.h"

#include <QShowEvent>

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

TfrmCarta::TfrmCarta(QWidget* parent) : QDialog(parent), ui(new Ui::TfrmCarta)
{
    setObjectName(QStringLiteral("frmCarta"));
    ui->setupUi(this);
    CheckWindow::setUpFrame(this);
    CheckWindow::handTabToKeyDown(ui->txtNumero);
    FormCreate();

    connect(ui->txtNumero, &KeyEdit::keyDown, this, &TfrmCarta::txtNumeroKeyDown);
    connect(ui->txtNumero, &KeyEdit::keyUp, this, &TfrmCarta::txtNumeroKeyUp);
    connect(ui->btnControlla, &QPushButton::clicked, this, &TfrmCarta::btnControllaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmCarta::btnChiudiClick);
}

TfrmCarta::~TfrmCarta()
{
    delete ui;
}

void TfrmCarta::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmCarta::FormCreate()
{
    FormatSettings::applyItalian();
    CheckWindow::setCapacity(ui->txtNumero, NumeroCapacity);
}

void TfrmCarta::FormShow()
{
    ui->txtNumero->setFocus();
}

void TfrmCarta::txtNumeroKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift)
{
    CheckWindow::filterKey(key, keyChar, shift, ui->btnControlla, CheckWindow::Keys::Digits);
}

void TfrmCarta::txtNumeroKeyUp()
{
    CheckWindow::trimUpper(ui->txtNumero);
}

void TfrmCarta::btnControllaClick()
{
    const QString number = TrimCtl(ui->txtNumero->text());
    if (number.isEmpty()) {
        Dialogs::warning(NoNumber, this);
        DesktopControls::returnFocus(ui->txtNumero);
        return;
    }
    const int vc = Vc(ui->txtNumero->text());
    if (vc >= 1 && vc <= 4) {
        const QString kind = CardKind(vc, number);
        const QString valid = Valid1 + number + Valid2;
        Dialogs::information(
            CheckWindow::joinResult(valid, kind.isEmpty() ? NoKind : KindIs + kind + u'.'), this);
    } else {
        Dialogs::warning(CheckWindow::joinResult(Wrong, NoInfo), this);
    }
    close();
}

void TfrmCarta::btnChiudiClick()
{
    close();
}
