#include "slips/DaSaldare.h"

#include "platform/FormatSettings.h"

TfrmDaSaldare::TfrmDaSaldare(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDaSaldare"));
    FormCreate();
}

void TfrmDaSaldare::FormCreate()
{
    FormatSettings::applyItalian();
}
