#include "slips/ExpBollettini.h"

TfrmExpBollettini::TfrmExpBollettini(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExpBollettini"));
}
