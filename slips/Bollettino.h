#pragma once

#include <QWidget>

#include <array>
#include <functional>

namespace Ui {
class TfrmBollettino;
}
namespace SlipPrint {
struct Card;
}
class KeyEdit;
class RecordArchive;
struct PickedPayer;

// The slip editor: a year panel, then one slip card of that year's archive at a time.
class TfrmBollettino : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmBollettino(QWidget* parent = nullptr);
    ~TfrmBollettino() override;

    // What other windows put into the card shown: a tariff code picked from the tariff list, a
    // payer picked in the payer search (the rest of the slip stays as it is), the attachments
    // applied in the attachments window, the card of a line chosen in a slip list.
    void pickTariffCode(const QString& code);
    void pickPayer(const PickedPayer& payer);
    void applyAttachments(const std::array<QString, 3>& files,
                          const std::array<QString, 3>& descriptions);
    void loadCardsOfLine(const QString& line);

    // What they read: the open year's archive, and the card's fields as they stand, saved or not.
    QString archivePath() const;
    SlipPrint::Card currentCard() const;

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
    Ui::TfrmBollettino* ui;

    void connectCard();
    void connectFields();
    void connectHints();
    void connectButtons();
    // Opens the year's archive for one operation; false after a failure.
    bool withSlipArchive(const std::function<bool(RecordArchive&)>& work);
    bool loadCard(RecordArchive& archive, int number);
    int shownCard() const;
    void showHint(const QWidget* control);
    void twoDigitRule(KeyEdit* edit);
    void applyCentsRule();

    // Clears the card for a new slip and puts the focus on the amount.
    void subNuovoRecord();

    int NumScheda = 0;
};
