#pragma once

#include <QWidget>

namespace Ui {
class TfrmMenuRiepCosti;
}

class QComboBox;
class KeyEdit;

// The request of the payments summary: a year, the payer filters and the interval; it opens
// the summary, which reads its values from these controls.
class TfrmMenuRiepCosti : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepCosti(QWidget* parent = nullptr);
    ~TfrmMenuRiepCosti() override;

    Ui::TfrmMenuRiepCosti* ui;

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
    // Return moves the focus to `next`; `digitsOnly` lets through only digits and editing keys.
    void chainKeys(KeyEdit* edit, QWidget* next, bool digitsOnly);
    // Builds the date of one end of the interval into `label`; false (after its message) when
    // that date does not exist.
    bool buildDate(QComboBox* day, QComboBox* month, const QString& which, bool start);
    void warn(const QString& text, QWidget* focus);
    bool openSummary();
};
