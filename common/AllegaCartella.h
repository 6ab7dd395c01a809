#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class TfrmAllegaCartella;
}

// The three attached files of the card shown in the calling editor: their paths, chosen with
// the file dialog, and their descriptions. Only the texts travel, never the files.
class TfrmAllegaCartella : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget* parent = nullptr);
    ~TfrmAllegaCartella() override;

    // The caller's tag, and the boxes from the editor's hidden labels (trimmed, path then
    // description, row by row).
    void preset(const char* tag, const std::array<const QLabel*, 3>& files,
                const std::array<const QLabel*, 3>& descriptions);

private slots:
    void btnSfoglia01Click();
    void btnSfoglia02Click();
    void btnSfoglia03Click();
    void imgCancella01Click();
    void imgCancella02Click();
    void imgCancella03Click();
    void txtFile01Change();
    void txtFile02Change();
    void txtFile03Change();
    void btnApri01Click();
    void btnApri02Click();
    void btnApri03Click();
    void btnApplicaClick();
    void btnAnnullaClick();

private:
    void browse(QLineEdit* path);
    static void pathChanged(const QLineEdit* path, QPushButton* apri);
    static void open(const QLineEdit* path);

    Ui::TfrmAllegaCartella* ui;
};

// The calling contract of both editors: a new window owned by `owner`, its tag set, its boxes
// preset from the editor's hidden labels (trimmed, path then description, row by row), shown
// modally and freed.
void ShowAttachments(QWidget* owner, const char* tag, const std::array<const QLabel*, 3>& files,
                     const std::array<const QLabel*, 3>& descriptions);
