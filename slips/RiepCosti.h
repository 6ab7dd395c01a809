#pragma once

#include "slips/PaymentSummary.h"

#include <QDialog>

namespace Ui {
class TfrmRiepCosti;
}

// What a summary shows: the payer filters with the interval, the year's archive, and the two
// dates of the interval as the request window shows them.
struct SummaryRequest {
    PaymentSummary::Request filter;
    QString archivePath;
    QString startDate;
    QString endDate;
};

// The payments summary asked for in the request window: the listed slips and their total.
class TfrmRiepCosti : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmRiepCosti(QWidget* parent = nullptr);
    ~TfrmRiepCosti() override;

    // Given by the window that opens the summary, before showing it; the summary is built from
    // it when shown.
    void setRequest(const SummaryRequest& request);

private slots:
    void FormCreate();
    void FormShow();
    void FormClose();
    void btnTrovaClick();
    void btnStampaClick();
    void imgGuidaClick();
    void btnEsciClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    Ui::TfrmRiepCosti* ui;
    SummaryRequest m_request;
};
