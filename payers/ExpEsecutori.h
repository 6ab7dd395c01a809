#pragma once

#include "common/ExportWindow.h"

// Shows every payer card of the payers archive in a grid and exports the grid to a
// spreadsheet file in the program folder.
class TfrmExpEsecutori : public ExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpEsecutori(QWidget* parent = nullptr);
};
