#include "platform/RecordArchive.h"

#include "platform/SafeFile.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <grp.h>
#include <pwd.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
int gLockTimeoutMs = 5000;
RecordArchive::JournalHook gJournalHook;
RecordArchive::Faults gFaults;

// Journal: magic, offset of the record (8 bytes), record size (4 bytes), the old record, the new
// record, and a CRC-32 of everything before it. Numbers are little-endian. The new record ties
// the journal to the one write it protects.
constexpr char JournalMagic[4] = {'Q', 'V', 'J', '2'};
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

// A folder where names cannot be created or removed, whatever its files allow.
bool folderRefuses(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// Whether user `uid` is a member of group `gid`, as the user database says.
bool isMember(uid_t uid, gid_t gid)
{
    struct passwd entry, *found = nullptr;
    QByteArray buffer(16384, Qt::Uninitialized);
    if (::getpwuid_r(uid, &entry, buffer.data(), size_t(buffer.size()), &found) != 0 || !found)
        return false;
    if (found->pw_gid == gid)
        return true;
    int count = 64;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        groups.resize(size_t(count));
        if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0)
            return false;
    }
    groups.resize(size_t(count));
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

// Whether a file at the journal's name is one this program may read, empty or remove: a regular
// file with no other name, made by someone who could have written the archive: its owner, this
// user, the superuser, anyone where the archive is writable by all, or a member of its group
// where it is group-writable (a journal bears the archive's group then). A journal crafted by
// any of them does nothing they could not do to the archive directly. A hard link to the archive
// or to any other file, or a file of anyone else, is not ours.
bool journalIsOurs(const struct stat& journal, const struct stat& archive,
                   const struct stat& folder)
{
    if (!S_ISREG(journal.st_mode) || journal.st_nlink != 1)
        return false;
    if (journal.st_uid == archive.st_uid || journal.st_uid == ::geteuid() || journal.st_uid == 0 ||
        (archive.st_mode & S_IWOTH) != 0)
        return true;
    if ((archive.st_mode & S_IWGRP) == 0 || journal.st_gid != archive.st_gid)
        return false;
    // Only a member can give a file a group, except in a set-group-ID folder of that group that
    // anyone may create files in: there the user database must say so.
    const bool anyoneGetsTheGroup = (folder.st_mode & S_ISGID) != 0 &&
                                    folder.st_gid == archive.st_gid &&
                                    (folder.st_mode & S_IWOTH) != 0;
    return !anyoneGetsTheGroup || isMember(journal.st_uid, archive.st_gid);
}

// Gives a journal the archive's owner and group where this user may, else its group where it
// may; with a group of its own, neither its group nor anyone else gets more than the archive
// gives everyone but its owner. False when it would be more readable than the archive.
bool matchArchive(int fd, const struct stat& archive)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return false;
    if (st.st_uid != archive.st_uid || st.st_gid != archive.st_gid) {
        // Refused or not, what the journal ends up with decides its permissions below.
        if (::fchown(fd, archive.st_uid, archive.st_gid) != 0 && st.st_gid != archive.st_gid)
            (void)::fchown(fd, uid_t(-1), archive.st_gid);
        if (::fstat(fd, &st) != 0)
            return false;
    }
    // Its writer can read and write the archive.
    mode_t mode = st.st_uid == archive.st_uid ? archive.st_mode & 0600 : 0600;
    if (st.st_gid == archive.st_gid) {
        mode |= archive.st_mode & 0066;
    } else {
        const mode_t outside = (archive.st_mode >> 3) & archive.st_mode & 06;
        mode |= (outside << 3) | outside;
    }
    return ::fchmod(fd, mode) == 0 || (st.st_mode & 0777 & ~mode) == 0;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The archive's owner, group and permissions, and those of its folder, which decide whose
// journal it takes.
struct Owners {
    struct stat archive;
    struct stat folder;
};

bool ownersOf(const QFile& file, Owners& owners)
{
    return ::fstat(file.handle(), &owners.archive) == 0 &&
           ::stat(QFile::encodeName(QFileInfo(file.fileName()).absolutePath()).constData(),
                  &owners.folder) == 0;
}

bool journalIsOurs(const struct stat& journal, const Owners& owners)
{
    return journalIsOurs(journal, owners.archive, owners.folder);
}

// Whether `card` is what a cut or undone write of `next` over `previous` can leave: every byte
// the old or the new one. A card no such write explains belongs to another file or a later save.
bool explainedBy(QByteArrayView card, QByteArrayView previous, QByteArrayView next)
{
    for (qsizetype i = 0; i < card.size(); ++i)
        if (card[i] != previous[i] && card[i] != next[i])
            return false;
    return true;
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

void RecordArchive::setFaults(Faults faults)
{
    gFaults = std::move(faults);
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
    // The restore wrote through its own offsets: every operation starts at the first record.
    m_position = 0;
    return m_file.seek(0);
}

// Under the lock: a journal left by a killed or failed overwrite puts the old record back. A
// journal that is not whole was cut while being written, before the archive was touched, and one
// that does not match the card it names is not this archive's: both are dropped.
bool RecordArchive::restoreJournal()
{
    m_journalStuck = false;
    const QByteArray path = QFile::encodeName(journalPath(m_file.fileName()));
    struct stat st;
    Owners owners;
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT;
    if (!ownersOf(m_file, owners))
        return false;
    // Anything that is not ours at the journal's name (a link, a pipe, a folder, another name of
    // the archive or of any other file, a file of someone who could not write the archive) is
    // neither read, nor emptied, nor removed: the archive opens as it is, and an overwrite goes
    // without a journal.
    if (!journalIsOurs(st, owners))
        return true;
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const qint64 whole = JournalHeader + 2 * qint64(m_recordSize) + JournalTrailer;
    QByteArray bytes(whole + 1, Qt::Uninitialized);
    qint64 got = 0;
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !sameFile(opened, st) || !journalIsOurs(opened, owners)) {
        ::close(fd);
        return true; // replaced since: not ours either
    }
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    bytes.truncate(got);

    const QByteArrayView view(bytes);
    if (bytes.size() == whole && bytes.startsWith(QByteArrayView(JournalMagic, 4)) &&
        getNumber(view.sliced(whole - JournalTrailer), 4) ==
            crc32(view.first(whole - JournalTrailer)) &&
        getNumber(view.sliced(12), 4) == quint64(m_recordSize)) {
        // Unsigned, and compared against the last record's start: no offset can overflow, and a
        // negative one reads as far past the end.
        const quint64 offset = getNumber(view.sliced(4), 8);
        const qint64 size = m_file.size();
        if (m_recordSize > 0 && size >= m_recordSize && offset % quint64(m_recordSize) == 0 &&
            offset <= quint64(size - m_recordSize)) {
            const QByteArrayView previous = view.sliced(JournalHeader, m_recordSize);
            const QByteArrayView next = view.sliced(JournalHeader + m_recordSize, m_recordSize);
            QByteArray card(m_recordSize, Qt::Uninitialized);
            if (!SafeFile::readAt(m_file.handle(), qint64(offset), card.data(), m_recordSize))
                return false;
            if (card != previous && explainedBy(card, previous, next) &&
                (!writeAt(qint64(offset), previous) || ::fsync(m_file.handle()) != 0))
                return false;
        }
    }
    // The archive holds a whole record now: reading goes on even if the journal cannot go.
    m_journalStuck = !removeJournal();
    return true;
}

RecordArchive::Journal RecordArchive::writeJournal(qint64 offset, const QByteArray& previous,
                                                   const QByteArray& next)
{
    const QString name = journalPath(m_file.fileName());
    const QByteArray path = QFile::encodeName(name);
    QByteArray bytes(JournalMagic, 4);
    putNumber(bytes, quint64(offset), 8);
    putNumber(bytes, quint64(m_recordSize), 4);
    bytes += previous;
    bytes += next;
    putNumber(bytes, crc32(bytes), 4);
    struct stat st;
    Owners owners;
    if (!ownersOf(m_file, owners))
        return Journal::Failed;
    // The journal holds cards: it is no more readable than the archive, whatever the umask and
    // the writer's group.
    const bool exists = ::lstat(path.constData(), &st) == 0;
    int fd = -1;
    if (exists) {
        // Only an empty journal of ours, left in a folder that refuses new names, is reused;
        // whatever else holds the name stays as it is, and the card is saved without one.
        if (!journalIsOurs(st, owners) || st.st_size != 0)
            return Journal::CannotCreate;
        fd = ::open(path.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat opened;
        if (fd >= 0 &&
            (::fstat(fd, &opened) != 0 || !sameFile(opened, st) || !journalIsOurs(opened, owners) ||
             opened.st_size != 0 || !matchArchive(fd, owners.archive))) {
            ::close(fd);
            return Journal::CannotCreate;
        }
        if (fd < 0)
            return Journal::Failed;
    } else {
        if (gFaults.journalCreate) {
            if (const int error = gFaults.journalCreate()) {
                errno = error;
                return folderRefuses(error) ? Journal::CannotCreate : Journal::Failed;
            }
        }
        fd = ::open(path.constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0)
            return folderRefuses(errno) ? Journal::CannotCreate : Journal::Failed;
        if (!matchArchive(fd, owners.archive)) {
            ::close(fd);
            ::unlink(path.constData());
            return Journal::Failed;
        }
    }
    const bool written =
        SafeFile::writeAt(fd, 0, bytes.constData(), bytes.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || !SafeFile::syncFolderOf(name)) {
        if (!removeJournal())
            m_journalStuck = true;
        return Journal::Failed;
    }
    return Journal::Written;
}

// Unlinks the journal, or, in a folder that refuses it, empties it: an empty journal reads as
// one cut short and is never put back. A name that is not ours is neither.
bool RecordArchive::removeJournal()
{
    const QString name = journalPath(m_file.fileName());
    const QByteArray path = QFile::encodeName(name);
    struct stat st;
    Owners owners;
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT && SafeFile::syncFolderOf(name);
    if (!ownersOf(m_file, owners) || !journalIsOurs(st, owners))
        return false;
    int error = gFaults.journalUnlink ? gFaults.journalUnlink() : 0;
    if (error == 0 && ::unlink(path.constData()) != 0)
        error = errno;
    if (error == 0 || error == ENOENT)
        return SafeFile::syncFolderOf(name);
    if (!folderRefuses(error))
        return false;
    // Emptied through a handle checked first: never a file that another name shares.
    const int fd = ::open(path.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened;
    const bool emptied = ::fstat(fd, &opened) == 0 && sameFile(opened, st) &&
                         journalIsOurs(opened, owners) && ::ftruncate(fd, 0) == 0 &&
                         ::fsync(fd) == 0;
    ::close(fd);
    return emptied;
}

// Through the file's handle, at an explicit offset; the caller moves m_file afterwards.
bool RecordArchive::writeAt(qint64 offset, QByteArrayView bytes)
{
    qint64 allowed = gFaults.archiveWrite ? gFaults.archiveWrite(offset, bytes.size()) : -1;
    const qint64 size = allowed < 0 ? bytes.size() : std::min<qint64>(allowed, bytes.size());
    if (!SafeFile::writeAt(m_file.handle(), offset, bytes.data(), size))
        return false;
    if (size < bytes.size()) {
        errno = ENOSPC;
        return false;
    }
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
    if (!m_file.isOpen() || record.size() != m_recordSize || m_journalStuck)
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
    // A folder that refuses the journal's name still gets the card, unprotected as an append.
    bool journaled = false;
    if (previous.size() == m_recordSize) {
        switch (writeJournal(start, previous, record)) {
        case Journal::Written:
            journaled = true;
            if (gJournalHook)
                gJournalHook(m_file.handle(), start);
            break;
        case Journal::CannotCreate:
            break;
        case Journal::Failed:
            return false;
        }
    }
    if (writeAt(start, record) && ::fsync(m_file.handle()) == 0 &&
        (!journaled || removeJournal())) {
        ++m_position;
        return m_file.seek(start + m_recordSize);
    }
    // Put back what was there, so no half record is left behind.
    bool restored = previous.isEmpty() || writeAt(start, previous);
    if (m_file.size() > oldSize)
        restored = m_file.resize(oldSize) && restored;
    restored = ::fsync(m_file.handle()) == 0 && restored;
    // The journal is the only whole copy of the old record until the archive holds it again;
    // kept, the next open() puts it back, and no write may replace it before then.
    if (journaled && (!restored || !removeJournal()))
        m_journalStuck = true;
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
