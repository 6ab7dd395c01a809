#pragma once

#include <QDialog>

class TfrmCarta : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* parent = nullptr);

private slots:
    void FormCreate();
};
