#pragma once

#include <QDialog>

namespace Ui {
class TfrmPartitaIva;
}

// Checks the check digit of a VAT number preset by the caller or typed and names the office that
// issued a valid one; the verdict is a message, nothing goes back.
class TfrmPartitaIva : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* parent = nullptr);
    ~TfrmPartitaIva() override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void FormCreate();
    void FormShow();
    void txtPartitaIvaKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    void btnControllaClick();
    void btnChiudiClick();

private:
    Ui::TfrmPartitaIva* ui;
};
