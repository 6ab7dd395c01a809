#pragma once

#include <QDialog>

class TfrmTrovaEsecutori : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTrovaEsecutori(QWidget* parent = nullptr);

private slots:
    void FormCreate();
};
