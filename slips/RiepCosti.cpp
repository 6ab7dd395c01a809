#include "slips/RiepCosti.h"

#include "platform/FormatSettings.h"

TfrmRiepCosti::TfrmRiepCosti(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRiepCosti"));
    FormCreate();
}

void TfrmRiepCosti::FormCreate()
{
    FormatSettings::applyItalian();
}
