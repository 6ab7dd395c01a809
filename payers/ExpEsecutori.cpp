#include "payers/ExpEsecutori.h"

TfrmExpEsecutori::TfrmExpEsecutori(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExpEsecutori"));
}
