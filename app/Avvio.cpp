#include "app/Avvio.h"

#include "ui_Avvio.h"

#include <QCloseEvent>

#include "app/Windows.h"
#include "help/Guida.h"
#include "help/GuideTopics.h"
#include "help/Info.h"
#include "help/Maker.h"
#include "help/OpenURL.h"
#include "help/Splash.h"
#include "payers/Esecutori.h"
#include "platform/AppExit.h"
#include "platform/FormatSettings.h"
#include "platform/Modal.h"
#include "slips/Bollettino.h"
#include "slips/MenuRiepCosti.h"

TfrmAvvio::TfrmAvvio(QWidget* parent) : QWidget(parent), ui(new Ui::TfrmAvvio)
{
    ui->setupUi(this);
    // The gradient of the form's style sheet is painted only for a styled background.
    setAttribute(Qt::WA_StyledBackground);
    // Maximized whoever shows it.
    setWindowState(windowState() | Qt::WindowMaximized);

    // Picture, caption and description of a column all lead to the same place.
    for (ImageButton* picture : {ui->imgBollettino, ui->btnBollettino, ui->infBollettino})
        connect(picture, &ImageButton::clicked, this, &TfrmAvvio::imgBollettinoClick);
    for (ImageButton* picture : {ui->imgAnagrafica, ui->btnAnagrafica, ui->infAnagrafica})
        connect(picture, &ImageButton::clicked, this, &TfrmAvvio::imgAnagraficaClick);
    for (ImageButton* picture : {ui->imgRiepilogo, ui->btnRiepilogo, ui->infRiepilogo})
        connect(picture, &ImageButton::clicked, this, &TfrmAvvio::imgRiepilogoClick);
    connect(ui->imgGuida, &ImageButton::clicked, this, &TfrmAvvio::imgGuidaClick);
    connect(ui->imgInfo, &ImageButton::clicked, this, &TfrmAvvio::imgInfoClick);
    connect(ui->imgCopyright, &ImageButton::clicked, this, &TfrmAvvio::imgCopyrightClick);
    connect(ui->imgSito, &ImageButton::clicked, this, &TfrmAvvio::imgSitoClick);
    connect(ui->imgEsci, &ImageButton::clicked, this, &TfrmAvvio::imgEsciClick);

    FormCreate();
}

TfrmAvvio::~TfrmAvvio()
{
    delete ui;
}

void TfrmAvvio::FormCreate()
{
    FormatSettings::applyItalian();
}

void TfrmAvvio::FormClose()
{
    AppExit::request();
}

void TfrmAvvio::imgBollettinoClick()
{
    moveTo(frmBollettino);
}

void TfrmAvvio::imgAnagraficaClick()
{
    moveTo(frmEsecutori);
}

void TfrmAvvio::imgRiepilogoClick()
{
    moveTo(frmMenuRiepCosti);
}

void TfrmAvvio::imgGuidaClick()
{
    ShowGuide(this, GuideTopics::avvio());
}

void TfrmAvvio::imgInfoClick()
{
    auto* info = new TfrmInfo(this);
    Modal::show(info);
    delete info;
}

void TfrmAvvio::imgCopyrightClick()
{
    auto* splash = new TfrmSplash(this);
    Modal::show(splash);
    delete splash;
}

void TfrmAvvio::imgSitoClick()
{
    TMisc::Open(Maker::webAddress());
}

void TfrmAvvio::imgEsciClick()
{
    AppExit::request();
}

void TfrmAvvio::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

// The working windows are shown modelessly and the hub hidden, not closed: closing it would end
// the application. They bring the hub back when they are closed.
void TfrmAvvio::moveTo(QWidget* working)
{
    working->showMaximized();
    hide();
}
