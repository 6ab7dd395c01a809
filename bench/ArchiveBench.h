#pragma once

#include "BenchSupport.h"

#include "platform/FixedText.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <span>

// Times the operations the windows do on an archive of fixed records, each as one
// open/lock/close of a RecordArchive, against plain QFile reads and writes of the same file.
struct ArchiveKind {
    QString title;    // "Yearly slip archive"
    QString fileName; // inside the benchmark folder
    int recordSize;
    std::span<const FieldSpec> layout;
    // A plausible, deterministic record for card number `index` (0-based).
    std::function<QByteArray(int index)> card;
};

void benchArchive(const ArchiveKind& kind, const QString& folder, const Bench::Options& options,
                  Bench::Report& report);
