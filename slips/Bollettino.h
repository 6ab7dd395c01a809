#pragma once

#include <QWidget>

class TfrmBollettino : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmBollettino(QWidget* parent = nullptr);

private slots:
    void FormCreate();
};
