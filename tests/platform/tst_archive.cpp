#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>

#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "OtherClerks.h"
#include "TestSupport.h"
#include "platform/FixedText.h"
#include "platform/RecordArchive.h"
#include "platform/SafeFile.h"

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
    void journalChecksumIsCrc32();
    void journalNotWhole_data();
    void journalNotWhole();
    void journalOfAnotherCardDropped_data();
    void journalOfAnotherCardDropped();
    void journalOffsetNotARecord_data();
    void journalOffsetNotARecord();
    void failedSaveWhosePutBackFailsKeepsJournal();
    void journalNameNotOursLeftAlone_data();
    void journalNameNotOursLeftAlone();
    void journalModeFollowsArchive_data();
    void journalModeFollowsArchive();
    void killedSaveOfAnotherClerkPutBack_data();
    void killedSaveOfAnotherClerkPutBack();
    void journalTrustedFromWhoCouldWrite_data();
    void journalTrustedFromWhoCouldWrite();
    void journalOfAnotherClerkAsPrivateAsArchive_data();
    void journalOfAnotherClerkAsPrivateAsArchive();
    void writeAfterKeptJournalRefused();
    void folderRefusingNewNames();
    void positionAfterRestore();
    void failedFolderSyncFailsTheSave_data();
    void failedFolderSyncFailsTheSave();
    void onlyLeftoversOfKilledWritesCleared();
    void concurrentWritersOfOneName();
    void notARegularFileNeverOpened();
    void scanMatchesCardByCardReads();
    void scanCutShortHandsOverWholeCardsRead();
};

namespace {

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

// The CRC-32 of zlib and Ethernet, by the byte-wide table, held to published check values in
// journalChecksumIsCrc32: the journals crafted here are checked by a rule of their own, not by a
// copy of the archive's.
quint32 crc32(QByteArrayView bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1u ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes)
        crc = table[(crc ^ quint8(c)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void putNumber(QByteArray& out, quint64 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// A well-formed journal as another program or a crafted file could leave it.
QByteArray craftedJournal(quint64 offset, const QByteArray& previous, const QByteArray& next)
{
    QByteArray bytes("QVJ2");
    putNumber(bytes, offset, 8);
    putNumber(bytes, quint64(previous.size()), 4);
    bytes += previous + next;
    putNumber(bytes, crc32(bytes), 4);
    return bytes;
}

// Runs a whole-file write of `path` that is killed half-way through filling its new file.
void killedWrite(const QString& path)
{
    QProcess writer;
    writer.start(QCoreApplication::applicationDirPath() + "/file_writer",
                 {path, "K", "1", "killed"});
    QVERIFY(writer.waitForFinished(30000));
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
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

    // A file that may be read but not written, opened by another process as a plain user: root
    // ignores file permissions, so there the process gives itself up to "nobody" first, from a
    // copy of the helper that user can reach.
    const SharedPlace place;
    QVERIFY(place.isValid());
    const QString folder = place.folder("clerks", 0755);
    const QString path = folder + "/2014.bol";
    putFile(path, QByteArray(25, 'x'));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QProcess appender;
    if (::geteuid() == 0)
        runAs(appender, Clerks::Nobody);
    appender.start(place.program("archive_appender"), {path, "10", "1", "A"});
    QVERIFY(appender.waitForFinished(30000));
    QCOMPARE(appender.exitStatus(), QProcess::NormalExit);
    QCOMPARE(appender.exitCode(), 1); // its open failed
    QCOMPARE(fileBytes(path), QByteArray(25, 'x'));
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
    bool appended = false;
    {
        FileSizeLimit full(150);
        QVERIFY(full.active());
        appended = withArchive(path, 100, [](RecordArchive& a) {
            return a.seek(a.count()) && a.write(QByteArray(100, 'b'));
        });
    }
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
    const ScopedHook<int> timeout(RecordArchive::setLockTimeoutMs, 200,
                                  RecordArchive::lockTimeoutMs());
    RecordArchive a(path, 4);
    QVERIFY(!a.open());
    ::flock(holder.handle(), LOCK_UN);
    QVERIFY(a.open());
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

// The journal ends in the CRC-32 of everything before it, little-endian.
void TestArchive::journalChecksumIsCrc32()
{
    // Published check values of the CRC-32 (the first is the catalogue's "check").
    QCOMPARE(crc32("123456789"), 0xCBF43926u);
    QCOMPARE(crc32(""), 0x00000000u);
    QCOMPARE(crc32("a"), 0xE8B7BE43u);
    QCOMPARE(crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);

    TestEnvironment env;
    const QString path = env.file("2014.bol");
    putFile(path, QByteArray(100, 'A') + QByteArray(100, 'B'));
    killedOverwrite(path, 100, "journal");
    const QByteArray journal = fileBytes(RecordArchive::journalPath(path));
    QCOMPARE(journal.size(), 16 + 100 + 100 + 4);
    const QByteArray body = journal.left(journal.size() - 4);
    QByteArray trailer;
    putNumber(trailer, crc32(body), 4);
    QCOMPARE(journal.right(4).toHex(), trailer.toHex());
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
    // Record 1 as the cut write left it, new: a journal applied would bring back the A's.
    const QByteArray cut = QByteArray(100, 'N') + QByteArray(100, 'B');
    putFile(path, cut);

    QVERIFY(withArchive(path, 100, [](RecordArchive& a) { return a.count() == 2; }));
    QCOMPARE(fileBytes(path), restored ? QByteArray(100, 'A') + QByteArray(100, 'B') : cut);
    QVERIFY(!QFile::exists(journal));
}

void TestArchive::journalOfAnotherCardDropped_data()
{
    QTest::addColumn<QByteArray>("card"); // record 1 when the journal is found
    QTest::addColumn<bool>("restored");
    const QByteArray a(100, 'A'), n(100, 'N');
    QTest::newRow("old card") << a << true;
    QTest::newRow("new card") << n << true;
    QTest::newRow("cut new card") << n.left(50) + a.left(50) << true;
    QTest::newRow("a page of the new card") << a.left(30) + n.left(40) + a.left(30) << true;
    QTest::newRow("a later save") << QByteArray(100, 'Z') << false;
    QTest::newRow("another archive's card") << QByteArray(100, 'C') << false;
    QTest::newRow("the new card over another one") << n.left(50) + QByteArray(50, 'C') << false;
}

// A journal left beside an archive by another of the same record size (renamed, restored from a
// backup, written by another copy of the program) never replaces a card it did not write.
void TestArchive::journalOfAnotherCardDropped()
{
    QFETCH(QByteArray, card);
    QFETCH(bool, restored);
    TestEnvironment env;
    const QString path = env.file("2014.bol");
    putFile(path, QByteArray(100, 'A') + QByteArray(100, 'B'));
    killedOverwrite(path, 100, "journal");
    putFile(path, card + QByteArray(100, 'B'));

    QVERIFY(withArchive(path, 100, [](RecordArchive& a) { return a.count() == 2; }));
    QCOMPARE(fileBytes(path), (restored ? QByteArray(100, 'A') : card) + QByteArray(100, 'B'));
    QVERIFY(!QFile::exists(RecordArchive::journalPath(path)));
}

void TestArchive::journalOffsetNotARecord_data()
{
    QTest::addColumn<quint64>("offset");
    QTest::addColumn<bool>("restored");
    QTest::newRow("record 2") << quint64(100) << true;
    QTest::newRow("negative") << quint64(-100) << false;
    QTest::newRow("largest negative") << (quint64(1) << 63) << false;
    // A record boundary whose end overflows a signed 64-bit offset.
    QTest::newRow("near 2^63") << quint64(9223372036854775800ull) << false;
    QTest::newRow("largest") << ~quint64(0) << false;
    QTest::newRow("inside a record") << quint64(50) << false;
    QTest::newRow("at the end") << quint64(200) << false;
    QTest::newRow("past the end") << quint64(1000) << false;
}

// A crafted offset is dropped as a journal cut short: the archive opens and nothing is written.
void TestArchive::journalOffsetNotARecord()
{
    QFETCH(quint64, offset);
    QFETCH(bool, restored);
    TestEnvironment env;
    const QString path = env.file("Esecutori.pro");
    const QByteArray cards = QByteArray(100, 'A') + QByteArray(100, 'B');
    putFile(path, cards);
    putFile(RecordArchive::journalPath(path),
            craftedJournal(offset, QByteArray(100, 'O'), QByteArray(100, 'B')));

    for (int round = 0; round < 2; ++round)
        QVERIFY(withArchive(path, 100, [](RecordArchive& a) { return a.count() == 2; }));
    QCOMPARE(fileBytes(path), restored ? QByteArray(100, 'A') + QByteArray(100, 'O') : cards);
    QVERIFY(!QFile::exists(RecordArchive::journalPath(path)));
}

// A save cut part-way by a full disk whose put-back fails too: the journal holds the only whole
// copy of the old card and stays until the archive holds one again.
void TestArchive::failedSaveWhosePutBackFailsKeepsJournal()
{
    TestEnvironment env;
    const QString path = env.file("2014.bol");
    const QByteArray old = QByteArray(100, 'A') + QByteArray(100, 'B');
    putFile(path, old);
    int writes = 0;
    ScopedHook<RecordArchive::Faults> faults(
        RecordArchive::setFaults, {[&](qint64, qint64) { return ++writes == 1 ? 55 : 0; }, {}, {}});
    QVERIFY(!withArchive(
        path, 100, [](RecordArchive& a) { return a.seek(0) && a.write(QByteArray(100, 'N')); }));
    QCOMPARE(writes, 2);
    QCOMPARE(fileBytes(path).left(100), QByteArray(55, 'N') + QByteArray(45, 'A'));
    QVERIFY(QFile::exists(RecordArchive::journalPath(path)));

    // Space again: the next operation puts the old card back.
    faults.set({});
    QVERIFY(withArchive(path, 100, [](RecordArchive& a) { return a.count() == 2; }));
    QCOMPARE(fileBytes(path), old);
    QVERIFY(!QFile::exists(RecordArchive::journalPath(path)));

    // When the put-back works, the failed save leaves the old card and no journal.
    writes = 0;
    faults.set({[&](qint64, qint64) { return ++writes == 1 ? 55 : -1; }, {}, {}});
    QVERIFY(!withArchive(
        path, 100, [](RecordArchive& a) { return a.seek(0) && a.write(QByteArray(100, 'N')); }));
    QCOMPARE(fileBytes(path), old);
    QVERIFY(!QFile::exists(RecordArchive::journalPath(path)));
}

void TestArchive::journalNameNotOursLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"link to a journal", "dangling link", "hard link to the archive",
                             "hard link to a journal", "journal of another user", "pipe", "folder"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// Whatever holds the journal's name without being this program's journal (a link, another name
// of the archive or of any other file, another user's file, a pipe, a folder) is neither read,
// emptied nor removed, also in a folder that refuses to remove names: the archive opens as it
// is, and an overwrite is saved without a journal.
void TestArchive::journalNameNotOursLeftAlone()
{
    QFETCH(QString, kind);
    // Also beside another clerk's archive that every clerk may write, where any clerk's journal
    // is put back: none of these is one.
    const bool canShare = ::geteuid() == 0 && kind != "journal of another user";
    for (const bool shared : {false, true})
        for (const bool refusing : {false, true}) {
            if (shared && !canShare)
                continue;
            TestEnvironment env;
            const QString path = env.file("2014.bol");
            const QString journal = RecordArchive::journalPath(path);
            QVERIFY(QDir(env.folder()).mkdir("elsewhere"));
            const QString other = env.file("elsewhere/file");
            const QByteArray cards = QByteArray(100, 'C') + QByteArray(100, 'B');
            putFile(path, cards);
            if (shared)
                QVERIFY(giveTo(path, Clerks::Daemon.uid, Clerks::Users, 0666));
            // Put back, it would bring the O's over the first card.
            const QByteArray otherBytes =
                craftedJournal(0, QByteArray(100, 'O'), QByteArray(100, 'C'));
            const QByteArray journalName = QFile::encodeName(journal);
            if (kind == "link to a journal") {
                putFile(other, otherBytes);
                QVERIFY(QFile::link(other, journal));
            } else if (kind == "dangling link") {
                QVERIFY(QFile::link(other, journal));
            } else if (kind == "hard link to the archive") {
                QCOMPARE(::link(QFile::encodeName(path).constData(), journalName.constData()), 0);
            } else if (kind == "hard link to a journal") {
                putFile(other, otherBytes);
                QCOMPARE(::link(QFile::encodeName(other).constData(), journalName.constData()), 0);
            } else if (kind == "journal of another user") {
                putFile(journal, otherBytes);
                if (::chown(journalName.constData(), 65534, 65534) != 0)
                    QSKIP("giving a file to another user needs the superuser");
            } else if (kind == "pipe") {
                QCOMPARE(::mkfifo(journalName.constData(), 0600), 0);
            } else {
                QVERIFY(QDir(env.folder()).mkdir(QFileInfo(journal).fileName()));
            }
            struct stat before;
            QCOMPARE(::lstat(journalName.constData(), &before), 0);
            const RecordArchive::Faults refusingNames{
                {}, [] { return EACCES; }, [] { return EACCES; }};
            ScopedHook<RecordArchive::Faults> faults(
                RecordArchive::setFaults, refusing ? refusingNames : RecordArchive::Faults{});

            QByteArray card;
            QVERIFY(withArchive(path, 100, [&](RecordArchive& a) {
                return a.count() == 2 && a.seek(0) && a.read(card);
            }));
            QCOMPARE(card, QByteArray(100, 'C'));
            QCOMPARE(fileBytes(path), cards);
            QVERIFY(withArchive(path, 100, [](RecordArchive& a) {
                return a.seek(1) && a.write(QByteArray(100, 'D'));
            }));
            QCOMPARE(fileBytes(path), QByteArray(100, 'C') + QByteArray(100, 'D'));

            struct stat after;
            QCOMPARE(::lstat(journalName.constData(), &after), 0);
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(after.st_nlink, before.st_nlink);
            if (kind == "link to a journal" || kind == "hard link to a journal")
                QCOMPARE(fileBytes(other), otherBytes);
            if (kind == "journal of another user")
                QCOMPARE(fileBytes(journal), otherBytes);
            if (kind == "dangling link")
                QVERIFY(!QFileInfo::exists(other));
        }
}

void TestArchive::journalModeFollowsArchive_data()
{
    QTest::addColumn<int>("archiveMode");
    QTest::addColumn<int>("umask");
    QTest::newRow("0600, umask 022") << 0600 << 022;
    QTest::newRow("0640, umask 022") << 0640 << 022;
    QTest::newRow("0600, no umask") << 0600 << 0;
    QTest::newRow("0664, umask 077") << 0664 << 077;
}

// The journal holds the old and the new card: it can be read by no one who cannot read the archive.
void TestArchive::journalModeFollowsArchive()
{
    QFETCH(int, archiveMode);
    QFETCH(int, umask);
    TestEnvironment env;
    const QString path = env.file("Esecutori.pro");
    putFile(path, QByteArray(100, 'A'));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(archiveMode)), 0);
    const mode_t previous = ::umask(mode_t(umask));
    killedOverwrite(path, 100, "journal"); // the writer inherits the umask
    ::umask(previous);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(RecordArchive::journalPath(path)).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), archiveMode);
}

void TestArchive::killedSaveOfAnotherClerkPutBack_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("archiveMode");
    QTest::addColumn<uint>("group");       // of the folder and the archive
    QTest::addColumn<bool>("sharesGroup"); // whether the second clerk is of that group
    QTest::newRow("archive 0666 in a 0777 folder") << 0777 << 0666 << uint(1) << false;
    QTest::newRow("group-writable folder of the clerks' group")
        << 0770 << 0660 << uint(Clerks::Users) << true;
    QTest::newRow("set-group-ID folder of the clerks' group")
        << 02770 << 0660 << uint(Clerks::Users) << true;
}

// Two clerks on one folder: a card torn by one clerk's killed save is put back when the other
// opens the archive, and the other's later save is not undone when the first opens it again.
void TestArchive::killedSaveOfAnotherClerkPutBack()
{
    QFETCH(int, folderMode);
    QFETCH(int, archiveMode);
    QFETCH(uint, group);
    QFETCH(bool, sharesGroup);
    if (::geteuid() != 0)
        QSKIP("acting as other clerks needs the superuser");
    const SharedPlace place;
    const QString folder = place.folder("office", mode_t(folderMode), 0, gid_t(group));
    QVERIFY(!folder.isEmpty());
    const QString path = folder + "/2014.bol";
    const QString journal = RecordArchive::journalPath(path);
    const QByteArray a(100, 'A'), b(100, 'B'), c(100, 'C');
    putFile(path, a + b + c);
    // Clerk A owns the archive.
    QVERIFY(giveTo(path, Clerks::Daemon.uid, gid_t(group), mode_t(archiveMode)));
    const Clerk clerkA = Clerks::Daemon;
    const Clerk clerkB = sharesGroup ? Clerks::Bin : Clerks::BinAlone;
    const QString appender = place.program("archive_appender");

    // B's save of card 2 is killed half-way.
    const Outcome killed =
        runAs(clerkB, place.program("archive_killed_writer"), {path, "100", "torn", "2"});
    QVERIFY2(killed.killed(), killed.errors.constData());
    QCOMPARE(fileBytes(path), a + QByteArray(50, 'N') + QByteArray(50, 'B') + c);
    QVERIFY(QFileInfo::exists(journal));

    // A opens the archive: card 2 is whole again.
    Outcome opened = runAs(clerkA, appender, {path, "100", "0", "-"});
    QVERIFY2(opened.succeeded(), opened.errors.constData());
    QCOMPARE(fileBytes(path), a + b + c);
    QVERIFY(!QFileInfo::exists(journal));

    // A saves card 2 and is told so; B opens the archive again.
    const Outcome saved = runAs(clerkA, appender, {path, "100", "1", "Z", "2"});
    QVERIFY2(saved.succeeded(), saved.errors.constData());
    opened = runAs(clerkB, appender, {path, "100", "0", "-"});
    QVERIFY2(opened.succeeded(), opened.errors.constData());
    QCOMPARE(fileBytes(path), a + QByteArray(100, 'Z') + c);
    QVERIFY(!QFileInfo::exists(journal));
}

void TestArchive::journalTrustedFromWhoCouldWrite_data()
{
    // The archive is clerk A's (daemon); the journal names card 2.
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<uint>("group"); // of the folder and the archive
    QTest::addColumn<int>("archiveMode");
    QTest::addColumn<uint>("journalOwner");
    QTest::addColumn<uint>("journalGroup");
    QTest::addColumn<bool>("putBack");
    const uint daemon = Clerks::Daemon.uid, bin = Clerks::Bin.uid, users = Clerks::Users;
    QTest::newRow("writable by all: any clerk's")
        << 0777 << uint(daemon) << 0666 << bin << uint(bin) << true;
    QTest::newRow("group-writable: a clerk's of its group")
        << 0770 << users << 0660 << bin << users << true;
    QTest::newRow("set-group-ID folder: a clerk's of its group")
        << 02770 << users << 0660 << bin << users << true;
    QTest::newRow("its owner's") << 0777 << users << 0644 << daemon << uint(daemon) << true;
    QTest::newRow("its group may only read") << 0770 << users << 0640 << bin << users << false;
    QTest::newRow("group-writable: of another group")
        << 0770 << users << 0660 << bin << uint(bin) << false;
    QTest::newRow("others may only read") << 0777 << users << 0644 << bin << uint(bin) << false;
    // There anyone can make a file of the folder's group: nobody is not of it.
    QTest::newRow("set-group-ID folder open to all: not of its group")
        << 02777 << users << 0660 << uint(Clerks::Nobody.uid) << users << false;
}

// A journal is put back when it was made by someone who could have written the archive, and
// left alone when not: a crafted one gives no one more than they could do to the archive.
void TestArchive::journalTrustedFromWhoCouldWrite()
{
    QFETCH(int, folderMode);
    QFETCH(uint, group);
    QFETCH(int, archiveMode);
    QFETCH(uint, journalOwner);
    QFETCH(uint, journalGroup);
    QFETCH(bool, putBack);
    if (::geteuid() != 0)
        QSKIP("giving files to other clerks needs the superuser");
    const SharedPlace place;
    const QString folder = place.folder("office", mode_t(folderMode), 0, gid_t(group));
    QVERIFY(!folder.isEmpty());
    const QString path = folder + "/Esecutori.pro";
    const QString journal = RecordArchive::journalPath(path);
    const QByteArray torn = QByteArray(100, 'A') + QByteArray(50, 'N') + QByteArray(50, 'B');
    putFile(path, torn);
    QVERIFY(giveTo(path, Clerks::Daemon.uid, gid_t(group), mode_t(archiveMode)));
    const QByteArray bytes = craftedJournal(100, QByteArray(100, 'B'), QByteArray(100, 'N'));
    putFile(journal, bytes);
    QVERIFY(giveTo(journal, uid_t(journalOwner), gid_t(journalGroup), 0600));

    QVERIFY(withArchive(path, 100, [](RecordArchive& a) { return a.count() == 2; }));
    if (putBack) {
        QCOMPARE(fileBytes(path), QByteArray(100, 'A') + QByteArray(100, 'B'));
        QVERIFY(!QFileInfo::exists(journal));
    } else {
        QCOMPARE(fileBytes(path), torn);
        QCOMPARE(fileBytes(journal), bytes);
    }
}

void TestArchive::journalOfAnotherClerkAsPrivateAsArchive_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<uint>("archiveOwner");
    QTest::addColumn<uint>("archiveGroup"); // also the folder's
    QTest::addColumn<int>("archiveMode");
    QTest::addColumn<QString>("writer");
    QTest::addColumn<uint>("journalOwner");
    QTest::addColumn<uint>("journalGroup");
    QTest::addColumn<int>("journalMode");
    const uint daemon = Clerks::Daemon.uid, bin = Clerks::Bin.uid, users = Clerks::Users;
    QTest::newRow("a clerk of its group")
        << 0770 << daemon << users << 0660 << "bin" << bin << users << 0660;
    QTest::newRow("set-group-ID folder")
        << 02770 << daemon << users << 0660 << "bin" << bin << users << 0660;
    QTest::newRow("readable by all")
        << 0775 << daemon << users << 0664 << "bin" << bin << users << 0664;
    // The writer may not give it the archive's group: no one gets more from the journal's group
    // or as anyone else than the archive gives everyone but its owner.
    QTest::newRow("writable by all, writer not of its group")
        << 0777 << daemon << users << 0666 << "bin alone" << bin << bin << 0666;
    QTest::newRow("its group shut out, writer not of it")
        << 0777 << daemon << users << 0606 << "bin alone" << bin << bin << 0600;
    QTest::newRow("the superuser") << 0777 << uint(Clerks::Nobody.uid) << users << 0640 << "root"
                                   << uint(Clerks::Nobody.uid) << users << 0640;
}

// The journal holds two cards: another clerk's is as private as the archive, group included.
void TestArchive::journalOfAnotherClerkAsPrivateAsArchive()
{
    QFETCH(int, folderMode);
    QFETCH(uint, archiveOwner);
    QFETCH(uint, archiveGroup);
    QFETCH(int, archiveMode);
    QFETCH(QString, writer);
    QFETCH(uint, journalOwner);
    QFETCH(uint, journalGroup);
    QFETCH(int, journalMode);
    if (::geteuid() != 0)
        QSKIP("acting as other clerks needs the superuser");
    const SharedPlace place;
    const QString folder = place.folder("office", mode_t(folderMode), 0, gid_t(archiveGroup));
    QVERIFY(!folder.isEmpty());
    const QString path = folder + "/2014.bol";
    putFile(path, QByteArray(200, 'A'));
    QVERIFY(giveTo(path, uid_t(archiveOwner), gid_t(archiveGroup), mode_t(archiveMode)));
    const Clerk clerk = writer == "bin"         ? Clerks::Bin
                        : writer == "bin alone" ? Clerks::BinAlone
                                                : Clerks::Root;
    const Outcome killed =
        runAs(clerk, place.program("archive_killed_writer"), {path, "100", "journal", "2"});
    QVERIFY2(killed.killed(), killed.errors.constData());
    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(RecordArchive::journalPath(path)).constData(), &st), 0);
    QCOMPARE(uint(st.st_uid), journalOwner);
    QCOMPARE(uint(st.st_gid), journalGroup);
    QCOMPARE(int(st.st_mode & 07777), journalMode);
}

// A failed save whose put-back failed too keeps its journal, the only whole copy of the old card:
// the open archive takes no further write that could replace it.
void TestArchive::writeAfterKeptJournalRefused()
{
    TestEnvironment env;
    const QString path = env.file("2014.bol");
    const QByteArray old = QByteArray(100, 'A') + QByteArray(100, 'B');
    putFile(path, old);
    const QString journal = RecordArchive::journalPath(path);
    int writes = 0;
    ScopedHook<RecordArchive::Faults> faults(
        RecordArchive::setFaults, {[&](qint64, qint64) { return ++writes == 1 ? 55 : 0; }, {}, {}});
    {
        RecordArchive a(path, 100);
        QVERIFY(a.open());
        QVERIFY(a.seek(0));
        QVERIFY(!a.write(QByteArray(100, 'N')));
        const QByteArray cut = fileBytes(path);
        const QByteArray kept = fileBytes(journal);
        QVERIFY(!kept.isEmpty());

        faults.set({}); // space again
        QVERIFY(a.seek(0));
        QVERIFY(!a.write(QByteArray(100, 'M')));
        QVERIFY(a.seek(2));
        QVERIFY(!a.write(QByteArray(100, 'M')));
        QCOMPARE(fileBytes(journal), kept);
        QCOMPARE(fileBytes(path), cut);
    }
    // Opened again, the old card is back and saves go on.
    QVERIFY(withArchive(path, 100, [](RecordArchive& a) {
        return a.count() == 2 && a.seek(0) && a.write(QByteArray(100, 'M'));
    }));
    QCOMPARE(fileBytes(path), QByteArray(100, 'M') + QByteArray(100, 'B'));
    QVERIFY(!QFileInfo::exists(journal));
}

// A folder where the archive can be changed but no name created or removed: cards are still read
// and saved, and a journal found there is put back once, never over a later save.
void TestArchive::folderRefusingNewNames()
{
    TestEnvironment env;
    const QString path = env.file("Esecutori.pro");
    const QString journal = RecordArchive::journalPath(path);
    putFile(path, QByteArray(100, 'A') + QByteArray(100, 'B'));
    killedOverwrite(path, 100, "torn");
    const RecordArchive::Faults refusingNames{{}, [] { return EACCES; }, [] { return EACCES; }};
    ScopedHook<RecordArchive::Faults> faults(RecordArchive::setFaults, refusingNames);

    QByteArray card;
    QVERIFY(withArchive(path, 100, [&](RecordArchive& a) { return a.seek(0) && a.read(card); }));
    QCOMPARE(card, QByteArray(100, 'A'));
    QCOMPARE(QFileInfo(journal).size(), 0); // emptied, as it could not go

    // Overwrites use the emptied journal, appends need none.
    QVERIFY(withArchive(path, 100, [](RecordArchive& a) {
        return a.seek(0) && a.write(QByteArray(100, 'N')) && a.seek(2) &&
               a.write(QByteArray(100, 'D'));
    }));
    QCOMPARE(QFileInfo(journal).size(), 0);

    // With no journal there at all, an overwrite is saved without one.
    faults.set({});
    QVERIFY(QFile::remove(journal));
    faults.set(refusingNames);
    QVERIFY(withArchive(
        path, 100, [](RecordArchive& a) { return a.seek(1) && a.write(QByteArray(100, 'E')); }));
    QVERIFY(!QFileInfo::exists(journal));
    QVERIFY(withArchive(path, 100, [](RecordArchive& a) { return a.count() == 3; }));
    QCOMPARE(fileBytes(path), QByteArray(100, 'N') + QByteArray(100, 'E') + QByteArray(100, 'D'));
}

// The restore writes the first record: the operation still starts at it.
void TestArchive::positionAfterRestore()
{
    TestEnvironment env;
    const QString path = env.file("2014.bol");
    putFile(path, QByteArray(100, 'A') + QByteArray(100, 'B'));
    killedOverwrite(path, 100, "torn");
    RecordArchive a(path, 100);
    QVERIFY(a.open());
    QCOMPARE(a.position(), 0);
    QByteArray card;
    QVERIFY(a.read(card));
    QCOMPARE(card, QByteArray(100, 'A'));
    QCOMPARE(a.position(), 1);
}

void TestArchive::failedFolderSyncFailsTheSave_data()
{
    QTest::addColumn<int>("failing"); // the folder sync that fails, from 1
    QTest::newRow("journal created") << 1;
    QTest::newRow("journal removed") << 2;
}

// A save is reported only once the folder holds its names: otherwise a power cut could bring
// back a journal over it, or lose a replaced file.
void TestArchive::failedFolderSyncFailsTheSave()
{
    QFETCH(int, failing);
    TestEnvironment env;
    const QString path = env.file("2014.bol");
    const QByteArray old = QByteArray(100, 'A') + QByteArray(100, 'B');
    putFile(path, old);
    int syncs = 0;
    ScopedHook<std::function<bool(const QString&)>> syncFault(
        SafeFile::setFolderSyncFault, [&](const QString&) { return ++syncs < failing; });
    QVERIFY(!withArchive(
        path, 100, [](RecordArchive& a) { return a.seek(0) && a.write(QByteArray(100, 'N')); }));
    syncFault.set({});
    QVERIFY(withArchive(path, 100, [](RecordArchive& a) { return a.count() == 2; }));
    QCOMPARE(fileBytes(path), old);

    const QString ini = env.file("Quorvida.ini");
    syncFault.set([](const QString&) { return false; });
    QString error;
    QVERIFY(!SafeFile::write(ini, QByteArray("[a]\n"), &error));
    QVERIFY(!error.isEmpty());
}

// A write killed while filling its new file leaves it under a marked name: the next write of that
// name clears it, and nothing else: not the clerk's copies, not another file's, not one another
// write is filling, not one with another name for it, not another user's, not a name whose six
// characters are not all letters and digits.
void TestArchive::onlyLeftoversOfKilledWritesCleared()
{
    TestEnvironment env;
    const QString ini = env.file("Quorvida.ini");
    putFile(ini, "[a]\n");
    killedWrite(ini);
    const QStringList leftovers = QDir(env.folder()).entryList({"Quorvida.ini.quorvida-tmp-*"});
    QCOMPARE(leftovers.size(), 1);
    // An empty one, as a write killed before its first byte leaves it, goes too.
    putFile(env.file("Quorvida.ini.quorvida-tmp-Empty1"), "");

    QStringList kept = {"Quorvida.ini.bak",
                        "Quorvida.ini.Ab1Cd",
                        "Quorvida.ini.Ab1Cd2",
                        "Quorvida.ini.zzzzzz",
                        "Other.ini",
                        "Other.ini.quorvida-tmp-Ab1Cd2",
                        "Quorvida.ini.quorvida-tmp-Lockd1",
                        "Quorvida.ini.quorvida-tmp-Ab1Cd2x",
                        "Quorvida.ini.quorvida-tmp-Ab-Cd2",
                        "Quorvida.ini.quorvida-tmp-Ab.Cd2",
                        "Quorvida.ini.quorvida-tmp-Ab_Cd2",
                        "Quorvida.ini.quorvida-tmp-Ab Cd2",
                        "Quorvida.ini.quorvida-tmp-Àb1Cd2"};
    for (const QString& name : kept)
        putFile(env.file(name), "x");
    // Left by another clerk's killed write: theirs to clear.
    const QString theirs = env.file("Quorvida.ini.quorvida-tmp-Thei12");
    putFile(theirs, "x");
    if (::chown(QFile::encodeName(theirs).constData(), 65534, 65534) == 0)
        kept.append(QFileInfo(theirs).fileName());
    else
        QFile::remove(theirs);
    QVERIFY(QDir(env.folder()).mkdir("Quorvida.ini.quorvida-tmp-Fold01"));
    QVERIFY(QFile::link(env.file("Other.ini"), env.file("Quorvida.ini.quorvida-tmp-Link01")));
    QVERIFY(QFile::link(env.file("Other.ini.quorvida-tmp-Ab1Cd2"),
                        env.file("Quorvida.ini.quorvida-tmp-Link02")));
    QCOMPARE(::link(QFile::encodeName(env.file("Other.ini")).constData(),
                    QFile::encodeName(env.file("Quorvida.ini.quorvida-tmp-Hard01")).constData()),
             0);
    // Another write is still filling this one.
    const int held =
        ::open(QFile::encodeName(env.file("Quorvida.ini.quorvida-tmp-Lockd1")).constData(),
               O_RDONLY | O_CLOEXEC);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX), 0);

    QVERIFY(SafeFile::write(ini, QByteArray("[b]\n")));
    QStringList left =
        QDir(env.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    QStringList expected =
        kept + QStringList{"Quorvida.ini", "Quorvida.ini.quorvida-tmp-Fold01",
                           "Quorvida.ini.quorvida-tmp-Link01", "Quorvida.ini.quorvida-tmp-Link02",
                           "Quorvida.ini.quorvida-tmp-Hard01"};
    left.sort();
    expected.sort();
    QCOMPARE(left, expected);
    for (const QString& name : kept)
        QCOMPARE(fileBytes(env.file(name)), QByteArray("x"));
    QCOMPARE(fileBytes(ini), QByteArray("[b]\n"));

    // Its writer gone, the next write clears it.
    ::close(held);
    QVERIFY(SafeFile::write(ini, QByteArray("[c]\n")));
    QVERIFY(!QFileInfo::exists(env.file("Quorvida.ini.quorvida-tmp-Lockd1")));
}

// Two copies of the program replacing one file at once, on a file system without anonymous new
// files: each write succeeds, the file is always one of them whole, and no new file is left.
void TestArchive::concurrentWritersOfOneName()
{
    TestEnvironment env;
    const QString ini = env.file("Quorvida.ini");
    putFile(env.file("Quorvida.ini.giugno"), "copia");
    const int writes = 150;
    QProcess first, second;
    const QString writer = QCoreApplication::applicationDirPath() + "/file_writer";
    first.start(writer, {ini, "A", QString::number(writes), "write"});
    second.start(writer, {ini, "B", QString::number(writes), "write"});
    // Read while they write: the file is never missing nor mixed.
    for (int i = 0; i < 200 && second.state() != QProcess::NotRunning; ++i) {
        const QByteArray bytes = fileBytes(ini);
        if (!bytes.isEmpty())
            QVERIFY(bytes == QByteArray("A").repeated(4096) ||
                    bytes == QByteArray("B").repeated(4096));
    }
    for (QProcess* p : {&first, &second}) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
    }
    QStringList left = QDir(env.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    left.sort();
    QCOMPARE(left, QStringList({"Quorvida.ini", "Quorvida.ini.giugno"}));
    QCOMPARE(fileBytes(env.file("Quorvida.ini.giugno")), QByteArray("copia"));
}

// A pipe under the archive's name would block an open for good.
void TestArchive::notARegularFileNeverOpened()
{
    TestEnvironment env;
    const QString pipe = env.file("2014.bol");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(!RecordArchive(pipe, 10).open());
    QVERIFY(!RecordArchive("/dev/zero", 10).open());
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
