#pragma once

#include <QWidget>

namespace Ui {
class TfrmCambiaPassword;
}

// The change-password window, opened from the access password window in its place: checks the
// old password, takes the new one twice and rewrites the password file.
class TfrmCambiaPassword : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget* parent = nullptr);
    ~TfrmCambiaPassword() override;

private slots:
    void FormShow();
    void FormClose();

    void txtPasswordOldChange();
    void txtPasswordNewChange();
    void txtConfermaChange();
    void txtPasswordOldKeyUp();
    void txtPasswordNewKeyUp();
    void txtConfermaKeyUp();

    void txtPasswordOldKeyDown(int& key, QChar& keyChar);
    void txtPasswordNewKeyDown(int& key, QChar& keyChar);
    void txtConfermaKeyDown(int& key, QChar& keyChar);

    void txtPasswordOldEnter();
    void txtPasswordOldExit();
    void txtPasswordNewEnter();
    void txtPasswordNewExit();
    void txtConfermaEnter();
    void txtConfermaExit();

    void cmdEsciClick();
    void cmdOKClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateOK();

    Ui::TfrmCambiaPassword* ui;

    QWidget* effPasswordOld;
    QWidget* effPasswordNew;
    QWidget* effConferma;
};
