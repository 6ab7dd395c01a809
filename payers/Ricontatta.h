#pragma once

#include <QDialog>

class TfrmRicontatta : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget* parent = nullptr);

private slots:
    void FormCreate();
};
