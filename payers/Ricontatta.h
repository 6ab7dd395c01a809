#pragma once

#include "common/ListWindowBase.h"

namespace Ui {
class TfrmRicontatta;
}

// The payers marked for re-contact; a double click loads one into the payer editor.
class TfrmRicontatta : public ListWindowBase
{
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget* parent = nullptr);
    ~TfrmRicontatta() override;

protected:
    void FormShow() override;
    void lstRecordsDblClick() override;

private:
    Ui::TfrmRicontatta* ui;
};
