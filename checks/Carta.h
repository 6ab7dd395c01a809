#pragma once

#include <QDialog>

namespace Ui {
class TfrmCarta;
}

// Tells whether a payment card number passes the Luhn check and names the kind of card.
class TfrmCarta : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* parent = nullptr);
    ~TfrmCarta() override;

private slots:
    void FormCreate();
    void FormShow();
    void txtNumeroKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    void txtNumeroKeyUp();
    void btnControllaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::TfrmCarta* ui;
};
