/*
 * Builds the guide dialog and shows one topic in it modally, under the topic's title.
 */
#include "app/Guida.h"

#include "app/GuideTopics.h"
#include "platform/Modal.h"

TfrmGuida::TfrmGuida(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGuida"));
}

void ShowGuide(QWidget* owner, const GuideTopic& topic)
{
    // A new dialog for each call, freed once the modal run returns.
    auto* guide = new TfrmGuida(owner);
    guide->setWindowTitle(topic.title);
    Modal::show(guide);
    delete guide;
}
