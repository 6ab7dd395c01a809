// Window-level timings: every list, search and summary filled through its real window,
// offscreen, at several archive sizes, each as a ratio to a plain read-and-decode of the same
// file measured alongside; peak memory with the largest list; start-up to the first paint
// against a bare Qt Widgets program.

#include "Baseline.h"
#include "BenchSupport.h"
#include "FullCards.h"

#include "app/Windows.h"
#include "payers/Esecutori.h"
#include "payers/ExpEsecutori.h"
#include "payers/ExpEsecutoriRows.h"
#include "payers/Ricontatta.h"
#include "payers/SchedaEsecutore.h"
#include "payers/TrovaEsecutori.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FixedText.h"
#include "platform/ImageButton.h"
#include "platform/LineList.h"
#include "platform/ProgramFolder.h"
#include "slips/Bollettino.h"
#include "slips/ExpBollettini.h"
#include "slips/ExpBollettiniRows.h"
#include "slips/MenuRiepCosti.h"
#include "slips/RiepCosti.h"
#include "slips/SchedaBollettino.h"
#include "slips/SlipList.h"
#include "slips/TrovaBollettini.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// A single stdout stream shared by every report in this file, flushed by each Qt::endl and by main
// before it prints an error.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Takes a copy so sorting leaves the caller's vector alone. An empty vector gives 0, an odd count
// gives the middle value, and an even count gives the mean of the two middle values, for example
// {4, 1, 3, 2} gives 2.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.empty()      ? 0
           : values.size() % 2 ? values[mid]
                               : (values[mid - 1] + values[mid]) / 2;
}

QByteArray anyCard(bool payers, int index)
{
    return payers ? FullCards::payer(index) : FullCards::slip(index);
}

// Always starts from card 0, so the cards of an archive differ only in their notes.
QByteArray cardWithNotes(bool payers, const QString& notes)
{
    return payers ? FullCards::payer(0, notes) : FullCards::slip(0, notes);
}

// The notes length used by the generated archives. The alike kind subtracts its receipt from it,
// so its notes total exactly this length.
constexpr int NotesLength = 250;

// The archives each size is measured on, by how their cards differ, and so their list lines.
struct ArchiveKind {
    // Short name used on the command line and in the report.
    QString name;
    QString description;
    // Card `index` of an archive of `cards`, a payer or a slip.
    QByteArray (*card)(bool payers, int index, int cards);
};

// Built once on first call. main also reads it to build the --archives option and its help text.
const QList<ArchiveKind>& archiveKinds()
{
    static const QList<ArchiveKind> kinds{
        {QStringLiteral("unique"), QStringLiteral("every card different"),
         [](bool payers, int index, int) { return anyCard(payers, index); }},
        // As an archive that received the same cards again: equal lines far apart.
        {QStringLiteral("repeated"), QStringLiteral("ten copies of a tenth of the cards"),
         [](bool payers, int index, int cards) {
             // With 1000 cards, indexes 0 to 99 repeat ten times. std::max keeps the divisor at
             // least 1 when cards is below 10.
             return anyCard(payers, index % std::max(1, cards / 10));
         }},
        // Slips of one payer and one tariff, told apart by the receipt number their notes end
        // in, drawn in no order.
        {QStringLiteral("alike"),
         QStringLiteral("one card but for the receipt number that ends its notes"),
         [](bool payers, int index, int) {
             // The receipt is index * 7919 modulo 1000000, padded to six digits, for example index
             // 3 gives "023757". qint64 keeps the product from overflowing at large indexes. The
             // prefix is 13 characters, so the receipt is always 19.
             const QString receipt =
                 QStringLiteral(" Ricevuta n. ") +
                 QString::number(qint64(index) * 7919 % 1000000).rightJustified(6, u'0');
             // filled never ends on a blank, and the receipt starts with one. For example, 231
             // characters plus the 19-character receipt make 250.
             return cardWithNotes(
                 payers,
                 FullCards::filled(QStringLiteral("Saldo della pratica di rinnovo, verificato con "
                                                  "la questura."),
                                   NotesLength - int(receipt.size())) +
                     receipt);
         }},
        // The case of each à of the notes is one bit of a number drawn for the card.
        {QStringLiteral("accents"),
         QStringLiteral("one card but for the case of the accented letters of its notes, "
                        "À or à"),
         [](bool payers, int index, int) {
             QString notes =
                 FullCards::filled(QString::fromUtf8("Attività già svolta in città, pratica "
                                                     "già evasa;"),
                                   NotesLength);
             // The multiplication wraps in 32 bits. Bit k % 32 decides the k-th à, so the 33rd à
             // reuses bit 0. Index 0 gives bits 0 and keeps every à lowercase. bit advances only
             // on an à, because of the short-circuit &&.
             const quint32 bits = quint32(index) * 2654435761u;
             int bit = 0;
             for (QChar& c : notes)
                 if (c == u'à' && (bits >> (bit++ % 32)) & 1)
                     c = u'À';
             return cardWithNotes(payers, notes);
         }},
        {QStringLiteral("odd"),
         QStringLiteral("one card whose notes are ÀÀÀ..., then copies of one "
                        "whose notes are ààà..."),
         [](bool payers, int index, int) {
             // Only card 0 has uppercase notes, and every later card has identical lowercase
             // notes.
             return cardWithNotes(payers, QString(NotesLength, index == 0 ? u'À' : u'à'));
         }},
        {QStringLiteral("equal"), QStringLiteral("every card the same"),
         [](bool payers, int, int) { return anyCard(payers, 0); }},
    };
    return kinds;
}

// Truncates first, so each size and archive pair replaces the previous file. Each write must only
// be non-empty; its size is not checked.
void generate(const QString& path, int cards, bool payers, const ArchiveKind& kind)
{
    QFile file(path);
    Bench::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "creating " + path);
    for (int i = 0; i < cards; ++i)
        Bench::require(file.write(kind.card(payers, i, cards)) > 0, "writing " + path);
}

// Wall-clock time of work, in nanoseconds.
double nsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed());
}

// Peak resident memory of this process since the last reset, in MB (Linux).
double peakRssMb()
{
    // VmHWM is given in kB, so a line such as "VmHWM:   204800 kB" gives 200.0 MB. A missing file
    // or line gives 0, and a peak of 0 is never recorded.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void resetPeakRss()
{
    // A failure to open is ignored, and the peak then covers the whole process so far.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

struct WindowRun {
    double fillNs = 0;
    double closeNs = 0;
    // -1 when the window has no lstRecords list.
    int lines = 0;
    double peakMb = 0;
};

// One window: `open` creates it and shows what comes before the fill (untimed), `fill` fills
// it; the fill is timed until painted, then the close until the window is gone.
WindowRun runWindow(const std::function<QDialog*()>& open,
                    const std::function<void(QDialog*)>& fill, bool measurePeak)
{
    // processEvents after open lets showing and pending work finish outside the timed fill. The
    // peak is reset only afterwards, so it reflects the fill.
    QDialog* window = open();
    QApplication::processEvents();
    if (measurePeak)
        resetPeakRss();
    WindowRun run;
    // processEvents inside the timed span makes painting count in the fill.
    run.fillNs = nsOf([&] {
        fill(window);
        QApplication::processEvents();
    });
    // Export grids have no list; their rows are not counted here.
    const auto* list = window->findChild<LineList*>(QStringLiteral("lstRecords"));
    // Only the line count of the final repetition is kept by the caller, which then checks it
    // against the archive size.
    run.lines = list ? list->count() : -1;
    if (measurePeak)
        run.peakMb = peakRssMb();
    // Delete and processEvents are both timed, so deferred deletions triggered by the close are
    // included.
    run.closeNs = nsOf([&] {
        window->close();
        delete window;
        QApplication::processEvents();
    });
    return run;
}

template <typename W> QDialog* created(QWidget* owner)
{
    return new W(owner);
}

void show(QDialog* window)
{
    window->show();
}

void search(QDialog* window)
{
    // Clicking the search button is the whole timed fill for the two search windows.
    window->findChild<QPushButton*>(QStringLiteral("btnCerca"))->click();
}

// The export of a filled grid to its file: the questions answered Yes (export) and No (do not
// open it), the file written into the program folder. Times the press until the file is there.
double exportFileNs(const std::function<QDialog*()>& open, const QString& fileName)
{
    // Opening and showing the grid happen untimed. The old export file is removed first, so the
    // existence check proves this press wrote it.
    QDialog* window = open();
    window->show();
    QApplication::processEvents();
    QFile::remove(ProgramFolder::file(fileName));
    Dialogs::Recorder answers;
    // Answers are queued in the order the export asks its two questions.
    answers.setNextAnswer(Dialogs::Yes);
    answers.setNextAnswer(Dialogs::No);
    auto* button = window->findChild<ImageButton*>(QStringLiteral("cmdEsporta"));
    Bench::require(button, QStringLiteral("finding cmdEsporta"));
    // Emits the button's signal directly, and the timed span ends when the handler returns with
    // the file written.
    const double ns = nsOf([&] { emit button->clicked(); });
    Bench::require(QFile::exists(ProgramFolder::file(fileName)),
                   QStringLiteral("writing ") + fileName);
    window->close();
    delete window;
    QApplication::processEvents();
    return ns;
}

struct ListKind {
    QString label;
    bool payers;
    std::function<QDialog*()> open;
    std::function<void(QDialog*)> fill;
    // Left null for list windows, so only the grids get a file-write measure.
    const char* exportFile = nullptr; // grids: the file the export writes
};

// The whole year's summary of the archive at `slips`, as the request window opens it.
QDialog* wholeYearSummary(const QString& slips)
{
    // The filter spans all of 2026, the year the generated slips are dated in, and the archive
    // path points at the generated slip file.
    auto* summary = new TfrmRiepCosti(frmMenuRiepCosti);
    SummaryRequest request;
    request.filter.from = QDate(2026, 1, 1);
    request.filter.to = QDate(2026, 12, 31);
    request.archivePath = slips;
    request.startDate = QStringLiteral("01/01/2026");
    request.endDate = QStringLiteral("31/12/2026");
    summary->setRequest(request);
    return summary;
}

QList<ListKind> listKinds(const QString& slips)
{
    // Shows the window inside the untimed open, so for the two searches only the click is timed.
    const auto noFill = [](QDialog* w) {
        w->show();
        return w;
    };
    // For the plain lists the timed fill is just show(), so everything the window does when first
    // shown is measured.
    return {
        {QStringLiteral("unpaid slips"), false,
         [] { return created<TfrmDaSaldare>(frmBollettino); }, show},
        {QStringLiteral("expired slips"), false, [] { return created<TfrmScadute>(frmBollettino); },
         show},
        {QStringLiteral("slip search, no filter"), false,
         [noFill] { return noFill(created<TfrmTrovaBollettini>(frmBollettino)); }, search},
        {QStringLiteral("payments summary, whole year"), false,
         [slips] { return wholeYearSummary(slips); }, show},
        {QStringLiteral("payer search, no filter"), true,
         [noFill] { return noFill(created<TfrmTrovaEsecutori>(frmEsecutori)); }, search},
        {QStringLiteral("re-contact list"), true,
         [] { return created<TfrmRicontatta>(frmEsecutori); }, show},
        // Last: the memory of a grid, kept by the allocator, would swell the lists' peaks.
        {QStringLiteral("slip export grid"), false,
         [] { return created<TfrmExpBollettini>(frmBollettino); }, show,
         ExpBollettiniRows::FileName},
        {QStringLiteral("payer export grid"), true,
         [] { return created<TfrmExpEsecutori>(frmEsecutori); }, show, ExpEsecutoriRows::FileName},
    };
}

// Tries a QLabel first and then a QLineEdit of that object name, and stops the run if neither
// exists.
void setText(QWidget* window, const char* name, const QString& text)
{
    if (auto* label = window->findChild<QLabel*>(QLatin1String(name)))
        label->setText(text);
    else if (auto* edit = window->findChild<QLineEdit*>(QLatin1String(name)))
        edit->setText(text);
    else
        Bench::require(false, QStringLiteral("finding ") + QLatin1String(name));
}

QString ratio(double value)
{
    // Two decimals below 10 and one from 10 up, for example 3.456 gives "3.46" and 12.34 gives
    // "12.3".
    return QString::number(value, 'f', value < 10 ? 2 : 1);
}

QString ms(double ns)
{
    // Two decimals below 10 ms and one above, for example 2345000 ns gives "2.35 ms" and 123456789
    // ns gives "123.5 ms".
    return QString::number(ns / 1e6, 'f', ns < 1e7 ? 2 : 1) + QStringLiteral(" ms");
}

void benchLists(const QString& folder, const QList<int>& sizes, const QList<ArchiveKind>& archives,
                int repetitions)
{
    // main passes the same temporary folder it sets as the program folder, so both archives land
    // in it.
    const QString slips = folder + QStringLiteral("/2026.bol");
    const QString payers = ProgramFolder::file(QStringLiteral("Esecutori.pro"));
    // The slip windows read the open year from the editor's own controls.
    setText(frmBollettino, "lblFile", slips);

    const QList<ListKind> kinds = listKinds(slips);
    // fill time per archive, kind and size, for the growth factor
    QHash<QString, QHash<QString, QHash<int, double>>> fills;
    // Keyed by list label alone, which is why only the first archive's peaks are taken.
    QHash<QString, double> peaks;
    // The fastest baseline per archive and size, kept for the growth table.
    QHash<QString, QHash<int, double>> slipBaseMin, payerBaseMin;

    out() << Qt::endl
          << "List windows, offscreen: fill until painted, then close until gone" << Qt::endl
          << "  every card listed; a ratio is the median of (window / baseline) pairs run back "
             "to back"
          << Qt::endl;
    // Each size and archive pair regenerates both files before any of its windows are measured.
    for (int cards : sizes)
        for (const ArchiveKind& archive : archives) {
            generate(slips, cards, false, archive);
            generate(payers, cards, true, archive);
            const auto slipBase = [&] {
                Bench::keep(Bench::readAndDecode(slips, TSchedaBollettino::Size,
                                                 TSchedaBollettino::layout()));
            };
            const auto payerBase = [&] {
                Bench::keep(Bench::readAndDecode(payers, TSchedaEsecutore::Size,
                                                 TSchedaEsecutore::layout()));
            };
            // One untimed run of each baseline, before timing.
            slipBase();
            payerBase();
            std::vector<double> slipBases, payerBases;
            // Slip and payer baselines alternate within each repetition.
            for (int i = 0; i < repetitions; ++i) {
                slipBases.push_back(nsOf(slipBase));
                payerBases.push_back(nsOf(payerBase));
            }
            slipBaseMin[archive.name][cards] =
                *std::min_element(slipBases.begin(), slipBases.end());
            payerBaseMin[archive.name][cards] =
                *std::min_element(payerBases.begin(), payerBases.end());
            out() << Qt::endl
                  << "  " << cards << " cards, " << archive.name << ": " << archive.description
                  << Qt::endl;
            out() << "  "
                  << QStringLiteral("[S] read and decode the slip archive").leftJustified(46)
                  << ms(median(slipBases)).rightJustified(11) << "   baseline" << Qt::endl;
            out() << "  "
                  << QStringLiteral("[P] read and decode the payers archive").leftJustified(46)
                  << ms(median(payerBases)).rightJustified(11) << "   baseline" << Qt::endl;

            for (const ListKind& kind : kinds) {
                const std::function<void()> base = kind.payers ? std::function<void()>(payerBase)
                                                               : std::function<void()>(slipBase);
                // Peaks of the first archive only: the second would print over them.
                const bool measurePeak =
                    cards == sizes.last() && &archive == &archives.first() &&
                    (kind.label.startsWith(u"slip s") || kind.label.endsWith(u"grid"));
                // An untimed run first, whose results are discarded.
                runWindow(kind.open, kind.fill, false); // warm-up
                std::vector<double> fillNs, closeNs, fillRatio, closeRatio;
                int lines = 0;
                double peak = 0;
                // Each window run directly follows its own baseline run, and the ratios are taken
                // pair by pair before the median. The peak is measured on the first repetition
                // only.
                for (int i = 0; i < repetitions; ++i) {
                    const double b = nsOf(base);
                    const WindowRun run = runWindow(kind.open, kind.fill, measurePeak && i == 0);
                    fillNs.push_back(run.fillNs);
                    closeNs.push_back(run.closeNs);
                    fillRatio.push_back(run.fillNs / b);
                    closeRatio.push_back(run.closeNs / b);
                    lines = run.lines;
                    peak = std::max(peak, run.peakMb);
                }
                // Every card must appear as a line, unless the window has no list.
                Bench::require(lines < 0 || lines == cards,
                               kind.label + QStringLiteral(" line count"));
                const QString tag = kind.payers ? QStringLiteral("P") : QStringLiteral("S");
                out() << "      " << kind.label.leftJustified(42)
                      << ms(median(fillNs)).rightJustified(11) << "   " << ratio(median(fillRatio))
                      << " x [" << tag << "]" << Qt::endl;
                out() << "      " << QStringLiteral("  close").leftJustified(42)
                      << ms(median(closeNs)).rightJustified(11) << "   "
                      << ratio(median(closeRatio)) << " x [" << tag << "]" << Qt::endl;
                if (kind.exportFile) {
                    std::vector<double> fileNs, fileRatio;
                    for (int i = 0; i < repetitions; ++i) {
                        const double b = nsOf(base);
                        const double ns = exportFileNs(kind.open, QLatin1String(kind.exportFile));
                        fileNs.push_back(ns);
                        fileRatio.push_back(ns / b);
                    }
                    out() << "      " << QStringLiteral("  file write").leftJustified(42)
                          << ms(median(fileNs)).rightJustified(11) << "   "
                          << ratio(median(fileRatio)) << " x [" << tag << "]" << Qt::endl;
                }
                // The fastest run: the growth factor is then least disturbed by other load.
                fills[archive.name][kind.label][cards] =
                    *std::min_element(fillNs.begin(), fillNs.end());
                // A zero peak means it was not measured or could not be read, and it is not
                // stored.
                if (peak > 0)
                    peaks[kind.label] = peak;
            }
        }
    // Needs both sizes present. Each ratio is the fastest run at 100000 over the fastest at 10000,
    // so 40 ms growing to 400 ms prints "10.0".
    if (sizes.contains(10000) && sizes.contains(100000)) {
        for (const ArchiveKind& archive : archives) {
            // A reference into the per-archive fill times, looked up by list label below.
            const auto& base = fills[archive.name];
            out() << Qt::endl
                  << "  growth of the fill from 10000 to 100000 cards (fastest runs), "
                  << archive.name << Qt::endl;
            out() << "      " << QStringLiteral("[S] baseline itself").leftJustified(42)
                  << ratio(slipBaseMin[archive.name][100000] / slipBaseMin[archive.name][10000])
                         .rightJustified(11)
                  << " x" << Qt::endl;
            out() << "      " << QStringLiteral("[P] baseline itself").leftJustified(42)
                  << ratio(payerBaseMin[archive.name][100000] / payerBaseMin[archive.name][10000])
                         .rightJustified(11)
                  << " x" << Qt::endl;
            for (const ListKind& kind : kinds)
                out()
                    << "      " << kind.label.leftJustified(42)
                    << ratio(base[kind.label][100000] / base[kind.label][10000]).rightJustified(11)
                    << " x" << Qt::endl;
        }
    }
    // Grid peaks are worded as rows and list peaks as lines.
    for (auto it = peaks.cbegin(); it != peaks.cend(); ++it)
        out() << "  peak RSS with the " << it.key() << " of " << sizes.last()
              << (it.key().endsWith(u"grid") ? " rows: " : " lines: ")
              << QString::number(it.value(), 'f', 1) << " MB" << Qt::endl;
}

// First paint of the bare program and of ours, each started afresh, in pairs.
void benchStartup(const QString& probeFolder, int repetitions)
{
    // Takes the start time on the steady clock, waits up to 30000 ms for a zero exit, and reads
    // lines of exactly two fields. The second field is treated as nanoseconds on that same clock
    // and turned into milliseconds since the launch.
    const auto launch = [&](const QString& program, double& paintMs, double& readyMs) {
        QProcess process;
        const auto start = std::chrono::steady_clock::now().time_since_epoch();
        process.start(program, {});
        Bench::require(process.waitForFinished(30000) && process.exitCode() == 0,
                       QStringLiteral("running ") + program);
        const double startNs = double(std::chrono::nanoseconds(start).count());
        // Both moments start at 0. Only the paint is required, so a program that never reports
        // "ready" leaves it at 0.
        paintMs = readyMs = 0;
        for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() != 2)
                continue;
            const double at = (parts[1].toDouble() - startNs) / 1e6;
            if (parts[0] == "paint")
                paintMs = at;
            else if (parts[0] == "ready")
                readyMs = at;
        }
        Bench::require(paintMs > 0, QStringLiteral("first paint of ") + program);
    };
    // Both programs are expected next to this executable, whose folder main passes in.
    const QString bare = probeFolder + QStringLiteral("/quorvida_bare_window");
    const QString ours = probeFolder + QStringLiteral("/quorvida_startup_probe");
    std::vector<double> bares, paints, readies, ratios, readyRatios;
    double unused = 0;
    // One untimed launch of each program before the measured pairs.
    launch(bare, unused, unused); // warm-up: shared libraries into the page cache
    launch(ours, unused, unused);
    // Each repetition launches the bare program and then ours, and the ratio is taken within the
    // pair.
    for (int i = 0; i < repetitions; ++i) {
        double b = 0, p = 0, r = 0;
        launch(bare, b, unused);
        launch(ours, p, r);
        bares.push_back(b);
        paints.push_back(p);
        readies.push_back(r);
        ratios.push_back(p / b);
        readyRatios.push_back(r / b);
    }
    out() << Qt::endl
          << "Start-up, from process start (platform " << QGuiApplication::platformName() << ")"
          << Qt::endl;
    out() << "  " << QStringLiteral("[Q] bare Qt Widgets program, first paint").leftJustified(50)
          << QString::number(median(bares), 'f', 1).rightJustified(7) << " ms   baseline"
          << Qt::endl;
    out() << "      " << QStringLiteral("Quorvida, password window painted").leftJustified(46)
          << QString::number(median(paints), 'f', 1).rightJustified(7) << " ms   "
          << ratio(median(ratios)) << " x [Q]" << Qt::endl;
    out() << "      "
          << QStringLiteral("Quorvida, all 24 windows ready for input").leftJustified(46)
          << QString::number(median(readies), 'f', 1).rightJustified(7) << " ms   "
          << ratio(median(readyRatios)) << " x [Q]" << Qt::endl;
    // These are differences of medians, not medians of the per-pair differences.
    out() << "  ours before the first paint: "
          << QString::number(median(paints) - median(bares), 'f', 1)
          << " ms beyond Qt's; the 23 other windows after it: "
          << QString::number(median(readies) - median(paints), 'f', 1) << " ms" << Qt::endl;
}

} // namespace

int main(int argc, char** argv)
{
    // Measured offscreen unless told otherwise: the same on every machine, no display needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The environment variable is set before the QApplication is constructed, because the platform
    // plugin is chosen then.
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvida_window_bench"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Quorvida window benchmarks, as ratios against baselines marked [X]."));
    parser.addHelpOption();
    // Defaults to three sizes, including both sizes the growth table needs.
    const QCommandLineOption sizesOption(
        QStringLiteral("sizes"), QStringLiteral("Archive sizes, comma-separated."),
        QStringLiteral("list"), QStringLiteral("1000,10000,100000"));
    const QCommandLineOption repsOption(QStringLiteral("repetitions"),
                                        QStringLiteral("Timed repetitions of each measure."),
                                        QStringLiteral("n"), QStringLiteral("5"));
    const QCommandLineOption folderOption(
        QStringLiteral("folder"),
        QStringLiteral("Existing folder under which the generated archives go."),
        QStringLiteral("path"));
    const QCommandLineOption onlyOption(QStringLiteral("only"),
                                        QStringLiteral("Run one group: lists or startup."),
                                        QStringLiteral("group"));
    // The names and help text come from archiveKinds, so the default for --archives is every kind.
    QStringList archiveNames, archiveHelp;
    for (const ArchiveKind& kind : archiveKinds()) {
        archiveNames << kind.name;
        archiveHelp << kind.name + QStringLiteral(" (") + kind.description + u')';
    }
    const QCommandLineOption archivesOption(
        QStringLiteral("archives"),
        QStringLiteral("Archives measured at each size, comma-separated: ") +
            archiveHelp.join(QStringLiteral(", ")) + u'.',
        QStringLiteral("list"), archiveNames.join(u','));
    parser.addOptions({sizesOption, repsOption, folderOption, onlyOption, archivesOption});
    parser.process(app);

    QList<int> sizes;
    // Any part that is not a positive integer, such as "abc" in "1000,abc", ends the program with
    // status 1.
    for (const QString& part : parser.value(sizesOption).split(u',')) {
        bool ok = false;
        const int n = part.toInt(&ok);
        if (!ok || n <= 0) {
            std::fprintf(stderr, "quorvida_window_bench: invalid value for --sizes\n");
            return 1;
        }
        sizes << n;
    }
    bool ok = false;
    const int repetitions = parser.value(repsOption).toInt(&ok);
    if (!ok || repetitions <= 0) {
        std::fprintf(stderr, "quorvida_window_bench: invalid value for --repetitions\n");
        return 1;
    }
    QList<ArchiveKind> archives;
    // Each name must match a kind exactly. Repeated names are kept and measured again.
    for (const QString& part : parser.value(archivesOption).split(u',')) {
        const auto kind = std::find_if(archiveKinds().cbegin(), archiveKinds().cend(),
                                       [&](const ArchiveKind& k) { return k.name == part; });
        if (kind == archiveKinds().cend()) {
            std::fprintf(stderr, "quorvida_window_bench: invalid value for --archives\n");
            return 1;
        }
        archives << *kind;
    }
    // A value other than empty, "lists" or "startup" runs no group and still returns 0.
    const QString only = parser.value(onlyOption);
    const QString parent =
        parser.isSet(folderOption) ? parser.value(folderOption) : QDir::tempPath();
    // The XXXXXX part is replaced to make a unique folder, which is removed when main returns.
    QTemporaryDir temporary(QDir(parent).filePath(QStringLiteral("quorvida_bench-XXXXXX")));
    if (!temporary.isValid()) {
        std::fprintf(stderr, "quorvida_window_bench: cannot create a folder in %s\n",
                     qPrintable(parent));
        return 1;
    }
    // A program folder of our own: no real archive is ever touched.
    ProgramFolder::setOverride(temporary.path());
    // Every generated due date falls in 2026, on or before this day, which the line-count check on
    // the expired list relies on.
    Clock::setFixedToday(QDate(2026, 12, 31));

    out() << "Quorvida window benchmarks: Qt " << qVersion() << ", " << QUORVIDA_BUILD_TYPE
          << " build, median of " << repetitions << " repetitions, platform "
          << QGuiApplication::platformName() << Qt::endl;
    try {
        // The application windows must exist before benchLists, which reads from frmBollettino and
        // the other editor windows, and they are destroyed right after it.
        if (only.isEmpty() || only == u"lists") {
            CreateApplicationWindows();
            benchLists(temporary.path(), sizes, archives, repetitions);
            DestroyApplicationWindows();
        }
        // The startup group always takes at least 15 pairs, whatever --repetitions says.
        if (only.isEmpty() || only == u"startup")
            benchStartup(QCoreApplication::applicationDirPath(), std::max(repetitions, 15));
    } catch (const Bench::Failure& failure) {
        // Flushes the partial report before the error goes to stderr.
        out().flush();
        std::fprintf(stderr, "quorvida_window_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
