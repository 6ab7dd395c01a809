#include "slips/SlipList.h"

#include "app/Windows.h"
#include "common/ListWindow.h"
#include "platform/KeyEdit.h"
#include "platform/LineList.h"
#include "slips/Bollettino.h"

#include "ui_SlipList.h"

namespace {

const TfrmSlipList::Kind Unpaid = {
    "frmDaSaldare",
    "Riepilogo bollettini non saldati",
    SlipLists::Kind::Unpaid,
};

const TfrmSlipList::Kind Expired = {
    "frmScadute",
    "Riepilogo bollettini scaduti e non saldati",
    SlipLists::Kind::Expired,
};

} // namespace

TfrmSlipList::TfrmSlipList(const Kind& kind, QWidget* parent)
    : ListWindowBase(parent), ui(new Ui::TfrmSlipList), m_kind(kind)
{
    setObjectName(QLatin1String(kind.objectName));
    ui->setupUi(this);
    setWindowTitle(u' ' + QString::fromUtf8(kind.printTitle));
    setUpList(QString::fromUtf8(kind.printTitle));
}

TfrmSlipList::~TfrmSlipList()
{
    delete ui;
}

TfrmDaSaldare::TfrmDaSaldare(QWidget* parent) : TfrmSlipList(Unpaid, parent) {}

TfrmScadute::TfrmScadute(QWidget* parent) : TfrmSlipList(Expired, parent) {}

void TfrmSlipList::FormShow()
{
    clearFind();
    list()->clear();
    QStringList lines;
    // A failure ends the filling silently: the lines read until then are listed.
    SlipLists::fill(frmBollettino->archivePath(), m_kind.listed, lines);
    ListWindow::fill(list(), std::move(lines));
    findBox()->setFocus();
}

void TfrmSlipList::lstRecordsDblClick()
{
    const QString line = list()->selectedLine();
    if (!line.isEmpty()) {
        // A failure or a line no card gives any more closes the window without a word.
        frmBollettino->loadCardsOfLine(line);
    }
    close();
}
