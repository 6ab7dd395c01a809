#include "ArchiveBench.h"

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
    qsizetype chars = 0;
    for (const FieldSpec& field : kind.layout)
        chars += FixedText::read(record, field).size();
    return chars;
}

void generate(const ArchiveKind& kind, const QString& path, int cards)
{
    QFile file(path);
    Bench::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "creating " + path);
    for (int i = 0; i < cards; ++i) {
        const QByteArray record = kind.card(i);
        Bench::require(record.size() == kind.recordSize, QStringLiteral("record size"));
        Bench::require(file.write(record) == record.size(), "writing " + path);
    }
    file.close();
}

} // namespace

void benchArchive(const ArchiveKind& kind, const QString& folder, const Bench::Options& options,
                  Bench::Report& report)
{
    const QString path = folder + QLatin1Char('/') + kind.fileName;
    const int size = kind.recordSize;
    const int cards = std::max(options.cards, 1);
    generate(kind, path, cards);

    report.section(kind.title);
    report.note(QStringLiteral("%1 cards of %2 bytes, %3 MB, in %4 (warm page cache)")
                    .arg(cards)
                    .arg(size)
                    .arg(QString::number(double(cards) * size / 1e6, 'f', 1), path));
    report.note(QStringLiteral("one operation = open, lock, work, close, as a window does it"));

    // Cards picked at random for the single operations, the same in every repetition.
    std::vector<int> picks(kBatch);
    QRandomGenerator random(2443);
    for (int& k : picks)
        k = int(random.bounded(cards));
    const QByteArray replacement = kind.card(cards / 2 + 1);
    const QString perOp = QStringLiteral("op");
    QByteArray buffer(size, '\0');

    // Baselines: plain QFile, no lock, no checks, no decoding.
    const double scan = report.baseline(
        QStringLiteral("S"), QStringLiteral("QFile: read the whole file record by record"),
        Bench::medianNs(options.repetitions,
                        [&] {
                            QFile file(path);
                            Bench::require(file.open(QIODevice::ReadOnly), "reading " + path);
                            while (file.read(buffer.data(), size) == size)
                                Bench::keep(buffer.at(0));
                        }),
        QString());
    const double readOne = report.baseline(
        QStringLiteral("R"), QStringLiteral("QFile: open, seek, read one card, close"),
        Bench::medianNs(options.repetitions,
                        [&] {
                            for (int k : picks) {
                                QFile file(path);
                                Bench::require(file.open(QIODevice::ReadOnly) &&
                                                   file.seek(qint64(k) * size) &&
                                                   file.read(buffer.data(), size) == size,
                                               "reading " + path);
                                Bench::keep(buffer.at(0));
                            }
                        }) /
            kBatch,
        perOp);
    const double writeOne = report.baseline(
        QStringLiteral("W"), QStringLiteral("QFile: open, seek, write one card, close"),
        Bench::medianNs(options.repetitions,
                        [&] {
                            for (int i = 0; i < kBatch; ++i) {
                                QFile file(path);
                                Bench::require(file.open(QIODevice::ReadWrite) &&
                                                   file.seek(qint64(cards / 2) * size) &&
                                                   file.write(replacement) == size,
                                               "writing " + path);
                            }
                        }) /
            kBatch,
        perOp);

    const QString tagS = QStringLiteral("S"), tagR = QStringLiteral("R"),
                  tagW = QStringLiteral("W");

    // The "last" arrow: count the cards, read and load the last one.
    report.result(QStringLiteral("last card: count, read, decode"),
                  Bench::medianNs(options.repetitions,
                                  [&] {
                                      for (int i = 0; i < kBatch; ++i) {
                                          QByteArray record;
                                          Bench::require(withArchive(path, size,
                                                                     [&](RecordArchive& a) {
                                                                         return a.seek(a.count() -
                                                                                       1) &&
                                                                                a.read(record);
                                                                     }),
                                                         QStringLiteral("last card"));
                                          Bench::keep(decodeAll(kind, record));
                                      }
                                  }) /
                      kBatch,
                  perOp, readOne, tagR);

    // The "next" arrow pressed through the whole archive, one operation per step.
    const double stepping = Bench::medianNs(options.repetitions, [&] {
        for (int k = 0; k < cards; ++k) {
            QByteArray record;
            Bench::require(withArchive(path, size,
                                       [&](RecordArchive& a) {
                                           return a.seek(k) && a.read(record) &&
                                                  a.position() == k + 1;
                                       }),
                           QStringLiteral("next card"));
            Bench::keep(decodeAll(kind, record));
        }
    });
    report.result(QStringLiteral("next card: seek, read, decode"), stepping / cards,
                  QStringLiteral("step"), readOne, tagR);
    report.result(QStringLiteral("next through all %1 cards").arg(cards), stepping, QString(), scan,
                  tagS);

    report.result(QStringLiteral("overwrite card %1").arg(cards / 2 + 1),
                  Bench::medianNs(options.repetitions,
                                  [&] {
                                      for (int i = 0; i < kBatch; ++i)
                                          Bench::require(withArchive(path, size,
                                                                     [&](RecordArchive& a) {
                                                                         return a.seek(cards / 2) &&
                                                                                a.write(
                                                                                    replacement);
                                                                     }),
                                                         QStringLiteral("overwriting"));
                                  }) /
                      kBatch,
                  perOp, writeOne, tagW);

    // Lists, searches, exports and the summary: one operation reading every card.
    report.result(QStringLiteral("scan, records only"),
                  Bench::medianNs(options.repetitions,
                                  [&] {
                                      Bench::require(withArchive(path, size,
                                                                 [&](RecordArchive& a) {
                                                                     QByteArray record;
                                                                     const int n = a.count();
                                                                     if (!a.seek(0))
                                                                         return false;
                                                                     for (int k = 0; k < n; ++k)
                                                                         if (!a.read(record))
                                                                             return false;
                                                                     return true;
                                                                 }),
                                                     QStringLiteral("scan"));
                                  }),
                  QString(), scan, tagS);
    report.result(QStringLiteral("scan, every field decoded"),
                  Bench::medianNs(options.repetitions,
                                  [&] {
                                      Bench::require(
                                          withArchive(path, size,
                                                      [&](RecordArchive& a) {
                                                          QByteArray record;
                                                          const int n = a.count();
                                                          if (!a.seek(0))
                                                              return false;
                                                          for (int k = 0; k < n; ++k) {
                                                              if (!a.read(record))
                                                                  return false;
                                                              Bench::keep(decodeAll(kind, record));
                                                          }
                                                          return true;
                                                      }),
                                          QStringLiteral("scan"));
                                  }),
                  QString(), scan, tagS);

    // Last, as it grows the file: saving a new card.
    std::vector<QByteArray> newCards;
    for (int i = 0; i < kBatch; ++i)
        newCards.push_back(kind.card(cards + i));
    report.result(QStringLiteral("append a card: count, write at the end"),
                  Bench::medianNs(options.repetitions,
                                  [&] {
                                      for (const QByteArray& record : newCards) {
                                          Bench::require(withArchive(path, size,
                                                                     [&](RecordArchive& a) {
                                                                         return a.seek(a.count()) &&
                                                                                a.write(record);
                                                                     }),
                                                         QStringLiteral("appending"));
                                      }
                                  }) /
                      kBatch,
                  perOp, writeOne, tagW);
}
