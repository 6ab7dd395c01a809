#include "slips/Bollettino.h"

#include "platform/FormatSettings.h"

TfrmBollettino::TfrmBollettino(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBollettino"));
    FormCreate();
}

void TfrmBollettino::FormCreate()
{
    FormatSettings::applyItalian();
}
