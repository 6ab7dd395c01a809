/*
 * Adds a search step on top of ListWindowBase. The window opens on a panel of filter boxes, each
 * pairing a card field with a KeyEdit. Cerca runs the subclass's search, fills the list and
 * switches to the results panel. setUpSearch needs at least one filter: FormShow focuses the
 * first, and Return walks the filters in a ring. A waiting notice appears when the mouse is
 * pressed on Cerca, and it is hidden on failure and on close.
 */
#include "common/SearchWindow.h"

#include "common/ListWindow.h"
#include "platform/Dialogs.h"
#include "platform/HighlightFrame.h"
#include "platform/KeyEdit.h"
#include "platform/LineList.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Runs its handler when a mouse button is pressed on the watched widget, before its click.
class PressFilter : public QObject
{
public:
    PressFilter(QWidget* widget, std::function<void()> handler)
        : QObject(widget), m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_handler();
        // Returning false lets the press reach the button, so its click still happens after the
        // notice is shown.
        return false;
    }

private:
    std::function<void()> m_handler;
};

} // namespace

SearchWindowBase::SearchWindowBase(QWidget* parent) : ListWindowBase(parent) {}

void SearchWindowBase::setUpSearch(const QList<Filter>& filters, const QString& printTitle)
{
    m_filters = filters;
    setUpList(printTitle);
    control<QLabel>("titAvvio")->setText(windowTitle().trimmed());
    for (int i = 0; i < filters.size(); ++i) {
        KeyEdit* edit = filters[i].edit;
        HighlightFrame* frame =
            HighlightFrame::behind(edit, QStringLiteral("eff") + edit->objectName().mid(3));
        connect(edit, &KeyEdit::entered, frame, &QWidget::show);
        connect(edit, &KeyEdit::exited, frame, &QWidget::hide);
        // Return moves to the next filter, wrapping around: with three filters, Return in the
        // third focuses the first.
        KeyEdit* next = filters[(i + 1) % filters.size()].edit;
        connect(edit, &KeyEdit::keyDown, this,
                [next](int& key, QChar& keyChar, Qt::KeyboardModifiers) {
                    if (key != Vk::Return)
                        return;
                    next->setFocus();
                    // Spent here, so the dialog does not press a button with it.
                    key = 0;
                    keyChar = QChar();
                });
    }
    auto* cerca = control<QPushButton>("btnCerca");
    cerca->installEventFilter(new PressFilter(cerca, [this] { btnCercaMouseDown(); }));
    connect(cerca, &QPushButton::clicked, this, &SearchWindowBase::btnCercaClick);
    connect(control<QPushButton>("btnAnnulla"), &QPushButton::clicked, this,
            &SearchWindowBase::btnAnnullaClick);
}

void SearchWindowBase::FormShow()
{
    clearFind();
    m_filters.first().edit->setFocus();
}

void SearchWindowBase::FormClose()
{
    ListWindowBase::FormClose();
    // The notice is hidden so that it is not there at the next showing.
    control<QWidget>("lblAttendere")->hide();
}

void SearchWindowBase::btnCercaMouseDown()
{
    control<QWidget>("lblAttendere")->show();
}

void SearchWindowBase::btnCercaClick()
{
    QList<SearchFilter> filters;
    for (const Filter& filter : m_filters)
        filters.append({filter.field, filter.edit->text()});
    control<QLabel>("lblConta")->setText(QString::number(CardSearch::filledCount(filters)));
    QStringList lines;
    // A false result from the subclass's search means the archive could not be read; the lines are
    // not used.
    if (!search(filters, lines)) {
        // The filters stay as typed for another try; the waiting notice would only mislead.
        control<QWidget>("lblAttendere")->hide();
        Dialogs::showMessage(Dialogs::archiveAccessFailure(), this);
        return;
    }
    // The lines are moved in, so fill() sorts them in place without a copy.
    ListWindow::fill(list(), std::move(lines));
    control<QLabel>("lblTrovate")
        ->setText(QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(list()->count()));
    control<QWidget>("panContainer")->show();
    // The results panel replaces the search panel.
    control<QWidget>("panAvvio")->hide();
    findBox()->clear();
    // The focus goes to the find box, ready for find in list on the results.
    findBox()->setFocus();
}

void SearchWindowBase::btnAnnullaClick()
{
    close();
}
