#pragma once

#include <QDialog>

class TfrmExpEsecutori : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmExpEsecutori(QWidget* parent = nullptr);
};
