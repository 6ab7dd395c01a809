#pragma once

#include <QDialog>

class TfrmRiepCosti : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmRiepCosti(QWidget* parent = nullptr);

private slots:
    void FormCreate();
};
