#include "platform/FixedText.h"

#include "platform/StrUtils.h"
#include "platform/Win1252.h"

#include <algorithm>
#include <utility>

namespace FixedText {

QString yes()
{
    return QStringLiteral("S\u00EC");
}

QString no()
{
    return QStringLiteral("No");
}

void store(QByteArray& record, const FieldSpec& field, const QString& text)
{
    Q_ASSERT(field.offset + 1 + field.capacity <= record.size());
    const QByteArray bytes = Win1252::encode(TrimCtl(text)).left(field.capacity);
    char* dst = record.data() + field.offset;
    dst[0] = static_cast<char>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), dst + 1);
    // What lies after the text carries no meaning; zeros keep the file tidy.
    std::fill(dst + 1 + bytes.size(), dst + 1 + field.capacity, '\0');
}

namespace {

// The stored text of a field, trimmed as bytes, which gives the same text as trimming after
// decoding: bytes 00..20 are the only ones that decode to U+0000..U+0020.
std::pair<const char*, int> storedText(const QByteArray& record, const FieldSpec& field)
{
    if (field.offset < 0 || field.offset >= record.size())
        return {nullptr, 0};
    const int stored = static_cast<unsigned char>(record.at(field.offset));
    const int room = int(record.size()) - field.offset - 1;
    const auto* text =
        reinterpret_cast<const unsigned char*>(record.constData()) + field.offset + 1;
    int end = std::max(0, std::min({stored, field.capacity, room}));
    int begin = 0;
    while (begin < end && text[begin] <= 0x20)
        ++begin;
    while (end > begin && text[end - 1] <= 0x20)
        --end;
    return {reinterpret_cast<const char*>(text) + begin, end - begin};
}

} // namespace

QString read(const QByteArray& record, const FieldSpec& field)
{
    const auto [text, length] = storedText(record, field);
    return Win1252::decode(text, length);
}

void appendTo(QString& out, const QByteArray& record, const FieldSpec& field)
{
    const auto [text, length] = storedText(record, field);
    Win1252::appendDecoded(out, text, length);
}

char16_t* decodeTo(char16_t* out, const QByteArray& record, const FieldSpec& field)
{
    const auto [text, length] = storedText(record, field);
    return Win1252::decodeTo(out, text, length);
}

QByteArrayView storedBytes(const QByteArray& record, const FieldSpec& field)
{
    const auto [text, length] = storedText(record, field);
    return QByteArrayView(text, length);
}

} // namespace FixedText

FixedRecord::FixedRecord(std::span<const FieldSpec> layout, int size)
    : m_layout(layout), m_bytes(size, '\0')
{
}

QString FixedRecord::text(int field) const
{
    return FixedText::read(m_bytes, m_layout[field]);
}

void FixedRecord::appendText(int field, QString& out) const
{
    FixedText::appendTo(out, m_bytes, m_layout[field]);
}

void FixedRecord::setText(int field, const QString& text)
{
    FixedText::store(m_bytes, m_layout[field], text);
}

void FixedRecord::setFlag(int field, bool on)
{
    setText(field, on ? FixedText::yes() : FixedText::no());
}

void FixedRecord::setBytes(const QByteArray& bytes)
{
    const int size = int(m_bytes.size());
    m_bytes = bytes.left(size);
    if (m_bytes.size() < size)
        m_bytes.append(QByteArray(size - m_bytes.size(), '\0'));
}

void FixedRecord::setBytes(const char* bytes, qsizetype length)
{
    // Copied into the buffer the record already has, so a scan allocates nothing per card
    // (unless a visitor kept a copy of the previous card, which then keeps its own bytes).
    const qsizetype n = std::clamp<qsizetype>(length, 0, m_bytes.size());
    char* dst = m_bytes.data();
    std::copy(bytes, bytes + n, dst);
    std::fill(dst + n, dst + m_bytes.size(), '\0');
}

void FixedRecord::clear()
{
    m_bytes.fill('\0');
}
