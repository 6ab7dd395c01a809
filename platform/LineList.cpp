/*
 * Shows text lines in a list view backed by a flat model that keeps every line in one QStringList.
 * LineList holds the wanted font, colour and item width, sorts incoming lines when asked, and
 * pushes style and size into the model before handing it the lines. The model answers each role
 * from that state, returning an empty QVariant where nothing is set so the view uses its own
 * defaults.
 */
#include "platform/LineList.h"

#include "platform/ListFind.h"

#include <QFontMetrics>

void LineListModel::setLines(QStringList lines)
{
    // A reset rather than row inserts: the view drops its indexes and selection and rereads every
    // role, including the style and size set just before.
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void LineListModel::setStyle(const QFont& font, const QColor& colour)
{
    // No change signal is sent, so views pick up the new style only at the next reset in setLines.
    m_font = font;
    m_colour = colour;
}

void LineListModel::setItemSize(const QSize& size)
{
    m_itemSize = size;
}

int LineListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant LineListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_lines.at(index.row());
    case Qt::FontRole:
        return m_font ? QVariant(*m_font) : QVariant();
    case Qt::ForegroundRole:
        return m_colour.isValid() ? QVariant(m_colour) : QVariant();
    case Qt::SizeHintRole:
        return m_itemSize.isValid() ? QVariant(m_itemSize) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags LineListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

LineList::LineList(QWidget* parent) : QListView(parent), m_model(new LineListModel(this))
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every line has the same size: the view measures one, not all of them.
    setUniformItemSizes(true);
}

void LineList::setLineStyle(const QFont& font, const QColor& colour)
{
    m_styled = true;
    m_font = font;
    m_colour = colour;
}

void LineList::setLines(QStringList lines)
{
    if (m_sorted)
        SortListLines(lines);
    const QFont font = m_styled ? m_font : this->font();
    if (m_styled)
        m_model->setStyle(m_font, m_colour);
    // The height is one text line plus two pixels: width 300 with a 16-pixel font gives 300 by 18.
    // An invalid size lets the view measure the text.
    m_model->setItemSize(m_itemWidth > 0 ? QSize(m_itemWidth, QFontMetrics(font).height() + 2)
                                         : QSize());
    m_model->setLines(std::move(lines));
}

void LineList::clear()
{
    m_model->setLines({});
}

int LineList::count() const
{
    return int(m_model->lines().size());
}

QString LineList::line(int row) const
{
    return m_model->lines().value(row);
}

const QStringList& LineList::lines() const
{
    return m_model->lines();
}

int LineList::currentRow() const
{
    return currentIndex().row();
}

void LineList::setCurrentRow(int row)
{
    selectionModel()->setCurrentIndex(m_model->index(row), QItemSelectionModel::ClearAndSelect);
}

bool LineList::isRowSelected(int row) const
{
    return row >= 0 && selectionModel()->isRowSelected(row, QModelIndex());
}

QString LineList::selectedLine() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : line(selected.first().row());
}

QRect LineList::rowRect(int row) const
{
    return visualRect(m_model->index(row));
}
