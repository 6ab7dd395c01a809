/*
 * Gives the shared export window the slip archive's descriptor; TfrmExpBollettini only passes it
 * on to ExportWindow.
 */
#include "slips/ExpBollettini.h"

#include "app/Windows.h"
#include "help/GuideTopics.h"
#include "slips/Bollettino.h"
#include "slips/ExpBollettiniRows.h"
#include "slips/SchedaBollettino.h"

namespace {

// ExportWindow takes all its behaviour from this: which archive to read, the record size, how a
// card becomes a grid row, the columns, and the file and sheet names.
const ExportDescriptor Descriptor = {
    .name = "frmExpBollettini",
    .caption = " Esporta archivio annuale versamenti in Microsoft Excel",
    .logo = ":/images/exp_logo_bol.svg",
    // The year open in the slip editor.
    .archivePath = [] { return frmBollettino->archivePath(); },
    .recordSize = TSchedaBollettino::Size,
    .readRows = ExportWindow::readRows<TSchedaBollettino, ExpBollettiniRows::gridRow>,
    .gridColumns = ExpBollettiniRows::gridColumns,
    .fileColumns = ExpBollettiniRows::fileColumns,
    .fileName = ExpBollettiniRows::FileName,
    .sheetName = ExpBollettiniRows::SheetName,
    .guide = GuideTopics::expBollettini,
};

} // namespace

TfrmExpBollettini::TfrmExpBollettini(QWidget* parent) : ExportWindow(Descriptor, parent) {}
