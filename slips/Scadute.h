#pragma once

#include <QDialog>

class TfrmScadute : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmScadute(QWidget* parent = nullptr);

private slots:
    void FormCreate();
};
