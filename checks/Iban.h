#pragma once

#include "checks/CheckWindow.h"

namespace Ui {
class TfrmIban;
}

// Verifies the check digits of an IBAN of 27 characters, the length of an Italian IBAN.
class TfrmIban : public CheckWindowBase
{
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* parent = nullptr);
    ~TfrmIban() override;

private slots:
    void btnControllaClick() override;

private:
    Ui::TfrmIban* ui;
};
