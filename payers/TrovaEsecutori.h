#pragma once

#include "common/SearchWindow.h"

namespace Ui {
class TfrmTrovaEsecutori;
}

// Finds payers by up to ten filters and lists them; a double click copies the card into the
// window named by the caller tag in lblMemory. One search per opening.
class TfrmTrovaEsecutori : public SearchWindowBase
{
    Q_OBJECT
public:
    explicit TfrmTrovaEsecutori(QWidget* parent = nullptr);
    ~TfrmTrovaEsecutori() override;

protected:
    bool search(const QList<SearchFilter>& filters, QStringList& lines) override;
    void lstRecordsDblClick() override;

private:
    Ui::TfrmTrovaEsecutori* ui;
};
