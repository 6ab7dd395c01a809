#pragma once

#include <QDialog>

namespace Ui {
class TfrmSplash;
}

// The maker's picture and a link to the maker's web site.
class TfrmSplash : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);
    ~TfrmSplash() override;

private slots:
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    void lnkWebClick();
    void btnChiudiClick();

private:
    Ui::TfrmSplash* ui;
};
