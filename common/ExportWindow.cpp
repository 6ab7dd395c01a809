#include "common/ExportWindow.h"

#include "help/OpenURL.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/SafeFile.h"

#include <QHeaderView>
#include <QTableView>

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

} // namespace

namespace ExportWindow {

void setUpGrid(QTableView* grid, std::span<const ExportGridColumn> columns)
{
    auto* model = new ExportGridModel(columns, grid);
    model->resetRows(EmptyRows);
    grid->setModel(model);
    for (int c = 0; c < int(columns.size()); ++c)
        grid->setColumnWidth(c, columns[c].width);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    grid->setAlternatingRowColors(true);
}

ExportGridModel& rows(const QTableView* grid)
{
    return *static_cast<ExportGridModel*>(grid->model());
}

void exportGrid(QWidget* owner, const QTableView* grid, const QString& fileName,
                const QString& sheetName, std::span<const Spreadsheet::Column> fileColumns)
{
    if (!Dialogs::question(question(AskExport, AskExportNow), owner))
        return;

    // Written beside and put in place only when whole: a failure leaves the previous file as
    // it was, never half a file.
    const QString path = ProgramFolder::file(fileName);
    const ExportGridModel& cells = rows(grid);
    const bool written = SafeFile::write(path, [&](QIODevice& file) {
        return Spreadsheet::write(file, sheetName, fileColumns, cells.rowCount(),
                                  [&cells](int row, int column) {
                                      // No copy: the rows stay as they are while
                                      // the file is written.
                                      const QStringView text = cells.cellView(row, column + 1);
                                      return QString::fromRawData(text.data(), text.size());
                                  });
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
