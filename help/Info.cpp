/*
 * Runs the information dialog: it shows the maker's contact address as a link, turns it orange
 * while pressed and dark blue on release, and on a click hands a quoted mailto link with a fixed
 * subject and body to TMisc::Open. The address label and the e-mail picture are wired to the same
 * three slots, so pressing the picture also recolours the label.
 */
#include "help/Info.h"

#include "help/LinkLook.h"
#include "help/Maker.h"
#include "help/OpenURL.h"
#include "platform/WindowFrame.h"
#include "ui_Info.h"

namespace {

// Quoted as a whole; the blanks of subject and body go as typed.
QString mailLink()
{
    // The blanks in subject and body are not percent-encoded; TMisc::Open takes off the enclosing
    // quotes and passes the rest as a single argument, blanks included.
    return u'"' + QStringLiteral("mailto:") + Maker::contactAddress() +
           QStringLiteral("?subject=") + QStringLiteral("Software Quorvida") +
           QStringLiteral("&body=") +
           QStringLiteral(
               "Salve, desidererei avere le seguenti informazioni sul software in oggetto:") +
           u'"';
}

} // namespace

TfrmInfo::TfrmInfo(QWidget* parent) : QDialog(parent), ui(new Ui::TfrmInfo)
{
    setObjectName(QStringLiteral("frmInfo"));
    ui->setupUi(this);
    WindowFrame::fix(this);
    WindowFrame::centreOnScreen(this);
    ui->lnkWeb->setText(Maker::contactAddress());
    LinkLook::setColour(ui->lnkWeb, LinkLook::restColour());
    ui->lnkWeb->adjustSize();

    for (ImageButton* link : {ui->lnkWeb, ui->imgEmail}) {
        connect(link, &ImageButton::pressed, this, &TfrmInfo::lnkWebMouseDown);
        connect(link, &ImageButton::released, this, &TfrmInfo::lnkWebMouseUp);
        connect(link, &ImageButton::clicked, this, &TfrmInfo::lnkWebClick);
    }
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmInfo::btnChiudiClick);
}

TfrmInfo::~TfrmInfo()
{
    delete ui;
}

void TfrmInfo::lnkWebMouseDown()
{
    LinkLook::setColour(ui->lnkWeb, LinkLook::pressedColour());
}

void TfrmInfo::lnkWebMouseUp()
{
    LinkLook::setColour(ui->lnkWeb, LinkLook::restColour());
}

void TfrmInfo::lnkWebClick()
{
    LinkLook::setColour(ui->lnkWeb, LinkLook::restColour());
    TMisc::Open(mailLink());
}

void TfrmInfo::btnChiudiClick()
{
    close();
}
