#pragma once

#include <QWidget>

#include <functional>

namespace Ui {
class TfrmBollettino;
}
class KeyEdit;
class RecordArchive;

// The slip editor: a year panel, then one slip card of that year's archive at a time.
class TfrmBollettino : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmBollettino(QWidget* parent = nullptr);
    ~TfrmBollettino() override;

    Ui::TfrmBollettino* ui;

    // Clears the card for a new slip and puts the focus on the amount.
    void NewCard();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void FormCreate();
    void FormShow();
    void FormClose();
    void btnApriClick();
    void cmdNuovoClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdSalvaClick();
    void cmdDuplicaClick();

    // Fields (BollettinoFields.cpp)
    void txtImportoKeyUp();
    void txtCentsKeyUp();
    void txtCentsExit();
    void txtAnnoTariffaExit();
    void txtGGExit();
    void txtMMExit();
    void txtAAExit();

    void cmdNuovoMouseMove();
    void cmdDuplicaMouseMove();
    void cmdAllegaMouseMove();
    void cmdImportaMouseMove();
    void cmdSalvaMouseMove();
    void cmdStampaMouseMove();
    void cmdTrovaMouseMove();
    void cmdDaSaldareMouseMove();
    void cmdMarginiMouseMove();
    void cmdEsportaMouseMove();
    void cmdGuidaMouseMove();
    void cmdEsciMouseMove();
    void cmdPrimoMouseMove();
    void cmdIndietroMouseMove();
    void cmdAvantiMouseMove();
    void cmdUltimoMouseMove();
    void btnCodFiscMouseMove();
    void impCodTariffaMouseMove();
    void chkSaldatoMouseMove();
    void FormMouseMove();

    void cmdStampaClick();
    void cmdTrovaClick();
    void cmdEsportaClick();
    void cmdDaSaldareClick();
    void cmdMarginiClick();
    void cmdImportaClick();
    void impCodTariffaClick();
    void cmdAllegaClick();
    void btnCodFiscClick();
    void cmdGuidaClick();
    void imgGuidaClick();
    void cmdEsciClick();
    void imgEsciClick();

private:
    void connectCard();
    void connectFields();
    // Opens the year's archive for one operation; false after a failure.
    bool withSlipArchive(const std::function<bool(RecordArchive&)>& work);
    bool loadCard(RecordArchive& archive, int number);
    int shownCard() const;
    void showHint(const QWidget* control);
    void twoDigitRule(KeyEdit* edit);
    void applyCentsRule();

    int NumScheda = 0;
};

// Clears the card of frmBollettino for a new slip.
void subNuovoRecord();
