#include "checks/PartitaIva.h"

#include "platform/FormatSettings.h"

TfrmPartitaIva::TfrmPartitaIva(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPartitaIva"));
    FormCreate();
}

void TfrmPartitaIva::FormCreate()
{
    FormatSettings::applyItalian();
}
