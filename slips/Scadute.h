#pragma once

#include <QDialog>

namespace Ui {
class TfrmScadute;
}

// The unpaid slips of the year open in the slip editor whose due date has come; a double click
// loads one into it.
class TfrmScadute : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmScadute(QWidget* parent = nullptr);
    ~TfrmScadute() override;

    Ui::TfrmScadute* ui;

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
