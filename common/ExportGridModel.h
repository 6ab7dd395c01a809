#pragma once

#include "common/Spreadsheet.h"
#include "platform/FixedText.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

#include <span>
#include <vector>

// The rows of an export grid. The cells' texts lie one after another in a single string with
// their bounds beside it, so a whole archive takes a handful of allocations, not one object per
// cell. What the user types into an editable column is kept apart and wins over what was read.
class ExportGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ExportGridModel(std::span<const ExportGridColumn> columns, QObject* parent = nullptr);

    // A piece of a cell: the text of a record's field, trimmed, decoded straight into the grid.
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

        ExportGridModel& m_model;
        qsizetype m_start;
        quint32* m_ends; // null for a row outside the model
        int m_cell = 0;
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
        // Cells past the model's columns are dropped; missing ones stay empty.
        void setRow(int row, const QStringList& cells);

    private:
        ExportGridModel& m_model;
    };

    // Empties the model and gives it `rows` empty rows.
    void resetRows(int rows);

    QString cellText(int row, int column) const;
    // The same text without a copy: valid until the model next changes.
    QStringView cellView(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void clearRows(int rows);
    // Room for `units` more units of text at m_used; the text grows by doubling.
    char16_t* room(qsizetype units);
    qsizetype key(int row, int column) const { return qsizetype(row) * m_columns.size() + column; }

    std::span<const ExportGridColumn> m_columns;
    int m_rows = 0;
    // The cells' text; while a fill runs only the first m_used units hold text.
    QString m_text;
    qsizetype m_used = 0;
    // Where each row's text begins in m_text, and where each of its cells ends, counted from
    // the row's beginning.
    std::vector<qsizetype> m_rowStart;
    std::vector<quint32> m_cellEnd;
    QHash<qsizetype, QString> m_typed;
};
