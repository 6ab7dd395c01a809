#include "slips/TrovaBollettini.h"

#include "platform/FormatSettings.h"

TfrmTrovaBollettini::TfrmTrovaBollettini(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTrovaBollettini"));
    FormCreate();
}

void TfrmTrovaBollettini::FormCreate()
{
    FormatSettings::applyItalian();
}
