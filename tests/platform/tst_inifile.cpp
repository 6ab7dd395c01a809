#include <QtTest>

#include <csignal>
#include <sys/resource.h>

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
    void integers();
};

namespace {
const QByteArray Bom("\xEF\xBB\xBF");
const QByteArray Missing; // null: no file before

enum Where { InFolder, InMissingFolder, NameTakenByFolder };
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
    QTest::newRow("unchanged content is rewritten in normal form")
        << QByteArray("  [Margini Stampa]  \r\n  Superiore  =  4 \r\nSinistro=-2\r\n")
        << QStringList{"Margini Stampa|Superiore=4", "margini stampa|SINISTRO=-2"} << QStringList{}
        << int(InFolder) << true << Bom + "[Margini Stampa]\nSuperiore=4\nSinistro=-2\n\n";
    QTest::newRow("comments, stray and early lines dropped")
        << QByteArray("top=1\n; note\n[A]\n;x=9\nno equals sign\nk=v=w\n\n[B]\n")
        << QStringList{"A|top=", "A|x=", "A|k=v=w"} << QStringList{} << int(InFolder) << true
        << Bom + "[A]\nk=v=w\n\n[B]\n\n";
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
        << QByteArray("\xFF\xFE") + QByteArray("[\0A\0]\0\n\0k\0=\0\xEC\0\n\0", 18)
        << QStringList{"A|k=ì"} << QStringList{} << int(InFolder) << true << Bom + "[A]\nk=ì\n\n";
    QTest::newRow("utf-16 big endian mark")
        << QByteArray("\xFE\xFF") + QByteArray("\0[\0A\0]\0\n\0k\0=\0\xEC\0\n", 18)
        << QStringList{"A|k=ì"} << QStringList{} << int(InFolder) << true << Bom + "[A]\nk=ì\n\n";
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
        QCOMPARE(ini.readString(sk[0], sk[1], QString()), r.section(u'=', 1));
    }
    for (const QString& w : writes) {
        const auto sk = w.section(u'=', 0, 0).split(u'|');
        ini.writeString(sk[0], sk[1], w.section(u'=', 1));
    }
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
    QVERIFY2(left.size() <= 1, qPrintable(left.join(u',')));
}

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

    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit none = saved;
    none.rlim_cur = 0;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &none), 0);
    const bool released = ini.release();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!released);
    QVERIFY(!ini.errorString().isEmpty());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    QCOMPARE(QDir(env.folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestIniFile::integers()
{
    IniFile ini = IniFile::fromBytes("[S]\na= 4 \nb=-3\nc=2,5\nd=\ne=x1\n");
    QCOMPARE(ini.readInteger("S", "a", 99), 4);
    QCOMPARE(ini.readInteger("S", "b", 99), -3);
    QCOMPARE(ini.readInteger("S", "c", 99), 99);
    QCOMPARE(ini.readInteger("S", "d", 99), 99);
    QCOMPARE(ini.readInteger("S", "e", 99), 99);
    QCOMPARE(ini.readInteger("T", "a", 7), 7);
    ini.writeInteger("S", "f", -12);
    QVERIFY(ini.toBytes().endsWith("e=x1\nf=-12\n\n"));
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
