#include "slips/MenuRiepCosti.h"

#include <QCloseEvent>

#include "app/Avvio.h"
#include "app/Windows.h"
#include "platform/FormatSettings.h"

TfrmMenuRiepCosti::TfrmMenuRiepCosti(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMenuRiepCosti"));
    FormCreate();
}

void TfrmMenuRiepCosti::FormCreate()
{
    FormatSettings::applyItalian();
}

// Closing the window returns to the start window instead of ending the application.
void TfrmMenuRiepCosti::closeEvent(QCloseEvent* event)
{
    frmAvvio->showMaximized();
    event->accept();
}
