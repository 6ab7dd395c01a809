/*
 * Shows one help topic's title and text in a dialog, with a link label and a PDF image that both
 * open the PDF guide from the program folder. Pressing either one recolours the link, releasing
 * puts its resting colour back, and a click also restores it before opening the file. ShowGuide
 * creates the dialog, fills it, shows it modally and deletes it.
 */
#include "help/Guida.h"

#include "help/GuideTopics.h"
#include "help/LinkLook.h"
#include "help/OpenURL.h"
#include "platform/Modal.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowFrame.h"
#include "ui_Guida.h"

TfrmGuida::TfrmGuida(QWidget* parent) : QDialog(parent), ui(new Ui::TfrmGuida)
{
    setObjectName(QStringLiteral("frmGuida"));
    ui->setupUi(this);
    WindowFrame::fix(this);
    WindowFrame::centreOnScreen(this);
    LinkLook::setColour(ui->lnkWeb, LinkLook::restColour());
    ui->lnkWeb->adjustSize();
    // Keeps the bold text off the frame and the scroll bar.
    ui->txtGuida->document()->setDocumentMargin(8);

    // The text link and the PDF image share the same three slots, so pressing the image also
    // recolours lnkWeb.
    for (ImageButton* link : {ui->lnkWeb, ui->imgPDF}) {
        connect(link, &ImageButton::pressed, this, &TfrmGuida::lnkWebMouseDown);
        connect(link, &ImageButton::released, this, &TfrmGuida::lnkWebMouseUp);
        connect(link, &ImageButton::clicked, this, &TfrmGuida::lnkWebClick);
    }
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
}

TfrmGuida::~TfrmGuida()
{
    delete ui;
}

void TfrmGuida::lnkWebMouseDown()
{
    LinkLook::setColour(ui->lnkWeb, LinkLook::pressedColour());
}

void TfrmGuida::lnkWebMouseUp()
{
    LinkLook::setColour(ui->lnkWeb, LinkLook::restColour());
}

void TfrmGuida::lnkWebClick()
{
    // The resting colour goes back before the file is opened, whichever of the two buttons was
    // clicked.
    LinkLook::setColour(ui->lnkWeb, LinkLook::restColour());
    TMisc::Open(u'"' + ProgramFolder::file(QStringLiteral("Guida.pdf")) + u'"');
}

void TfrmGuida::btnChiudiClick()
{
    close();
}

void TfrmGuida::setTopic(const GuideTopic& topic)
{
    ui->lblTitolo->setText(topic.title);
    ui->txtGuida->setPlainText(topic.body());
}

void ShowGuide(QWidget* owner, const GuideTopic& topic)
{
    auto* guide = new TfrmGuida(owner);
    guide->setTopic(topic);
    Modal::show(guide);
    // The dialog is freed as soon as the modal display returns, rather than living on until its
    // owner is destroyed.
    delete guide;
}
