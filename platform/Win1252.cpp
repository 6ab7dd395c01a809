#include "platform/Win1252.h"

#include <array>

namespace {

// 0x80..0x9F differ from Latin-1; an unassigned byte (0x81, 0x8D, 0x8F, 0x90, 0x9D) decodes to
// the control of the same value, so a resave gives it back unchanged.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char16_t, 256> makeDecodeTable()
{
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[size_t(b)] = b >= 0x80 && b < 0xA0 ? kHigh[size_t(b - 0x80)] : char16_t(b);
    return table;
}

// Archive scans decode millions of fields: one table look-up per byte.
constexpr std::array<char16_t, 256> kDecode = makeDecodeTable();

char encodeOne(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < int(kHigh.size()); ++i)
        if (kHigh[size_t(i)] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

void decodeInto(char16_t* dst, const char* bytes, int length)
{
    const auto* src = reinterpret_cast<const unsigned char*>(bytes);
    for (int i = 0; i < length; ++i)
        dst[i] = kDecode[src[i]];
}

} // namespace

namespace Win1252 {

QByteArray encode(const QString& text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char* dst = out.data();
    const char16_t* src = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i];
        // A surrogate pair is one character outside the code page.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(src[i + 1]))
            ++i;
        *dst++ = c < 0x80 ? static_cast<char>(c) : encodeOne(c);
    }
    out.truncate(dst - out.constData());
    return out;
}

QString decode(const char* bytes, int length)
{
    if (length <= 0)
        return QString();
    QString out(length, Qt::Uninitialized);
    decodeInto(reinterpret_cast<char16_t*>(out.data()), bytes, length);
    return out;
}

void appendDecoded(QString& out, const char* bytes, int length)
{
    if (length <= 0)
        return;
    const qsizetype start = out.size();
    // Grows to the exact size, so a line keeps no spare room.
    if (out.capacity() < start + length)
        out.reserve(start + length);
    out.resize(start + length);
    decodeInto(reinterpret_cast<char16_t*>(out.data()) + start, bytes, length);
}

char16_t* decodeTo(char16_t* out, const char* bytes, int length)
{
    if (length <= 0)
        return out;
    decodeInto(out, bytes, length);
    return out + length;
}

QString decode(const QByteArray& bytes)
{
    return decode(bytes.constData(), int(bytes.size()));
}

} // namespace Win1252
