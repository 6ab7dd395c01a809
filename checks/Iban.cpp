#include "checks/Iban.h"

#include "platform/FormatSettings.h"

TfrmIban::TfrmIban(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmIban"));
    FormCreate();
}

void TfrmIban::FormCreate()
{
    FormatSettings::applyItalian();
}
