#pragma once

#include "common/ExportWindow.h"

// Shows every slip card of the year open in the slip editor in a grid and exports the grid to
// a spreadsheet file in the program folder.
class TfrmExpBollettini : public ExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpBollettini(QWidget* parent = nullptr);
};
