#include "slips/MenuRiepCosti.h"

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
