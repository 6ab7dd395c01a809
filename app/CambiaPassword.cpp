#include "app/CambiaPassword.h"

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
}
