#pragma once

#include <QDialog>

class TfrmExpBollettini : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmExpBollettini(QWidget* parent = nullptr);
};
