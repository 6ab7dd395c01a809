#pragma once

#include <QFile>
#include <QString>

#include <algorithm>
#include <functional>
#include <utility>

// A headerless file of fixed-size records, opened for one operation at a time.
//
// open() opens the existing file for reading and writing, or creates it empty when there is
// none; an existing file is never truncated. For the whole operation it holds an exclusive
// advisory lock, so two workstations sharing the folder cannot append as the same card.
// Every call returns false on failure; the caller then ends the operation and reports it.
//
// Writes reach the disk before write() returns. A record overwritten in place is first copied,
// with its offset and the new record, to a small journal beside the archive; the journal goes
// only once the archive holds the whole old or the whole new record. A process killed in between,
// or a failed write whose put-back failed too, leaves the journal, and the next open() puts the
// old record back, so a record is always wholly old or wholly new. The old record goes back only
// where the card on disk is the old one, the new one or a mix of the two: a journal of another
// file, cut short, or naming no record boundary is dropped and writes nothing. Reading never
// depends on removing the journal. The journal is as private as the archive: it takes the
// archive's group (and, written by the superuser, its owner) where the writer may give them, and
// is otherwise readable by no one the archive is not.
//
// Several clerks may share the folder: a journal is taken for one when it is a regular file with
// no other name, made by someone who could have written the archive (its owner, this user, the
// superuser, anyone where it is writable by all, a member of its group where it is
// group-writable), so a card torn by any clerk's killed save is put back by whoever opens the
// archive next. Anything else at its name (a link, another name of the archive or of any other
// file, a file of someone who could not write the archive, a pipe, a folder) is never read,
// emptied nor removed: the archive opens as it is, and an overwrite is saved without a journal. A
// journal kept after a failed save whose put-back failed too refuses every further write until the
// archive is opened again.
//
// In a folder where files can be changed but not created, an overwrite that cannot create its
// journal is still saved, without one, as an append is; a journal that can be neither removed nor
// emptied there leaves the archive readable but refuses every write, so it can never be put back
// over a later save.
class RecordArchive
{
public:
    RecordArchive(const QString& path, int recordSize);
    ~RecordArchive();
    RecordArchive(const RecordArchive&) = delete;
    RecordArchive& operator=(const RecordArchive&) = delete;

    bool open();
    // Whole records only: a trailing partial record is not counted.
    int count() const;
    // 0-based index; the end (index == count()) is where a write appends.
    bool seek(int index);
    // Reads up to `records` records from the current position in one call into `block`, which
    // keeps its allocation from one call to the next, and moves past the whole records read.
    // True when all of them were read; otherwise `block` holds the whole records that were.
    // For scans, which count once and then read in blocks; the caller keeps within count().
    bool readBlock(QByteArray& block, int records);
    // Reads the record at the current position and moves past it.
    bool read(QByteArray& record);
    // Writes one whole record at the current position and moves past it, synced to disk; a
    // failed write leaves the file as it was.
    bool write(const QByteArray& record);
    // Index after the last record read or written: that record's 1-based number.
    int position() const { return m_position; }
    bool close();

    bool isOpen() const { return m_file.isOpen(); }
    int recordSize() const { return m_recordSize; }

    // How long open() waits for another process to release its lock (tests shorten it).
    static void setLockTimeoutMs(int ms);
    static int lockTimeoutMs();

    // The journal beside an archive.
    static QString journalPath(const QString& archivePath);
    // Called once the old record is safe in the journal, before it is overwritten; tests stop
    // the process there as a kill would.
    using JournalHook = std::function<void(int fd, qint64 offset)>;
    static void setJournalWrittenHook(JournalHook hook);

    // Tests make the file system fail as a full disk or a locked-down folder would. Each hook
    // answers for one call: `archiveWrite` how many bytes of a write to the archive reach it
    // before it fails with ENOSPC (-1: all of them); `journalCreate` and `journalUnlink` an errno
    // to fail creating or removing the journal with (0: go ahead).
    struct Faults {
        std::function<qint64(qint64 offset, qint64 size)> archiveWrite;
        std::function<int()> journalCreate;
        std::function<int()> journalUnlink;
    };
    static void setFaults(Faults faults);

private:
    enum class Journal { Written, CannotCreate, Failed };

    bool lock();
    bool restoreJournal();
    Journal writeJournal(qint64 offset, const QByteArray& previous, const QByteArray& next);
    bool removeJournal();
    bool writeAt(qint64 offset, QByteArrayView bytes);

    QFile m_file;
    int m_recordSize;
    int m_position = 0;
    // A journal that could be neither removed nor emptied: no write may follow it.
    bool m_journalStuck = false;
};

// Reads every whole record from the first, in order, into a `Record` (a FixedRecord of that
// size) and hands it to `visit` with its 1-based number; false when a read fails or `visit`
// returns false.
// The cards are read in blocks of about 256 KB and copied one at a time into `record`.
template <typename Record, typename Visit>
bool readEach(RecordArchive& archive, Record& record, Visit&& visit)
{
    const int count = archive.count();
    if (!archive.seek(0))
        return false;
    const int size = archive.recordSize();
    const int perBlock = std::max(1, (256 * 1024) / std::max(1, size));
    QByteArray block;
    for (int first = 0; first < count; first += perBlock) {
        const bool whole = archive.readBlock(block, std::min(perBlock, count - first));
        // Cards read before a failure are still handed over, as one read per card would.
        const int got = int(block.size() / size);
        for (int k = 0; k < got; ++k) {
            record.setBytes(block.constData() + qsizetype(k) * size, size);
            if (!visit(static_cast<const Record&>(record), first + k + 1))
                return false;
        }
        if (!whole)
            return false;
    }
    return true;
}

template <typename Record, typename Visit> bool readEach(RecordArchive& archive, Visit&& visit)
{
    Record record;
    return readEach(archive, record, std::forward<Visit>(visit));
}

// Runs `work` between open() and close(); false when any step fails.
template <typename Work> bool withArchive(const QString& path, int recordSize, Work&& work)
{
    RecordArchive archive(path, recordSize);
    if (!archive.open())
        return false;
    if (!work(archive))
        return false;
    return archive.close();
}
