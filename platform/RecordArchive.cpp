#include "platform/RecordArchive.h"

#include "platform/SafeFile.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
int gLockTimeoutMs = 5000;
RecordArchive::JournalHook gJournalHook;

// Journal: magic, offset of the record (8 bytes), record size (4 bytes), the old record, and a
// CRC-32 of everything before it. Numbers are little-endian.
constexpr char JournalMagic[4] = {'Q', 'V', 'J', '1'};
constexpr int JournalHeader = 16;
constexpr int JournalTrailer = 4;

quint32 crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putNumber(QByteArray& out, quint64 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

quint64 getNumber(QByteArrayView in, int bytes)
{
    quint64 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | quint8(in[i]);
    return value;
}

bool writeAll(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// A created or removed journal is on disk only once its folder is.
bool syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}
} // namespace

RecordArchive::RecordArchive(const QString& path, int recordSize)
    : m_file(path), m_recordSize(recordSize)
{
}

RecordArchive::~RecordArchive()
{
    close();
}

void RecordArchive::setLockTimeoutMs(int ms)
{
    gLockTimeoutMs = ms;
}

int RecordArchive::lockTimeoutMs()
{
    return gLockTimeoutMs;
}

QString RecordArchive::journalPath(const QString& archivePath)
{
    return archivePath + QStringLiteral("-journal");
}

void RecordArchive::setJournalWrittenHook(JournalHook hook)
{
    gJournalHook = std::move(hook);
}

bool RecordArchive::open()
{
    // A pipe, a device or a folder under the name is never opened.
    if (!SafeFile::isRegularOrMissing(m_file.fileName()))
        return false;
    // ReadWrite creates a missing file and never truncates an existing one; a file that
    // exists but cannot be written fails here and stays untouched. Unbuffered, so a failed
    // write shows at once and no bytes are left waiting to reach the file after it.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    struct stat st;
    if (::fstat(m_file.handle(), &st) != 0 || !S_ISREG(st.st_mode) || !lock() ||
        !restoreJournal()) {
        ::flock(m_file.handle(), LOCK_UN);
        m_file.close();
        return false;
    }
    m_position = 0;
    return true;
}

// Under the lock: a journal left by a killed overwrite puts the old record back. A journal
// that is not whole was cut while being written, before the archive was touched: it is dropped.
bool RecordArchive::restoreJournal()
{
    const QString path = journalPath(m_file.fileName());
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISREG(st.st_mode))
        return false;
    QFile journal(path);
    if (!journal.open(QIODevice::ReadOnly))
        return false;
    const qint64 whole = JournalHeader + qint64(m_recordSize) + JournalTrailer;
    const QByteArray bytes = journal.read(whole + 1);
    journal.close();
    if (bytes.size() == whole && bytes.startsWith(QByteArrayView(JournalMagic, 4)) &&
        getNumber(QByteArrayView(bytes).sliced(whole - JournalTrailer), 4) ==
            crc32(QByteArrayView(bytes).first(whole - JournalTrailer)) &&
        getNumber(QByteArrayView(bytes).sliced(12), 4) == quint64(m_recordSize)) {
        const qint64 offset = qint64(getNumber(QByteArrayView(bytes).sliced(4), 8));
        if (offset % m_recordSize == 0 && offset + m_recordSize <= m_file.size()) {
            const QByteArray previous = bytes.mid(JournalHeader, m_recordSize);
            if (!m_file.seek(offset) || m_file.write(previous) != m_recordSize ||
                ::fsync(m_file.handle()) != 0)
                return false;
        }
    }
    return removeJournal();
}

bool RecordArchive::writeJournal(qint64 offset, const QByteArray& previous)
{
    const QString path = journalPath(m_file.fileName());
    if (!SafeFile::isRegularOrMissing(path))
        return false;
    QByteArray bytes(JournalMagic, 4);
    putNumber(bytes, quint64(offset), 8);
    putNumber(bytes, quint64(m_recordSize), 4);
    bytes += previous;
    putNumber(bytes, crc32(bytes), 4);
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || !syncFolderOf(path)) {
        ::unlink(QFile::encodeName(path).constData());
        return false;
    }
    return true;
}

bool RecordArchive::removeJournal()
{
    const QString path = journalPath(m_file.fileName());
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        return false;
    syncFolderOf(path);
    return true;
}

bool RecordArchive::lock()
{
    const int fd = m_file.handle();
    QElapsedTimer timer;
    timer.start();
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (timer.elapsed() >= gLockTimeoutMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

int RecordArchive::count() const
{
    if (!m_file.isOpen() || m_recordSize <= 0)
        return 0;
    return int(m_file.size() / m_recordSize);
}

bool RecordArchive::seek(int index)
{
    if (!m_file.isOpen() || index < 0 || index > count())
        return false;
    if (!m_file.seek(qint64(index) * m_recordSize))
        return false;
    m_position = index;
    return true;
}

bool RecordArchive::readBlock(QByteArray& block, int records)
{
    block.resize(0);
    if (!m_file.isOpen() || records <= 0 || m_recordSize <= 0)
        return false;
    const qint64 wanted = qint64(records) * m_recordSize;
    block.resize(wanted);
    qint64 got = 0;
    while (got < wanted) {
        const qint64 n = m_file.read(block.data() + got, wanted - got);
        if (n <= 0)
            break;
        got += n;
    }
    const int whole = int(got / m_recordSize);
    block.resize(qint64(whole) * m_recordSize);
    m_position += whole;
    return whole == records;
}

bool RecordArchive::read(QByteArray& record)
{
    if (!m_file.isOpen() || m_position >= count())
        return false;
    record = m_file.read(m_recordSize);
    if (record.size() != m_recordSize)
        return false;
    ++m_position;
    return true;
}

bool RecordArchive::write(const QByteArray& record)
{
    if (!m_file.isOpen() || record.size() != m_recordSize)
        return false;
    const qint64 start = qint64(m_position) * m_recordSize;
    const qint64 oldSize = m_file.size();
    QByteArray previous;
    if (start < oldSize) {
        previous = m_file.read(m_recordSize);
        if (!m_file.seek(start))
            return false;
    }
    // One write() can be cut at a page by a kill: a whole old record goes to the journal first.
    const bool inPlace = previous.size() == m_recordSize;
    if (inPlace) {
        if (!writeJournal(start, previous))
            return false;
        if (gJournalHook)
            gJournalHook(m_file.handle(), start);
    }
    if (m_file.write(record) == m_recordSize && ::fsync(m_file.handle()) == 0 &&
        (!inPlace || removeJournal())) {
        ++m_position;
        return true;
    }
    // Put back what was there, so no half record is left behind.
    if (m_file.seek(start) && !previous.isEmpty())
        m_file.write(previous);
    if (m_file.size() > oldSize)
        m_file.resize(oldSize);
    if (::fsync(m_file.handle()) == 0 && inPlace)
        removeJournal();
    m_file.seek(start);
    return false;
}

bool RecordArchive::close()
{
    if (!m_file.isOpen())
        return true;
    const bool flushed = m_file.flush();
    ::flock(m_file.handle(), LOCK_UN);
    m_file.close();
    return flushed && m_file.error() == QFileDevice::NoError;
}
