#pragma once

#include <QDialog>

class TfrmStampaBol : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmStampaBol(QWidget* parent = nullptr);
};
