#include "platform/SafeFile.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(strerror(error));
}

// Moves `size` bytes at `offset` through `call`, pread() or pwrite(), however many calls it takes.
template <typename Call, typename Data>
bool transferAt(Call call, int fd, qint64 offset, Data* data, qint64 size)
{
    for (qint64 done = 0; done < size;) {
        const ssize_t n = call(fd, data + done, size_t(size - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

std::function<bool(const QString&)> gFolderSyncFault;
std::function<void()> gNamedFileHook;
bool gAnonymousTemporaries = true;

// No person names a file like this: the marker and six random letters or digits.
constexpr char TemporaryMarker[] = ".quorvida-tmp-";
constexpr int TemporaryRandom = 6;

QString temporaryName(const QString& target)
{
    static constexpr char Letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = target + QLatin1String(TemporaryMarker);
    for (int i = 0; i < TemporaryRandom; ++i)
        name += QLatin1Char(Letters[QRandomGenerator::system()->bounded(int(sizeof Letters) - 1)]);
    return name;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Where the file system has no locks, no write can take one to clear a leftover either: the new
// file goes unlocked there and is never cleared by another write.
bool lock(int fd)
{
    if (::flock(fd, LOCK_EX) == 0)
        return true;
    return errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL;
}

// Takes the lock another process holds for a moment, waiting for it up to about `ms`.
bool lockWithin(int fd, int ms)
{
    for (int waited = 0; ::flock(fd, LOCK_EX | LOCK_NB) != 0; ++waited) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= ms)
            return false;
        ::usleep(1000);
    }
    return true;
}

// The folder's lock, held by a write while it clears leftovers and creates its new file, until
// that file is locked: a named new file found empty and unlocked under it belongs to no running
// write. Held for an instant, so a write waits a little for it and otherwise goes on without it.
class FolderLock
{
public:
    explicit FolderLock(const QString& target)
    {
        const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
        m_fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd >= 0 && !lockWithin(m_fd, 200))
            release();
    }
    ~FolderLock() { release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return m_fd >= 0; }
    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd); // releases the lock
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// Clears what a killed write of `target` left: a name with the marker, a regular file with one
// link, made by this user and locked by no one. A running write holds the lock on its new file
// from before its first byte until it is renamed or removed, and the folder's lock while the file
// is created and not yet locked: an empty file is cleared only under the folder's lock.
void removeStaleTemporaries(const QString& target, bool folderLocked)
{
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    const QString prefix = info.fileName() + QLatin1String(TemporaryMarker);
    const QStringList names =
        folder.entryList({prefix + QStringLiteral("*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QStringView tail = QStringView(name).sliced(prefix.size());
        if (tail.size() != TemporaryRandom || !std::all_of(tail.begin(), tail.end(), [](QChar c) {
                return c.isLetterOrNumber() && c.unicode() < 0x80;
            }))
            continue;
        const QByteArray stale = QFile::encodeName(folder.filePath(name));
        const int fd = ::open(stale.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened, named;
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_nlink == 1 &&
            opened.st_uid == ::geteuid() && (opened.st_size > 0 || folderLocked) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(stale.constData(), &named) == 0 &&
            sameFile(named, opened))
            ::unlink(stale.constData());
        ::close(fd); // releases the lock
    }
}

// A link in place of the file stays: the file it leads to is the one replaced.
QString resolvedTarget(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

// The name through which an anonymous file is given a name of its own.
QByteArray selfLink(int fd)
{
    return "/proc/self/fd/" + QByteArray::number(fd);
}

// The new file of one write: anonymous while it is filled where the file system allows it and
// /proc can name it later, and otherwise under its marked name, locked, from the moment it has
// one.
class NewFile
{
public:
    explicit NewFile(const QString& target) : m_target(target) {}
    ~NewFile() { drop(); }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    bool create(int mode, QString* error)
    {
        const QByteArray folder = QFile::encodeName(QFileInfo(m_target).absolutePath());
        if (gAnonymousTemporaries) {
            m_fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
            // Named later through /proc, which some containers and chroots lack. Locked before it
            // has a name, so it is never seen unlocked.
            struct stat link;
            if (m_fd >= 0 && ::lstat(selfLink(m_fd).constData(), &link) == 0 && lock(m_fd))
                return true;
            closeFd();
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString name = temporaryName(m_target);
            const QByteArray path = QFile::encodeName(name);
            m_fd = ::open(path.constData(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
            if (m_fd < 0) {
                if (errno == EEXIST)
                    continue;
                setError(error, systemError(errno));
                return false;
            }
            m_name = name;
            if (gNamedFileHook)
                gNamedFileHook();
            if (!lock(m_fd)) {
                setError(error, systemError(errno));
                drop();
                return false;
            }
            // Cleared before it was locked by a write that could not take the folder's lock (on
            // another machine sharing the folder): the write fails rather than go on unseen.
            if (!hasItsName()) {
                m_name.clear();
                setError(error, QStringLiteral("the new file was removed by another write"));
                return false;
            }
            return true;
        }
        setError(error, QStringLiteral("no new file could be created beside the old one"));
        return false;
    }

    int fd() const { return m_fd; }

    enum class Attributes { Given, NotPermitted, Failed };

    // Gives the new file the old one's owner, group and permissions, where this user may.
    Attributes takeAttributes(const struct stat& old, QString* error)
    {
        struct stat st;
        if (::fstat(m_fd, &st) != 0) {
            setError(error, systemError(errno));
            return Attributes::Failed;
        }
        if ((st.st_uid != old.st_uid || st.st_gid != old.st_gid) &&
            ::fchown(m_fd, old.st_uid, old.st_gid) != 0)
            return Attributes::NotPermitted;
        if (::fchmod(m_fd, old.st_mode & 0777) != 0) {
            setError(error, systemError(errno));
            return Attributes::Failed;
        }
        return Attributes::Given;
    }

    // Puts the whole new file in place of the old one.
    bool replace(QString* error)
    {
        if (m_name.isEmpty() && !materialize(error))
            return false;
        // Nothing this program runs clears a locked file; whatever else took its name away, the
        // write fails rather than put that in place.
        if (!hasItsName()) {
            m_name.clear();
            setError(error, QStringLiteral("the new file was removed while it was written"));
            return false;
        }
        if (::rename(QFile::encodeName(m_name).constData(),
                     QFile::encodeName(m_target).constData()) != 0) {
            setError(error, systemError(errno));
            return false;
        }
        m_name.clear();
        closeFd();
        return true;
    }

    // Removes the new file and its name, if it has one; never any other.
    void drop()
    {
        if (!m_name.isEmpty() && hasItsName())
            ::unlink(QFile::encodeName(m_name).constData());
        m_name.clear();
        closeFd();
    }

private:
    bool hasItsName() const
    {
        struct stat named, opened;
        return ::lstat(QFile::encodeName(m_name).constData(), &named) == 0 &&
               ::fstat(m_fd, &opened) == 0 && sameFile(named, opened);
    }

    // An anonymous file gets a marked name first: rename() is the one call that replaces a file
    // whole.
    bool materialize(QString* error)
    {
        const QByteArray self = selfLink(m_fd);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString name = temporaryName(m_target);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(name).constData(),
                         AT_SYMLINK_FOLLOW) == 0) {
                m_name = name;
                return true;
            }
            if (errno != EEXIST)
                break;
        }
        setError(error, systemError(errno));
        return false;
    }

    void closeFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    QString m_target;
    QString m_name;
    int m_fd = -1;
};

// Copies the whole new file into the old one itself, for a writer who may not give a new file
// the old one's owner or group: the file keeps both, so no one who could read or write it loses
// that. Its room is taken before the first byte changes, so a full disk leaves it as it was; a
// write killed in the middle of the copy can leave it part new, part old.
bool writeThrough(const QByteArray& target, const struct stat& old, int from, qint64 size,
                  QString* error)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        setError(error, systemError(errno));
        return false;
    }
    const auto fail = [&](const QString& why) {
        ::close(fd);
        setError(error, why);
        return false;
    };
    // Two such writes of one file go one after the other; a file another program keeps locked
    // is not waited for long.
    struct stat st;
    if (!lockWithin(fd, 2000) && errno != ENOLCK && errno != EOPNOTSUPP && errno != EINVAL)
        return fail(errno == EWOULDBLOCK ? QStringLiteral("the file is in use")
                                         : systemError(errno));
    if (::fstat(fd, &st) != 0)
        return fail(systemError(errno));
    if (!sameFile(st, old) || !S_ISREG(st.st_mode))
        return fail(QStringLiteral("the file was replaced while it was written"));
    if (size > st.st_size) {
        if (const int e = ::posix_fallocate(fd, st.st_size, off_t(size - st.st_size)); e != 0) {
            // A reservation cut short may have grown the file: it goes back to its old end.
            const bool shrunk = ::ftruncate(fd, st.st_size) == 0;
            return fail(systemError(shrunk ? e : errno));
        }
    }
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (qint64 offset = 0; offset < size; offset += buffer.size()) {
        const qint64 n = std::min<qint64>(buffer.size(), size - offset);
        if (!readAt(from, offset, buffer.data(), n) || !writeAt(fd, offset, buffer.constData(), n))
            return fail(systemError(errno));
    }
    if (::ftruncate(fd, off_t(size)) != 0 || ::fsync(fd) != 0)
        return fail(systemError(errno));
    ::close(fd);
    return true;
}

} // namespace

bool readAt(int fd, qint64 offset, char* data, qint64 size)
{
    return transferAt(::pread, fd, offset, data, size);
}

bool writeAt(int fd, qint64 offset, const char* data, qint64 size)
{
    return transferAt(::pwrite, fd, offset, data, size);
}

bool syncFolderOf(const QString& path)
{
    const QString folderPath = QFileInfo(path).absolutePath();
    if (gFolderSyncFault && !gFolderSyncFault(folderPath))
        return false;
    const QByteArray folder = QFile::encodeName(folderPath);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

void setFolderSyncFault(std::function<bool(const QString&)> fault)
{
    gFolderSyncFault = std::move(fault);
}

bool isRegularOrMissing(const QString& path, bool mayBeMissing)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return mayBeMissing && errno == ENOENT;
    return S_ISREG(st.st_mode);
}

QString notRegularError(const QString& path)
{
    return QStringLiteral("%1 is not a regular file").arg(QFileInfo(path).fileName());
}

bool write(const QString& path, const std::function<bool(QIODevice&)>& fill, QString* error)
{
    // A pipe, a device or a folder under the name is never written to nor replaced.
    if (!isRegularOrMissing(path)) {
        setError(error, notRegularError(path));
        return false;
    }
    const QString target = resolvedTarget(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old;
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    // A file the user may not change is not replaced either.
    if (exists && ::faccessat(AT_FDCWD, targetName.constData(), W_OK, AT_EACCESS) != 0) {
        setError(error, systemError(errno));
        return false;
    }

    // The new file is never more readable than the old one; a first one gets what the user's
    // umask gives.
    NewFile newFile(target);
    {
        FolderLock folder(target);
        removeStaleTemporaries(target, folder.held());
        if (!newFile.create(exists ? 0600 : 0666, error))
            return false;
    }
    QFile file;
    if (!file.open(newFile.fd(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        setError(error, file.errorString());
        return false;
    }
    const auto fail = [&](const QString& why) {
        setError(error, file.error() != QFileDevice::NoError ? file.errorString() : why);
        return false;
    };
    if (!fill(file))
        return fail(QStringLiteral("the content could not be written"));
    // Every byte must reach the file and the disk before it takes the old file's place: a full
    // disk would otherwise leave a cut file reported as written.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("the file could not be written"));
    struct stat st;
    if (::fstat(newFile.fd(), &st) != 0 || st.st_size < file.pos())
        return fail(QStringLiteral("the file was not written whole"));
    const qint64 size = st.st_size;
    file.close();
    if (::fsync(newFile.fd()) != 0) {
        setError(error, systemError(errno));
        return false;
    }
    // The file keeps its owner, group and permissions, so no one who could read or write it
    // loses that; where this user may not give them to a new file, the old one is written
    // through.
    switch (exists ? newFile.takeAttributes(old, error) : NewFile::Attributes::Given) {
    case NewFile::Attributes::Given:
        break;
    case NewFile::Attributes::NotPermitted:
        return writeThrough(targetName, old, newFile.fd(), size, error);
    case NewFile::Attributes::Failed:
        return false;
    }
    if (!newFile.replace(error))
        return false;
    // The new name reaches the disk only with its folder.
    if (!syncFolderOf(target)) {
        setError(error, QStringLiteral("the folder could not be synced"));
        return false;
    }
    return true;
}

bool write(const QString& path, const QByteArray& bytes, QString* error)
{
    return write(
        path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); }, error);
}

void setAnonymousTemporaries(bool allowed)
{
    gAnonymousTemporaries = allowed;
}

void setNamedFileCreatedHook(std::function<void()> hook)
{
    gNamedFileHook = std::move(hook);
}

} // namespace SafeFile
