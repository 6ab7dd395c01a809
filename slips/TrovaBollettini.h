#pragma once

#include "common/SearchWindow.h"

namespace Ui {
class TfrmTrovaBollettini;
}

// Finds the slips of the year open in the slip editor by up to ten filters and lists them; a
// double click loads one into the editor. One search per opening.
class TfrmTrovaBollettini : public SearchWindowBase
{
    Q_OBJECT
public:
    explicit TfrmTrovaBollettini(QWidget* parent = nullptr);
    ~TfrmTrovaBollettini() override;

protected:
    bool search(const QList<SearchFilter>& filters, QStringList& lines) override;
    void lstRecordsDblClick() override;

private:
    Ui::TfrmTrovaBollettini* ui;
};
