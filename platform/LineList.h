#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QFont>
#include <QListView>
#include <QStringList>

#include <optional>

// The lines of a list box: one text each, all in one font and colour and of one size, handed
// over whole. No object per line, so a list of an archive's every card fills in one step.
class LineListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces every line at once.
    void setLines(QStringList lines);
    const QStringList& lines() const { return m_lines; }
    // Font and colour of every line; without them the view's own are used.
    void setStyle(const QFont& font, const QColor& colour);
    void setItemSize(const QSize& size);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList m_lines;
    std::optional<QFont> m_font;
    QColor m_colour;
    QSize m_itemSize;
};

// A list box of text lines over a LineListModel, in single selection. With sorting enabled the
// lines given are shown in the order of SortListLines.
class LineList : public QListView
{
    Q_OBJECT
    Q_PROPERTY(bool sortingEnabled READ isSortingEnabled WRITE setSortingEnabled)
public:
    explicit LineList(QWidget* parent = nullptr);

    bool isSortingEnabled() const { return m_sorted; }
    void setSortingEnabled(bool sorted) { m_sorted = sorted; }

    // Font and colour of the lines to come; without one they take the list box's own.
    void setLineStyle(const QFont& font, const QColor& colour);
    // Width of every line, wider than the box to scroll sideways; 0 leaves it to the text.
    void setItemWidth(int width) { m_itemWidth = width; }
    // Lists `lines`, sorted when sorting is enabled, with nothing selected.
    void setLines(QStringList lines);
    void clear();

    int count() const;
    QString line(int row) const;
    const QStringList& lines() const;
    int currentRow() const;
    // Makes `row` the current and only selected line.
    void setCurrentRow(int row);
    bool isRowSelected(int row) const;
    // The selected line, empty when none is selected.
    QString selectedLine() const;
    QRect rowRect(int row) const;

private:
    LineListModel* m_model;
    bool m_sorted = false;
    bool m_styled = false;
    QFont m_font;
    QColor m_colour;
    int m_itemWidth = 0;
};
