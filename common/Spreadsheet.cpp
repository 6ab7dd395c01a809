#include "common/Spreadsheet.h"

#include "platform/StrUtils.h"
#include "platform/Win1252.h"

#include <QIODevice>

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

bool put(QIODevice& device, const QByteArray& piece)
{
    return device.write(piece) == piece.size();
}

bool putAll(QIODevice& device, std::span<const char* const> pieces)
{
    for (const char* piece : pieces)
        if (!put(device, QByteArray(piece)))
            return false;
    return true;
}

QByteArray reference(char32_t code)
{
    return "&#" + QByteArray::number(uint(code)) + ';';
}

} // namespace

namespace Spreadsheet {

QByteArray encodeText(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const char32_t code : text.toUcs4()) {
        switch (code) {
        case '&':
            out += "&amp;";
            continue;
        case '<':
            out += "&lt;";
            continue;
        case '>':
            out += "&gt;";
            continue;
        case '"':
            out += "&quot;";
            continue;
        default:
            break;
        }
        // A line break would split the single run of text the file is.
        if (code < 0x20) {
            out += reference(code);
            continue;
        }
        const QByteArray byte = Win1252::encode(QString::fromUcs4(&code, 1));
        if (byte == "?" && code != '?')
            out += reference(code);
        else
            out += byte;
    }
    return out;
}

bool write(QIODevice& device, const QString& sheetName, std::span<const Column> columns, int rows,
           const CellText& cell)
{
    if (!putAll(device, Head))
        return false;
    if (!put(device, "<x:Name>" + encodeText(sheetName) + "</x:Name>"))
        return false;
    if (!putAll(device, HeadAfterName))
        return false;

    for (const Column& column : columns) {
        const QByteArray piece = "<td style=\"text-align: left; font-weight: bold;\" width=" +
                                 QByteArray::number(column.width) + '>' +
                                 encodeText(QString::fromUtf8(column.title)) + "</td>";
        if (!put(device, piece))
            return false;
    }
    if (!put(device, "</tr>"))
        return false;

    for (int row = 0; row < rows; ++row) {
        if (!put(device, "<tr>"))
            return false;
        for (int c = 0; c < int(columns.size()); ++c) {
            const QByteArray open = columns[c].rightAligned ? "<td style=\"text-align: right;\">"
                                                            : "<td style=\"text-align: left;\">";
            if (!put(device, open + encodeText(TrimCtl(cell(row, c))) + "</td>"))
                return false;
        }
        if (!put(device, "</tr>"))
            return false;
    }
    return putAll(device, End);
}

} // namespace Spreadsheet
