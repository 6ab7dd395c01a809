/*
 * Tests TSchedaEsecutore's fixed layout of 2685 bytes in 38 fields, where each field is a length
 * byte followed by its capacity. It also checks the text rules (trim, then cut, one byte per
 * character) and how the Ricontatta flag reads as yes, no or nothing. Through Esecutori's archive
 * helpers it checks that writing a record number overwrites in place and that a partial trailing
 * record is not counted.
 */
#include <QtTest>

#include "TestSupport.h"
#include "payers/SchedaEsecutore.h"
#include "platform/RecordArchive.h"

class TestSchedaEsecutore : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void textRules();
    void flag();
    void appendOverwriteNeverShifts();
    void partialTrailingRecord();
};

void TestSchedaEsecutore::layout_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("capacity");
    // Each offset is the previous one plus 1 plus the previous capacity, for example GG at 0 + 1 +
    // 23 = 24. Desc03 ends at 2434 + 1 + 250 = 2685, the card size.
    const struct {
        int field;
        const char* name;
        int offset;
        int capacity;
    } rows[] = {
        {TSchedaEsecutore::Esecutore, "Esecutore", 0, 23},
        {TSchedaEsecutore::GG, "GG", 24, 2},
        {TSchedaEsecutore::MM, "MM", 27, 2},
        {TSchedaEsecutore::AA, "AA", 30, 2},
        {TSchedaEsecutore::ComuneNasc, "ComuneNasc", 33, 11},
        {TSchedaEsecutore::ProvNasc, "ProvNasc", 45, 2},
        {TSchedaEsecutore::Sesso, "Sesso", 48, 1},
        {TSchedaEsecutore::Recapito, "Recapito", 50, 50},
        {TSchedaEsecutore::IndirizzoRes, "IndirizzoRes", 101, 20},
        {TSchedaEsecutore::ProvRes, "ProvRes", 122, 2},
        {TSchedaEsecutore::ComuneRes, "ComuneRes", 125, 17},
        {TSchedaEsecutore::CapRes, "CapRes", 143, 5},
        {TSchedaEsecutore::Categoria, "Categoria", 149, 50},
        {TSchedaEsecutore::TelCasa, "TelCasa", 200, 30},
        {TSchedaEsecutore::TelUff, "TelUff", 231, 30},
        {TSchedaEsecutore::TelCel, "TelCel", 262, 30},
        {TSchedaEsecutore::Fax, "Fax", 293, 30},
        {TSchedaEsecutore::Email, "Email", 324, 50},
        {TSchedaEsecutore::CodFisc, "CodFisc", 375, 16},
        {TSchedaEsecutore::Carta, "Carta", 392, 30},
        {TSchedaEsecutore::ScadeCarta, "ScadeCarta", 423, 30},
        {TSchedaEsecutore::PartitaIva, "PartitaIva", 454, 11},
        {TSchedaEsecutore::Iban, "Iban", 466, 27},
        {TSchedaEsecutore::TipoDoc, "TipoDoc", 494, 50},
        {TSchedaEsecutore::NumDoc, "NumDoc", 545, 50},
        {TSchedaEsecutore::EnteRil, "EnteRil", 596, 50},
        {TSchedaEsecutore::DataRil, "DataRil", 647, 10},
        {TSchedaEsecutore::DataSca, "DataSca", 658, 10},
        {TSchedaEsecutore::CodTariffa, "CodTariffa", 669, 4},
        {TSchedaEsecutore::Questioni, "Questioni", 674, 250},
        {TSchedaEsecutore::Note, "Note", 925, 250},
        {TSchedaEsecutore::Ricontatta, "Ricontatta", 1176, 2},
        {TSchedaEsecutore::File01, "File01", 1179, 250},
        {TSchedaEsecutore::File02, "File02", 1430, 250},
        {TSchedaEsecutore::File03, "File03", 1681, 250},
        {TSchedaEsecutore::Desc01, "Desc01", 1932, 250},
        {TSchedaEsecutore::Desc02, "Desc02", 2183, 250},
        {TSchedaEsecutore::Desc03, "Desc03", 2434, 250},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << r.field << r.offset << r.capacity;
}

void TestSchedaEsecutore::layout()
{
    QFETCH(int, field);
    QFETCH(int, offset);
    QFETCH(int, capacity);
    TSchedaEsecutore card;
    QCOMPARE(card.size(), 2685);
    QCOMPARE(card.fieldCount(), 38);
    QCOMPARE(card.fieldSpec(field).offset, offset);
    QCOMPARE(card.fieldSpec(field).capacity, capacity);

    // A field filled to the brim writes its length byte and text exactly there, and no other
    // field sees it.
    const QString full(capacity, QLatin1Char('W'));
    card.setText(field, full);
    QCOMPARE(quint8(card.bytes().at(offset)), quint8(capacity));
    QCOMPARE(card.bytes().mid(offset + 1, capacity), QByteArray(capacity, 'W'));
    // Every other field still reads empty.
    for (int other = 0; other < card.fieldCount(); ++other)
        QCOMPARE(card.text(other), other == field ? full : QString());
}

void TestSchedaEsecutore::textRules()
{
    TSchedaEsecutore card;
    // Cut to the capacity after the blanks are gone, never stored with blanks.
    card.setText(TSchedaEsecutore::Esecutore, "   ROSSI MARIO ANTONIO GIUSEPPE   ");
    QCOMPARE(card.text(TSchedaEsecutore::Esecutore), QString("ROSSI MARIO ANTONIO GIU"));
    QCOMPARE(card.bytes().at(0), char(23));
    // Tabs, CR and LF are trimmed too. The accented letter takes a single byte, so the stored
    // length is 5.
    card.setText(TSchedaEsecutore::ComuneRes, "\t  Città  \r\n");
    QCOMPARE(card.bytes().mid(125, 6), QByteArray("\x05"
                                                  "Citt\xE0"));
    // Text of blanks only stores a zero length.
    card.setText(TSchedaEsecutore::Note, "    ");
    QCOMPARE(card.bytes().at(925), char(0));
}

void TestSchedaEsecutore::flag()
{
    TSchedaEsecutore card;
    QCOMPARE(card.ricontatta(), std::nullopt); // an empty flag says nothing
    card.setFlag(TSchedaEsecutore::Ricontatta, true);
    QCOMPARE(card.bytes().mid(1176, 3), QByteArray("\x02"
                                                   "S\xEC"));
    QCOMPARE(card.ricontatta(), std::optional<bool>(true));
    card.setFlag(TSchedaEsecutore::Ricontatta, false);
    QCOMPARE(card.bytes().mid(1176, 3), QByteArray("\x02"
                                                   "No"));
    QCOMPARE(card.ricontatta(), std::optional<bool>(false));
    // Text other than the two values setFlag writes reads as no answer.
    card.setText(TSchedaEsecutore::Ricontatta, "Si");
    QCOMPARE(card.ricontatta(), std::nullopt);
}

void TestSchedaEsecutore::appendOverwriteNeverShifts()
{
    TestEnvironment env;
    // The archive lives in the environment's directory.
    QCOMPARE(Esecutori::archivePath(), env.file("Esecutori.pro"));
    auto named = [](const QString& name) {
        TSchedaEsecutore card;
        card.setText(TSchedaEsecutore::Esecutore, name);
        return card;
    };
    QVERIFY(Esecutori::withArchive([&](RecordArchive& a) {
        return Esecutori::writeCard(a, a.count() + 1, named("UNO")) &&
               Esecutori::writeCard(a, a.count() + 1, named("DUE")) &&
               Esecutori::writeCard(a, a.count() + 1, named("TRE")) && a.position() == 3;
    }));
    // Writing record 2 overwrites it in place: the file stays at three records and the order is
    // unchanged.
    QVERIFY(Esecutori::withArchive(
        [&](RecordArchive& a) { return Esecutori::writeCard(a, 2, named("DUE BIS")); }));
    QCOMPARE(QFileInfo(env.file("Esecutori.pro")).size(), 3 * 2685);
    QStringList names;
    QVERIFY(Esecutori::withArchive([&](RecordArchive& a) {
        TSchedaEsecutore card;
        for (int n = 1; n <= a.count(); ++n) {
            if (!Esecutori::readCard(a, n, card))
                return false;
            names << card.text(TSchedaEsecutore::Esecutore);
        }
        // Reading one record past the count must fail.
        return !Esecutori::readCard(a, a.count() + 1, card);
    }));
    QCOMPARE(names, QStringList({"UNO", "DUE BIS", "TRE"}));
}

void TestSchedaEsecutore::partialTrailingRecord()
{
    TestEnvironment env;
    QFile f(Esecutori::archivePath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    TSchedaEsecutore card;
    card.setText(TSchedaEsecutore::Esecutore, "PRIMO");
    // One whole card followed by 100 stray bytes.
    f.write(card.bytes() + QByteArray(100, 'x'));
    f.close();
    card.setText(TSchedaEsecutore::Esecutore, "SECONDO");
    QVERIFY(Esecutori::withArchive([&](RecordArchive& a) {
        // The stray bytes are not counted as a record, and the append writes over them, so the
        // file ends at exactly two records.
        return a.count() == 1 && Esecutori::writeCard(a, a.count() + 1, card);
    }));
    QCOMPARE(QFileInfo(Esecutori::archivePath()).size(), 2 * 2685);
}

// Uses no widgets, so it runs without a GUI application.
QTEST_GUILESS_MAIN(TestSchedaEsecutore)
#include "tst_schedaesecutore.moc"
