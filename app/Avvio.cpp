#include "app/Avvio.h"

#include "platform/FormatSettings.h"

TfrmAvvio::TfrmAvvio(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAvvio"));
    FormCreate();
}

void TfrmAvvio::FormCreate()
{
    FormatSettings::applyItalian();
}
