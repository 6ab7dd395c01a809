/*
 * Tests IniFile on real files. Table rows write some starting bytes, read and write keys, call
 * release and compare the bytes left on disk. Further tests cover dropping the object without
 * release, a disk that refuses the write, names that are not regular files, and values holding
 * line breaks. Released files come back as UTF-8 with a mark, trimmed lines, LF endings and a
 * blank line after each section. A failed release must keep the old bytes, give an errorString and
 * leave no extra file.
 */
#include <QtTest>

#include <sys/stat.h>

#include "FileSizeLimit.h"
#include "TestSupport.h"
#include "platform/IniFile.h"

// Settings files: what is read from a file, and the bytes written back on release.
class TestIniFile : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void droppedWithoutRelease();
    void diskFullKeepsOldFile();
    void notARegularFileNeverOpened();
    void lineBreaksRefused();
};

namespace {
// The UTF-8 mark, expected at the head of every file IniFile writes.
const QByteArray Bom("\xEF\xBB\xBF");
// A null array, unlike an empty one, means the file does not exist; roundTrip tells the two apart
// with isNull.
const QByteArray Missing; // null: no file before

// Where the settings file sits: in the test folder, under a subfolder that is never created, or at
// a name already taken by a folder.
enum Where { InFolder, InMissingFolder, NameTakenByFolder };

// Encodes each code point in four bytes, low byte first unless bigEndian is set: 'A' gives 41 00
// 00 00 little endian and 00 00 00 41 big endian.
QByteArray utf32(const QString& text, bool bigEndian)
{
    QByteArray out;
    for (const char32_t c : text.toUcs4())
        for (int i = 0; i < 4; ++i)
            out += char((c >> (8 * (bigEndian ? 3 - i : i))) & 0xFF);
    return out;
}
} // namespace

void TestIniFile::roundTrip_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("reads");  // "section|key=expected value" (default empty)
    QTest::addColumn<QStringList>("writes"); // "section|key=value"
    QTest::addColumn<int>("where");
    QTest::addColumn<bool>("released");
    QTest::addColumn<QByteArray>("after"); // null: no file after

    QTest::newRow("missing file is created empty")
        << Missing << QStringList{"Margini Stampa|Superiore="} << QStringList{} << int(InFolder)
        << true << Bom;
    // Sections and keys match without regard to case and with blanks trimmed, so "  Superiore  =
    // 4 " reads as 4 and "SINISTRO" finds Sinistro.
    QTest::newRow("unchanged content is rewritten in normal form")
        << QByteArray("  [Margini Stampa]  \r\n  Superiore  =  4 \r\nSinistro=-2\r\n")
        << QStringList{"Margini Stampa|Superiore=4", "margini stampa|SINISTRO=-2"} << QStringList{}
        << int(InFolder) << true << Bom + "[Margini Stampa]\nSuperiore=4\nSinistro=-2\n\n";
    // Lines before any section, ';' comments and lines without '=' are dropped, so top and x read
    // as empty and are gone from the output.
    QTest::newRow("comments, stray and early lines dropped")
        << QByteArray("top=1\n; note\n[A]\n;x=9\nno equals sign\nk=v=w\n\n[B]\n")
        << QStringList{"A|top=", "A|x=", "A|k=v=w"} << QStringList{} << int(InFolder) << true
        << Bom + "[A]\nk=v=w\n\n[B]\n\n";
    // A new key goes after the last key of its section, before the next section; an existing key
    // is changed in place even when written in other case.
    QTest::newRow("key added at the end of its section")
        << Bom + "[Margini Stampa]\nSuperiore=5\n\n[Altro]\nx=1\n\n"
        << QStringList{} << QStringList{"Margini Stampa|Sinistro=-1", "margini stampa|superiore=6"}
        << int(InFolder) << true
        << Bom + "[Margini Stampa]\nSuperiore=6\nSinistro=-1\n\n[Altro]\nx=1\n\n";
    QTest::newRow("missing section added at the end")
        << QByteArray("[Accesso]\nValore=4142\n") << QStringList{"Margini Stampa|Sinistro="}
        << QStringList{"Margini Stampa|Sinistro=3"} << int(InFolder) << true
        << Bom + "[Accesso]\nValore=4142\n\n[Margini Stampa]\nSinistro=3\n\n";
    QTest::newRow("utf-8 without mark")
        << QByteArray("[Città]\nnome=Forlì\n") << QStringList{"Città|nome=Forlì"} << QStringList{}
        << int(InFolder) << true << Bom + "[Città]\nnome=Forlì\n\n";
    QTest::newRow("windows code page without mark")
        << QByteArray("[A]\nnome=Forl\xEC\n") << QStringList{"A|nome=Forlì"} << QStringList{}
        << int(InFolder) << true << Bom + "[A]\nnome=Forlì\n\n";
    QTest::newRow("utf-16 little endian mark")
        << QByteArray("\xFF\xFE") + QByteArray("[\0A\0]\0\n\0k\0=\0\xEC\0\n\0", 16)
        << QStringList{"A|k=ì"} << QStringList{} << int(InFolder) << true << Bom + "[A]\nk=ì\n\n";
    QTest::newRow("utf-16 big endian mark")
        << QByteArray("\xFE\xFF") + QByteArray("\0[\0A\0]\0\n\0k\0=\0\xEC\0\n", 16)
        << QStringList{"A|k=ì"} << QStringList{} << int(InFolder) << true << Bom + "[A]\nk=ì\n\n";
    QTest::newRow("utf-32 little endian mark")
        << QByteArray("\xFF\xFE\0\0", 4) +
               utf32("[Margini Stampa]\nSuperiore=5\nSinistro=3\n", false)
        << QStringList{"Margini Stampa|Superiore=5", "Margini Stampa|Sinistro=3"} << QStringList{}
        << int(InFolder) << true << Bom + "[Margini Stampa]\nSuperiore=5\nSinistro=3\n\n";
    QTest::newRow("utf-32 big endian mark")
        << QByteArray("\0\0\xFE\xFF", 4) + utf32("[A]\nk=ì\n", true) << QStringList{"A|k=ì"}
        << QStringList{} << int(InFolder) << true << Bom + "[A]\nk=ì\n\n";
    // A file that cannot be decoded is never read as empty and rewritten.
    const QByteArray badUtf32 = QByteArray("\xFF\xFE\0\0", 4) + utf32("[A]\nk=1\n", false) +
                                QByteArray("\0\0\x11\0", 4); // beyond U+10FFFF
    // Content that cannot be decoded reads as empty, yet release refuses and the original bytes
    // remain, so the write of k=2 never reaches the disk.
    QTest::newRow("utf-32 that cannot be decoded: kept")
        << badUtf32 << QStringList{"A|k="} << QStringList{"A|k=2"} << int(InFolder) << false
        << badUtf32;
    const QByteArray badUtf8 = Bom + "[A]\nk=\xFF\xFE\n";
    QTest::newRow("utf-8 mark over bytes that are not utf-8: kept")
        << badUtf8 << QStringList{"A|k="} << QStringList{} << int(InFolder) << false << badUtf8;
    // Two mark bytes and nine more: the odd count leaves half a UTF-16 character at the end.
    const QByteArray oddUtf16 = QByteArray("\xFF\xFE[\0A\0]\0\n\0k", 11);
    QTest::newRow("utf-16 cut in the middle of a character: kept")
        << oddUtf16 << QStringList{"A|k="} << QStringList{} << int(InFolder) << false << oddUtf16;
    QTest::newRow("folder missing: reported, nothing written")
        << Missing << QStringList{} << QStringList{"Margini Stampa|Superiore=1"}
        << int(InMissingFolder) << false << Missing;
    QTest::newRow("name taken by a folder: reported")
        << Missing << QStringList{} << QStringList{"Margini Stampa|Superiore=1"}
        << int(NameTakenByFolder) << false << Missing;
}

void TestIniFile::roundTrip()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, reads);
    QFETCH(QStringList, writes);
    QFETCH(int, where);
    QFETCH(bool, released);
    QFETCH(QByteArray, after);

    TestEnvironment env;
    // NameTakenByFolder keeps the usual path but makes it a folder; InMissingFolder points into a
    // subfolder that is never created.
    QString path = env.file(QStringLiteral("Quorvida.ini"));
    if (where == InMissingFolder)
        path = env.file(QStringLiteral("nessuna/Quorvida.ini"));
    if (where == NameTakenByFolder)
        QVERIFY(QDir(env.folder()).mkdir(QStringLiteral("Quorvida.ini")));
    if (!before.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(before);
    }

    IniFile ini(path);
    for (const QString& r : reads) {
        const auto sk = r.section(u'=', 0, 0).split(u'|');
        // The expected value is everything after the first '=', so "A|k=v=w" expects "v=w".
        QCOMPARE(ini.readString(sk[0], sk[1], QString()), r.section(u'=', 1));
    }
    for (const QString& w : writes) {
        const auto sk = w.section(u'=', 0, 0).split(u'|');
        ini.writeString(sk[0], sk[1], w.section(u'=', 1));
    }
    // A false release must come with a non-empty errorString.
    QCOMPARE(ini.release(), released);
    if (!released)
        QVERIFY(!ini.errorString().isEmpty());

    QFile f(path);
    if (after.isNull()) {
        QVERIFY(!QFileInfo(path).isFile());
    } else {
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), after);
    }
    // No temporary file is left behind beside the settings file.
    const QStringList left = QDir(env.folder()).entryList(QDir::Files | QDir::Hidden);
    // Only files are listed, so the folder made by NameTakenByFolder is not counted; the one entry
    // allowed is the settings file itself.
    QVERIFY2(left.size() <= 1, qPrintable(left.join(u',')));
}

// The object only writes, then goes out of scope without release, and nothing may be created on
// disk.
void TestIniFile::droppedWithoutRelease()
{
    TestEnvironment env;
    const QString path = env.file(QStringLiteral("unins000.dll"));
    {
        IniFile ini(path);
        ini.writeString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("41"));
    }
    QVERIFY(!QFile::exists(path));
}

// The write fails only when the bytes reach the disk (a full disk, a size limit): the old file
// stays whole and the failure is reported.
void TestIniFile::diskFullKeepsOldFile()
{
    TestEnvironment env;
    const QString path = env.file(QStringLiteral("unins000.dll"));
    const QByteArray before("[Accesso]\nValore=4142\n");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    IniFile ini(path);
    ini.writeString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("4344"));

    bool released = true;
    {
        // The limit lives only in this block, around release alone; active() confirms it was set,
        // so the failure comes from the limit.
        FileSizeLimit full(0);
        QVERIFY(full.active());
        released = ini.release();
    }

    QVERIFY(!released);
    QVERIFY(!ini.errorString().isEmpty());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    // One file is left, the old one, with no partial or temporary copy beside it.
    QCOMPARE(QDir(env.folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A pipe, a device or a folder under the name is reported unreadable at once: opening a pipe
// would wait for a writer for good. It is never written or replaced.
void TestIniFile::notARegularFileNeverOpened()
{
    TestEnvironment env;
    const QString pipe = env.file(QStringLiteral("Quorvida.ini"));
    // A named pipe, a folder and /dev/zero each stand under a name; reading must fail at once
    // rather than wait on the pipe.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = env.file(QStringLiteral("unins000.dll"));
    QVERIFY(QDir(env.folder()).mkdir(QStringLiteral("unins000.dll")));
    for (const QString& path : {pipe, folder, QStringLiteral("/dev/zero")}) {
        IniFile ini(path);
        QVERIFY2(ini.readFailed(), qPrintable(path));
        QVERIFY(!ini.errorString().isEmpty());
        ini.writeString(QStringLiteral("Margini Stampa"), QStringLiteral("Superiore"), "1");
        QVERIFY(!ini.release());
    }
    struct stat st;
    // After the failed releases the pipe is still a pipe and the folder still a folder, so neither
    // was replaced.
    QCOMPARE(::stat(QFile::encodeName(pipe).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
    QVERIFY(QFileInfo(folder).isDir());
}

// A line break in a value would plant a key or a section of its own in the file.
void TestIniFile::lineBreaksRefused()
{
    // Built from bytes with no file behind it, so toBytes shows exactly what the writes changed.
    IniFile ini = IniFile::fromBytes("[Margini Stampa]\nSuperiore=4\n");
    const QString section("Margini Stampa"), key("Superiore");
    // Each value ends its line early with LF, CR or CRLF; keys and section names holding a line
    // break are refused the same way.
    for (const QString& value :
         {QString("5\n[Accesso]\nValore=00"), QString("5\r[Accesso]"), QString("5\r\nx=1")}) {
        QVERIFY(!ini.writeString(section, key, value));
        QVERIFY(!ini.writeString("Accesso", "Valore\nx", "1"));
        QVERIFY(!ini.writeString("Accesso]\n[B", "x", "1"));
    }
    // The refused writes changed nothing: the content is the starting content in normal form.
    QCOMPARE(ini.toBytes(), Bom + "[Margini Stampa]\nSuperiore=4\n\n");
    QVERIFY(ini.writeString(section, key, "5"));
    // A plain write survives a round trip through bytes, and no [Accesso] section was planted, so
    // its key falls back to the default.
    const IniFile again = IniFile::fromBytes(ini.toBytes());
    QCOMPARE(again.readString(section, key, QString()), "5");
    QCOMPARE(again.readString("Accesso", "Valore", "none"), "none");
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
