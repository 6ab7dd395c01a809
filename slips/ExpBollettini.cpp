#include "slips/ExpBollettini.h"

#include "ui_ExpBollettini.h"

#include "app/Windows.h"
#include "common/ExportWindow.h"
#include "help/Guida.h"
#include "help/GuideTopics.h"
#include "help/LinkLook.h"
#include "platform/MouseMove.h"
#include "platform/RecordArchive.h"
#include "slips/Bollettino.h"
#include "slips/ExpBollettiniRows.h"
#include "slips/SchedaBollettino.h"

#include <QShowEvent>

TfrmExpBollettini::TfrmExpBollettini(QWidget* parent)
    : QDialog(parent), ui(new Ui::TfrmExpBollettini)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmExpBollettini"));
    LinkLook::fixFrame(this);
    LinkLook::centreOnScreen(this);
    ExportWindow::setUpGrid(ui->grdRecords, ExpBollettiniRows::gridColumns());

    connect(ui->cmdEsporta, &ImageButton::clicked, this, &TfrmExpBollettini::cmdEsportaClick);
    connect(ui->cmdGuida, &ImageButton::clicked, this, &TfrmExpBollettini::cmdGuidaClick);
    connect(ui->cmdEsci, &ImageButton::clicked, this, &TfrmExpBollettini::cmdEsciClick);
    MouseMove::bind(ui->cmdEsporta, [this] { cmdEsportaMouseMove(); });
    MouseMove::bind(ui->cmdGuida, [this] { cmdGuidaMouseMove(); });
    MouseMove::bind(ui->cmdEsci, [this] { cmdEsciMouseMove(); });
    const QList<QWidget*> backgrounds = {this,           ui->panContainer,
                                         ui->grdRecords, ui->grdRecords->viewport(),
                                         ui->shpInfo,    ui->shpSfondo};
    for (QWidget* background : backgrounds)
        MouseMove::bind(background, [this] { FormMouseMove(); });
}

TfrmExpBollettini::~TfrmExpBollettini()
{
    delete ui;
}

void TfrmExpBollettini::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmExpBollettini::FormShow()
{
    const QString path = frmBollettino->archivePath();
    // A failure stops the filling without a word: what was read stays in the grid.
    withArchive(path, TSchedaBollettino::Size, [this](RecordArchive& archive) {
        return ExportWindow::fillRows<TSchedaBollettino>(ui->grdRecords, archive,
                                                         ExpBollettiniRows::gridRow);
    });
}

void TfrmExpBollettini::cmdEsportaClick()
{
    ExportWindow::exportGrid(this, ui->grdRecords, QString::fromLatin1(ExpBollettiniRows::FileName),
                             QString::fromUtf8(ExpBollettiniRows::SheetName),
                             ExpBollettiniRows::fileColumns());
}

void TfrmExpBollettini::cmdGuidaClick()
{
    ShowGuide(this, GuideTopics::expBollettini());
}

void TfrmExpBollettini::cmdEsciClick()
{
    close();
}

void TfrmExpBollettini::cmdEsportaMouseMove()
{
    ui->panInfo->setText(ui->cmdEsporta->statusTip());
}

void TfrmExpBollettini::cmdGuidaMouseMove()
{
    ui->panInfo->setText(ui->cmdGuida->statusTip());
}

void TfrmExpBollettini::cmdEsciMouseMove()
{
    ui->panInfo->setText(ui->cmdEsci->statusTip());
}

void TfrmExpBollettini::FormMouseMove()
{
    ui->panInfo->clear();
}
