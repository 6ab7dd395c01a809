#pragma once

#include <QWidget>

namespace Ui {
class TfrmPassword;
}

// The access password window: the first window of the program and the only one visible at
// start. A correct password leads to the start window; Esci ends the program.
class TfrmPassword : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget* parent = nullptr);
    ~TfrmPassword() override;

    // Back from the change-password window: an empty password box with the focus.
    void showAgain();

private slots:
    void FormShow();
    void txtPasswordChange();
    void txtPasswordKeyUp();
    void txtPasswordKeyDown(int& key, QChar& keyChar);
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::TfrmPassword* ui;
};
