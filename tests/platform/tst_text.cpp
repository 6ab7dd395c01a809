/*
 * Checks the program's text layer: the single-byte code page codec in both directions, the
 * length-prefixed fields of fixed capacity that FixedText stores into and reads from records, the
 * small string helpers, and date validation under the Italian format settings. Each data-driven
 * slot has a `_data` table whose columns its test fetches by name, so names and types must match
 * between the two. storeField also ties store and read together: what it stores must read back as
 * the control-trimmed text, encoded, cut to capacity and decoded.
 */
#include <QtTest>

#include "TestSupport.h"
#include "platform/FixedText.h"
#include "platform/StrUtils.h"
#include "platform/Win1252.h"

class TestText : public QObject
{
    Q_OBJECT
private slots:
    void codecRoundTrip_data();
    void codecRoundTrip();
    void codecEveryByte();
    void storeField_data();
    void storeField();
    void readField_data();
    void readField();
    void textRoutines();
    void isDate_data();
    void isDate();
};

void TestText::codecRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("back");
    // Encoding and decoding are checked on their own, so a row round-trips only where back equals
    // text.
    QTest::newRow("ascii") << "ABC 123" << QByteArray("ABC 123") << "ABC 123";
    // Accented Latin-1 letters take one byte each, the byte with their own code point.
    QTest::newRow("latin1 accents") << QString::fromUtf8("città è") << QByteArray("citt\xE0 \xE8")
                                    << QString::fromUtf8("città è");
    QTest::newRow("euro and quotes")
        << QString::fromUtf8("€ “x” •") << QByteArray("\x80 \x93x\x94 \x95")
        << QString::fromUtf8("€ “x” •");
    // The five unassigned bytes come back as they were read, so a resave keeps them.
    QTest::newRow("unassigned bytes")
        << QString(QChar(0x81)) + QChar(0x9D) << QByteArray("\x81\x9D")
        << QString(QChar(0x81)) + QChar(0x9D);
    // Characters the code page lacks become one '?' each: the emoji is a surrogate pair in the
    // QString yet still gives a single '?', so four characters give four bytes and decoding
    // returns the question marks, not the original.
    QTest::newRow("unrepresentable") << QString::fromUtf8("a→b😀") << QByteArray("a?b?") << "a?b?";
}

void TestText::codecRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, back);
    QCOMPARE(Win1252::encode(text), bytes);
    QCOMPARE(Win1252::decode(bytes), back);
}

void TestText::codecEveryByte()
{
    // The code page's own table for 80..9F; every other byte is its Latin-1 character, and the
    // five unassigned bytes read as the control of the same value.
    const char16_t high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                               0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    // Index b holds byte b and expected[b] its character, so a mismatch names the byte in hex;
    // only 80..9F take the table, the rest map to the same code unit.
    QByteArray all(256, '\0');
    QString expected(256, QChar());
    for (int b = 0; b < 256; ++b) {
        all[b] = char(b);
        expected[b] = QChar(b >= 0x80 && b < 0xA0 ? high[b - 0x80] : char16_t(b));
    }
    const QString decoded = Win1252::decode(all);
    for (int b = 0; b < 256; ++b)
        QVERIFY2(decoded.at(b) == expected.at(b), qPrintable(QString::number(b, 16)));
    // Re-encoding all 256 decoded characters must give every byte back, the five unassigned ones
    // included, so the codec loses nothing over the whole byte range.
    QCOMPARE(Win1252::encode(decoded), all);
    // The pointer-and-length overload decodes only the six bytes from 250 and must match the tail
    // of the full decoding.
    QCOMPARE(Win1252::decode(all.constData() + 250, 6), expected.mid(250));
    // Empty input decodes to an empty string.
    QCOMPARE(Win1252::decode(QByteArray()), QString());
}

void TestText::storeField_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored");
    // Stored bytes are a length byte, then the encoded text, then NULs up to capacity; each flag
    // fills a capacity of two.
    QTest::newRow("yes flag") << 2 << FixedText::yes() << QByteArray("\x02S\xEC", 3);
    QTest::newRow("no flag") << 2 << FixedText::no() << QByteArray("\x02No", 3);
    // Blanks and controls around the text go before storing: ' \tab \r\n' keeps 'ab', length 2,
    // and three NULs fill capacity 5.
    QTest::newRow("trimmed") << 5 << QString(" \tab \r\n")
                             << QByteArray("\x02"
                                           "ab\0\0\0",
                                           6);
    // Text longer than the capacity is cut, and the length byte records the capacity, 3, not the
    // text's 6.
    QTest::newRow("cut") << 3 << QString("abcdef")
                         << QByteArray("\x03"
                                       "abc",
                                       4);
    // A blank-only text stores length 0 and an all-NUL content.
    QTest::newRow("empty") << 2 << QString("   ") << QByteArray("\0\0\0", 3);
    // The cut counts encoded bytes: 'però!' is five bytes, so capacity 4 keeps 'per' and the
    // encoded ò and drops '!'.
    QTest::newRow("cut counts bytes")
        << 4 << QString::fromUtf8("però!") << QByteArray("\x04per\xF2", 5);
}

void TestText::storeField()
{
    QFETCH(int, capacity);
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);
    // The record is filled with 0x7F and is two bytes wider than the field at offset 1 (length
    // byte plus capacity), so a write outside the field shows at index 0 or at capacity+2.
    QByteArray record(capacity + 3, '\x7F');
    const FieldSpec field{"f", 1, capacity};
    FixedText::store(record, field, text);
    QCOMPARE(record.mid(1, capacity + 1), stored);
    // Bytes of the neighbouring fields stay untouched.
    QCOMPARE(record.at(0), '\x7F');
    QCOMPARE(record.at(capacity + 2), '\x7F');
    // Reading back equals the trimmed text encoded, cut to capacity and decoded, so characters the
    // code page lacks come back as '?'.
    QCOMPARE(FixedText::read(record, field),
             Win1252::decode(Win1252::encode(TrimCtl(text)).left(capacity)));
}

void TestText::readField_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QString>("text");
    // The length byte bounds the text: 2 reads 'ab' though four bytes follow.
    QTest::newRow("length counts") << QByteArray("\x02"
                                                 "abcd",
                                                 5)
                                   << 4 << "ab";
    QTest::newRow("trims") << QByteArray("\x04 ab ", 5) << 4 << "ab";
    // A length above capacity reads capacity bytes: 0xFF with capacity 4 reads 'abcd' and ignores
    // 'XYZ'.
    QTest::newRow("damaged length reads capacity") << QByteArray("\xFF"
                                                                 "abcdXYZ",
                                                                 8)
                                                   << 4 << "abcd";
    // Length and capacity 9 on a record with only two text bytes reads what is there, without
    // running past the end.
    QTest::newRow("never past the record") << QByteArray("\x09"
                                                         "ab",
                                                         3)
                                           << 9 << "ab";
    // Bytes 81 and 9D decode to C1 controls but stay as text at both ends, unlike the blanks and
    // low controls that trimming removes.
    QTest::newRow("80..9F are text, never trimmed")
        << QByteArray("\x04\x81"
                      "ab\x9D",
                      5)
        << 4 << QString(QChar(0x81)) + "ab" + QChar(0x9D);
    // A field of only a space, a tab and a low control reads as empty.
    QTest::newRow("blanks and controls only") << QByteArray("\x03 \t\x01", 4) << 3 << "";
    // A NUL inside the counted length belongs to the text; trimming acts only at the ends.
    QTest::newRow("embedded NUL stays inside") << QByteArray("\x03"
                                                             "a\0b",
                                                             4)
                                               << 3 << QString::fromLatin1("a\0b", 3);
}

void TestText::readField()
{
    QFETCH(QByteArray, record);
    QFETCH(int, capacity);
    QFETCH(QString, text);
    QCOMPARE(FixedText::read(record, FieldSpec{"f", 0, capacity}), text);
}

void TestText::textRoutines()
{
    // The helpers clamp instead of failing: a count past the end returns what there is; MidStr
    // counts from 1, so (2, 3) gives 'bcd', (5, 9) gives 'ef' and a start past the end gives an
    // empty string.
    QCOMPARE(LeftStr("abcdef", 2), QString("ab"));
    QCOMPARE(LeftStr("ab", 5), QString("ab"));
    QCOMPARE(RightStr("abcdef", 2), QString("ef"));
    QCOMPARE(RightStr("ab", 9), QString("ab"));
    QCOMPARE(MidStr("abcdef", 2, 3), QString("bcd"));
    QCOMPARE(MidStr("abcdef", 5, 9), QString("ef"));
    QCOMPARE(MidStr("abc", 4, 1), QString());
    // An empty string counts as a number; only ASCII digits pass, and a leading blank or a letter
    // fails.
    QVERIFY(IsStrANumber(""));
    QVERIFY(IsStrANumber("0123456789"));
    QVERIFY(!IsStrANumber("12a"));
    QVERIFY(!IsStrANumber(" 12"));
    QVERIFY(!IsStrANumber(QString::fromUtf8("١٢"))); // other scripts' digits are not digits
    // UpperAZ and LowerAZ change only a–z and A–Z and leave accented letters as they are.
    QCOMPARE(UpperAZ(QString::fromUtf8("città zeta")), QString::fromUtf8("CITTà ZETA"));
    QCOMPARE(LowerAZ(QString::fromUtf8("CITTÀ")), QString::fromUtf8("cittÀ"));
}

void TestText::isDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "15/06/2014" << true;
    QTest::newRow("leap day") << "29/02/2016" << true;
    QTest::newRow("no leap day") << "29/02/2015" << false;
    QTest::newRow("31 april") << "31/04/2014" << false;
    // Day and month may take one digit, the year needs four, only '/' separates, and the parts
    // must form a real calendar date, leap years included.
    QTest::newRow("one-digit parts") << "1/2/2014" << true;
    QTest::newRow("two-digit year") << "01/02/14" << false;
    QTest::newRow("other separator") << "01-02-2014" << false;
    QTest::newRow("letters") << "aa/bb/cccc" << false;
    QTest::newRow("empty") << "" << false;
    // The day comes first, so 13 in the middle is a month and is refused.
    QTest::newRow("month 13") << "01/13/2014" << false;
}

void TestText::isDate()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    // Applied for every row so IsDate and StrToDate parse with the Italian day-first settings.
    FormatSettings::applyItalian();
    QCOMPARE(IsDate(text), valid);
    // A valid date written back with the short format has ten characters, even from one-digit
    // input such as '1/2/…'.
    if (valid)
        QCOMPARE(StrToDate(text).toString(FormatSettings::shortDateFormat()).size(), 10);
}

// Runs without a GUI application object; nothing here creates widgets.
QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
