#include "platform/RecordArchive.h"

#include <QElapsedTimer>
#include <QThread>

#include <sys/file.h>

namespace {
int gLockTimeoutMs = 5000;
}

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

bool RecordArchive::open()
{
    // ReadWrite creates a missing file and never truncates an existing one; a file that
    // exists but cannot be written fails here and stays untouched. Unbuffered, so a failed
    // write shows at once and no bytes are left waiting to reach the file after it.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    if (!lock()) {
        m_file.close();
        return false;
    }
    m_position = 0;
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
    if (m_file.write(record) == m_recordSize) {
        ++m_position;
        return true;
    }
    // Put back what was there, so no half record is left behind.
    if (m_file.seek(start) && !previous.isEmpty())
        m_file.write(previous);
    if (m_file.size() > oldSize)
        m_file.resize(oldSize);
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
