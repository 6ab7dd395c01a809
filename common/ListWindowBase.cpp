/*
 * Gives list windows their shared behaviour. setUpList looks up the common controls by object
 * name, wires the buttons, the find box and the double click, and then runs FormCreate. A show the
 * application triggers runs the subclass's FormShow, and done() runs FormClose before the dialog
 * closes. A missing control ends the program through qFatal. The last find key is kept in a static
 * table keyed by class name, so it outlives each window.
 */
#include "common/ListWindowBase.h"

#include "common/ListWindow.h"
#include "platform/FormatSettings.h"
#include "platform/KeyEdit.h"
#include "platform/LineList.h"
#include "platform/WindowFrame.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

ListWindowBase::ListWindowBase(QWidget* parent) : QDialog(parent) {}

void ListWindowBase::missingControl(const char* name) const
{
    // qFatal does not return, which matches the [[noreturn]] declaration that lets control()
    // return unchecked.
    qFatal("%s has no control %s", qPrintable(objectName()), name);
}

void ListWindowBase::setUpList(const QString& printTitle)
{
    m_printTitle = printTitle;
    // The list and the find box are looked up first, because the wiring below uses both.
    m_list = control<LineList>("lstRecords");
    m_find = control<KeyEdit>("txtTrova");
    WindowFrame::fix(this);
    WindowFrame::centreOnScreen(this);
    control<QLabel>("titBanner")->setText(printTitle);
    connect(control<QPushButton>("btnChiudi"), &QPushButton::clicked, this,
            &ListWindowBase::btnChiudiClick);
    connect(control<QPushButton>("btnTrova"), &QPushButton::clicked, this,
            &ListWindowBase::btnTrovaClick);
    connect(control<QPushButton>("btnStampa"), &QPushButton::clicked, this,
            &ListWindowBase::btnStampaClick);
    connect(m_find, &KeyEdit::keyDown, this, &ListWindowBase::txtTrovaKeyDown);
    ListWindow::onDoubleClick(m_list, [this] { lstRecordsDblClick(); });
    FormCreate();
}

void ListWindowBase::setCaller(const char* tag)
{
    control<QLabel>("lblMemory")->setText(QString::fromLatin1(tag));
}

QString ListWindowBase::caller() const
{
    const auto* tag = findChild<QLabel*>(QStringLiteral("lblMemory"));
    // findChild is used here instead of control(), so a window without the label yields an empty
    // tag rather than stopping the program.
    return tag ? tag->text().trimmed() : QString();
}

QString& ListWindowBase::lastKey() const
{
    // By class name: each window kind remembers its own key, whichever instance searched.
    static QHash<QByteArray, QString> keys;
    // The first lookup for a class inserts an empty key for it.
    return keys[QByteArray(metaObject()->className())];
}

void ListWindowBase::clearFind()
{
    lastKey().clear();
    m_find->clear();
}

void ListWindowBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, such as a restore by the window system, do not run FormShow.
    if (!event->spontaneous())
        FormShow();
}

void ListWindowBase::done(int result)
{
    // Accept, reject and close all end in done(), so the list is emptied however the window
    // closes.
    FormClose();
    QDialog::done(result);
}

void ListWindowBase::FormCreate()
{
    FormatSettings::applyItalian();
}

void ListWindowBase::FormClose()
{
    m_list->clear();
}

void ListWindowBase::btnChiudiClick()
{
    close();
}

void ListWindowBase::txtTrovaKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers)
{
    // Return moves the focus to the Trova button.
    ListWindow::findBoxKeyDown(key, keyChar, control<QPushButton>("btnTrova"));
}

void ListWindowBase::btnTrovaClick()
{
    ListWindow::find(m_list, m_find->text(), lastKey(), this);
}

void ListWindowBase::btnStampaClick()
{
    ListWindow::print(m_list, m_printTitle, this);
}
