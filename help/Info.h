#pragma once

#include <QDialog>

namespace Ui {
class TfrmInfo;
}

// A mail link to the maker's contact address.
class TfrmInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* parent = nullptr);
    ~TfrmInfo() override;

private slots:
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    void lnkWebClick();
    void btnChiudiClick();

private:
    Ui::TfrmInfo* ui;
};
