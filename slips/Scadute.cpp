#include "slips/Scadute.h"

#include "platform/FormatSettings.h"

TfrmScadute::TfrmScadute(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmScadute"));
    FormCreate();
}

void TfrmScadute::FormCreate()
{
    FormatSettings::applyItalian();
}
