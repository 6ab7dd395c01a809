#include "payers/Ricontatta.h"

#include "platform/FormatSettings.h"

TfrmRicontatta::TfrmRicontatta(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRicontatta"));
    FormCreate();
}

void TfrmRicontatta::FormCreate()
{
    FormatSettings::applyItalian();
}
