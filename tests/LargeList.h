#pragma once

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include "platform/LineList.h"

#include <algorithm>

// What the list windows must keep with thousands of lines: the order, find in list and which
// line is double-clicked. The expected order is worked out here on its own, the way the list box
// always ordered its items, so a change in the fill shows.
namespace LargeList {

inline QString foldAZ(QString text)
{
    for (QChar& c : text)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return text;
}

// Ascending by the text with only A to Z folded; equal lines in the order they were read.
inline QStringList sorted(QStringList lines)
{
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QString& a, const QString& b) { return foldAZ(a) < foldAZ(b); });
    return lines;
}

// A payer name for card n: the same few names in several cases, so that many lines are equal
// and many differ only in case; accented capitals are not folded.
inline QString name(int n)
{
    static const char* const names[] = {
        "ROSSI MARIO",   "Rossi Mario",  "rossi mario",  "ROSSI MARIo", "DE ROSSI ANNA",
        "de Rossi Anna", "BIANCHI LUCA", "Bianchi Luca", "ÀLVARO NERI", "àlvaro neri",
    };
    return QString::fromUtf8(names[(n * 7) % 10]);
}

// The rows a find with `key` selects one after the other, from the top.
inline QList<int> matches(const QStringList& lines, const QString& key)
{
    QList<int> rows;
    for (int i = 0; i < lines.size(); ++i)
        if (foldAZ(lines[i]).contains(key))
            rows << i;
    return rows;
}

// Types `key` into the find box (emptied first) and presses Trova.
inline void find(QWidget* window, const QString& key)
{
    auto* edit = window->findChild<QLineEdit*>(QStringLiteral("txtTrova"));
    edit->clear();
    QTest::keyClicks(edit, key);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnTrova")), Qt::LeftButton);
}

// Scrolls `row` into view and double-clicks it for real: the press selects it first.
inline void doubleClickRow(LineList* list, int row)
{
    list->scrollTo(list->model()->index(row, 0));
    const QPoint at = list->rowRect(row).center();
    QVERIFY(list->viewport()->rect().contains(at));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Finds with `key` twice, then with `other`: the same key moves on to the next match, a new key
// starts again from the top.
inline void checkFind(QWidget* window, LineList* list, const QStringList& lines, const QString& key,
                      const QString& other)
{
    const QList<int> rows = matches(lines, key);
    QVERIFY(rows.size() > 1);
    find(window, key);
    QCOMPARE(list->currentRow(), rows[0]);
    find(window, key);
    QCOMPARE(list->currentRow(), rows[1]);
    QCOMPARE(list->selectedLine(), lines[rows[1]]);
    find(window, other);
    QCOMPARE(list->currentRow(), matches(lines, other).value(0, -1));
}

// A row far down the list whose line has a twin differing only in case.
inline int rowWithCaseTwin(const QStringList& lines)
{
    for (int i = lines.size() * 2 / 3; i + 1 < lines.size(); ++i)
        if (lines[i] != lines[i + 1] && foldAZ(lines[i]) == foldAZ(lines[i + 1]))
            return i + 1;
    return -1;
}

} // namespace LargeList
