#pragma once

#include "common/Spreadsheet.h"
#include "platform/FixedText.h"

#include <QAbstractTableModel>
#include <QHash>

#include <span>
#include <vector>

// The rows of an export grid. The cells lie one after another in a single buffer with their
// bounds beside it, so a whole archive takes a handful of allocations, not one object per cell.
// They stay the Windows-1252 bytes the archive holds, one byte a character: the fill is a copy,
// and the file takes them as they are. What the user types into an editable column, and a text
// the code page cannot hold, is kept apart as text and wins over what was read.
class ExportGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ExportGridModel(std::span<const ExportGridColumn> columns, QObject* parent = nullptr);

    // A piece of a cell: the text of a record's field, trimmed, copied straight into the grid.
    struct FieldText {
        const FixedRecord& record;
        int field;
    };

    // Writes one row cell by cell into the grid's text; cells it leaves out stay empty, cells
    // past the model's columns are dropped. Rows are written in any order, each once.
    class Row
    {
    public:
        ~Row();
        Row(const Row&) = delete;
        Row& operator=(const Row&) = delete;

        // One cell made of its pieces, one after the other.
        template <typename... Pieces> void cell(const Pieces&... pieces)
        {
            (put(pieces), ...);
            endCell();
        }

    private:
        friend class ExportGridModel;
        friend class Fill;
        Row(ExportGridModel& model, int row);

        void put(const FieldText& text);
        void put(QStringView text);
        void put(char16_t c);
        void put(int number);
        void endCell();
        // Where the cell being written begins in the grid's bytes.
        qsizetype cellStart() const;
        // Turns the cell written so far into text, for a piece the code page cannot hold.
        void asText();

        ExportGridModel& m_model;
        qsizetype m_start;
        quint32* m_ends; // null for a row outside the model
        int m_row;
        int m_cell = 0;
        // The cell written so far, once a piece has made it text.
        bool m_isText = false;
        QString m_text;
    };

    // Replaces every row with `rows` empty ones, then takes them as they are read; views see
    // one reset when the fill ends, however it ends.
    class Fill
    {
    public:
        Fill(ExportGridModel& model, int rows);
        ~Fill();
        Fill(const Fill&) = delete;
        Fill& operator=(const Fill&) = delete;

        // Row `row`, written while the returned writer lives; one row at a time.
        Row row(int row) { return Row(m_model, row); }

    private:
        ExportGridModel& m_model;
    };

    // Empties the model and gives it `rows` empty rows.
    void resetRows(int rows);

    QString cellText(int row, int column) const;
    // The same cell without a copy, as bytes or as text: valid until the model next changes.
    Spreadsheet::Cell cell(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void clearRows(int rows);
    // Room for `bytes` more bytes at m_used; the buffer grows by doubling.
    char* room(qsizetype bytes);
    qsizetype key(int row, int column) const { return qsizetype(row) * m_columns.size() + column; }

    std::span<const ExportGridColumn> m_columns;
    int m_rows = 0;
    // The cells' bytes; while a fill runs only the first m_used hold cells.
    QByteArray m_bytes;
    qsizetype m_used = 0;
    // Where each row begins in m_bytes, and where each of its cells ends, counted from the
    // row's beginning.
    std::vector<qsizetype> m_rowStart;
    std::vector<quint32> m_cellEnd;
    // Cells kept as text, in place of their bytes.
    QHash<qsizetype, QString> m_texts;
};
