/*
 * An empty dialog that only sets its object name when built.
 */
#include "slips/AllegaCartella.h"

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAllegaCartella"));
}
