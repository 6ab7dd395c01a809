/*
 * Tests the fixed byte layout of a slip card: 33 fields in 2443 bytes, each stored as a length
 * byte followed by up to its capacity of one-byte characters. The table-driven layout test checks
 * each field's offset and capacity and that overlong text is cut. The other tests check that text
 * round-trips through raw bytes, that flags store as "Sì" or "No", and how the archive path is
 * built.
 */
#include <QtTest>

#include "TestSupport.h"
#include "slips/SchedaBollettino.h"

class TestSchedaBollettino : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void storeAndRead();
    void flagsAndAccents();
    void archivePath();
};

void TestSchedaBollettino::layout_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("capacity");
    using S = TSchedaBollettino;
    const struct {
        S::Field f;
        int offset, capacity;
    } rows[] = {
        {S::Importo, 0, 8},        {S::Cents, 9, 2},
        {S::ImpLettere, 12, 250},  {S::CentLettere, 263, 2},
        {S::Intero, 266, 11},      {S::CodTariffa, 278, 4},
        {S::AnnoTariffa, 283, 2},  {S::CodFisc, 286, 16},
        {S::Esecutore, 303, 23},   {S::Sesso, 327, 1},
        {S::GG, 329, 2},           {S::MM, 332, 2},
        {S::AA, 335, 2},           {S::ComuneNasc, 338, 11},
        {S::ProvNasc, 350, 2},     {S::IndirizzoRes, 353, 20},
        {S::ProvRes, 374, 2},      {S::ComuneRes, 377, 17},
        {S::CapRes, 395, 5},       {S::DataScade, 401, 10},
        {S::DataPaga, 412, 10},    {S::Causale, 423, 250},
        {S::Note, 674, 250},       {S::Saldato, 925, 2},
        {S::Rilascio, 928, 2},     {S::Annuale, 931, 2},
        {S::Integrazione, 934, 2}, {S::File01, 937, 250},
        {S::File02, 1188, 250},    {S::File03, 1439, 250},
        {S::Desc01, 1690, 250},    {S::Desc02, 1941, 250},
        {S::Desc03, 2192, 250},
    };
    // Each row is named after the field's own name from layout(), so a failing row shows which
    // field moved.
    for (const auto& r : rows)
        QTest::newRow(S::layout()[r.f].name) << int(r.f) << r.offset << r.capacity;
}

void TestSchedaBollettino::layout()
{
    QFETCH(int, field);
    QFETCH(int, offset);
    QFETCH(int, capacity);
    TSchedaBollettino scheda;
    QCOMPARE(scheda.size(), 2443);
    QCOMPARE(scheda.fieldCount(), 33);
    QCOMPARE(scheda.fieldSpec(field).offset, offset);
    QCOMPARE(scheda.fieldSpec(field).capacity, capacity);
    // A full field writes its length byte and nothing past its capacity.
    scheda.setText(field, QString(300, QLatin1Char('7')));
    QCOMPARE(quint8(scheda.bytes().at(offset)), quint8(capacity));
    // Desc03 ends exactly at the card's end (2192 + 1 + 250 = 2443), so the byte past it is
    // checked only for the other fields.
    if (offset + 1 + capacity < scheda.size())
        QCOMPARE(scheda.bytes().at(offset + 1 + capacity), '\0');
}

void TestSchedaBollettino::storeAndRead()
{
    TSchedaBollettino scheda;
    scheda.setText(TSchedaBollettino::Esecutore, QStringLiteral("  ROSSI MARIO \t"));
    scheda.setText(TSchedaBollettino::File01, QString(300, QLatin1Char('p')));
    scheda.setText(TSchedaBollettino::Intero, QStringLiteral("150,00"));

    TSchedaBollettino copy;
    // The copy is rebuilt from raw bytes alone: the payer reads back without its blanks and tab,
    // File01 is cut to 250, and the never-written Note reads as a null string.
    copy.setBytes(scheda.bytes());
    QCOMPARE(copy.text(TSchedaBollettino::Esecutore), QStringLiteral("ROSSI MARIO"));
    QCOMPARE(copy.text(TSchedaBollettino::File01), QString(250, QLatin1Char('p')));
    QCOMPARE(copy.text(TSchedaBollettino::Intero), QStringLiteral("150,00"));
    QCOMPARE(copy.text(TSchedaBollettino::Note), QString());
}

void TestSchedaBollettino::flagsAndAccents()
{
    TSchedaBollettino scheda;
    scheda.setFlag(TSchedaBollettino::Saldato, true);
    scheda.setFlag(TSchedaBollettino::Integrazione, false);
    scheda.setText(TSchedaBollettino::ComuneRes, QStringLiteral("CITTà"));
    // A true flag is stored as length 2 followed by "Sì", with ì as the single byte 0xEC, as à is
    // 0xE0 below.
    QCOMPARE(scheda.bytes().mid(925, 3), QByteArray("\x02\x53\xEC", 3));
    QCOMPARE(scheda.bytes().mid(934, 3), QByteArray("\x02No", 3));
    QCOMPARE(scheda.bytes().mid(377, 6), QByteArray("\x05"
                                                    "CITT\xE0",
                                                    6));
    QCOMPARE(scheda.text(TSchedaBollettino::Saldato), QStringLiteral("Sì"));
}

void TestSchedaBollettino::archivePath()
{
    TestEnvironment env;
    // The archive is named after the year plus ".bol" and lives in the test environment's folder.
    QCOMPARE(SlipArchivePath(QStringLiteral("2014")), env.folder() + QStringLiteral("2014.bol"));
}

QTEST_GUILESS_MAIN(TestSchedaBollettino)
#include "tst_schedabollettino.moc"
