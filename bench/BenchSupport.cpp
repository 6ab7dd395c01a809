/*
 * Implements the timing and printing helpers the benches share. medianNs and against both run an
 * untimed warm-up, time each run with QElapsedTimer through nsOf, and take a median. Report writes
 * aligned lines to one shared stdout stream. keep() adds results into a volatile sink so the timed
 * work cannot be optimised away.
 */
#include "BenchSupport.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace Bench {

namespace {

// volatile forces each keep() to read and write memory, so the compiler cannot drop the values fed
// to it.
volatile qsizetype gSink = 0;

QTextStream& out()
{
    // One stream serves every Report and is created on first use, so lines from all sections come
    // out in order.
    static QTextStream stream(stdout);
    return stream;
}

QString duration(double ns)
{
    // Picks the unit and precision: 50 ns prints "50.0 ns", 1234 ns prints "1.2 µs", 250000 ns
    // prints "250 µs", and 3e6 ns prints "3.0 ms".
    if (ns < 1e3)
        return QString::number(ns, 'f', ns < 100 ? 1 : 0) + QStringLiteral(" ns");
    if (ns < 1e6)
        return QString::number(ns / 1e3, 'f', ns < 1e5 ? 1 : 0) + QStringLiteral(" \u00B5s");
    return QString::number(ns / 1e6, 'f', 1) + QStringLiteral(" ms");
}

double nsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed());
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    // An even count averages the two middle values, e.g. 3, 5, 8, 10 give 6.5.
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

} // namespace

void keep(qsizetype value)
{
    gSink = gSink + value;
}

void require(bool ok, const QString& what)
{
    if (!ok)
        throw Failure((what + QStringLiteral(" failed")).toStdString());
}

double medianNs(int repetitions, const std::function<void()>& work)
{
    work(); // warm-up: caches, allocator, page cache
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i)
        times.push_back(nsOf(work));
    return median(times);
}

Timing against(int repetitions, const std::function<void()>& baseline,
               const std::function<void()>& work)
{
    // Warms up both sides once, untimed, before the paired runs.
    baseline();
    work();
    std::vector<double> times, ratios;
    for (int i = 0; i < repetitions; ++i) {
        const double base = nsOf(baseline);
        const double ns = nsOf(work);
        times.push_back(ns);
        // A baseline measured as 0 ns gives a ratio of 0 instead of a division by zero.
        ratios.push_back(base > 0 ? ns / base : 0);
    }
    return {median(times), median(ratios)};
}

void Report::section(const QString& title)
{
    out() << Qt::endl << title << Qt::endl;
}

void Report::note(const QString& text)
{
    out() << "  " << text << Qt::endl;
}

void Report::flush()
{
    out().flush();
}

void Report::baseline(const QString& tag, const QString& label, double ns, const QString& per)
{
    line(QStringLiteral("[%1] %2").arg(tag, label), ns, per, QStringLiteral("baseline"));
}

void Report::result(const QString& label, double ns, const QString& per, double ratio,
                    const QString& tag)
{
    // Ratios under 10 show two decimals and larger ones show one: 1.234 prints "1.23 x [R]", 12.34
    // prints "12.3 x [R]".
    line(QStringLiteral("    ") + label, ns, per,
         QStringLiteral("%1 x [%2]").arg(QString::number(ratio, 'f', ratio < 10 ? 2 : 1), tag));
}

void Report::line(const QString& label, double ns, const QString& per, const QString& ratio)
{
    // The label is padded to 52 characters, the time right-aligned in 10 and " /per" padded to 8,
    // so columns line up across lines; an empty `per` prints only padding.
    out() << "  " << label.leftJustified(52) << duration(ns).rightJustified(10)
          << (per.isEmpty() ? QString() : QStringLiteral(" /") + per).leftJustified(8) << "  "
          << ratio << Qt::endl;
}

} // namespace Bench
