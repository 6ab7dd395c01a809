/*
 * Builds the information dialog; only its object name is set here.
 */
#include "app/Info.h"

TfrmInfo::TfrmInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInfo"));
}
