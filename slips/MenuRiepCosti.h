#pragma once

#include <QWidget>

class TfrmMenuRiepCosti : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepCosti(QWidget* parent = nullptr);

private slots:
    void FormCreate();

protected:
    void closeEvent(QCloseEvent* event) override;
};
