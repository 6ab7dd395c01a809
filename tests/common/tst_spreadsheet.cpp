/*
 * Tests the spreadsheet export at two levels. Spreadsheet::write writes an HTML table in the
 * Windows-1252 code page to a QIODevice and reports failure. ExportGridModel is the item model
 * that a Fill sizes and that rows routines fill cell by cell. The written bytes are checked
 * against a full expected file, against the character-at-a-time referenceEncode over many texts,
 * across many large rows, for archive bytes against their decoded text, and on a device that fails
 * partway. The grid is checked for its reset signal, its editable column, refills, and the rows
 * the slip and payer exports write for a sample card.
 */
#include <QBuffer>
#include <QtTest>

#include "common/ExportGridModel.h"
#include "common/Spreadsheet.h"
#include "payers/ExpEsecutoriRows.h"
#include "payers/SchedaEsecutore.h"
#include "platform/Win1252.h"
#include "slips/ExpBollettiniRows.h"
#include "slips/SchedaBollettino.h"

// The spreadsheet writer on a buffer, and the grid rows of the two exports.
class TestSpreadsheet : public QObject
{
    Q_OBJECT
private slots:
    void smallSheetByteForByte();
    void cellText_data();
    void cellText();
    void sameBytesAsTheCharacterByCharacterEncoder();
    void manyRowsAcrossBlocks();
    void archiveBytesAsTheirText();
    void gridTextOutsideTheCodePage();
    void failingDeviceStops();
    void gridModel();
    void slipRow();
    void payerRow();
};

namespace {

// One row of texts, cell by cell, as a rows routine writes it.
void fillRow(ExportGridModel::Fill& fill, int row, const QStringList& cells)
{
    // Cells go left to right from the first column; gridModel relies on texts beyond the last
    // column being dropped.
    ExportGridModel::Row writer = fill.row(row);
    for (const QString& text : cells)
        writer.cell(QStringView(text));
}

// Accepts `limit` bytes, then fails every write.
class FailingDevice : public QBuffer
{
public:
    // The buffer is opened at construction so the device can be passed straight to
    // Spreadsheet::write.
    explicit FailingDevice(qint64 limit) : m_limit(limit) { open(QIODevice::WriteOnly); }
    int failed = 0;

protected:
    qint64 writeData(const char* data, qint64 len) override
    {
        // A write that would pass the limit is refused whole, never in part. The stored data
        // therefore never exceeds the limit, and each refused call counts once in failed.
        if (size() + len > m_limit) {
            ++failed;
            return -1;
        }
        return QBuffer::writeData(data, len);
    }

private:
    qint64 m_limit;
};

// The writer's first encoder, one character at a time: what the files have always held, but
// for DEL and the rest of 0x80 to 0x9F, now references like the other controls.
QByteArray referenceEncode(const QString& text)
{
    // Decimal character reference: U+4E2D gives "&#20013;" and U+0001 gives "&#1;".
    const auto reference = [](char32_t code) {
        return "&#" + QByteArray::number(uint(code)) + ';';
    };
    QByteArray out;
    // toUcs4 joins a surrogate pair into one code, so an emoji gives one reference such as
    // "&#128512;", not two.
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
        // These five codes are tested before the C1 range below, which would otherwise turn them
        // into references; each goes out as the single byte of the same value.
        if (code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D) {
            out += char(code);
            continue;
        }
        // Controls below 0x20, including tab, CR and LF, and DEL through 0x9F become references:
        // "a\r\nb" gives "a&#13;&#10;b".
        if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            out += reference(code);
            continue;
        }
        // Win1252::encode gives "?" for a character the code page lacks. So a "?" for any
        // character other than '?' itself marks it as unmappable. For example "€" gives the byte
        // 0x80 and "中" a reference.
        const QByteArray byte = Win1252::encode(QString::fromUcs4(&code, 1));
        if (byte == "?" && code != '?')
            out += reference(code);
        else
            out += byte;
    }
    return out;
}

// The two columns used by every write here. The first, with its third field true, comes out
// right-aligned in data rows and the second left-aligned; header cells are left-aligned and bold
// either way.
const Spreadsheet::Column Two[] = {{"Importo", 250, true}, {"Città", 100}};

// The grid row a rows routine writes for `card`, read back from a grid of its columns.
template <typename Card, typename RowOf>
QStringList gridRow(std::span<const ExportGridColumn> columns, const Card& card, int number,
                    RowOf rowOf)
{
    ExportGridModel model(columns);
    {
        ExportGridModel::Fill fill(model, 1);
        ExportGridModel::Row row = fill.row(0);
        rowOf(card, number, row);
    }
    QStringList cells;
    for (int c = 0; c < model.columnCount(); ++c)
        cells << model.cellText(0, c);
    return cells;
}

} // namespace

void TestSpreadsheet::smallSheetByteForByte()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Cell index is row * 2 + column, so row 0 is "  12,50 " and "Sì", and row 1 is the empty text
    // and the tab-led markup. The expected bytes show cells trimmed at both ends and an empty text
    // written as an empty cell.
    const QStringList cells = {QStringLiteral("  12,50 "), QStringLiteral("Sì"), QString(),
                               QStringLiteral("\tA&B<>\"")};
    QVERIFY(
        Spreadsheet::write(buffer, QStringLiteral("Foglio è"), Two, 2, [&](int row, int column) {
            return Spreadsheet::Cell::fromText(cells.at(row * 2 + column));
        }));

    // The sheet name and headers are in the code page too: "è" is byte 0xE8 and "à" 0xE0. With two
    // data rows, ActiveRow is 3.
    const QByteArray expected =
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\">"
        "<head>"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
        "<!--[if gte mso 9]><xml>"
        "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
        "<x:Name>Foglio \xE8</x:Name>"
        "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
        "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
        "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
        "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions>"
        "</x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
        "</head><body><table x:str><tr>"
        "<td style=\"text-align: left; font-weight: bold;\" width=250 "
        "sdnum=\"1040;0;@\">Importo</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=100 "
        "sdnum=\"1040;0;@\">Citt\xE0</td></tr>"
        "<tr><td style=\"text-align: right;\" sdnum=\"1040;0;@\">12,50</td>"
        "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">S\xEC</td></tr>"
        "<tr><td style=\"text-align: right;\" sdnum=\"1040;0;@\"></td>"
        "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">A&amp;B&lt;&gt;&quot;</td></tr>"
        "</table></body></html>";
    QCOMPARE(buffer.data(), expected);
}

void TestSpreadsheet::cellText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("code page") << QStringLiteral("Sì € à") << QByteArray("S\xEC \x80 \xE0");
    QTest::newRow("markup") << QStringLiteral("<b>\"x\" & y</b>")
                            << QByteArray("&lt;b&gt;&quot;x&quot; &amp; y&lt;/b&gt;");
    // Characters outside the code page become decimal references, a surrogate pair as one; a real
    // "?" stays itself.
    QTest::newRow("outside the code page")
        << QStringLiteral("中 😀 ?") << QByteArray("&#20013; &#128512; ?");
    QTest::newRow("line break") << QStringLiteral("a\r\nb") << QByteArray("a&#13;&#10;b");
    // DEL and the other C1 controls as references; the five bytes the code page leaves
    // unassigned, read from an archive as U+0081 and the like, back as those bytes.
    QTest::newRow("DEL and C1") << QStringLiteral("a\x7F\u0080\u0082\u009Fb")
                                << QByteArray("a&#127;&#128;&#130;&#159;b");
    QTest::newRow("unassigned bytes") << QStringLiteral("a\u0081\u008D\u008F\u0090\u009Db")
                                      << QByteArray("a\x81\x8D\x8F\x90\x9D"
                                                    "b");
}

void TestSpreadsheet::cellText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Spreadsheet::encodeText(text), bytes);
}

void TestSpreadsheet::sameBytesAsTheCharacterByCharacterEncoder()
{
    // Every range the encoder treats differently, lone surrogates included.
    QList<char16_t> alphabet;
    // The alphabet holds every code below 0x180, then code-page characters above that, characters
    // outside it, U+FFFD, U+FFFF, and lone high and low surrogates.
    for (char16_t c = 0; c < 0x180; ++c)
        alphabet << c;
    alphabet << 0x0192 << 0x02C6 << 0x02DC << 0x2013 << 0x2014 << 0x2018 << 0x201A << 0x201C
             << 0x201E << 0x2020 << 0x2022 << 0x2026 << 0x2030 << 0x2039 << 0x203A << 0x20AC
             << 0x2122 << 0x4E2D << 0xFFFD << 0xFFFF << 0xD83D << 0xDE00 << 0xDBFF << 0xDC00;

    QStringList texts = {QString(),
                         QStringLiteral("?"),
                         QStringLiteral("ROSSI MARIO"),
                         QStringLiteral("😀"),
                         QStringLiteral("a😀b"),
                         QString(QChar(0xD83D)),
                         QString(QChar(0xDE00)) + u'x',
                         QStringLiteral("x") + QChar(0xD83D) + QChar(0xD83D) + QChar(0xDE00)};
    // Each character is put at both ends, around a pair of letters, to catch faults at the start
    // or end of a text.
    for (const char16_t c : alphabet)
        texts << QString(QChar(c)) + QStringLiteral("ab") + QChar(c);
    // The fixed seed gives the same 3000 texts on every run. Lengths run 0 to 39, three characters
    // in four are printable ASCII (0x20 to 0x7E), and the rest come from the alphabet, so lone
    // surrogates land beside other characters.
    QRandomGenerator random(20141);
    for (int i = 0; i < 3000; ++i) {
        QString text;
        const int length = random.bounded(40);
        for (int k = 0; k < length; ++k)
            text += QChar(random.bounded(4) ? char16_t(0x20 + random.bounded(0x5F))
                                            : alphabet.at(random.bounded(alphabet.size())));
        texts << text;
    }
    for (const QString& text : texts)
        QCOMPARE(Spreadsheet::encodeText(text), referenceEncode(text));
}

void TestSpreadsheet::manyRowsAcrossBlocks()
{
    // Rows that fill many blocks, cells that grow sevenfold when escaped, and one cell far
    // longer than a block: each cell's bytes whole and in order, whatever block they fall in.
    QRandomGenerator random(7);
    // Four characters that escape to 4, 1, 8 and 5 bytes, repeated 60000 times: 240000 characters
    // giving 1,080,000 bytes, placed at row 777, column 1.
    const QString wide = QStringLiteral("<\u20AC\u4E2D&").repeated(60000);
    QStringList cells;
    for (int i = 0; i < 2 * 20000; ++i) {
        // Brackets mark each cell's two ends so a lost or moved byte shows, and they keep the
        // writer's trimming out of the comparison with referenceEncode.
        QString text = QStringLiteral("[");
        const int length = random.bounded(60);
        for (int k = 0; k < length; ++k)
            text +=
                QChar(random.bounded(3) ? char16_t(0x20 + random.bounded(0x5F))
                                        : char16_t(u"\u00E8&\"\u2019\n\u4E2D"[random.bounded(6)]));
        cells << text + u']';
    }
    cells[2 * 777 + 1] = wide;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(Spreadsheet::write(buffer, QStringLiteral("x"), Two, 20000, [&](int row, int column) {
        return Spreadsheet::Cell::fromText(cells.at(row * 2 + column));
    }));

    QByteArray rows;
    for (int i = 0; i < cells.size(); i += 2)
        rows += "<tr><td style=\"text-align: right;\" sdnum=\"1040;0;@\">" +
                referenceEncode(cells.at(i)) +
                "</td><td style=\"text-align: left;\" sdnum=\"1040;0;@\">" +
                referenceEncode(cells.at(i + 1)) + "</td></tr>";
    const QByteArray data = buffer.data();
    // endsWith covers every data row and the closing tags in one comparison; the two checks below
    // cover the head and the join between the header and the first row.
    QVERIFY(data.endsWith(rows + "</table></body></html>"));
    QVERIFY(data.startsWith("<html "));
    QVERIFY(data.contains("Citt\xE0</td></tr><tr>"));
}

void TestSpreadsheet::archiveBytesAsTheirText()
{
    // Cells read from an archive go into the file as the bytes they were read as: the same bytes
    // their decoded text gives, for every byte, at either end of a cell and inside it.
    QList<QByteArray> cells;
    for (int b = 0; b < 0x100; ++b) {
        const char c = char(b);
        // Each byte appears alone, between letters with blanks at the cell's ends, and after 40
        // letters: 768 cells in 384 rows.
        cells << QByteArray(1, c) << QByteArray(" x") + c + "y" + c + c + " "
              << QByteArray(40, 'a') + c;
    }
    const int rows = int(cells.size()) / 2;
    QBuffer asBytes;
    asBytes.open(QIODevice::WriteOnly);
    QVERIFY(Spreadsheet::write(asBytes, QStringLiteral("x"), Two, rows, [&](int row, int column) {
        return Spreadsheet::Cell::fromBytes(cells.at(row * 2 + column));
    }));
    QBuffer asText;
    asText.open(QIODevice::WriteOnly);
    QString decoded;
    QVERIFY(Spreadsheet::write(asText, QStringLiteral("x"), Two, rows, [&](int row, int column) {
        // decoded lives outside the lambda, so the text passed to fromText outlives each call.
        decoded = Win1252::decode(cells.at(row * 2 + column));
        return Spreadsheet::Cell::fromText(decoded);
    }));
    // Both writes must match byte for byte for all 256 byte values in every position.
    QCOMPARE(asBytes.data(), asText.data());
}

void TestSpreadsheet::gridTextOutsideTheCodePage()
{
    // A text the code page cannot hold stays the text it is, in the grid and in the file.
    static constexpr ExportGridColumn Columns[] = {{"colA", "A", 100, false},
                                                   {"colB", "B", 100, false}};
    ExportGridModel model(Columns);
    {
        ExportGridModel::Fill fill(model, 2);
        // Row 0 goes through fillRow; row 1 gets a cell built from a number, a character and a
        // text, joined as "7中x".
        fillRow(fill, 0, {QStringLiteral("Sì €"), QStringLiteral("中 & 😀")});
        ExportGridModel::Row row = fill.row(1);
        row.cell(7, u'\u4E2D', QStringView(u"x"));
        row.cell(QStringView(u"ok"));
    }
    QCOMPARE(model.cellText(0, 0), QStringLiteral("Sì €"));
    // The cell of "Sì €", entirely inside the code page, reports isText false.
    QVERIFY(!model.cell(0, 0).isText);
    QCOMPARE(model.cellText(0, 1), QStringLiteral("中 & 😀"));
    QCOMPARE(model.cellText(1, 0), QStringLiteral("7中x"));
    QCOMPARE(model.cellText(1, 1), QStringLiteral("ok"));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // model.cell feeds the grid's cells to the writer as they are, so "€" comes out as 0x80 and
    // "中" and the emoji as references.
    QVERIFY(Spreadsheet::write(buffer, QStringLiteral("x"), Two, 2,
                               [&](int row, int column) { return model.cell(row, column); }));
    QVERIFY(buffer.data().endsWith(
        "<tr><td style=\"text-align: right;\" sdnum=\"1040;0;@\">S\xEC \x80</td>"
        "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">&#20013; &amp; &#128512;</td></tr>"
        "<tr><td style=\"text-align: right;\" sdnum=\"1040;0;@\">7&#20013;x</td>"
        "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">ok</td></tr>"
        "</table></body></html>"));
}

void TestSpreadsheet::failingDeviceStops()
{
    // At about 124 bytes per row, the 20000 rows need some 2.5 MB, so every limit, from 0 (refused
    // on the first write) up to 400000, is reached before the end.
    for (const qint64 limit : {qint64(0), qint64(200), qint64(1200), qint64(400000)}) {
        FailingDevice device(limit);
        QVERIFY(!Spreadsheet::write(device, QStringLiteral("x"), Two, 20000, [](int, int) {
            return Spreadsheet::Cell::fromText(u"cella");
        }));
        // Nothing is tried after the first failed piece.
        QCOMPARE(device.failed, 1);
        // Refused writes never reach the buffer, so what it holds stays within the limit.
        QVERIFY(device.data().size() <= limit);
    }
}

void TestSpreadsheet::gridModel()
{
    static constexpr ExportGridColumn Columns[] = {
        {"colNum", "N.", 60, false}, {"colA", "A", 100, false}, {"colNote", "Note", 350, true}};
    ExportGridModel model(Columns);
    // Counts model resets, to show when a fill makes its rows visible.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    {
        // A fill cut short: the rows read stay, the others stay empty.
        ExportGridModel::Fill fill(model, 4);
        fillRow(fill, 0, {"1", "Sì €", "nota"});
        // The fourth text, past the three columns, is dropped.
        fillRow(fill, 1, {"2", QString(), "x", "dropped"});
        // Row 9 lies beyond the four rows the Fill sized and leaves no trace.
        fillRow(fill, 9, {"10", "outside"});
        // There is no reset while the Fill is alive, and exactly one when it ends at the scope's
        // close.
        QCOMPARE(resets.size(), 0);
    }
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 3);
    const QStringList expected[] = {
        {"1", "Sì €", "nota"}, {"2", "", "x"}, {"", "", ""}, {"", "", ""}};
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(model.cellText(row, c), expected[row].at(c));
            QCOMPARE(model.index(row, c).data().toString(), expected[row].at(c));
        }
    // The display role gives the column's header, Qt::UserRole its name.
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Note"));
    QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::UserRole).toString(),
             QStringLiteral("colNote"));

    // Only the editable column takes what is typed, and it wins over what was read.
    QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));
    QVERIFY(model.flags(model.index(3, 2)) & Qt::ItemIsEditable);
    QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("no")));
    // A leading "=" is stored as plain text, exactly as typed.
    QVERIFY(model.setData(model.index(0, 2), QStringLiteral("=1+1")));
    QVERIFY(model.setData(model.index(3, 2), QStringLiteral("nuova")));
    QCOMPARE(model.cellText(0, 1), QStringLiteral("Sì €"));
    QCOMPARE(model.cellText(0, 2), QStringLiteral("=1+1"));
    QCOMPARE(model.cellText(3, 2), QStringLiteral("nuova"));
    QCOMPARE(model.cellText(1, 2), QStringLiteral("x"));

    // Fields decoded straight into the grid, trimmed, over many rows: the text grows many
    // times over while it is written, and every cell keeps its own text.
    {
        using S = TSchedaBollettino;
        S card;
        ExportGridModel::Fill fill(model, 300);
        // Rows are filled from last to first with one card reused and its Note overwritten each
        // time. Every row must still show its own letter, not the last one written.
        for (int row = 299; row >= 0; --row) {
            // Note is "€" plus 248 copies of one letter, cycling a to z by row; row 27, for
            // example, gets "b".
            card.setText(S::Note, QString(u'\u20AC') + QString(248, QChar(u'a' + row % 26)));
            card.setText(S::Sesso, QString());
            ExportGridModel::Row writer = fill.row(row);
            writer.cell(row + 1);
            // A three-part cell: the empty Sesso, "/", then Note, so row 0 reads "/€aaa…".
            writer.cell(ExportGridModel::FieldText{card, S::Sesso}, u'/',
                        ExportGridModel::FieldText{card, S::Note});
        }
    }
    QCOMPARE(model.rowCount(), 300);
    for (int row = 0; row < 300; ++row) {
        QCOMPARE(model.cellText(row, 0), QString::number(row + 1));
        QCOMPARE(model.cellText(row, 1),
                 QStringLiteral("/\u20AC") + QString(248, QChar(u'a' + row % 26)));
        // The third column is empty in every row, including rows 0 and 3 typed into above, so a
        // new Fill does not keep typed text.
        QCOMPARE(model.cellText(row, 2), QString());
    }

    // A new fill starts from nothing.
    model.resetRows(10);
    QCOMPARE(model.rowCount(), 10);
    QCOMPARE(model.cellText(0, 2), QString());
}

void TestSpreadsheet::slipRow()
{
    using S = TSchedaBollettino;
    S card;
    card.setText(S::Intero, QStringLiteral("1.234,50"));
    card.setText(S::Esecutore, QStringLiteral("ROSSI MARIO"));
    card.setText(S::ComuneNasc, QStringLiteral("ROMA"));
    card.setText(S::ComuneRes, QStringLiteral("MILANO"));
    card.setText(S::ProvRes, QStringLiteral("MI"));
    card.setText(S::Note, QStringLiteral("  nota  "));
    card.setFlag(S::Saldato, true);
    card.setFlag(S::Rilascio, false);
    card.setText(S::ImpLettere, QStringLiteral("NON MOSTRATO"));
    card.setText(S::File01, QStringLiteral("/allegato.pdf"));

    const QStringList row =
        gridRow(ExpBollettiniRows::gridColumns(), card, 7, ExpBollettiniRows::gridRow);
    // The grid has one column more than the file.
    QCOMPARE(int(ExpBollettiniRows::fileColumns().size()), row.size() - 1);
    QCOMPARE(row.at(0), QStringLiteral("7"));
    QCOMPARE(row.at(1), QStringLiteral("1.234,50"));
    QCOMPARE(row.at(5), QStringLiteral("ROSSI MARIO"));
    QCOMPARE(row.at(7), QStringLiteral("//"));
    // Column 8 keeps a blank after "ROMA", where column 10 joins "MILANO MI", while Note in column
    // 15 comes out trimmed.
    QCOMPARE(row.at(8), QStringLiteral("ROMA "));
    QCOMPARE(row.at(10), QStringLiteral("MILANO MI"));
    QCOMPARE(row.at(15), QStringLiteral("nota"));
    QCOMPARE(row.at(16), QStringLiteral("No"));
    QCOMPARE(row.at(19), QStringLiteral("Sì"));
    // ImpLettere and File01 appear in no column.
    QVERIFY(!row.join(u'|').contains(QStringLiteral("NON MOSTRATO")));
    QVERIFY(!row.join(u'|').contains(QStringLiteral("allegato")));

    // Editable in the grid: Comune di residenza, Note and Saldato only.
    QStringList editable;
    for (const ExportGridColumn& c : ExpBollettiniRows::gridColumns())
        if (c.editable)
            editable << QString::fromLatin1(c.name);
    // Exactly these three, in column order.
    QCOMPARE(editable, QStringList({"colComuneRes", "colNote", "colSaldato"}));
}

void TestSpreadsheet::payerRow()
{
    using S = TSchedaEsecutore;
    S card;
    card.setText(S::Esecutore, QStringLiteral("BIANCHI ANNA"));
    card.setText(S::GG, QStringLiteral("05"));
    card.setText(S::MM, QStringLiteral("11"));
    card.setText(S::AA, QStringLiteral("70"));
    card.setText(S::ProvNasc, QStringLiteral("TO"));
    card.setText(S::PartitaIva, QStringLiteral("01234567890"));
    card.setText(S::Iban, QStringLiteral("IT60X0542811101000000123456"));
    card.setText(S::TipoDoc, QStringLiteral("PATENTE"));
    card.setText(S::DataSca, QStringLiteral("31/12/2030"));
    card.setFlag(S::Ricontatta, true);

    const QStringList row =
        gridRow(ExpEsecutoriRows::gridColumns(), card, 1, ExpEsecutoriRows::gridRow);
    QCOMPARE(int(ExpEsecutoriRows::fileColumns().size()), row.size() - 1);
    QCOMPARE(row.at(1), QStringLiteral("BIANCHI ANNA"));
    // GG, MM and AA are joined with slashes in column 2.
    QCOMPARE(row.at(2), QStringLiteral("05/11/70"));
    // An unset field before ProvNasc still leaves the blank that joins them.
    QCOMPARE(row.at(3), QStringLiteral(" TO"));
    QCOMPARE(row.at(16), QStringLiteral("01234567890"));
    QCOMPARE(row.at(19), QStringLiteral("IT60X0542811101000000123456"));
    const QString all = row.join(u'|');
    // The document type, its expiry date and the Ricontatta flag's "Sì" appear nowhere in the row.
    for (const char* hidden : {"PATENTE", "31/12/2030", "Sì"})
        QVERIFY2(!all.contains(QString::fromUtf8(hidden)), hidden);
    // The file's third title differs from the grid's header.
    QCOMPARE(QString::fromUtf8(ExpEsecutoriRows::fileColumns()[2].title),
             QStringLiteral("Comune di nascita"));
    // Because of the grid's extra column, file title 2 and grid header 3 name the same column,
    // with different texts.
    QCOMPARE(QString::fromUtf8(ExpEsecutoriRows::gridColumns()[3].header),
             QStringLiteral("Comune / Stato estero di nascita"));
}

QTEST_MAIN(TestSpreadsheet)
#include "tst_spreadsheet.moc"
