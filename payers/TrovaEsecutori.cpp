#include "payers/TrovaEsecutori.h"

#include "platform/FormatSettings.h"

TfrmTrovaEsecutori::TfrmTrovaEsecutori(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTrovaEsecutori"));
    FormCreate();
}

void TfrmTrovaEsecutori::FormCreate()
{
    FormatSettings::applyItalian();
}
