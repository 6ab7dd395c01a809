/*
 * Builds the splash dialog; only its object name is set here.
 */
#include "app/Splash.h"

TfrmSplash::TfrmSplash(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSplash"));
}
