#include "common/Spreadsheet.h"

#include "platform/Win1252.h"

#include <QIODevice>

#include <array>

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
// Windows-1252 holds unchanged.
constexpr std::array<bool, 0x100> PlainTable = [] {
    std::array<bool, 0x100> plain{};
    for (int c = 0x20; c < 0x7F; ++c)
        plain[c] = c != '&' && c != '<' && c != '>' && c != '"';
    for (int c = 0xA0; c < 0x100; ++c)
        plain[c] = true;
    return plain;
}();

bool isPlain(char16_t c)
{
    return c < 0x100 && PlainTable[c];
}

void appendReference(QByteArray& out, char32_t code)
{
    out += "&#";
    out += QByteArray::number(uint(code));
    out += ';';
}

// One character the fast path leaves: markup, a control, a character outside Latin-1.
void appendSpecial(QByteArray& out, char32_t code)
{
    switch (code) {
    case '&':
        out += "&amp;";
        return;
    case '<':
        out += "&lt;";
        return;
    case '>':
        out += "&gt;";
        return;
    case '"':
        out += "&quot;";
        return;
    default:
        break;
    }
    // A line break would split the single run of text the file is; DEL and the C1 range hold
    // nothing printable (the five bytes Windows-1252 leaves unassigned among them).
    if (code < 0x20 || (code >= 0x7F && code < 0xA0) || code > 0xFFFF) {
        appendReference(out, code);
        return;
    }
    const QChar ch{char16_t(code)};
    const QByteArray byte = Win1252::encode(QString::fromRawData(&ch, 1));
    if (byte == "?")
        appendReference(out, code);
    else
        out += byte;
}

void appendText(QByteArray& out, QStringView text)
{
    const char16_t* const chars = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        qsizetype run = i;
        while (run < size && isPlain(chars[run]))
            ++run;
        if (run > i) {
            const qsizetype at = out.size();
            out.resize(at + (run - i));
            char* bytes = out.data() + at;
            for (qsizetype k = i; k < run; ++k)
                *bytes++ = char(chars[k]);
            i = run;
            if (i == size)
                break;
        }
        char32_t code = chars[i++];
        if (QChar::isSurrogate(code)) {
            if (QChar::isHighSurrogate(code) && i < size && QChar::isLowSurrogate(chars[i]))
                code = QChar::surrogateToUcs4(char16_t(code), chars[i++]);
            else
                code = QChar::ReplacementCharacter; // a lone half of a pair
        }
        appendSpecial(out, code);
    }
}

// Trimmed of blanks and control characters at both ends, as the cells are written.
QStringView trimmedCell(QStringView text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b].unicode() <= 0x20)
        ++b;
    while (e > b && text[e - 1].unicode() <= 0x20)
        --e;
    return text.sliced(b, e - b);
}

// Gathers the pieces and hands them to the device in large blocks; false once a block fails,
// and nothing more is tried after it.
class Output
{
public:
    static constexpr qsizetype Block = 1 << 16;

    explicit Output(QIODevice& device) : m_device(device) { m_bytes.reserve(Block + Block / 4); }

    QByteArray& bytes() { return m_bytes; }
    bool flushWhenFull() { return m_bytes.size() < Block || flush(); }
    bool flush()
    {
        const bool ok = m_device.write(m_bytes.constData(), m_bytes.size()) == m_bytes.size();
        m_bytes.resize(0);
        return ok;
    }

private:
    QIODevice& m_device;
    QByteArray m_bytes;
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
           const CellText& cell)
{
    Output output(device);
    QByteArray& out = output.bytes();
    for (const char* piece : Head)
        out += piece;
    out += "<x:Name>";
    appendText(out, sheetName);
    out += "</x:Name>";
    for (const char* piece : HeadAfterName)
        out += piece;

    for (const Column& column : columns) {
        out += "<td style=\"text-align: left; font-weight: bold;\" width=";
        out += QByteArray::number(column.width);
        out += AsText;
        appendText(out, QString::fromUtf8(column.title));
        out += "</td>";
    }
    out += "</tr>";

    for (int row = 0; row < rows; ++row) {
        out += "<tr>";
        for (int c = 0; c < int(columns.size()); ++c) {
            out += columns[c].rightAligned ? "<td style=\"text-align: right;\""
                                           : "<td style=\"text-align: left;\"";
            out += AsText;
            appendText(out, trimmedCell(cell(row, c)));
            out += "</td>";
        }
        out += "</tr>";
        if (!output.flushWhenFull())
            return false;
    }
    for (const char* piece : End)
        out += piece;
    return output.flush();
}

} // namespace Spreadsheet
