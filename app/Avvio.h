#pragma once

#include <QWidget>

namespace Ui {
class TfrmAvvio;
}

// The start window: the hub that leads to the slip editor, the payers register and the payments
// summary, opens the guide, information and splash windows and the maker's site, and ends the
// application when it is closed.
class TfrmAvvio : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget* parent = nullptr);
    ~TfrmAvvio() override;

private slots:
    void FormCreate();
    void FormClose();
    void imgBollettinoClick();
    void imgAnagraficaClick();
    void imgRiepilogoClick();
    void imgGuidaClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgSitoClick();
    void imgEsciClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void moveTo(QWidget* working);

    Ui::TfrmAvvio* ui;
};
