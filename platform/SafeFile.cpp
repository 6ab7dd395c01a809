#include "platform/SafeFile.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

std::function<bool(const QString&)> gFolderSyncFault;

// QSaveFile links its new file in under "<name>.XXXXXX" before renaming it over the old one; a
// process killed in between leaves that name behind. Only regular files of exactly that pattern
// go, never links or folders.
void removeStaleTemporaries(const QString& path)
{
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    const QString prefix = info.fileName() + QLatin1Char('.');
    const QStringList names =
        folder.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QStringView tail = QStringView(name).sliced(prefix.size());
        if (!std::all_of(tail.begin(), tail.end(),
                         [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 0x80; }))
            continue;
        const QByteArray stale = QFile::encodeName(folder.filePath(name));
        struct stat st;
        if (::lstat(stale.constData(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(stale.constData());
    }
}

} // namespace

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
    removeStaleTemporaries(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, file.errorString());
        return false;
    }
    const auto fail = [&](const QString& why) {
        setError(error, file.error() != QFileDevice::NoError ? file.errorString() : why);
        file.cancelWriting();
        return false;
    };
    if (!fill(file))
        return fail(QStringLiteral("the content could not be written"));
    // QSaveFile::commit() does not check that its final flush worked, so a full disk would
    // leave a cut file reported as written: flush here, check every byte reached the file and
    // sync it before it takes the old file's place.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("the file could not be written"));
    struct stat st;
    if (::fstat(file.handle(), &st) != 0 || st.st_size < file.pos())
        return fail(QStringLiteral("the file was not written whole"));
    if (::fsync(file.handle()) != 0)
        return fail(QString::fromLocal8Bit(strerror(errno)));
    if (!file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    // The new name reaches the disk only with its folder.
    if (!syncFolderOf(path)) {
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

} // namespace SafeFile
