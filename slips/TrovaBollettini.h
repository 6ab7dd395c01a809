#pragma once

#include <QDialog>

class TfrmTrovaBollettini : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTrovaBollettini(QWidget* parent = nullptr);

private slots:
    void FormCreate();
};
