/*
 * Builds one export dialog from an ExportDescriptor, which supplies the archive path, the row
 * reader, the grid and file columns, the file and sheet names, and the guide topic. The grid view
 * owns an ExportGridModel that starts with empty rows and is filled from the archive each time the
 * application shows the window. Esporta writes the grid to a spreadsheet file in the program
 * folder. rows() reaches the model back through the view. The buttons and the background widgets
 * report mouse movement to the status panel.
 */
#include "common/ExportWindow.h"

#include "ui_ExportWindow.h"

#include "help/Guida.h"
#include "help/GuideTopics.h"
#include "help/OpenURL.h"
#include "platform/Dialogs.h"
#include "platform/MouseMove.h"
#include "platform/ProgramFolder.h"
#include "platform/SafeFile.h"
#include "platform/WindowFrame.h"

#include <QHeaderView>
#include <QShowEvent>

namespace {

const char* const AskExport = "L'esportazione dei dati in Excel può richiedere diversi minuti a "
                              "seconda del numero di schede presenti in archivio.";
const char* const AskExportNow = "Si vuole esportare i dati adesso?";
const char* const Exported = "Le schede in archivio sono state esportate con successo.";
const char* const AskOpen = "Si vuole aprire il file di Excel?";
const char* const CannotExport = "Attenzione: il sistema non permette di esportare i dati.";
const char* const FileOpen = "Accertarsi che il file di Excel non sia già aperto.";

// Rows shown until the archive is read; they stay when the archive has no cards, since readRows
// then starts no fill.
constexpr int EmptyRows = 10;
constexpr int RowHeight = 21;

// Joins two messages with a blank line between them, for a question box.
QString question(const char* first, const char* second)
{
    return QString::fromUtf8(first) + QStringLiteral("\r\n\r\n") + QString::fromUtf8(second);
}

} // namespace

ExportWindow::ExportWindow(const ExportDescriptor& descriptor, QWidget* parent)
    : QDialog(parent), m_descriptor(descriptor), ui(new Ui::ExportWindow)
{
    ui->setupUi(this);
    setObjectName(QString::fromLatin1(descriptor.name));
    setWindowTitle(QString::fromUtf8(descriptor.caption));
    ui->imgLogo->setPicture(QString::fromLatin1(descriptor.logo));
    WindowFrame::fix(this);
    WindowFrame::centreOnScreen(this);
    setUpGrid();

    connect(ui->cmdEsporta, &ImageButton::clicked, this, &ExportWindow::cmdEsportaClick);
    connect(ui->cmdGuida, &ImageButton::clicked, this, &ExportWindow::cmdGuidaClick);
    connect(ui->cmdEsci, &ImageButton::clicked, this, &ExportWindow::cmdEsciClick);
    MouseMove::bind(ui->cmdEsporta, [this] { cmdEsportaMouseMove(); });
    MouseMove::bind(ui->cmdGuida, [this] { cmdGuidaMouseMove(); });
    MouseMove::bind(ui->cmdEsci, [this] { cmdEsciMouseMove(); });
    // Moving the mouse over any of these widgets clears the status text left by a button.
    const QList<QWidget*> backgrounds = {this,           ui->panContainer,
                                         ui->grdRecords, ui->grdRecords->viewport(),
                                         ui->shpInfo,    ui->shpSfondo};
    for (QWidget* background : backgrounds)
        MouseMove::bind(background, [this] { FormMouseMove(); });
}

ExportWindow::~ExportWindow()
{
    delete ui;
}

void ExportWindow::setUpGrid()
{
    QTableView* grid = ui->grdRecords;
    const std::span<const ExportGridColumn> columns = m_descriptor.gridColumns();
    // The model is parented to the grid, so it is deleted with the grid.
    auto* model = new ExportGridModel(columns, grid);
    model->resetRows(EmptyRows);
    grid->setModel(model);
    for (int c = 0; c < int(columns.size()); ++c)
        grid->setColumnWidth(c, columns[c].width);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    grid->setAlternatingRowColors(true);
}

ExportGridModel& ExportWindow::rows() const
{
    // The static_cast holds because setUpGrid gave the grid this model and it is never replaced.
    return *static_cast<ExportGridModel*>(ui->grdRecords->model());
}

void ExportWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show the application triggers re-reads the archive; a spontaneous show from the
    // window system does not.
    if (!event->spontaneous())
        FormShow();
}

void ExportWindow::FormShow()
{
    // A failure stops the filling without a word: what was read stays in the grid.
    withArchive(m_descriptor.archivePath(), m_descriptor.recordSize,
                [this](RecordArchive& archive) { return m_descriptor.readRows(archive, rows()); });
}

void ExportWindow::cmdEsportaClick()
{
    if (!Dialogs::question(question(AskExport, AskExportNow), this))
        return;

    // Written beside and put in place only when whole: a failure leaves the previous file as
    // it was, never half a file.
    const QString path = ProgramFolder::file(QString::fromLatin1(m_descriptor.fileName));
    // The reference is taken once and captured by the writer lambdas below.
    const ExportGridModel& cells = rows();
    const bool written = SafeFile::write(path, [&](QIODevice& file) {
        return Spreadsheet::write(file, QString::fromUtf8(m_descriptor.sheetName),
                                  m_descriptor.fileColumns(), cells.rowCount(),
                                  [&cells](int row, int column) {
                                      // No copy: the rows stay as they are while
                                      // the file is written.
                                      return cells.cell(row, column + 1);
                                  });
    });
    // On failure, the message points to the file being already open.
    if (!written) {
        Dialogs::showMessage(
            Dialogs::joinSentences(QString::fromUtf8(CannotExport), QString::fromUtf8(FileOpen)),
            this);
        return;
    }

    if (!Dialogs::question(question(Exported, AskOpen), this))
        return;
    // The path is quoted so that spaces in it do not split it.
    TMisc::Open(u'"' + path + u'"');
}

void ExportWindow::cmdGuidaClick()
{
    ShowGuide(this, m_descriptor.guide());
}

void ExportWindow::cmdEsciClick()
{
    close();
}

void ExportWindow::cmdEsportaMouseMove()
{
    // The hovered button's status tip goes to the info panel.
    ui->panInfo->setText(ui->cmdEsporta->statusTip());
}

void ExportWindow::cmdGuidaMouseMove()
{
    ui->panInfo->setText(ui->cmdGuida->statusTip());
}

void ExportWindow::cmdEsciMouseMove()
{
    ui->panInfo->setText(ui->cmdEsci->statusTip());
}

void ExportWindow::FormMouseMove()
{
    ui->panInfo->clear();
}
