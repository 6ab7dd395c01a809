#pragma once

#include <QDialog>

class TfrmDaSaldare : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDaSaldare(QWidget* parent = nullptr);

private slots:
    void FormCreate();
};
