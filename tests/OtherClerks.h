#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

// Other clerks sharing the program's folder, played by accounts every Debian system has. The
// tests run as root, which gives itself up to one of them in the helper's process.
struct Clerk {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups; // the supplementary ones
};

namespace Clerks {
constexpr gid_t Users = 100;
constexpr gid_t NoGroup = 65534;
inline const Clerk Daemon{1, 1, {Users}};
inline const Clerk DaemonAlone{1, 1, {}};
inline const Clerk Bin{2, 2, {Users}};
inline const Clerk BinAlone{2, 2, {}};
inline const Clerk Sys{3, 3, {NoGroup}};
inline const Clerk Nobody{65534, NoGroup, {}};
inline const Clerk Root{0, 0, {}};
} // namespace Clerks

// A place every clerk can reach wherever the checkout and the temporary folder lie (a checkout
// in root's home, a folder made by mktemp -d): copies of the helper programs, and the folders the
// clerks share.
class SharedPlace
{
public:
    SharedPlace() : m_dir(reachableRoot() + QStringLiteral("/quorvida-clerks-XXXXXX"))
    {
        if (m_dir.isValid())
            ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
    }

    bool isValid() const { return m_dir.isValid(); }

    // A copy of the helper program `name` built beside the test.
    QString program(const QString& name) const
    {
        const QString copy = m_dir.filePath(name);
        if (!QFile::exists(copy))
            QFile::copy(QCoreApplication::applicationDirPath() + u'/' + name, copy);
        return copy;
    }

    // A new folder with `mode` (set-group-ID included), given to `uid`:`gid` when they are
    // given; empty when it cannot be made so.
    QString folder(const QString& name, mode_t mode, uid_t uid = uid_t(-1),
                   gid_t gid = gid_t(-1)) const
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(path);
        const QByteArray native = QFile::encodeName(path);
        if ((uid != uid_t(-1) && ::chown(native.constData(), uid, gid) != 0) ||
            ::chmod(native.constData(), mode) != 0)
            return {};
        return path;
    }

private:
    // The system's temporary folder when every folder above it lets others through, else /tmp.
    static QString reachableRoot()
    {
        const QString temp = QDir::tempPath();
        for (QDir dir(temp);; dir.cdUp()) {
            struct stat st;
            if (::stat(QFile::encodeName(dir.absolutePath()).constData(), &st) != 0 ||
                (st.st_mode & S_IXOTH) == 0)
                return QStringLiteral("/tmp");
            if (dir.isRoot())
                return temp;
        }
    }

    QTemporaryDir m_dir;
};

// Makes `process` run as `clerk`; the caller must be root.
inline void runAs(QProcess& process, const Clerk& clerk)
{
    process.setChildProcessModifier([clerk] {
        if (::setgroups(clerk.groups.size(), clerk.groups.data()) != 0 ||
            ::setgid(clerk.gid) != 0 || ::setuid(clerk.uid) != 0)
            ::_exit(9);
    });
}

// How a helper run as a clerk ended.
struct Outcome {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray errors;

    bool succeeded() const { return finished && status == QProcess::NormalExit && code == 0; }
    bool killed() const { return finished && status == QProcess::CrashExit; }
};

// Runs `program` with `args` as `clerk` until it ends.
inline Outcome runAs(const Clerk& clerk, const QString& program, const QStringList& args)
{
    QProcess process;
    runAs(process, clerk);
    process.start(program, args);
    Outcome outcome;
    outcome.finished = process.waitForFinished(60000);
    outcome.status = process.exitStatus();
    outcome.code = process.exitCode();
    outcome.errors = process.readAllStandardError();
    return outcome;
}

// Gives a file or folder to `uid`:`gid` with `mode`; false when that cannot be done.
inline bool giveTo(const QString& path, uid_t uid, gid_t gid, mode_t mode)
{
    const QByteArray native = QFile::encodeName(path);
    return ::chown(native.constData(), uid, gid) == 0 && ::chmod(native.constData(), mode) == 0;
}
