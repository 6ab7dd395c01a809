#pragma once

#include <QDialog>

namespace Ui {
class TfrmVoci_Tariffa;
}

// The tariff codes of the government concession taxes; a double click writes the code of the
// selected row into the tariff code of the editor named by the caller tag `lblMemory`.
class TfrmVoci_Tariffa : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmVoci_Tariffa(QWidget* parent = nullptr);
    ~TfrmVoci_Tariffa() override;

    Ui::TfrmVoci_Tariffa* ui;

    // The caller tag (common/CallerTags.h) naming the window the result goes to.
    void setCaller(const char* tag);

private slots:
    void FormCreate();
    void FormShow();
    void FormClose();
    void btnChiudiClick();
    void txtTrovaKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
};
