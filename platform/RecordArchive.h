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
// with its offset, to a small journal beside the archive; the journal goes once the new record is
// on disk. A process killed in between leaves the journal, and the next open() puts the old
// record back, so a record is always wholly old or wholly new. A journal cut short by a kill
// while it was written is dropped: the archive was not touched yet.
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

private:
    bool lock();
    bool restoreJournal();
    bool writeJournal(qint64 offset, const QByteArray& previous);
    bool removeJournal();

    QFile m_file;
    int m_recordSize;
    int m_position = 0;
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
