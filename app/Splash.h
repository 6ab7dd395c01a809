/*
 * Declares the splash dialog, which the start window shows modally.
 */
#pragma once

#include <QDialog>

class TfrmSplash : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);
};
