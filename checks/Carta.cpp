#include "checks/Carta.h"

#include "platform/FormatSettings.h"

TfrmCarta::TfrmCarta(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCarta"));
    FormCreate();
}

void TfrmCarta::FormCreate()
{
    FormatSettings::applyItalian();
}
