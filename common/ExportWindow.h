#pragma once

#include "common/ExportGridModel.h"
#include "common/Spreadsheet.h"
#include "platform/RecordArchive.h"

#include <QDialog>

#include <span>

struct GuideTopic;

namespace Ui {
class ExportWindow;
}

// What one export shows and writes; the window is the same for every archive.
struct ExportDescriptor {
    const char* name;    // the instance's object name
    const char* caption; // UTF-8
    const char* logo;    // the banner picture
    // Read each time the window is shown: the archive may change between showings.
    QString (*archivePath)();
    int recordSize;
    // Every card of the open archive into the rows, in file order (ExportWindow::readRows).
    bool (*readRows)(RecordArchive& archive, ExportGridModel& rows);
    // The card number, then the exported columns in file order.
    std::span<const ExportGridColumn> (*gridColumns)();
    // The file's columns, from grid column 1 on.
    std::span<const Spreadsheet::Column> (*fileColumns)();
    const char* fileName;  // in the program folder
    const char* sheetName; // UTF-8
    GuideTopic (*guide)();
};

// Shows every card of an archive in a grid and exports the grid to a spreadsheet file in the
// program folder.
class ExportWindow : public QDialog
{
    Q_OBJECT
public:
    ExportWindow(const ExportDescriptor& descriptor, QWidget* parent);
    ~ExportWindow() override;

    // A descriptor's readRows: one row a card, written by `rowOf(card, number, row)`. A failure
    // stops the filling: what was read stays in the rows.
    template <typename Card, void (*rowOf)(const Card&, int, ExportGridModel::Row&)>
    static bool readRows(RecordArchive& archive, ExportGridModel& rows)
    {
        const int cards = archive.count();
        if (cards == 0)
            return true;
        ExportGridModel::Fill fill(rows, cards);
        return readEach<Card>(archive, [&fill](const Card& card, int number) {
            ExportGridModel::Row row = fill.row(number - 1);
            rowOf(card, number, row);
            return true;
        });
    }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void FormShow();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void cmdEsportaMouseMove();
    void cmdGuidaMouseMove();
    void cmdEsciMouseMove();
    void FormMouseMove();

private:
    void setUpGrid();
    ExportGridModel& rows() const;

    const ExportDescriptor& m_descriptor;
    Ui::ExportWindow* ui;
};
