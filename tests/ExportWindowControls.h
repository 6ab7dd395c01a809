#pragma once

#include "FormControls_ExportWindow.h"

// Both export windows are made from one form: their controls by name.
inline Ui::ExportWindow controls(const QWidget& window)
{
    return formOf<Ui::ExportWindow>(&window);
}
