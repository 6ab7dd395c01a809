/*
 * Search window over the archive whose path the slip editor gives. The constructor ties ten edit
 * boxes to slip fields, search() hands the filters and that path to SlipLists::search, and a
 * double click may load the chosen line into the editor.
 */
#include "slips/TrovaBollettini.h"

#include "app/Windows.h"
#include "common/CallerTags.h"
#include "platform/KeyEdit.h"
#include "platform/LineList.h"
#include "slips/Bollettino.h"
#include "slips/SchedaBollettino.h"
#include "slips/SlipLists.h"

#include "ui_TrovaBollettini.h"

namespace {

const char* const PrintTitle = "Riepilogo versamenti";

} // namespace

TfrmTrovaBollettini::TfrmTrovaBollettini(QWidget* parent)
    : SearchWindowBase(parent), ui(new Ui::TfrmTrovaBollettini)
{
    setObjectName(QStringLiteral("frmTrovaBollettini"));
    ui->setupUi(this);
    using F = TSchedaBollettino;
    // Each pair ties an edit box to the TSchedaBollettino field it filters; PrintTitle titles the
    // printed list.
    setUpSearch({{ui->txtIntero, F::Intero},
                 {ui->txtCodTariffa, F::CodTariffa},
                 {ui->txtEsecutore, F::Esecutore},
                 {ui->txtCodFisc, F::CodFisc},
                 {ui->txtComuneNasc, F::ComuneNasc},
                 {ui->txtComuneRes, F::ComuneRes},
                 {ui->txtDataScade, F::DataScade},
                 {ui->txtDataPaga, F::DataPaga},
                 {ui->txtCausale, F::Causale},
                 {ui->txtNote, F::Note}},
                QString::fromUtf8(PrintTitle));
}

TfrmTrovaBollettini::~TfrmTrovaBollettini()
{
    delete ui;
}

bool TfrmTrovaBollettini::search(const QList<SearchFilter>& filters, QStringList& lines)
{
    return SlipLists::search(frmBollettino->archivePath(), filters, lines);
}

void TfrmTrovaBollettini::lstRecordsDblClick()
{
    const QString line = ui->lstRecords->selectedLine();
    // Nothing is loaded when no line is selected or another caller opened the window; the window
    // closes either way.
    if (!line.isEmpty() && caller() == QLatin1String(CallerTag::SlipEditor)) {
        // A failure or a line no card gives any more closes the window without a word.
        frmBollettino->loadCardsOfLine(line);
    }
    close();
}
