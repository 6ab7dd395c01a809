#pragma once

#include <QDialog>

namespace Ui {
class TfrmTrovaBollettini;
}

// Finds the slips of the year open in the slip editor by up to ten filters and lists them; a
// double click loads one into the editor. One search per opening.
class TfrmTrovaBollettini : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTrovaBollettini(QWidget* parent = nullptr);
    ~TfrmTrovaBollettini() override;

    Ui::TfrmTrovaBollettini* ui;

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
