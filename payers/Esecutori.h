#pragma once

#include <QWidget>

class TfrmEsecutori : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmEsecutori(QWidget* parent = nullptr);

private slots:
    void FormCreate();
};
