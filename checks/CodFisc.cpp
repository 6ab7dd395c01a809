#include "checks/CodFisc.h"

#include "platform/FormatSettings.h"

TfrmCodFisc::TfrmCodFisc(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCodFisc"));
    FormCreate();
}

void TfrmCodFisc::FormCreate()
{
    FormatSettings::applyItalian();
}
