#pragma once

#include <QDialog>

namespace Ui {
class TfrmCodFisc;
}

// Checks the check character of a fiscal code preset by the caller or typed; the verdict is a
// message, nothing goes back.
class TfrmCodFisc : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* parent = nullptr);
    ~TfrmCodFisc() override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void FormCreate();
    void FormShow();
    void txtCodFiscKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    void txtCodFiscKeyUp();
    void btnControllaClick();
    void btnChiudiClick();

private:
    Ui::TfrmCodFisc* ui;
};
