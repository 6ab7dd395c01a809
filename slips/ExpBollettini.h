#pragma once

#include <QDialog>

namespace Ui {
class TfrmExpBollettini;
}

// Shows every slip card of the year open in the slip editor in a grid and exports the grid to
// a spreadsheet file in the program folder.
class TfrmExpBollettini : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmExpBollettini(QWidget* parent = nullptr);
    ~TfrmExpBollettini() override;

    Ui::TfrmExpBollettini* ui;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void FormShow();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void cmdEsportaMouseMove();
    void cmdGuidaMouseMove();
    void cmdEsciMouseMove();
    void FormMouseMove();
};
