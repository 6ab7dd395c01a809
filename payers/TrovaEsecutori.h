#pragma once

#include <QDialog>

namespace Ui {
class TfrmTrovaEsecutori;
}

// Finds payers by up to ten filters and lists them; a double click copies the card into the
// window named by the caller tag in lblMemory. One search per opening.
class TfrmTrovaEsecutori : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTrovaEsecutori(QWidget* parent = nullptr);
    ~TfrmTrovaEsecutori() override;

    Ui::TfrmTrovaEsecutori* ui;

    // The caller tag (common/CallerTags.h) naming the window the result goes to.
    void setCaller(const char* tag);

private slots:
    void FormCreate();
    void FormShow();
    void FormClose();
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();
    void btnChiudiClick();
    void txtTrovaKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
};
