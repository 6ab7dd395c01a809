#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// The print system (CUPS), through libcups. Qt's print engine hands it a job and drops the
// answer, so a queue that is gone or refuses jobs would pass for a print; jobs go through here
// instead, and the answer is read.
namespace PrintSystem {

// Job options, as names and values the print system reads ("media", "copies" ...).
using Options = QList<std::pair<QByteArray, QByteArray>>;

enum class Refusal {
    None,
    NoSuchQueue,  // deleted, or never there
    NotAccepting, // the queue rejects jobs
    NoService,    // no print scheduler answers
    Other,
};

struct Submission {
    // The job's number in the print system; 0 when it did not take the job.
    int job = 0;
    Refusal refusal = Refusal::None;
    // The print system's own words for a refusal.
    QString reason;
};

// Hands the document in `file` to `queue` as one job named `title`. A paused queue still takes
// and holds the job: that is a job taken.
Submission submit(const QString& queue, const QString& file, const QString& title,
                  const Options& options);

} // namespace PrintSystem
