#include "common/ExportGridModel.h"

ExportGridModel::ExportGridModel(std::span<const ExportGridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(columns)
{
}

ExportGridModel::Fill::Fill(ExportGridModel& model, int rows) : m_model(model)
{
    m_model.beginResetModel();
    m_model.clearRows(rows);
}

ExportGridModel::Fill::~Fill()
{
    m_model.endResetModel();
}

void ExportGridModel::Fill::setRow(int row, const QStringList& cells)
{
    if (row < 0 || row >= m_model.m_rows)
        return;
    const qsizetype columns = qsizetype(m_model.m_columns.size());
    const qsizetype start = m_model.m_text.size();
    m_model.m_rowStart[row] = start;
    quint32* ends = m_model.m_cellEnd.data() + m_model.key(row, 0);
    for (qsizetype c = 0; c < columns; ++c) {
        if (c < cells.size())
            m_model.m_text += cells.at(c);
        ends[c] = quint32(m_model.m_text.size() - start);
    }
}

void ExportGridModel::resetRows(int rows)
{
    beginResetModel();
    clearRows(rows);
    endResetModel();
}

void ExportGridModel::clearRows(int rows)
{
    m_rows = qMax(rows, 0);
    m_text.clear();
    m_rowStart.assign(size_t(m_rows), 0);
    m_cellEnd.assign(size_t(m_rows) * m_columns.size(), 0);
    m_typed.clear();
}

QStringView ExportGridModel::cellView(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= int(m_columns.size()))
        return {};
    if (!m_typed.isEmpty()) {
        const auto typed = m_typed.constFind(key(row, column));
        if (typed != m_typed.cend())
            return *typed;
    }
    const quint32* ends = m_cellEnd.data() + key(row, 0);
    const quint32 begin = column == 0 ? 0 : ends[column - 1];
    return QStringView(m_text).sliced(m_rowStart[size_t(row)] + begin, ends[column] - begin);
}

QString ExportGridModel::cellText(int row, int column) const
{
    return cellView(row, column).toString();
}

int ExportGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ExportGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ExportGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return cellText(index.row(), index.column());
}

bool ExportGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString text = value.toString();
    if (text == cellView(index.row(), index.column()))
        return true;
    m_typed.insert(key(index.row(), index.column()), text);
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ExportGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (m_columns[size_t(index.column())].editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_columns.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromUtf8(m_columns[size_t(section)].header);
    case Qt::UserRole:
        return QString::fromLatin1(m_columns[size_t(section)].name);
    default:
        return {};
    }
}
