#pragma once

#include <QDialog>

namespace Ui {
class TfrmExpEsecutori;
}

// Shows every payer card of the payers archive in a grid and exports the grid to a
// spreadsheet file in the program folder.
class TfrmExpEsecutori : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmExpEsecutori(QWidget* parent = nullptr);
    ~TfrmExpEsecutori() override;

    Ui::TfrmExpEsecutori* ui;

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
