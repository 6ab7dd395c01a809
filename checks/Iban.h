#pragma once

#include <QDialog>

namespace Ui {
class TfrmIban;
}

// Verifies the check digits of an IBAN of 27 characters, the length of an Italian IBAN.
class TfrmIban : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* parent = nullptr);
    ~TfrmIban() override;

private slots:
    void FormCreate();
    void FormShow();
    void txtIbanKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    void txtIbanKeyUp();
    void btnControllaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::TfrmIban* ui;
};
