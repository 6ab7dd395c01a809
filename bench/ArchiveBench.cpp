/*
 * Writes an archive of generated cards for one ArchiveKind, then times what the windows do on it:
 * reading the last card, stepping through every card, overwriting one, scanning all with readEach,
 * and appending. Each window operation goes through withArchive as a full open, lock, work, close.
 * It is compared with plain QFile work of the same shape: the scans against a raw record loop and
 * Bench::readAndDecode, the single operations against open-seek-read or open-seek-write. Single
 * operations run in batches of kBatch and are divided back.
 */
#include "ArchiveBench.h"
#include "Baseline.h"

#include "platform/RecordArchive.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <vector>

namespace {

// Single operations are timed in batches, to rise well above the timer's resolution.
constexpr int kBatch = 200;

// What loading a card into a window costs beyond the read: every field decoded.
qsizetype decodeAll(const ArchiveKind& kind, const QByteArray& record)
{
    // Sums the decoded lengths only so keep() has a value that depends on every field.
    qsizetype chars = 0;
    for (const FieldSpec& field : kind.layout)
        chars += FixedText::read(record, field).size();
    return chars;
}

void generate(const ArchiveKind& kind, const QString& path, int cards)
{
    // Truncate makes each run start from exactly `cards` records, even if the file is left from an
    // earlier run.
    QFile file(path);
    Bench::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "creating " + path);
    for (int i = 0; i < cards; ++i) {
        const QByteArray record = kind.card(i);
        // Every card must be recordSize bytes, so card i sits at byte i × recordSize, the offset
        // the seeks below assume.
        Bench::require(record.size() == kind.recordSize, QStringLiteral("record size"));
        Bench::require(file.write(record) == record.size(), "writing " + path);
    }
    file.close();
}

// Runs `op` for each of a batch of cards, so single operations rise well above the timer's
// resolution; times are divided by kBatch afterwards.
std::function<void()> batch(const std::function<void(int i)>& op)
{
    // `op` is captured by value, so the returned batch stays valid after the caller's temporary is
    // gone.
    return [op] {
        for (int i = 0; i < kBatch; ++i)
            op(i);
    };
}

// One window operation on the archive; a failure ends the run.
void operation(const QString& path, int size, const QString& what,
               const std::function<bool(RecordArchive&)>& work)
{
    // A false from withArchive raises Bench::Failure naming `what`, which ends the run.
    Bench::require(withArchive(path, size, work), what);
}

} // namespace

void benchArchive(const ArchiveKind& kind, const QString& folder, const Bench::Options& options,
                  Bench::Report& report)
{
    const QString path = folder + QLatin1Char('/') + kind.fileName;
    const int size = kind.recordSize;
    const int cards = options.cards;
    // With the default 20000 cards this is index 10000, reported below as card 10001.
    const int middle = cards / 2; // index of the card overwritten
    generate(kind, path, cards);

    report.section(kind.title);
    // E.g. 20000 cards of 500 bytes print as 10.0 MB.
    report.note(QStringLiteral("%1 cards of %2 bytes, %3 MB, in %4 (warm page cache)")
                    .arg(cards)
                    .arg(size)
                    .arg(QString::number(double(cards) * size / 1e6, 'f', 1), path));
    report.note(QStringLiteral("one operation = open, lock, work, close, as a window does it"));

    // Cards picked at random for single reads, the same in every repetition.
    std::vector<int> picks(kBatch);
    // The picks are drawn once with a fixed seed, so every repetition reads the same cards.
    QRandomGenerator random(2443);
    for (int& k : picks)
        k = int(random.bounded(cards));
    // The raw and archive overwrites both write this same card at index `middle`, so repeated
    // writes leave the file's content unchanged for the runs that follow.
    const QByteArray replacement = kind.card(middle + 1);
    std::vector<QByteArray> newCards;
    for (int i = 0; i < kBatch; ++i)
        newCards.push_back(kind.card(cards + i));
    // Shared by the raw baselines, which only need the bytes to be read, not kept.
    QByteArray buffer(size, '\0');

    // Baselines: plain QFile, no lock, no checks, no decoding.
    const auto rawScan = [&] {
        QFile file(path);
        Bench::require(file.open(QIODevice::ReadOnly), "reading " + path);
        // Stops at the first short read, so a trailing partial record is not counted.
        while (file.read(buffer.data(), size) == size)
            Bench::keep(buffer.at(0));
    };
    const auto readAndDecode = [&] { Bench::keep(Bench::readAndDecode(path, size, kind.layout)); };
    const auto rawReads = batch([&](int i) {
        QFile file(path);
        Bench::require(file.open(QIODevice::ReadOnly) && file.seek(qint64(picks[i]) * size) &&
                           file.read(buffer.data(), size) == size,
                       "reading " + path);
        Bench::keep(buffer.at(0));
    });
    const auto rawWrites = batch([&](int) {
        QFile file(path);
        Bench::require(file.open(QIODevice::ReadWrite) && file.seek(qint64(middle) * size) &&
                           file.write(replacement) == size,
                       "writing " + path);
    });

    // The "last" arrow: count the cards, read and load the last one.
    const auto lastCard = batch([&](int) {
        QByteArray record;
        operation(path, size, QStringLiteral("last card"),
                  [&](RecordArchive& a) { return a.seek(a.count() - 1) && a.read(record); });
        Bench::keep(decodeAll(kind, record));
    });
    // The "next" arrow pressed through the whole archive, one operation per step.
    const auto stepThrough = [&] {
        for (int k = 0; k < cards; ++k) {
            QByteArray record;
            operation(path, size, QStringLiteral("next card"), [&](RecordArchive& a) {
                // Also checks that the read advanced the position by one card; if not, the run
                // fails.
                return a.seek(k) && a.read(record) && a.position() == k + 1;
            });
            Bench::keep(decodeAll(kind, record));
        }
    };
    const auto overwrite = batch([&](int) {
        operation(path, size, QStringLiteral("overwriting"),
                  [&](RecordArchive& a) { return a.seek(middle) && a.write(replacement); });
    });
    // Lists, searches, exports and the summary: one operation reading every card with readEach.
    const auto scan = [&](const std::function<void(const FixedRecord&)>& use) {
        operation(path, size, QStringLiteral("scan"), [&](RecordArchive& a) {
            // One FixedRecord is reused for every card of the scan.
            FixedRecord record(kind.layout, size);
            // The callback returns true for every card.
            return readEach(a, record, [&](const FixedRecord& card, int) {
                use(card);
                return true;
            });
        });
    };
    const auto scanRecords = [&] {
        scan([](const FixedRecord& card) { Bench::keep(card.bytes().at(0)); });
    };
    const auto scanDecoded = [&] {
        scan([](const FixedRecord& card) {
            qsizetype chars = 0;
            for (int field = 0; field < card.fieldCount(); ++field)
                chars += card.text(field).size();
            Bench::keep(chars);
        });
    };
    // Saving a new card; it grows the file, so it runs last.
    const auto append = batch([&](int i) {
        operation(path, size, QStringLiteral("appending"), [&](RecordArchive& a) {
            // Seeking to count() places the write just past the last card, and newCards[i] differs
            // per batch slot, so each append adds a distinct card.
            return a.seek(a.count()) && a.write(newCards[size_t(i)]);
        });
    });

    const int reps = options.repetitions;
    // S, R, W and D tag the four baselines; each result names the one it was paired with.
    const QString S = QStringLiteral("S"), R = QStringLiteral("R"), W = QStringLiteral("W");
    const QString op = QStringLiteral("op");
    report.baseline(S, QStringLiteral("QFile: read the whole file record by record"),
                    Bench::medianNs(reps, rawScan), QString());
    const QString D = QStringLiteral("D");
    report.baseline(D, QStringLiteral("read in blocks, decode every field, plain loop"),
                    Bench::medianNs(reps, readAndDecode), QString());
    report.baseline(R, QStringLiteral("QFile: open, seek, read one card, close"),
                    Bench::medianNs(reps, rawReads) / kBatch, op);
    report.baseline(W, QStringLiteral("QFile: open, seek, write one card, close"),
                    Bench::medianNs(reps, rawWrites) / kBatch, op);

    Bench::Timing t = Bench::against(reps, rawReads, lastCard);
    report.result(QStringLiteral("last card: count, read, decode"), t.ns / kBatch, op, t.ratio, R);
    // stepThrough does `cards` operations while rawReads does kBatch, so the ratio is rescaled to
    // one step against one raw read: with 20000 cards and kBatch 200 it is multiplied by 0.01.
    t = Bench::against(reps, rawReads, stepThrough);
    report.result(QStringLiteral("next card: seek, read, decode"), t.ns / cards,
                  QStringLiteral("step"), t.ratio * kBatch / cards, R);
    // t.ns here is the whole pass, e.g. 150000000 ns prints as 150.0 ms.
    report.note(QStringLiteral("    (next through all %1 cards: %2 ms)")
                    .arg(cards)
                    .arg(QString::number(t.ns / 1e6, 'f', 1)));
    t = Bench::against(reps, rawWrites, overwrite);
    report.result(QStringLiteral("overwrite card %1").arg(middle + 1), t.ns / kBatch, op, t.ratio,
                  W);
    // Scans are reported per whole file, so no unit is given.
    t = Bench::against(reps, rawScan, scanRecords);
    report.result(QStringLiteral("scan, records only"), t.ns, QString(), t.ratio, S);
    t = Bench::against(reps, readAndDecode, scanDecoded);
    report.result(QStringLiteral("scan, every field decoded"), t.ns, QString(), t.ratio, D);
    // Runs last because each warm-up and repetition adds kBatch cards; the file the earlier
    // figures read would otherwise keep growing.
    t = Bench::against(reps, rawWrites, append);
    report.result(QStringLiteral("append a card: count, write at the end"), t.ns / kBatch, op,
                  t.ratio, W);
}
