#pragma once

#include <QDialog>

class TfrmPartitaIva : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* parent = nullptr);

private slots:
    void FormCreate();
};
