#include "common/Spreadsheet.h"

#include "platform/Win1252.h"

#include <QIODevice>

#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

const char* const Head[] = {
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">",
    "<head>",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
    "<!--[if gte mso 9]><xml>",
    "<x:ExcelWorkbook>",
    "<x:ExcelWorksheets>",
    "<x:ExcelWorksheet>",
};

const char* const HeadAfterName[] = {
    "<x:WorksheetOptions>",
    "<x:Selected/>",
    "<x:Panes>",
    "<x:Pane>",
    "<x:Number>1</x:Number>",
    "<x:ActiveRow>3</x:ActiveRow>",
    "</x:Pane>",
    "</x:Panes>",
    "<x:ProtectContents>False</x:ProtectContents>",
    "<x:ProtectObjects>False</x:ProtectObjects>",
    "<x:ProtectScenarios>False</x:ProtectScenarios>",
    "</x:WorksheetOptions>",
    "</x:ExcelWorksheet>",
    "</x:ExcelWorksheets>",
    "</x:ExcelWorkbook>",
    "</xml><![endif]-->",
    "</head>",
    "<body>",
    "<table x:str>",
    "<tr>",
};

const char* const End[] = {"</table>", "</body>", "</html>"};

// Excel takes every cell as text from the table's x:str, LibreOffice only from a cell's own
// number format: Text (@) here, so a CAP keeps its leading zeros and a value beginning with
// = + - or @ stays the text it is, never a number or a live formula. Excel ignores it.
const char* const AsText = " sdnum=\"1040;0;@\">";

// Characters below 0x100 that go into the file as the one byte they are: printable ASCII
// without the four HTML gives a meaning to, and the Latin-1 letters and signs, which
// Windows-1252 holds unchanged. (The five unassigned bytes take the slow path: rare.)
constexpr std::array<bool, 0x100> PlainTable = [] {
    std::array<bool, 0x100> plain{};
    for (int c = 0x20; c < 0x7F; ++c)
        plain[c] = c != '&' && c != '<' && c != '>' && c != '"';
    for (int c = 0xA0; c < 0x100; ++c)
        plain[c] = true;
    return plain;
}();

// An archive's byte that goes into the file as it is: all but the controls, DEL and the four
// characters HTML gives a meaning to. Every byte from 0x80 up decodes to a character that the
// code page encodes back to that byte, the five unassigned ones included (see putSpecial).
constexpr bool isPlainByte(unsigned char b)
{
    return b >= 0x80 || (b >= 0x20 && b != 0x7F && b != '&' && b != '<' && b != '>' && b != '"');
}

// The most bytes one byte of an archive's text takes in the file: "&quot;" or "&#127;".
constexpr qsizetype MaxBytesPerByte = 6;

// The most bytes one UTF-16 unit of text takes in the file: "&#65535;" for a character outside
// the code page (a surrogate pair's "&#1114111;" is 10 bytes for two units).
constexpr qsizetype MaxBytesPerUnit = 8;

template <std::size_t N> char* put(char* out, const char (&literal)[N])
{
    std::memcpy(out, literal, N - 1);
    return out + N - 1;
}

char* put(char* out, const QByteArray& bytes)
{
    std::memcpy(out, bytes.constData(), size_t(bytes.size()));
    return out + bytes.size();
}

char* putReference(char* out, char32_t code)
{
    out = put(out, "&#");
    out = std::to_chars(out, out + 10, uint32_t(code)).ptr;
    *out++ = ';';
    return out;
}

constexpr bool isUnassignedByte(char32_t code)
{
    return code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D;
}

// One character the fast path leaves: markup, a control, a character outside Latin-1.
char* putSpecial(char* out, char32_t code)
{
    switch (code) {
    case '&':
        return put(out, "&amp;");
    case '<':
        return put(out, "&lt;");
    case '>':
        return put(out, "&gt;");
    case '"':
        return put(out, "&quot;");
    default:
        break;
    }
    // The five bytes Windows-1252 leaves unassigned are read from an archive as the controls of
    // the same value: they go back as the byte they were, which is what a spreadsheet program
    // reads back, where a reference to the control would come back as U+FFFD.
    if (isUnassignedByte(code)) {
        *out++ = char(code);
        return out;
    }
    // A line break would split the single run of text the file is; DEL and the rest of the C1
    // range hold nothing printable.
    if (code < 0x20 || (code >= 0x7F && code < 0xA0) || code > 0xFFFF)
        return putReference(out, code);
    const QChar ch{char16_t(code)};
    const QByteArray byte = Win1252::encode(QString::fromRawData(&ch, 1));
    if (byte == "?")
        return putReference(out, code);
    return put(out, byte);
}

// Writes the text at `out`, which has room for MaxBytesPerUnit bytes per unit of it; returns
// the end of what it wrote.
char* putText(char* out, QStringView text)
{
    const char16_t* chars = text.utf16();
    const char16_t* const end = chars + text.size();
    while (chars < end) {
        const char16_t c = *chars++;
        if (c < 0x100 && PlainTable[c]) {
            *out++ = char(c);
            continue;
        }
        char32_t code = c;
        if (QChar::isSurrogate(c)) {
            if (QChar::isHighSurrogate(c) && chars < end && QChar::isLowSurrogate(*chars))
                code = QChar::surrogateToUcs4(c, *chars++);
            else
                code = QChar::ReplacementCharacter; // a lone half of a pair
        }
        out = putSpecial(out, code);
    }
    return out;
}

// Copies the plain bytes from `chars` on to `out`, up to the first that is not plain or the end;
// returns where both stopped. A card's text is nearly all plain, and the exports copy hundreds
// of megabytes of it: sixteen bytes at a time where the processor has SSE2.
std::pair<const unsigned char*, char*> copyPlain(const unsigned char* chars,
                                                 const unsigned char* end, char* out)
{
#if defined(__SSE2__)
    const __m128i controls = _mm_set1_epi8(0x1F);
    const __m128i del = _mm_set1_epi8(0x7F);
    const __m128i amp = _mm_set1_epi8('&');
    const __m128i lt = _mm_set1_epi8('<');
    const __m128i gt = _mm_set1_epi8('>');
    const __m128i quot = _mm_set1_epi8('"');
    while (end - chars >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars));
        __m128i special = _mm_cmpeq_epi8(_mm_min_epu8(v, controls), v); // 00 to 1F
        special = _mm_or_si128(special, _mm_cmpeq_epi8(v, del));
        special = _mm_or_si128(special, _mm_cmpeq_epi8(v, amp));
        special = _mm_or_si128(special, _mm_cmpeq_epi8(v, lt));
        special = _mm_or_si128(special, _mm_cmpeq_epi8(v, gt));
        special = _mm_or_si128(special, _mm_cmpeq_epi8(v, quot));
        // The whole 16 go out: the room covers them, and what follows the plain ones is
        // written over next.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
        const unsigned mask = unsigned(_mm_movemask_epi8(special));
        const int plain = mask ? std::countr_zero(mask) : 16;
        chars += plain;
        out += plain;
        if (mask)
            return {chars, out};
    }
#endif
    while (chars < end && isPlainByte(*chars))
        *out++ = char(*chars++);
    return {chars, out};
}

// Writes the bytes at `out`, which has room for MaxBytesPerByte bytes per byte of them, as
// putText would write their decoded text; returns the end of what it wrote.
char* putBytes(char* out, QByteArrayView bytes)
{
    const auto* chars = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = chars + bytes.size();
    while (chars < end) {
        std::tie(chars, out) = copyPlain(chars, end, out);
        if (chars < end)
            out = putSpecial(out, *chars++);
    }
    return out;
}

void appendText(QByteArray& out, QStringView text)
{
    const qsizetype at = out.size();
    out.resize(at + text.size() * MaxBytesPerUnit);
    out.resize(putText(out.data() + at, text) - out.constData());
}

// Trimmed of blanks and control characters at both ends, as the cells are written; the bytes
// 00 to 20 are the only ones that decode to those characters.
QStringView trimmedCell(QStringView text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b].unicode() <= 0x20)
        ++b;
    while (e > b && text[e - 1].unicode() <= 0x20)
        --e;
    return text.sliced(b, e - b);
}

QByteArrayView trimmedCell(QByteArrayView bytes)
{
    const auto* chars = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype b = 0, e = bytes.size();
    while (b < e && chars[b] <= 0x20)
        ++b;
    while (e > b && chars[e - 1] <= 0x20)
        --e;
    return bytes.sliced(b, e - b);
}

// The bytes are written straight into one block, handed to the device whenever the next piece
// would not fit; false once a block fails, and nothing more is tried after it.
class Output
{
public:
    static constexpr qsizetype Block = 1 << 18;

    explicit Output(QIODevice& device) : m_device(device), m_block(Block, Qt::Uninitialized) {}

    // Where the next `bytes` bytes go; null when the block written to make room failed.
    char* room(qsizetype bytes)
    {
        if (m_block.size() - m_used < bytes) {
            if (!flush())
                return nullptr;
            if (m_block.size() < bytes) // a cell longer than a block
                m_block.resize(bytes);
        }
        return m_block.data() + m_used;
    }
    // Ends what was written from room() at `end`.
    void wrote(const char* end) { m_used = end - m_block.constData(); }

    bool append(const QByteArray& bytes)
    {
        char* const at = room(bytes.size());
        if (!at)
            return false;
        wrote(put(at, bytes));
        return true;
    }

    bool flush()
    {
        if (m_used == 0)
            return true;
        const bool ok = m_device.write(m_block.constData(), m_used) == m_used;
        m_used = 0;
        return ok;
    }

private:
    QIODevice& m_device;
    QByteArray m_block;
    qsizetype m_used = 0;
};

} // namespace

namespace Spreadsheet {

QByteArray encodeText(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    appendText(out, text);
    return out;
}

bool write(QIODevice& device, const QString& sheetName, std::span<const Column> columns, int rows,
           const CellAt& cell)
{
    QByteArray head;
    for (const char* piece : Head)
        head += piece;
    head += "<x:Name>";
    appendText(head, sheetName);
    head += "</x:Name>";
    for (const char* piece : HeadAfterName)
        head += piece;
    for (const Column& column : columns) {
        head += "<td style=\"text-align: left; font-weight: bold;\" width=";
        head += QByteArray::number(column.width);
        head += AsText;
        appendText(head, QString::fromUtf8(column.title));
        head += "</td>";
    }
    head += "</tr>";

    // Every data cell of a column opens with the same bytes.
    std::vector<QByteArray> opening;
    opening.reserve(columns.size());
    for (const Column& column : columns)
        opening.push_back(QByteArray(column.rightAligned ? "<td style=\"text-align: right;\""
                                                         : "<td style=\"text-align: left;\"") +
                          AsText);

    Output output(device);
    if (!output.append(head))
        return false;
    constexpr char RowStart[] = "<tr>";
    constexpr char CellEnd[] = "</td>";
    constexpr char RowEnd[] = "</tr>";
    for (int row = 0; row < rows; ++row) {
        char* at = output.room(sizeof RowStart);
        if (!at)
            return false;
        output.wrote(put(at, RowStart));
        for (int c = 0; c < int(columns.size()); ++c) {
            const Cell value = cell(row, c);
            const QStringView text = value.isText ? trimmedCell(value.text) : QStringView();
            const QByteArrayView bytes = value.isText ? QByteArrayView() : trimmedCell(value.bytes);
            at = output.room(opening[size_t(c)].size() + text.size() * MaxBytesPerUnit +
                             bytes.size() * MaxBytesPerByte + sizeof CellEnd);
            if (!at)
                return false;
            at = put(at, opening[size_t(c)]);
            at = value.isText ? putText(at, text) : putBytes(at, bytes);
            at = put(at, CellEnd);
            output.wrote(at);
        }
        at = output.room(sizeof RowEnd);
        if (!at)
            return false;
        output.wrote(put(at, RowEnd));
    }
    QByteArray end;
    for (const char* piece : End)
        end += piece;
    return output.append(end) && output.flush();
}

} // namespace Spreadsheet
