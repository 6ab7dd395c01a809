#include "payers/Esecutori.h"

#include "platform/FormatSettings.h"

TfrmEsecutori::TfrmEsecutori(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmEsecutori"));
    FormCreate();
}

void TfrmEsecutori::FormCreate()
{
    FormatSettings::applyItalian();
}
