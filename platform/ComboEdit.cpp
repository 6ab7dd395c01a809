#include "platform/ComboEdit.h"

#include "platform/KeyEdit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWheelEvent>

ComboEdit::ComboEdit(QWidget* parent) : QComboBox(parent), m_edit(new KeyEdit(this))
{
    setEditable(true);
    setLineEdit(m_edit);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // The wheel alone never takes the focus: see wheelEvent.
    setFocusPolicy(Qt::StrongFocus);
}

int ComboEdit::maxLength() const
{
    return m_edit->maxLength();
}

void ComboEdit::setMaxLength(int length)
{
    m_edit->setMaxLength(length);
}

void ComboEdit::setChoices(const QStringList& items)
{
    clear();
    addItems(items);
    setCurrentIndex(-1);
    m_edit->clear();
}

void ComboEdit::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    // The typing box shows the text in the combo's own font, style sheets included.
    if (event->type() == QEvent::FontChange)
        m_edit->setFont(font());
}

void ComboEdit::syncIndex()
{
    const QString text = m_edit->text();
    setCurrentIndex(findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    m_edit->setText(text);
}

void ComboEdit::showPopup()
{
    syncIndex();
    QComboBox::showPopup();
}

void ComboEdit::keyPressEvent(QKeyEvent* event)
{
    // The arrows step from the code shown, not from an entry picked before it was replaced.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        syncIndex();
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

void ComboEdit::wheelEvent(QWheelEvent* event)
{
    // Scrolling the window over a box the user is not in must not change its code.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    syncIndex();
    QComboBox::wheelEvent(event);
}
