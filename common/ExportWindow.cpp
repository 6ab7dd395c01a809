#include "common/ExportWindow.h"

#include "help/OpenURL.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/SafeFile.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

const char* const AskExport = "L'esportazione dei dati in Excel può richiedere diversi minuti a "
                              "seconda del numero di schede presenti in archivio.";
const char* const AskExportNow = "Si vuole esportare i dati adesso?";
const char* const Exported = "Le schede in archivio sono state esportate con successo.";
const char* const AskOpen = "Si vuole aprire il file di Excel?";
const char* const CannotExport = "Attenzione: il sistema non permette di esportare i dati.";
const char* const FileOpen = "Accertarsi che il file di Excel non sia già aperto.";

constexpr int EmptyRows = 10;
constexpr int RowHeight = 21;

QString question(const char* first, const char* second)
{
    return QString::fromUtf8(first) + QStringLiteral("\r\n\r\n") + QString::fromUtf8(second);
}

// A grid column the user cannot type into.
class ReadOnlyColumn : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return nullptr;
    }
};

} // namespace

namespace ExportWindow {

void setUpGrid(QTableWidget* grid, std::span<const ExportGridColumn> columns)
{
    grid->setColumnCount(int(columns.size()));
    auto* readOnly = new ReadOnlyColumn(grid);
    for (int c = 0; c < int(columns.size()); ++c) {
        auto* header = new QTableWidgetItem(QString::fromUtf8(columns[c].header));
        header->setData(Qt::UserRole, QString::fromLatin1(columns[c].name));
        grid->setHorizontalHeaderItem(c, header);
        grid->setColumnWidth(c, columns[c].width);
        if (!columns[c].editable)
            grid->setItemDelegateForColumn(c, readOnly);
    }
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    grid->setAlternatingRowColors(true);
    resetRows(grid, EmptyRows);
}

void resetRows(QTableWidget* grid, int rows)
{
    grid->clearContents();
    grid->setRowCount(rows);
}

void setRow(QTableWidget* grid, int row, const QStringList& cells)
{
    for (int c = 0; c < cells.size() && c < grid->columnCount(); ++c)
        grid->setItem(row, c, new QTableWidgetItem(cells.at(c)));
}

QString cellText(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

void exportGrid(QWidget* owner, const QTableWidget* grid, const QString& fileName,
                const QString& sheetName, std::span<const Spreadsheet::Column> fileColumns)
{
    if (!Dialogs::question(question(AskExport, AskExportNow), owner))
        return;

    // Written beside and put in place only when whole: a failure leaves the previous file as
    // it was, never half a file.
    const QString path = ProgramFolder::file(fileName);
    const bool written = SafeFile::write(path, [&](QIODevice& file) {
        return Spreadsheet::write(
            file, sheetName, fileColumns, grid->rowCount(),
            [grid](int row, int column) { return cellText(grid, row, column + 1); });
    });
    if (!written) {
        Dialogs::showMessage(
            Dialogs::joinSentences(QString::fromUtf8(CannotExport), QString::fromUtf8(FileOpen)),
            owner);
        return;
    }

    if (!Dialogs::question(question(Exported, AskOpen), owner))
        return;
    TMisc::Open(u'"' + path + u'"');
}

} // namespace ExportWindow
