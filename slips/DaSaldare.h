#pragma once

#include <QDialog>

namespace Ui {
class TfrmDaSaldare;
}

// The unpaid slips of the year open in the slip editor; a double click loads one into it.
class TfrmDaSaldare : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDaSaldare(QWidget* parent = nullptr);
    ~TfrmDaSaldare() override;

    Ui::TfrmDaSaldare* ui;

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
