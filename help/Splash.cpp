/*
 * Runs the splash dialog: the title carries the maker's name, the maker's web address is shown as
 * a link that turns orange while pressed and dark blue on release, and a click opens that address
 * through TMisc::Open.
 */
#include "help/Splash.h"

#include "help/LinkLook.h"
#include "help/Maker.h"
#include "help/OpenURL.h"
#include "platform/WindowFrame.h"
#include "ui_Splash.h"

TfrmSplash::TfrmSplash(QWidget* parent) : QDialog(parent), ui(new Ui::TfrmSplash)
{
    setObjectName(QStringLiteral("frmSplash"));
    ui->setupUi(this);
    // Centred over the window that opens it, as a dialog is by default.
    WindowFrame::fix(this);
    setWindowTitle(QStringLiteral(" Quorvida - ") + Maker::name());
    ui->lnkWeb->setText(Maker::webAddress());
    LinkLook::setColour(ui->lnkWeb, LinkLook::restColour());
    ui->lnkWeb->adjustSize();

    // The web picture shares the label's slots, so pressing the picture recolours the address
    // label as well.
    for (ImageButton* link : {ui->lnkWeb, ui->imgWeb}) {
        connect(link, &ImageButton::pressed, this, &TfrmSplash::lnkWebMouseDown);
        connect(link, &ImageButton::released, this, &TfrmSplash::lnkWebMouseUp);
        connect(link, &ImageButton::clicked, this, &TfrmSplash::lnkWebClick);
    }
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmSplash::btnChiudiClick);
}

TfrmSplash::~TfrmSplash()
{
    delete ui;
}

void TfrmSplash::lnkWebMouseDown()
{
    LinkLook::setColour(ui->lnkWeb, LinkLook::pressedColour());
}

void TfrmSplash::lnkWebMouseUp()
{
    LinkLook::setColour(ui->lnkWeb, LinkLook::restColour());
}

void TfrmSplash::lnkWebClick()
{
    LinkLook::setColour(ui->lnkWeb, LinkLook::restColour());
    // Passed without quotes, unlike the information dialog's mail link; Open strips quotes only
    // when both ends carry one.
    TMisc::Open(Maker::webAddress());
}

void TfrmSplash::btnChiudiClick()
{
    close();
}
