/*
 * Provides the list-box helpers every list window shares: filling a LineList, Return handling in
 * the find box, finding a line from the current row, printing lines through a report template, and
 * a double-click hook on the list's viewport. The functions keep no state of their own. The find
 * key is held by the caller and passed in.
 */
#include "common/ListWindow.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/KeyEdit.h"
#include "platform/LineList.h"
#include "platform/ListFind.h"
#include "platform/ReportPage.h"
#include "platform/ReportPrint.h"
#include "platform/StrUtils.h"

#include <QDateTime>
#include <QEvent>

namespace {

const char* const NothingToFind = "Ricerca non applicabile: la lista non contiene nessuna voce.";

// Report units of the list template are 1/96 inch.
constexpr qreal UnitsPerMm = 96.0 / 25.4;
// The printed list's height is the line count times this value, converted to millimetres through
// UnitsPerMm. For example, 10 lines give 128.22 units, about 33.9 mm.
constexpr qreal LineUnits = 12.822;
constexpr qreal BandPaddingUnits = 10;
constexpr int ItemWidth = 1400;

class DoubleClickFilter : public QObject
{
public:
    DoubleClickFilter(QObject* parent, std::function<void()> handler)
        : QObject(parent), m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            m_handler();
            // The double click is consumed here, so the list itself never handles it.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

} // namespace

namespace ListWindow {

void findBoxKeyDown(int& key, QChar& keyChar, QWidget* trova)
{
    if (key != Vk::Return)
        return;
    trova->setFocus();
    // Zeroing both the key and the character tells the caller the key was spent.
    key = 0;
    keyChar = QChar();
}

void fill(LineList* list, QStringList lines)
{
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(11);
    list->setLineStyle(font, Qt::black);
    fillPlain(list, std::move(lines));
}

void fillPlain(LineList* list, QStringList lines)
{
    list->setItemWidth(ItemWidth);
    list->setLines(std::move(lines));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void find(LineList* list, const QString& text, QString& lastKey, QWidget* parent)
{
    if (list->count() == 0) {
        Dialogs::showMessage(QString::fromUtf8(NothingToFind), parent);
        return;
    }
    // Without a selected current row, the search starts from the first line.
    if (!list->isRowSelected(list->currentRow()))
        list->setCurrentRow(0);
    const QString key = LowerAZ(text);
    const int found = FindInList(list->lines(), list->currentRow(), key, lastKey);
    // A negative result leaves the selection where it was.
    if (found >= 0) {
        list->setCurrentRow(found);
        list->scrollTo(list->model()->index(found, 0));
    }
    // The key is remembered whether or not a line was found.
    lastKey = key;
}

void print(LineList* list, const QString& title, QWidget* parent)
{
    printLines(list->lines(), title, parent);
}

void printLines(const QStringList& lines, const QString& title, QWidget* parent)
{
    auto page = ReportPage::load(QStringLiteral(":/templates/frxReport.json"));
    // If the template does not load, nothing is printed and no message is shown.
    if (!page)
        return;
    page->title = title;
    page->setText(QStringLiteral("txtTitolo"), title);
    page->setLines(QStringLiteral("txtRiepilogo"), lines);
    const qreal height = lines.size() * LineUnits;
    page->setHeight(QStringLiteral("txtRiepilogo"), height / UnitsPerMm);
    // The band is the text height plus padding, converted the same way.
    page->setBandHeight(QStringLiteral("MasterData"), (height + BandPaddingUnits) / UnitsPerMm);
    ReportPrint::print(page->prepared(QDateTime(Clock::today(), QTime::currentTime())), parent);
}

void onDoubleClick(LineList* list, std::function<void()> handler)
{
    // The filter goes on the viewport, where the mouse events arrive, and is owned by the list.
    list->viewport()->installEventFilter(new DoubleClickFilter(list, std::move(handler)));
}

} // namespace ListWindow
