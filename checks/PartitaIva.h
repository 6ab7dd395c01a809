#pragma once

#include "checks/CheckWindow.h"

namespace Ui {
class TfrmPartitaIva;
}

// Checks the check digit of a VAT number preset by the caller or typed and names the office that
// issued a valid one; the verdict is a message, nothing goes back.
class TfrmPartitaIva : public CheckWindowBase
{
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* parent = nullptr);
    ~TfrmPartitaIva() override;

private slots:
    void btnControllaClick() override;

private:
    Ui::TfrmPartitaIva* ui;
};
