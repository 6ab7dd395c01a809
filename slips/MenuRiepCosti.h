#pragma once

#include <QWidget>

namespace Ui {
class TfrmMenuRiepCosti;
}

class QComboBox;
class KeyEdit;
struct PickedPayer;
struct SummaryRequest;

// The request of the payments summary: a year, the payer filters and the interval; it opens
// the summary with them.
class TfrmMenuRiepCosti : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepCosti(QWidget* parent = nullptr);
    ~TfrmMenuRiepCosti() override;

    // A payer picked in the payer search: the name and fiscal code become the filters.
    void pickPayer(const PickedPayer& payer);

private slots:
    void FormCreate();
    void FormShow();
    void FormClose();
    void txtAnnoKeyUp();
    void txtAnnoExit();
    void txtEsecutoreKeyUp();
    void txtCodFiscKeyUp();
    void txtGiornoInizioExit();
    void txtGiornoFineExit();
    void txtMeseInizioExit();
    void txtMeseFineExit();
    void impCodTariffaClick();
    void btnVisualizzaMouseDown();
    void btnVisualizzaClick();
    void btnEsciClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::TfrmMenuRiepCosti* ui;

    // Return moves the focus to `next`; `digitsOnly` lets through only digits and editing keys.
    void chainKeys(KeyEdit* edit, QWidget* next, bool digitsOnly);
    // Builds the date of one end of the interval into `label`; false (after its message) when
    // that date does not exist.
    bool buildDate(QComboBox* day, QComboBox* month, const QString& which, bool start);
    void warn(const QString& text, QWidget* focus);
    bool openSummary();
    // What the summary shows, from the checked request.
    SummaryRequest summaryRequest() const;
};
