// What a save costs: one card appended or overwritten in place, and a settings file written
// whole, each as one window operation, against a plain write of the same bytes with and
// without a sync to disk.

#include "Groups.h"

#include "platform/IniFile.h"
#include "platform/RecordArchive.h"
#include "slips/SchedaBollettino.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

// Syncs take milliseconds on a real disk: a smaller batch keeps the run short.
constexpr int kBatch = 50;
// The number of cards written to the archive before any save is measured.
constexpr int kCards = 1000;

// Returns a closure that runs op kBatch times. op is copied into the closure, so the closure
// outlives the caller's lambda. Reported times are divided by kBatch to give per-operation
// figures.
std::function<void()> batch(const std::function<void(int i)>& op)
{
    return [op] {
        for (int i = 0; i < kBatch; ++i)
            op(i);
    };
}

// Only two fields are set. Importo runs from 100 to 999, for example index 1001 gives 100 + 101 =
// 201.
QByteArray card(int index)
{
    TSchedaBollettino s;
    s.setText(TSchedaBollettino::Esecutore, QStringLiteral("ROSSI MARIO %1").arg(index));
    s.setText(TSchedaBollettino::Importo, QString::number(100 + index % 900));
    return s.bytes();
}

} // namespace

void benchSave(const QString& folder, const Bench::Options& options, Bench::Report& report)
{
    const int size = TSchedaBollettino::Size;
    const QString path = QDir(folder).filePath(QStringLiteral("2027.bol"));
    {
        QFile file(path);
        // Every card must be written at exactly size bytes, so the file holds kCards * size bytes.
        // The enclosing scope closes it before any measure.
        Bench::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "creating " + path);
        for (int i = 0; i < kCards; ++i)
            Bench::require(file.write(card(i)) == size, "writing " + path);
    }
    // Index kCards + 1 gives a card unlike any already written, so an overwrite really changes
    // bytes.
    const QByteArray replacement = card(kCards + 1);
    const int middle = kCards / 2;

    // Opens, seeks, writes and closes on each call, as a window does, but unbuffered, with fsync
    // only when sync is set.
    const auto rawWrite = [&](bool sync) {
        return batch([&, sync](int) {
            QFile file(path);
            Bench::require(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered), "open");
            Bench::require(file.seek(qint64(middle) * size), "seek");
            Bench::require(file.write(replacement) == size, "write");
            if (sync)
                Bench::require(::fsync(file.handle()) == 0, "fsync");
        });
    };
    // withArchive must report success, so an overwrite that fails to seek or write stops the run.
    const auto overwrite = batch([&](int) {
        Bench::require(
            withArchive(path, size,
                        [&](RecordArchive& a) { return a.seek(middle) && a.write(replacement); }),
            QStringLiteral("overwriting"));
    });
    // Seeks to count() before each write, so the file grows by one card per operation and by
    // kBatch cards per batch, across all repetitions.
    const auto append = batch([&](int) {
        Bench::require(withArchive(path, size,
                                   [&](RecordArchive& a) {
                                       return a.seek(a.count()) && a.write(replacement);
                                   }),
                       QStringLiteral("appending"));
    });
    const QString ini = QDir(folder).filePath(QStringLiteral("Quorvida.ini"));
    // Each operation writes one key and must release the file successfully.
    const auto settings = batch([&](int i) {
        IniFile file(ini);
        file.writeString(QStringLiteral("Margini Stampa"), QStringLiteral("Superiore"),
                         QString::number(i));
        Bench::require(file.release(), QStringLiteral("writing the settings"));
    });

    report.section(QStringLiteral("Saving"));
    report.note(QStringLiteral("%1 cards of %2 bytes in %3; one operation = open, lock, work, "
                               "close, as a window does it")
                    .arg(kCards)
                    .arg(size)
                    .arg(path));
    const int reps = options.repetitions;
    const QString W = QStringLiteral("W"), F = QStringLiteral("F"), op = QStringLiteral("op");
    // W is printed as a reference, while every result below is given as a ratio to F, the synced
    // raw write.
    report.baseline(W, QStringLiteral("QFile: open, seek, write one card, close"),
                    Bench::medianNs(reps, rawWrite(false)) / kBatch, op);
    report.baseline(F, QStringLiteral("the same with fsync before close"),
                    Bench::medianNs(reps, rawWrite(true)) / kBatch, op);
    // Bench::against times the baseline and the operation together and returns the operation's
    // time and its ratio to the baseline.
    auto t = Bench::against(reps, rawWrite(true), overwrite);
    report.result(QStringLiteral("save over card %1 (in place)").arg(middle + 1), t.ns / kBatch, op,
                  t.ratio, F);
    t = Bench::against(reps, rawWrite(true), append);
    report.result(QStringLiteral("save a new card (append)"), t.ns / kBatch, op, t.ratio, F);
    t = Bench::against(reps, rawWrite(true), settings);
    report.result(QStringLiteral("settings file written whole"), t.ns / kBatch, op, t.ratio, F);
}
