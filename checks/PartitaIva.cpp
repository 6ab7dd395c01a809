#include "checks/PartitaIva.h"

#include "ui_PartitaIva.h"

#include "checks/CheckWindow.h"
#include "checks/VatNumber.h"
#include "platform/DesktopControls.h"
#include "platform/Dialogs.h"
#include "platform/FormatSettings.h"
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

TfrmPartitaIva::TfrmPartitaIva(QWidget* parent) : QDialog(parent), ui(new Ui::TfrmPartitaIva)
{
    setObjectName(QStringLiteral("frmPartitaIva"));
    ui->setupUi(this);
    CheckWindow::setUpFrame(this);
    CheckWindow::handTabToKeyDown(ui->txtPartitaIva);
    connect(ui->txtPartitaIva, &KeyEdit::keyDown, this, &TfrmPartitaIva::txtPartitaIvaKeyDown);
    connect(ui->btnControlla, &QPushButton::clicked, this, &TfrmPartitaIva::btnControllaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmPartitaIva::btnChiudiClick);
    FormCreate();
}

TfrmPartitaIva::~TfrmPartitaIva()
{
    delete ui;
}

void TfrmPartitaIva::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmPartitaIva::FormCreate()
{
    FormatSettings::applyItalian();
    CheckWindow::setCapacity(ui->txtPartitaIva, Capacity);
}

void TfrmPartitaIva::FormShow()
{
    ui->txtPartitaIva->setFocus();
}

void TfrmPartitaIva::txtPartitaIvaKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift)
{
    CheckWindow::filterKey(key, keyChar, shift, ui->btnControlla, CheckWindow::Keys::Digits);
}

void TfrmPartitaIva::btnControllaClick()
{
    // Only the length is checked first: eleven characters that are not all digits are ERRATO.
    const QString number = UpperAZ(ui->txtPartitaIva->text());
    if (number.size() != Capacity) {
        Dialogs::warning(QString::fromUtf8(BadLength), this);
        DesktopControls::returnFocus(ui->txtPartitaIva);
        return;
    }
    if (!CheckPIVA(number)) {
        Dialogs::warning(
            CheckWindow::joinResult(QString::fromUtf8(Wrong), QString::fromUtf8(NoOffice)), this);
        close();
        return;
    }
    // A code the office table does not know leaves only the verdict to tell.
    const QString office = VatOfficeName(MidStr(number, 8, 3));
    if (office.isEmpty())
        Dialogs::information(QString::fromUtf8(Valid), this);
    else
        Dialogs::information(CheckWindow::joinResult(QString::fromUtf8(Valid),
                                                     QString::fromUtf8(IssuedBy).arg(office)),
                             this);
    close();
}

void TfrmPartitaIva::btnChiudiClick()
{
    close();
}
