#pragma once

#include <QDialog>

namespace Ui {
class TfrmRiepCosti;
}

// The payments summary asked for in the request window: the listed slips and their total.
class TfrmRiepCosti : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmRiepCosti(QWidget* parent = nullptr);
    ~TfrmRiepCosti() override;

private slots:
    void FormCreate();
    void FormShow();
    void FormClose();
    void btnTrovaClick();
    void btnStampaClick();
    void imgGuidaClick();
    void btnEsciClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    Ui::TfrmRiepCosti* ui;
};
