#include "checks/Voci_Tariffa.h"

#include "platform/FormatSettings.h"

TfrmVoci_Tariffa::TfrmVoci_Tariffa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmVoci_Tariffa"));
    FormCreate();
}

void TfrmVoci_Tariffa::FormCreate()
{
    FormatSettings::applyItalian();
}
