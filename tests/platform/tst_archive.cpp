#include <QProcess>
#include <QtTest>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <optional>

#include "TestSupport.h"
#include "platform/FixedText.h"
#include "platform/RecordArchive.h"

class TestArchive : public QObject
{
    Q_OBJECT
private slots:
    void missingFileCreatedEmpty();
    void readOnlyFileUntouched();
    void partialTrailingRecordIgnored();
    void appendOverwriteAndPosition();
    void wholeRecordsOnly();
    void failedAppendLeavesNoPartialRecord();
    void lockHeldElsewhereFailsTheOperation();
    void twoProcessesAppendingKeepEveryCard();
    void killedOverwriteRestoredByNextOperation();
    void journalNotWhole_data();
    void journalNotWhole();
    void notARegularFileNeverOpened();
    void scanMatchesCardByCardReads();
    void scanCutShortHandsOverWholeCardsRead();
};

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void putFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Runs the writer that is killed in the middle of overwriting record 1.
void killedOverwrite(const QString& path, int size, const char* mode)
{
    QProcess writer;
    writer.start(QCoreApplication::applicationDirPath() + "/archive_killed_writer",
                 {path, QString::number(size), mode});
    QVERIFY(writer.waitForFinished(30000));
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
    QVERIFY(QFile::exists(RecordArchive::journalPath(path)));
}

} // namespace

void TestArchive::missingFileCreatedEmpty()
{
    TestEnvironment env;
    const QString path = env.file("2014.bol");
    QVERIFY(withArchive(path, 10, [](RecordArchive& a) { return a.count() == 0; }));
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
}

void TestArchive::readOnlyFileUntouched()
{
    TestEnvironment env;
    // Something that exists but cannot be opened as a file is never replaced.
    QVERIFY(QDir(env.folder()).mkdir("2013.bol"));
    QVERIFY(!RecordArchive(env.file("2013.bol"), 10).open());
    QVERIFY(QFileInfo(env.file("2013.bol")).isDir());
    if (::geteuid() == 0)
        QSKIP("root ignores file permissions");
    const QString path = env.file("2014.bol");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(25, 'x'));
    f.close();
    QFile::setPermissions(path, QFile::ReadOwner);
    RecordArchive a(path, 10);
    QVERIFY(!a.open());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(QFileInfo(path).size(), 25);
}

void TestArchive::partialTrailingRecordIgnored()
{
    TestEnvironment env;
    const QString path = env.file("a.bol");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(10, 'a') + QByteArray(10, 'b') + QByteArray(7, 'c'));
    f.close();
    RecordArchive a(path, 10);
    QVERIFY(a.open());
    QCOMPARE(a.count(), 2);
    QVERIFY(a.seek(1));
    QByteArray rec;
    QVERIFY(a.read(rec));
    QCOMPARE(rec, QByteArray(10, 'b'));
    QVERIFY(!a.read(rec)); // the partial record is not a card
    // Appending goes after the last whole card, over the partial bytes.
    QVERIFY(a.seek(a.count()));
    QVERIFY(a.write(QByteArray(10, 'd')));
    QCOMPARE(a.count(), 3);
    QVERIFY(a.close());
}

void TestArchive::appendOverwriteAndPosition()
{
    TestEnvironment env;
    const QString path = env.file("a.bol");
    QVERIFY(withArchive(path, 4, [](RecordArchive& a) {
        return a.seek(0) && a.write("AAAA") && a.position() == 1 && a.write("BBBB") &&
               a.position() == 2;
    }));
    QVERIFY(withArchive(path, 4, [](RecordArchive& a) {
        return a.count() == 2 && a.seek(0) && a.write("CCCC") && a.position() == 1 && !a.seek(3);
    }));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("CCCCBBBB"));
}

void TestArchive::wholeRecordsOnly()
{
    TestEnvironment env;
    RecordArchive a(env.file("a.bol"), 4);
    QVERIFY(a.open());
    QVERIFY(!a.write("ABC"));
    QVERIFY(!a.write("ABCDE"));
    QCOMPARE(a.count(), 0);
}

void TestArchive::failedAppendLeavesNoPartialRecord()
{
    TestEnvironment env;
    const QString path = env.file("a.bol");
    QVERIFY(withArchive(path, 100, [](RecordArchive& a) { return a.write(QByteArray(100, 'a')); }));

    // A full disk, as the kernel shows it to one process: the file may not grow past 150 bytes,
    // so the second record can only be written in part.
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 150;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool appended = withArchive(path, 100, [](RecordArchive& a) {
        return a.seek(a.count()) && a.write(QByteArray(100, 'b'));
    });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!appended);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray(100, 'a'));
}

void TestArchive::lockHeldElsewhereFailsTheOperation()
{
    TestEnvironment env;
    const QString path = env.file("a.bol");
    QFile holder(path);
    QVERIFY(holder.open(QIODevice::ReadWrite));
    QCOMPARE(::flock(holder.handle(), LOCK_EX), 0);
    const int saved = RecordArchive::lockTimeoutMs();
    RecordArchive::setLockTimeoutMs(200);
    RecordArchive a(path, 4);
    QVERIFY(!a.open());
    ::flock(holder.handle(), LOCK_UN);
    QVERIFY(a.open());
    RecordArchive::setLockTimeoutMs(saved);
}

void TestArchive::twoProcessesAppendingKeepEveryCard()
{
    TestEnvironment env;
    const QString path = env.file("shared.bol");
    const QString appender = QCoreApplication::applicationDirPath() + "/archive_appender";
    QProcess first, second;
    first.start(appender, {path, "64", "150", "A"});
    second.start(appender, {path, "64", "150", "B"});
    QVERIFY(first.waitForFinished(60000));
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray all = f.readAll();
    QCOMPARE(all.size(), 300 * 64);
    int a = 0, b = 0;
    for (int i = 0; i < 300; ++i) {
        const QByteArray rec = all.mid(i * 64, 64);
        // Every card carries the number it was appended as: no two appends shared one.
        QCOMPARE(rec.left(4).toInt(), i + 1);
        (rec.at(10) == 'A' ? a : b)++;
    }
    QCOMPARE(a, 150);
    QCOMPARE(b, 150);
}

void TestArchive::killedOverwriteRestoredByNextOperation()
{
    TestEnvironment env;
    const QString path = env.file("2014.bol");
    const QByteArray old = QByteArray(100, 'A') + QByteArray(100, 'B');
    putFile(path, old);
    killedOverwrite(path, 100, "torn");
    // Half new, half old: the record the kill left.
    QCOMPARE(fileBytes(path).left(100), QByteArray(50, 'N') + QByteArray(50, 'A'));

    // Any operation, even one that only counts, first puts the old record back.
    QVERIFY(withArchive(path, 100, [](RecordArchive& a) { return a.count() == 2; }));
    QCOMPARE(fileBytes(path), old);
    QVERIFY(!QFile::exists(RecordArchive::journalPath(path)));

    // The next overwrite goes through whole.
    QVERIFY(withArchive(
        path, 100, [](RecordArchive& a) { return a.seek(1) && a.write(QByteArray(100, 'C')); }));
    QCOMPARE(fileBytes(path), QByteArray(100, 'A') + QByteArray(100, 'C'));
    QVERIFY(!QFile::exists(RecordArchive::journalPath(path)));
}

void TestArchive::journalNotWhole_data()
{
    QTest::addColumn<int>("keep"); // bytes of the journal kept; -1 all
    QTest::addColumn<int>("flip"); // byte changed; -1 none
    QTest::addColumn<bool>("restored");
    QTest::newRow("whole: restored") << -1 << -1 << true;
    QTest::newRow("empty") << 0 << -1 << false;
    QTest::newRow("cut in the header") << 10 << -1 << false;
    QTest::newRow("cut in the record") << 16 + 40 << -1 << false;
    QTest::newRow("cut before its checksum") << 16 + 100 << -1 << false;
    QTest::newRow("a byte of the record changed") << -1 << 16 + 7 << false;
    QTest::newRow("a byte of the offset changed") << -1 << 4 << false;
}

// A journal cut short was being written when the process died, before the archive was touched:
// it is dropped and nothing of it is written.
void TestArchive::journalNotWhole()
{
    QFETCH(int, keep);
    QFETCH(int, flip);
    QFETCH(bool, restored);
    TestEnvironment env;
    const QString path = env.file("2014.bol");
    putFile(path, QByteArray(100, 'A') + QByteArray(100, 'B'));
    killedOverwrite(path, 100, "journal");
    const QString journal = RecordArchive::journalPath(path);
    QByteArray bytes = fileBytes(journal);
    if (keep >= 0)
        bytes.truncate(keep);
    if (flip >= 0)
        bytes[flip] = char(bytes[flip] ^ 0x01);
    putFile(journal, bytes);
    // Record 1 as a later save left it: a journal applied would bring back the A's.
    const QByteArray later = QByteArray(100, 'Z') + QByteArray(100, 'B');
    putFile(path, later);

    QVERIFY(withArchive(path, 100, [](RecordArchive& a) { return a.count() == 2; }));
    QCOMPARE(fileBytes(path), restored ? QByteArray(100, 'A') + QByteArray(100, 'B') : later);
    QVERIFY(!QFile::exists(journal));
}

// A pipe under the archive's or the journal's name would block an open for good.
void TestArchive::notARegularFileNeverOpened()
{
    TestEnvironment env;
    const QString pipe = env.file("2014.bol");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(!RecordArchive(pipe, 10).open());
    QVERIFY(!RecordArchive("/dev/zero", 10).open());

    const QString path = env.file("2015.bol");
    putFile(path, QByteArray(10, 'A'));
    QCOMPARE(::mkfifo(QFile::encodeName(RecordArchive::journalPath(path)).constData(), 0600), 0);
    QVERIFY(!RecordArchive(path, 10).open());
    QCOMPARE(fileBytes(path), QByteArray(10, 'A'));
}

void TestArchive::scanMatchesCardByCardReads()
{
    TestEnvironment env;
    const QString path = env.file("scan.bol");
    // Random bytes: damaged length bytes and every byte value; 1000 cards span several read
    // blocks, and a partial card trails them.
    static constexpr FieldSpec layout[] = {
        {"a", 0, 250}, {"b", 251, 2}, {"c", 254, 250}, {"d", 505, 194}};
    constexpr int size = 700;
    constexpr int cards = 1000;
    QByteArray bytes(qsizetype(cards) * size + 300, '\0');
    QRandomGenerator random(700);
    for (char& b : bytes)
        b = char(random.bounded(256));
    // Some fields of usual length, trimmed on reading.
    for (int i = 0; i < cards; i += 3)
        bytes[qsizetype(i) * size] = char(i % 250);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    f.close();

    RecordArchive a(path, size);
    QVERIFY(a.open());
    QList<QStringList> scanned;
    QList<int> numbers;
    std::optional<FixedRecord> kept;
    FixedRecord record(layout, size);
    QVERIFY(readEach(a, record, [&](const FixedRecord& card, int number) {
        numbers.append(number);
        QStringList texts;
        for (int field = 0; field < card.fieldCount(); ++field)
            texts.append(card.text(field));
        scanned.append(texts);
        if (number == 5)
            kept = card; // as a search keeps the card it found
        return true;
    }));
    QCOMPARE(numbers.size(), cards);
    for (int i = 0; i < cards; ++i) {
        QCOMPARE(numbers[i], i + 1);
        QByteArray one;
        QVERIFY(a.seek(i) && a.read(one));
        for (int field = 0; field < 4; ++field)
            QCOMPARE(scanned[i][field], FixedText::read(one, layout[field]));
    }
    QVERIFY(kept);
    QCOMPARE(kept->bytes(), bytes.mid(4 * size, size));

    // A visit that says stop ends the scan there.
    int visited = 0;
    QVERIFY(!readEach(a, record, [&](const FixedRecord&, int number) {
        ++visited;
        return number < 400;
    }));
    QCOMPARE(visited, 400);
    QVERIFY(a.close());
}

void TestArchive::scanCutShortHandsOverWholeCardsRead()
{
    TestEnvironment env;
    const QString path = env.file("cut.bol");
    constexpr int size = 700;
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    for (int i = 0; i < 1000; ++i)
        f.write(QByteArray::number(i + 1).leftJustified(size, '.'));
    f.flush();
    static constexpr FieldSpec layout[] = {{"all", 0, 250}, {"rest", 251, 448}};
    FixedRecord record(layout, size);
    QList<int> numbers;
    RecordArchive a(path, size);
    QVERIFY(a.open());
    // Something that ignores the lock cuts the file inside a later read block: the scan fails,
    // after handing over every whole card that was still there, as card-by-card reads would.
    const bool ok = readEach(a, record, [&](const FixedRecord& card, int number) {
        if (number == 1)
            f.resize(500 * size + 100);
        if (card.bytes().split('.').first().toInt() == number)
            numbers.append(number);
        return true;
    });
    QVERIFY(!ok);
    QCOMPARE(numbers.size(), 500);
    QCOMPARE(numbers.last(), 500);
}

QTEST_GUILESS_MAIN(TestArchive)
#include "tst_archive.moc"
