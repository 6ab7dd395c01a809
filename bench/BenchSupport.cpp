#include "BenchSupport.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace Bench {

namespace {

volatile qsizetype gSink = 0;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QString duration(double ns)
{
    if (ns < 1e3)
        return QString::number(ns, 'f', ns < 100 ? 1 : 0) + QStringLiteral(" ns");
    if (ns < 1e6)
        return QString::number(ns / 1e3, 'f', ns < 1e5 ? 1 : 0) + QStringLiteral(" \u00B5s");
    return QString::number(ns / 1e6, 'f', 1) + QStringLiteral(" ms");
}

} // namespace

void keep(qsizetype value)
{
    gSink = gSink + value;
}

void require(bool ok, const QString& what)
{
    if (ok)
        return;
    out().flush();
    std::fprintf(stderr, "quorvida_bench: %s failed\n", qPrintable(what));
    std::exit(1);
}

double medianNs(int repetitions, const std::function<void()>& work)
{
    work(); // warm-up: caches, allocator, page cache
    std::vector<qint64> times;
    times.reserve(size_t(repetitions));
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    const size_t mid = times.size() / 2;
    return times.size() % 2 ? double(times[mid]) : (times[mid - 1] + times[mid]) / 2.0;
}

void Report::section(const QString& title)
{
    out() << Qt::endl << title << Qt::endl;
}

void Report::note(const QString& text)
{
    out() << "  " << text << Qt::endl;
}

double Report::baseline(const QString& tag, const QString& label, double ns, const QString& per)
{
    line(QStringLiteral("[%1] %2").arg(tag, label), ns, per, QStringLiteral("baseline"));
    return ns;
}

void Report::result(const QString& label, double ns, const QString& per, double baselineNs,
                    const QString& tag)
{
    const double ratio = baselineNs > 0 ? ns / baselineNs : 0;
    line(QStringLiteral("    ") + label, ns, per,
         QStringLiteral("%1 x [%2]").arg(QString::number(ratio, 'f', ratio < 10 ? 2 : 1), tag));
}

void Report::line(const QString& label, double ns, const QString& per, const QString& ratio)
{
    out() << "  " << label.leftJustified(52) << duration(ns).rightJustified(10)
          << (per.isEmpty() ? QString() : QStringLiteral(" /") + per).leftJustified(8) << "  "
          << ratio << Qt::endl;
}

} // namespace Bench
