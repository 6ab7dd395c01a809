#pragma once

#include "platform/ReportPage.h"

#include <QDialog>

class QLineEdit;
namespace Ui {
class TfrmStampaBol;
}

// Prints the slip shown in the slip editor onto the pre-printed form, shifted by the top and left
// print margins kept in the settings file.
class TfrmStampaBol : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmStampaBol(QWidget* parent = nullptr);
    ~TfrmStampaBol() override;

private slots:
    void FormShow();
    void btnTopMinusClick();
    void btnTopPlusClick();
    void btnLeftMinusClick();
    void btnLeftPlusClick();
    void btnApplicaTopClick();
    void btnApplicaLeftClick();
    void btnStampaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void step(QLineEdit* box, int by);
    void apply(const char* key, QLineEdit* box);

    Ui::TfrmStampaBol* ui;

    ReportPage repBollettino;
};
