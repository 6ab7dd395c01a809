/*
 * Declares the information dialog, which the start window shows modally.
 */
#pragma once

#include <QDialog>

class TfrmInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* parent = nullptr);
};
