#include "platform/SafeFile.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSaveFile>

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

// The new name of a replaced file reaches the disk only with its folder.
void syncFolder(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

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
    syncFolder(path);
    return true;
}

bool write(const QString& path, const QByteArray& bytes, QString* error)
{
    return write(
        path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); }, error);
}

} // namespace SafeFile
