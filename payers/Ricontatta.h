#pragma once

#include <QDialog>

namespace Ui {
class TfrmRicontatta;
}

// The payers marked for re-contact; a double click loads one into the payer editor.
class TfrmRicontatta : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget* parent = nullptr);
    ~TfrmRicontatta() override;

    Ui::TfrmRicontatta* ui;

private slots:
    void FormCreate();
    void FormShow();
    void FormClose();
    void btnChiudiClick();
    void txtTrovaKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
};
