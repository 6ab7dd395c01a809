#pragma once

#include <QDialog>

class TfrmCodFisc : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* parent = nullptr);

private slots:
    void FormCreate();
};
