/*
 * Sets up the payer export window: all of its behaviour comes from ExportWindow, driven by this
 * descriptor, which names the archive, the record size, how each card becomes a grid row, the grid
 * and file columns, the file and sheet names and the guide topic.
 */
#include "payers/ExpEsecutori.h"

#include "help/GuideTopics.h"
#include "payers/ExpEsecutoriRows.h"
#include "payers/SchedaEsecutore.h"

namespace {

const ExportDescriptor Descriptor = {
    .name = "frmExpEsecutori",
    .caption = " Esporta archivio Esecutori in Microsoft Excel",
    .logo = ":/images/exp_logo_ese.svg",
    .archivePath = Esecutori::archivePath,
    .recordSize = TSchedaEsecutore::Size,
    .readRows = ExportWindow::readRows<TSchedaEsecutore, ExpEsecutoriRows::gridRow>,
    .gridColumns = ExpEsecutoriRows::gridColumns,
    .fileColumns = ExpEsecutoriRows::fileColumns,
    .fileName = ExpEsecutoriRows::FileName,
    .sheetName = ExpEsecutoriRows::SheetName,
    .guide = GuideTopics::expEsecutori,
};

} // namespace

TfrmExpEsecutori::TfrmExpEsecutori(QWidget* parent) : ExportWindow(Descriptor, parent) {}
