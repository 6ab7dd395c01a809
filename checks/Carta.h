#pragma once

#include "checks/CheckWindow.h"

namespace Ui {
class TfrmCarta;
}

// Tells whether a payment card number passes the Luhn check and names the kind of card.
class TfrmCarta : public CheckWindowBase
{
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* parent = nullptr);
    ~TfrmCarta() override;

private slots:
    void btnControllaClick() override;

private:
    Ui::TfrmCarta* ui;
};
