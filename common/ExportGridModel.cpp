/*
 * Keeps an export grid's cells as Windows-1252 bytes in one growing buffer, with a start offset
 * for each row and an end offset for each cell beside it, and lays a hash of text cells over them
 * for user edits and for pieces the code page cannot hold. A Fill resets the model and hands out
 * Row writers. Each Row appends pieces through room() and records each cell's end in endCell().
 * The Fill's destructor trims the buffer and ends the reset. Reads go through cell(), which checks
 * the text hash before slicing the bytes; cellText() decodes either form for the view.
 */
#include "common/ExportGridModel.h"

#include "platform/Win1252.h"

#include <algorithm>
#include <charconv>

ExportGridModel::ExportGridModel(std::span<const ExportGridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(columns)
{
}

ExportGridModel::Fill::Fill(ExportGridModel& model, int rows) : m_model(model)
{
    // beginResetModel here and endResetModel in the destructor bracket the whole fill, so views
    // see a single reset however many rows are written.
    m_model.beginResetModel();
    m_model.clearRows(rows);
}

ExportGridModel::Fill::~Fill()
{
    // The spare room of the last doubling goes back.
    m_model.m_bytes.resize(m_model.m_used);
    // resize() alone keeps the capacity left by doubling; squeeze() releases it once no more bytes
    // will come.
    m_model.m_bytes.squeeze();
    m_model.endResetModel();
}

ExportGridModel::Row::Row(ExportGridModel& model, int row)
    : m_model(model), m_start(model.m_used),
      m_ends(row >= 0 && row < model.m_rows ? model.m_cellEnd.data() + model.key(row, 0) : nullptr),
      m_row(row)
{
    // Cell ends are kept relative to the row's own start, so recording where this row begins lets
    // rows arrive in any order.
    if (m_ends)
        m_model.m_rowStart[size_t(row)] = m_start;
}

ExportGridModel::Row::~Row()
{
    if (!m_ends) {
        // An out-of-model row gives back everything it wrote by rewinding the used count to where
        // it began.
        m_model.m_used = m_start;
        return;
    }
    const int columns = int(m_model.m_columns.size());
    // Cells never ended get the row's current length as their end, which makes them zero-length.
    // For example, with four columns and cells ended at 3 and 7, cells 2 and 3 both end at 7 and
    // read as empty.
    for (; m_cell < columns; ++m_cell)
        m_ends[m_cell] = quint32(m_model.m_used - m_start);
}

char* ExportGridModel::room(qsizetype bytes)
{
    // The buffer grows to the largest of what is needed, twice its size, or 4096. For example,
    // with 5000 used of 8192 and 4000 more asked, it becomes max(9000, 16384, 4096) = 16384.
    if (m_bytes.size() - m_used < bytes)
        m_bytes.resize(std::max({m_used + bytes, m_bytes.size() * 2, qsizetype(4096)}));
    // resize() leaves the buffer unshared, so data() does not copy.
    return m_bytes.data() + m_used;
}

void ExportGridModel::Row::put(const FieldText& text)
{
    // These are the field's bytes as the record holds them. While the cell is bytes, they are
    // copied raw; once it is text, they are decoded and appended.
    const QByteArrayView bytes =
        FixedText::storedBytes(text.record.bytes(), text.record.fieldSpec(text.field));
    if (m_isText) {
        Win1252::appendDecoded(m_text, bytes.data(), int(bytes.size()));
        return;
    }
    std::copy(bytes.begin(), bytes.end(), m_model.room(bytes.size()));
    m_model.m_used += bytes.size();
}

void ExportGridModel::Row::put(QStringView text)
{
    if (!m_isText) {
        // Encoding and then decoding is a round-trip check. If the text comes back equal, the code
        // page holds it and it goes in as bytes. Otherwise asText() turns the cell into text and
        // the whole piece follows as text.
        const QByteArray bytes = Win1252::encode(text.toString());
        if (Win1252::decode(bytes) == text) {
            std::copy(bytes.begin(), bytes.end(), m_model.room(bytes.size()));
            m_model.m_used += bytes.size();
            return;
        }
        asText();
    }
    m_text += text;
}

void ExportGridModel::Row::put(char16_t c)
{
    // A character below 0x80 is one byte as it stands; anything else takes the round-trip path.
    if (m_isText || c >= 0x80) {
        put(QStringView(&c, 1));
        return;
    }
    *m_model.room(1) = char(c);
    ++m_model.m_used;
}

void ExportGridModel::Row::put(int number)
{
    // 16 bytes hold any int: the longest, -2147483648, has 11 characters.
    char digits[16];
    const char* const end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    if (m_isText) {
        // to_chars writes only ASCII digits and a minus sign, so a Latin-1 view reads them
        // exactly.
        m_text += QLatin1StringView(digits, end - digits);
        return;
    }
    std::copy(static_cast<const char*>(digits), end, m_model.room(end - digits));
    m_model.m_used += end - digits;
}

qsizetype ExportGridModel::Row::cellStart() const
{
    // The current cell begins at the row start plus the previous cell's end. For the first cell,
    // or a row outside the model, it begins at the row start.
    return m_ends && m_cell > 0 ? m_start + m_ends[m_cell - 1] : m_start;
}

void ExportGridModel::Row::asText()
{
    const qsizetype start = cellStart();
    // The cell's bytes are decoded into m_text and the used count is rewound. The cell is then
    // zero-length in the buffer, and cell() finds it in m_texts instead.
    m_text = Win1252::decode(m_model.m_bytes.constData() + start, int(m_model.m_used - start));
    m_model.m_used = start;
    m_isText = true;
}

void ExportGridModel::Row::endCell()
{
    // A text cell is stored in the hash under its key, and its end equals its start.
    if (m_ends && m_cell < int(m_model.m_columns.size())) {
        if (m_isText)
            m_model.m_texts.insert(m_model.key(m_row, m_cell), m_text);
        m_ends[m_cell++] = quint32(m_model.m_used - m_start);
    } else { // past the last column, or a row outside the model: dropped
        // A cell past the last column, or any cell of an out-of-model row, is dropped by rewinding
        // to where it began.
        m_model.m_used = cellStart();
    }
    m_isText = false;
    m_text.clear();
}

void ExportGridModel::resetRows(int rows)
{
    beginResetModel();
    clearRows(rows);
    endResetModel();
}

void ExportGridModel::clearRows(int rows)
{
    // A negative count gives an empty model.
    m_rows = qMax(rows, 0);
    m_bytes.clear();
    m_used = 0;
    m_rowStart.assign(size_t(m_rows), 0);
    // There is one end per cell, all zero, so a row never written reads as empty cells.
    m_cellEnd.assign(size_t(m_rows) * m_columns.size(), 0);
    m_texts.clear();
}

Spreadsheet::Cell ExportGridModel::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= int(m_columns.size()))
        return {};
    // The hash lookup is skipped while no cell is text, which is the usual case for a plain fill.
    if (!m_texts.isEmpty()) {
        const auto text = m_texts.constFind(key(row, column));
        if (text != m_texts.cend())
            return Spreadsheet::Cell::fromText(*text);
    }
    const quint32* ends = m_cellEnd.data() + key(row, 0);
    // Column 0 starts at the row start; any other column starts where the previous cell ended. For
    // example, with ends {3, 7}, column 1 is the bytes from offset 3 to 7 of the row.
    const quint32 begin = column == 0 ? 0 : ends[column - 1];
    return Spreadsheet::Cell::fromBytes(
        QByteArrayView(m_bytes).sliced(m_rowStart[size_t(row)] + begin, ends[column] - begin));
}

QString ExportGridModel::cellText(int row, int column) const
{
    const Spreadsheet::Cell value = cell(row, column);
    if (value.isText)
        return value.text.toString();
    // A bytes cell is decoded from Windows-1252 for display.
    return Win1252::decode(value.bytes.data(), int(value.bytes.size()));
}

int ExportGridModel::rowCount(const QModelIndex& parent) const
{
    // As a flat table, no index has children.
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
    // Only edit-role changes to columns marked editable are taken.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString text = value.toString();
    // An unchanged text is reported as accepted without storing it or emitting dataChanged.
    if (text == cellText(index.row(), index.column()))
        return true;
    // The edit goes into m_texts, which cell() checks first, so it overrides the bytes that were
    // read.
    m_texts.insert(key(index.row(), index.column()), text);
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
    // Vertical headers and out-of-range sections fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_columns.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromUtf8(m_columns[size_t(section)].header);
    // UserRole gives the column's name rather than its displayed header.
    case Qt::UserRole:
        return QString::fromLatin1(m_columns[size_t(section)].name);
    default:
        return {};
    }
}
