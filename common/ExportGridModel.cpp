#include "common/ExportGridModel.h"

#include <algorithm>
#include <charconv>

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
    // The spare room of the last doubling goes back.
    m_model.m_text.resize(m_model.m_used);
    m_model.m_text.squeeze();
    m_model.endResetModel();
}

void ExportGridModel::Fill::setRow(int row, const QStringList& cells)
{
    Row writer = this->row(row);
    for (const QString& text : cells)
        writer.cell(QStringView(text));
}

ExportGridModel::Row::Row(ExportGridModel& model, int row)
    : m_model(model), m_start(model.m_used),
      m_ends(row >= 0 && row < model.m_rows ? model.m_cellEnd.data() + model.key(row, 0) : nullptr)
{
    if (m_ends)
        m_model.m_rowStart[size_t(row)] = m_start;
}

ExportGridModel::Row::~Row()
{
    if (!m_ends) {
        m_model.m_used = m_start;
        return;
    }
    const int columns = int(m_model.m_columns.size());
    for (; m_cell < columns; ++m_cell)
        m_ends[m_cell] = quint32(m_model.m_used - m_start);
}

char16_t* ExportGridModel::room(qsizetype units)
{
    if (m_text.size() - m_used < units)
        m_text.resize(std::max({m_used + units, m_text.size() * 2, qsizetype(4096)}));
    // resize() leaves the string unshared, so data() does not copy.
    return reinterpret_cast<char16_t*>(m_text.data()) + m_used;
}

void ExportGridModel::Row::put(const FieldText& text)
{
    const FieldSpec& spec = text.record.fieldSpec(text.field);
    char16_t* const at = m_model.room(spec.capacity);
    m_model.m_used += FixedText::decodeTo(at, text.record.bytes(), spec) - at;
}

void ExportGridModel::Row::put(QStringView text)
{
    char16_t* const at = m_model.room(text.size());
    std::copy(text.utf16(), text.utf16() + text.size(), at);
    m_model.m_used += text.size();
}

void ExportGridModel::Row::put(char16_t c)
{
    *m_model.room(1) = c;
    ++m_model.m_used;
}

void ExportGridModel::Row::put(int number)
{
    char digits[16];
    const char* const end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    char16_t* at = m_model.room(end - digits);
    for (const char* d = digits; d < end; ++d)
        *at++ = char16_t(*d);
    m_model.m_used += end - digits;
}

void ExportGridModel::Row::endCell()
{
    if (m_ends && m_cell < int(m_model.m_columns.size()))
        m_ends[m_cell++] = quint32(m_model.m_used - m_start);
    else // past the last column, or a row outside the model: dropped
        m_model.m_used = m_ends && m_cell > 0 ? m_start + m_ends[m_cell - 1] : m_start;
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
    m_used = 0;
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
