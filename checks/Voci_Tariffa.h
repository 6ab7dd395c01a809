#pragma once

#include "common/ListWindowBase.h"

namespace Ui {
class TfrmVoci_Tariffa;
}

// The tariff codes of the government concession taxes; a double click writes the code of the
// selected row into the tariff code of the editor named by the caller tag `lblMemory`.
class TfrmVoci_Tariffa : public ListWindowBase
{
    Q_OBJECT
public:
    explicit TfrmVoci_Tariffa(QWidget* parent = nullptr);
    ~TfrmVoci_Tariffa() override;

protected:
    void FormShow() override;
    void lstRecordsDblClick() override;

private:
    Ui::TfrmVoci_Tariffa* ui;
};
