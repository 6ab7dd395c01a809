#pragma once

#include "checks/CheckWindow.h"

namespace Ui {
class TfrmCodFisc;
}

// Checks the check character of a fiscal code preset by the caller or typed; the verdict is a
// message, nothing goes back.
class TfrmCodFisc : public CheckWindowBase
{
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* parent = nullptr);
    ~TfrmCodFisc() override;

private slots:
    void btnControllaClick() override;

private:
    Ui::TfrmCodFisc* ui;
};
