#pragma once

#include <QDialog>

class TfrmVoci_Tariffa : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmVoci_Tariffa(QWidget* parent = nullptr);

private slots:
    void FormCreate();
};
