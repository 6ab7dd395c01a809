#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <span>

// A fixed-capacity text field: one length byte, then `capacity` bytes of Windows-1252 text.
struct FieldSpec {
    const char* name;
    int offset;   // of the length byte within the record
    int capacity; // 1..250
};

namespace FixedText {

// True when each field starts where the one before it ends and the last ends at `size`.
constexpr bool liesBackToBack(std::span<const FieldSpec> layout, int size)
{
    int next = 0;
    for (const FieldSpec& f : layout) {
        if (f.offset != next)
            return false;
        next = f.offset + 1 + f.capacity;
    }
    return next == size;
}

// The two texts of a yes/no flag.
QString yes(); // "Sì", stored as 02 53 EC
QString no();  // "No"

// Trims U+0000..U+0020 at both ends, converts, cuts to the capacity.
void store(QByteArray& record, const FieldSpec& field, const QString& text);
// The L bytes after the length byte, converted and trimmed; a length byte larger than the
// capacity reads as the capacity, and nothing outside the record is read.
QString read(const QByteArray& record, const FieldSpec& field);
// The same text, appended to `out`.
void appendTo(QString& out, const QByteArray& record, const FieldSpec& field);
// The same text written at `out`, which has room for the field's capacity; returns its end.
char16_t* decodeTo(char16_t* out, const QByteArray& record, const FieldSpec& field);
// The same text as the code-page bytes it is stored as, not decoded: a view into `record`.
QByteArrayView storedBytes(const QByteArray& record, const FieldSpec& field);

} // namespace FixedText

// A record made of fixed-capacity text fields laid one after the other.
class FixedRecord
{
public:
    FixedRecord(std::span<const FieldSpec> layout, int size);

    int size() const { return int(m_bytes.size()); }
    int fieldCount() const { return int(m_layout.size()); }
    const FieldSpec& fieldSpec(int field) const { return m_layout[field]; }

    QString text(int field) const;
    void appendText(int field, QString& out) const;
    void setText(int field, const QString& text);
    void setFlag(int field, bool on);

    const QByteArray& bytes() const { return m_bytes; }
    // Takes a record read from an archive; a short buffer is padded with zeros.
    void setBytes(const QByteArray& bytes);
    void setBytes(const char* bytes, qsizetype length);
    void clear();

private:
    std::span<const FieldSpec> m_layout;
    QByteArray m_bytes;
};
