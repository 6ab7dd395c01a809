#include "payers/ExpEsecutori.h"

#include "ui_ExpEsecutori.h"

#include "common/ExportWindow.h"
#include "help/Guida.h"
#include "help/GuideTopics.h"
#include "help/LinkLook.h"
#include "payers/ExpEsecutoriRows.h"
#include "payers/SchedaEsecutore.h"
#include "platform/MouseMove.h"
#include "platform/RecordArchive.h"

#include <QShowEvent>

TfrmExpEsecutori::TfrmExpEsecutori(QWidget* parent) : QDialog(parent), ui(new Ui::TfrmExpEsecutori)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmExpEsecutori"));
    LinkLook::fixFrame(this);
    LinkLook::centreOnScreen(this);
    ExportWindow::setUpGrid(ui->grdRecords, ExpEsecutoriRows::gridColumns());

    connect(ui->cmdEsporta, &ImageButton::clicked, this, &TfrmExpEsecutori::cmdEsportaClick);
    connect(ui->cmdGuida, &ImageButton::clicked, this, &TfrmExpEsecutori::cmdGuidaClick);
    connect(ui->cmdEsci, &ImageButton::clicked, this, &TfrmExpEsecutori::cmdEsciClick);
    MouseMove::bind(ui->cmdEsporta, [this] { cmdEsportaMouseMove(); });
    MouseMove::bind(ui->cmdGuida, [this] { cmdGuidaMouseMove(); });
    MouseMove::bind(ui->cmdEsci, [this] { cmdEsciMouseMove(); });
    const QList<QWidget*> backgrounds = {this,           ui->panContainer,
                                         ui->grdRecords, ui->grdRecords->viewport(),
                                         ui->shpInfo,    ui->shpSfondo};
    for (QWidget* background : backgrounds)
        MouseMove::bind(background, [this] { FormMouseMove(); });
}

TfrmExpEsecutori::~TfrmExpEsecutori()
{
    delete ui;
}

void TfrmExpEsecutori::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmExpEsecutori::FormShow()
{
    // A failure stops the filling without a word: what was read stays in the grid.
    Esecutori::withArchive([this](RecordArchive& archive) {
        return ExportWindow::fillRows<TSchedaEsecutore>(ui->grdRecords, archive,
                                                        ExpEsecutoriRows::gridRow);
    });
}

void TfrmExpEsecutori::cmdEsportaClick()
{
    ExportWindow::exportGrid(this, ui->grdRecords, QString::fromLatin1(ExpEsecutoriRows::FileName),
                             QString::fromUtf8(ExpEsecutoriRows::SheetName),
                             ExpEsecutoriRows::fileColumns());
}

void TfrmExpEsecutori::cmdGuidaClick()
{
    ShowGuide(this, GuideTopics::expEsecutori());
}

void TfrmExpEsecutori::cmdEsciClick()
{
    close();
}

void TfrmExpEsecutori::cmdEsportaMouseMove()
{
    ui->panInfo->setText(ui->cmdEsporta->statusTip());
}

void TfrmExpEsecutori::cmdGuidaMouseMove()
{
    ui->panInfo->setText(ui->cmdGuida->statusTip());
}

void TfrmExpEsecutori::cmdEsciMouseMove()
{
    ui->panInfo->setText(ui->cmdEsci->statusTip());
}

void TfrmExpEsecutori::FormMouseMove()
{
    ui->panInfo->clear();
}
