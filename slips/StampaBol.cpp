#include "slips/StampaBol.h"

TfrmStampaBol::TfrmStampaBol(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmStampaBol"));
}
