// Files written whole (settings, password, exports, PDFs) on a folder several clerks share: who
// keeps the file, what stays of a killed write, and the file systems the new file must do
// without.
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include "FileBytes.h"
#include "OtherClerks.h"
#include "TestSupport.h"
#include "platform/SafeFile.h"

class TestSafeFile : public QObject
{
    Q_OBJECT
private slots:
    void rewriteKeepsOwnerAndGroup_data();
    void rewriteKeepsOwnerAndGroup();
    void permissionsAndLinkKept();
    void readOnlyFileNotReplaced();
    void writeWithoutProc_data();
    void writeWithoutProc();
    void newFileBetweenCreatingAndLocking();
    void killLoopLeavesNothingBehind();
    void newFileTakenAwayFailsTheWrite();
};

namespace {

const QString Marker = QStringLiteral(".quorvida-tmp-");

Clerk clerkNamed(const QString& name)
{
    static const QHash<QString, Clerk> clerks = {
        {"root", Clerks::Root},
        {"nobody", Clerks::Nobody},
        {"bin of users", Clerks::Bin},
        {"bin alone", Clerks::BinAlone},
        {"daemon of users", Clerks::Daemon},
        {"daemon alone", Clerks::DaemonAlone},
        {"sys of nogroup", Clerks::Sys},
    };
    return clerks.value(name);
}

// Everything in `folder` but the file itself.
QStringList othersBeside(const QString& file)
{
    QStringList names = QFileInfo(file).dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                        QDir::Hidden | QDir::System);
    names.removeAll(QFileInfo(file).fileName());
    return names;
}

// Whether process `pid` is stopped, as a stopped new file's writer is; waits for it a while.
bool waitUntilStopped(qint64 pid)
{
    for (int i = 0; i < 1000; ++i) {
        const QByteArray stat = fileBytes(QStringLiteral("/proc/%1/stat").arg(pid));
        const qsizetype end = stat.lastIndexOf(')');
        if (end > 0 && stat.size() > end + 2 && stat.at(end + 2) == 'T')
            return true;
        QTest::qSleep(10);
    }
    return false;
}

} // namespace

void TestSafeFile::rewriteKeepsOwnerAndGroup_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<uint>("folderGroup");
    QTest::addColumn<uint>("owner");
    QTest::addColumn<uint>("group");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("writer");
    // Who could write the file before and writes it again afterwards.
    QTest::addColumn<QStringList>("again");
    const uint nobody = Clerks::Nobody.uid, daemon = Clerks::Daemon.uid, bin = Clerks::Bin.uid,
               users = Clerks::Users, nogroup = Clerks::NoGroup;
    QTest::newRow("nobody:users 660, by a clerk of users")
        << 0777 << 0u << nobody << users << 0660 << "bin of users"
        << QStringList{"nobody", "daemon of users"};
    QTest::newRow("daemon:nogroup 664, by a clerk of nogroup")
        << 0777 << 0u << daemon << nogroup << 0664 << "sys of nogroup"
        << QStringList{"daemon alone"};
    QTest::newRow("daemon:daemon 666, by any clerk")
        << 0777 << 0u << daemon << daemon << 0666 << "bin alone" << QStringList{"daemon alone"};
    QTest::newRow("daemon:users 640, by its owner not of users")
        << 0777 << 0u << daemon << users << 0640 << "daemon alone" << QStringList{"daemon alone"};
    QTest::newRow("daemon:users 660 in a set-group-ID folder, by a clerk of users")
        << 02770 << users << daemon << users << 0660 << "bin of users"
        << QStringList{"daemon of users"};
    // Where the writer may give a new file the owner and the group, it replaces the old one.
    QTest::newRow("daemon:users 664, by its owner of users")
        << 0777 << 0u << daemon << users << 0664 << "daemon of users"
        << QStringList{"bin of users"};
    QTest::newRow("nobody:users 640, by the superuser")
        << 0777 << 0u << nobody << users << 0640 << "root" << QStringList{"nobody"};
    QTest::newRow("bin:bin 604, by its owner")
        << 0777 << 0u << bin << bin << 0604 << "bin alone" << QStringList{"bin alone"};
}

// Another clerk's rewrite (the settings when the print window opens, an export, the card PDF)
// leaves the file with its owner, group and permissions, so everyone who could read or write it
// still can; nothing else is left in the folder.
void TestSafeFile::rewriteKeepsOwnerAndGroup()
{
    QFETCH(int, folderMode);
    QFETCH(uint, folderGroup);
    QFETCH(uint, owner);
    QFETCH(uint, group);
    QFETCH(int, mode);
    QFETCH(QString, writer);
    QFETCH(QStringList, again);
    if (::geteuid() != 0)
        QSKIP("acting as other clerks needs the superuser");
    const SharedPlace place;
    const QString folder = place.folder("office", mode_t(folderMode), 0, gid_t(folderGroup));
    QVERIFY(!folder.isEmpty());
    const QString path = folder + "/Quorvida.ini";
    putFile(path, "[Margini Stampa]\n");
    QVERIFY(giveTo(path, uid_t(owner), gid_t(group), mode_t(mode)));
    const QString program = place.program("file_writer");

    const QStringList writers = QStringList{writer} + again;
    for (int i = 0; i < writers.size(); ++i) {
        const QString text = QString::number(i);
        const Outcome written =
            runAs(clerkNamed(writers[i]), program, {path, text, "1", "anonymous"});
        QVERIFY2(written.succeeded(),
                 qPrintable(writers[i] + ": " + QString::fromLocal8Bit(written.errors)));
        QCOMPARE(fileBytes(path), text.toUtf8().repeated(4096));
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(uint(st.st_uid), owner);
        QCOMPARE(uint(st.st_gid), group);
        QCOMPARE(int(st.st_mode & 07777), mode);
        QCOMPARE(othersBeside(path), QStringList());
    }
}

// The new file takes the old one's permissions, and a link in place of the file stays a link to
// the file written.
void TestSafeFile::permissionsAndLinkKept()
{
    TestEnvironment env;
    const QString ini = env.file("Quorvida.ini");
    putFile(ini, "[a]\n");
    QCOMPARE(::chmod(QFile::encodeName(ini).constData(), 0604), 0);
    QVERIFY(SafeFile::write(ini, QByteArray("[b]\n")));
    QCOMPARE(fileBytes(ini), QByteArray("[b]\n"));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(ini).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), 0604);

    QVERIFY(QDir(env.folder()).mkdir("condivisa"));
    const QString real = env.file("condivisa/Esecutori.xls");
    putFile(real, "vecchio");
    const QString link = env.file("Esecutori.xls");
    QVERIFY(QFile::link(real, link));
    QVERIFY(SafeFile::write(link, QByteArray("nuovo")));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), real);
    QCOMPARE(fileBytes(real), QByteArray("nuovo"));
    QCOMPARE(othersBeside(real), QStringList());
}

// A file its writer may read but not write is left as it is, even in a folder where the writer
// could replace it.
void TestSafeFile::readOnlyFileNotReplaced()
{
    const SharedPlace place;
    QVERIFY(place.isValid());
    const QString folder = place.folder("office", 0777);
    const QString path = folder + "/unins000.dll";
    putFile(path, "[Accesso]\nValore=00\n");
    struct stat before;
    if (::geteuid() == 0) {
        // Root may write any file: a plain clerk writes it.
        QVERIFY(giveTo(path, Clerks::Nobody.uid, Clerks::NoGroup, 0444));
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &before), 0);
        const Outcome written =
            runAs(Clerks::Nobody, place.program("file_writer"), {path, "X", "1", "anonymous"});
        QVERIFY(written.finished);
        QCOMPARE(written.code, 1);
    } else {
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &before), 0);
        QString error;
        QVERIFY(!SafeFile::write(path, QByteArray("X"), &error));
        QVERIFY(!error.isEmpty());
    }
    struct stat after;
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(fileBytes(path), QByteArray("[Accesso]\nValore=00\n"));
    QCOMPARE(othersBeside(path), QStringList());
}

void TestSafeFile::writeWithoutProc_data()
{
    QTest::addColumn<bool>("asClerk");
    QTest::newRow("the superuser") << false;
    QTest::newRow("a clerk") << true;
}

// Some containers and chroots have no /proc, through which an anonymous new file is named: the
// write goes through a named one there.
void TestSafeFile::writeWithoutProc()
{
    QFETCH(bool, asClerk);
    if (::geteuid() != 0)
        QSKIP("hiding /proc in a mount namespace of its own needs the superuser");
    QProcess probe;
    probe.start("unshare", {"-m", "true"});
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
        QSKIP(qPrintable("no private mount namespace is permitted here: " +
                         probe.readAllStandardError() + probe.errorString()));
    const SharedPlace place;
    const QString folder = place.folder("office", 0777);
    QVERIFY(!folder.isEmpty());
    const QString path = folder + "/Quorvida.ini";
    putFile(path, "[a]\n");
    if (asClerk)
        QVERIFY(giveTo(path, Clerks::Nobody.uid, Clerks::NoGroup, 0644));
    // An empty file system over /proc, in a mount namespace of the writer's own.
    QString script = "mount -t tmpfs none /proc || exit 96; test -e /proc/self/fd && exit 97; ";
    script += asClerk ? "exec setpriv --reuid=65534 --regid=65534 --clear-groups -- \"$@\""
                      : "exec \"$@\"";
    QProcess writer;
    writer.start("unshare", {"-m", "sh", "-c", script, "sh", place.program("file_writer"), path,
                             "P", "1", "anonymous"});
    QVERIFY(writer.waitForFinished(30000));
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QVERIFY2(writer.exitCode() == 0, writer.readAllStandardError().constData());
    QCOMPARE(fileBytes(path), QByteArray("P").repeated(4096));
    QCOMPARE(othersBeside(path), QStringList());
    // /proc is still there for everyone else.
    QVERIFY(QFileInfo::exists("/proc/self/fd"));
}

// Without anonymous new files, a write stopped between creating its named new file and locking
// it: killed there, its empty file is cleared by the next write; paused there, its file is left
// to it, and it goes on to replace the file.
void TestSafeFile::newFileBetweenCreatingAndLocking()
{
    TestEnvironment env;
    const ScopedHook<bool> named(SafeFile::setAnonymousTemporaries, false, true);
    const QString ini = env.file("Quorvida.ini");
    putFile(ini, "[a]\n");
    const QString program = QCoreApplication::applicationDirPath() + "/file_writer";
    const QStringList marked = {"Quorvida.ini" + Marker + "*"};

    QProcess killed;
    killed.start(program, {ini, "K", "1", "killed-unlocked"});
    QVERIFY(killed.waitForFinished(30000));
    QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
    const QStringList left = QDir(env.folder()).entryList(marked);
    QCOMPARE(left.size(), 1);
    QCOMPARE(QFileInfo(env.file(left.first())).size(), 0);
    QVERIFY(SafeFile::write(ini, QByteArray("[b]\n")));
    QCOMPARE(fileBytes(ini), QByteArray("[b]\n"));
    QCOMPARE(othersBeside(ini), QStringList());

    QProcess paused;
    paused.start(program, {ini, "P", "1", "paused-unlocked"});
    QVERIFY(paused.waitForStarted(30000));
    QVERIFY(waitUntilStopped(paused.processId()));
    const QStringList running = QDir(env.folder()).entryList(marked);
    QCOMPARE(running.size(), 1);
    QVERIFY(SafeFile::write(ini, QByteArray("[c]\n")));
    QCOMPARE(fileBytes(ini), QByteArray("[c]\n"));
    QCOMPARE(QDir(env.folder()).entryList(marked), running);
    QCOMPARE(::kill(pid_t(paused.processId()), SIGCONT), 0);
    QVERIFY(paused.waitForFinished(30000));
    QCOMPARE(paused.exitStatus(), QProcess::NormalExit);
    QVERIFY2(paused.exitCode() == 0, paused.readAllStandardError().constData());
    QCOMPARE(fileBytes(ini), QByteArray("P").repeated(4096));
    QCOMPARE(othersBeside(ini), QStringList());
}

// Writes without anonymous new files killed at any moment: the file is always one write whole,
// and the next write leaves nothing of the killed one.
void TestSafeFile::killLoopLeavesNothingBehind()
{
    TestEnvironment env;
    const ScopedHook<bool> named(SafeFile::setAnonymousTemporaries, false, true);
    const QString ini = env.file("Quorvida.ini");
    const QString program = QCoreApplication::applicationDirPath() + "/file_writer";
    const QByteArray killedText = QByteArray("K").repeated(4096);
    QByteArray written = "[0]\n";
    putFile(ini, written);
    QRandomGenerator random(30);
    const int rounds = 100;
    int leftByKills = 0, emptyLeft = 0, leftAfterNext = 0, wholeAfterKill = 0;
    for (int round = 0; round < rounds; ++round) {
        QProcess writer;
        writer.start(program, {ini, "K", "100000", "write"});
        QVERIFY(writer.waitForStarted(30000));
        QTest::qSleep(int(random.bounded(5, 60)));
        writer.kill();
        QVERIFY(writer.waitForFinished(30000));
        const QByteArray now = fileBytes(ini);
        if (now == written || now == killedText)
            ++wholeAfterKill;
        for (const QFileInfo& left : QDir(env.folder()).entryInfoList({"*" + Marker + "*"})) {
            ++leftByKills;
            emptyLeft += left.size() == 0;
        }
        written = QStringLiteral("[%1]\n").arg(round + 1).toUtf8();
        QVERIFY(SafeFile::write(ini, written));
        QCOMPARE(fileBytes(ini), written);
        leftAfterNext += int(othersBeside(ini).size());
    }
    qInfo("%d rounds: %d left by the kills (%d empty), %d after the next write, file whole after "
          "%d kills",
          rounds, leftByKills, emptyLeft, leftAfterNext, wholeAfterKill);
    QCOMPARE(wholeAfterKill, rounds);
    QCOMPARE(leftAfterNext, 0);
}

// A new file whose name is taken away (removed before its writer locked it, as a write on another
// machine sharing the folder could; removed or replaced by another file while it is filled) fails
// the write, which says so; the file stays as it was, and the other file is not removed.
void TestSafeFile::newFileTakenAwayFailsTheWrite()
{
    TestEnvironment env;
    const ScopedHook<bool> named(SafeFile::setAnonymousTemporaries, false, true);
    const QString ini = env.file("Quorvida.ini");
    putFile(ini, "[a]\n");
    {
        const ScopedHook<std::function<void()>> removed(SafeFile::setNamedFileCreatedHook, [&] {
            for (const QString& name : QDir(env.folder()).entryList({"*" + Marker + "*"}))
                QFile::remove(env.file(name));
        });
        QString error;
        QVERIFY(!SafeFile::write(ini, QByteArray("[b]\n"), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(fileBytes(ini), QByteArray("[a]\n"));
        QCOMPARE(othersBeside(ini), QStringList());
    }
    for (const bool replaced : {false, true}) {
        QString newFile;
        QString error;
        const bool written = SafeFile::write(
            ini,
            [&](QIODevice& device) {
                const QStringList names =
                    QDir(env.folder()).entryList({"Quorvida.ini" + Marker + "*"});
                if (names.size() != 1)
                    return false;
                newFile = env.file(names.first());
                QFile::remove(newFile);
                if (replaced)
                    putFile(newFile, "altro");
                return device.write("[b]\n") == 4;
            },
            &error);
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(fileBytes(ini), QByteArray("[a]\n"));
        QCOMPARE(fileBytes(newFile), replaced ? QByteArray("altro") : QByteArray());
        QFile::remove(newFile);
    }
}

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
