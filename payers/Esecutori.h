#pragma once

#include <QList>
#include <QWidget>

#include <array>
#include <functional>

class HighlightFrame;
class KeyEdit;
class TSchedaEsecutore;
namespace Ui {
class TfrmEsecutori;
}

// The payer editor: one card of the payers archive at a time, its number in lblPosizione.
class TfrmEsecutori : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmEsecutori(QWidget* parent = nullptr);
    ~TfrmEsecutori() override;

    // What other windows put into the card shown: a tariff code picked from the tariff list, the
    // attachments applied in the attachments window, a card found in the payer search or the
    // re-contact list, with its number.
    void pickTariffCode(const QString& code);
    void applyAttachments(const std::array<QString, 3>& files,
                          const std::array<QString, 3>& descriptions);
    void loadCard(const TSchedaEsecutore& card, int number);

private slots:
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormMouseMove();

    void cmdNuovoClick();
    void cmdFileClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdRicontattaClick();
    void cmdEsportaClick();
    void cmdEliminaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();

    // Fields, information line and side buttons (EsecutoriFields.cpp)
    void btnEmailClick();
    void btnCodFiscClick();
    void btnCartaClick();
    void btnPartitaIvaClick();
    void btnIbanClick();
    void impCodTariffaClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::TfrmEsecutori* ui;

    // The number shown in lblPosizione, 0 for a new card.
    int shownNumber() const;
    // One navigation: `pick` gets the card count and answers the card to show, NoCard to
    // show nothing, or EmptyArchive for the notice.
    static constexpr int NoCard = 0;
    static constexpr int EmptyArchive = -1;
    void navigate(const std::function<int(int count)>& pick);

    void connectButtons();
    void connectFields();
    void connectHints();
    void showHint(const QWidget* control);

    // Typing rules of the 31 edits, by record field.
    void fieldEnter(int field);
    void fieldExit(int field);
    void fieldKeyDown(int field, int& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    void fieldKeyUp(int field);
    QWidget* fieldControl(int field) const;

    QList<KeyEdit*> m_edits;
    QList<HighlightFrame*> m_highlights;
};
