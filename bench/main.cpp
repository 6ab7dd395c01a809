// Timings of the work done at every key press and on the archives, printed as ratios against
// plain Qt baselines so that runs on different machines can be compared.

#include "Groups.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

// Checks every option before any timing starts, so a bad value ends the run with status 1 and a
// message that names the option; only then does it create the working folder and run the groups.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvida_bench"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Quorvida benchmarks: median of several repetitions, as ratios against "
                       "baselines marked [X]."));
    parser.addHelpOption();
    // By default three archive sizes are measured, and the slip and payer groups run once for each
    // size.
    const QCommandLineOption cardsOption(
        QStringLiteral("cards"),
        QStringLiteral("Cards in each generated archive; a comma-separated list runs each size."),
        QStringLiteral("n[,n...]"), QStringLiteral("1000,10000,100000"));
    const QCommandLineOption repsOption(QStringLiteral("repetitions"),
                                        QStringLiteral("Timed repetitions of each measure."),
                                        QStringLiteral("n"), QStringLiteral("7"));
    const QCommandLineOption folderOption(
        QStringLiteral("folder"),
        QStringLiteral("Existing folder under which the generated archives go (default: the "
                       "temporary folder)."),
        QStringLiteral("path"));
    const QCommandLineOption onlyOption(
        QStringLiteral("only"), QStringLiteral("Run one group: words, slips, payers or save."),
        QStringLiteral("group"));
    parser.addOptions({cardsOption, repsOption, folderOption, onlyOption});
    parser.process(app);

    // It returns the exit status, so each check can end main with `return invalid(...)`.
    const auto invalid = [](const char* option) {
        std::fprintf(stderr, "quorvida_bench: invalid value for --%s (see --help)\n", option);
        return 1;
    };
    Bench::Options options;
    bool ok = true;
    QList<int> sizes;
    // "1000, 10000" gives [1000, 10000]. An item such as "0", "10x" or the empty piece of
    // "1000,,2" fails, and the whole run is refused.
    for (const QString& size : parser.value(cardsOption).split(u',')) {
        sizes.append(size.trimmed().toInt(&ok));
        if (!ok || sizes.last() <= 0)
            return invalid("cards");
    }
    // `ok` is reused here and set again by this conversion.
    options.repetitions = parser.value(repsOption).toInt(&ok);
    if (!ok || options.repetitions <= 0)
        return invalid("repetitions");
    const QString only = parser.value(onlyOption);
    // An empty value runs every group; otherwise exactly one of the four names is accepted.
    if (!only.isEmpty() && only != u"words" && only != u"slips" && only != u"payers" &&
        only != u"save")
        return invalid("only");

    // Always a fresh folder of our own, removed at the end: a generated archive must never
    // replace a real one of the same name.
    const QString parent =
        parser.isSet(folderOption) ? parser.value(folderOption) : QDir::tempPath();
    // The parent folder is never created here, so a missing path counts as an invalid option.
    if (!QDir(parent).exists())
        return invalid("folder");
    // QTemporaryDir replaces the XXXXXX with a unique suffix and deletes the folder and its
    // contents when `temporary` leaves scope, on every return path after this one.
    QTemporaryDir temporary(QDir(parent).filePath(QStringLiteral("quorvida_bench-XXXXXX")));
    if (!temporary.isValid()) {
        std::fprintf(stderr, "quorvida_bench: cannot create a folder in %s\n", qPrintable(parent));
        return 1;
    }
    const QString folder = temporary.path();

    QTextStream(stdout) << "Quorvida benchmarks: Qt " << qVersion() << ", " << QUORVIDA_BUILD_TYPE
                        << " build, median of " << options.repetitions << " repetitions"
                        << Qt::endl;

    Bench::Report report;
    try {
        if (only.isEmpty() || only == u"words")
            benchAmountWords(options, report);
        // Words and save run once each, while slips and payers repeat for each size;
        // `options.cards` must be set before those two groups read it.
        for (const int cards : sizes) {
            options.cards = cards;
            if (only.isEmpty() || only == u"slips")
                benchSlipArchive(folder, options, report);
            if (only.isEmpty() || only == u"payers")
                benchPayerArchive(folder, options, report);
        }
        if (only.isEmpty() || only == u"save")
            benchSave(folder, options, report);
    } catch (const Bench::Failure& failure) {
        // The report is flushed before the failure text goes to stderr.
        report.flush();
        std::fprintf(stderr, "quorvida_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
