#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <stdexcept>

namespace Bench {

struct Options {
    int repetitions = 7;
    int cards = 20000;
    QString folder; // where the generated archives go; empty: a temporary folder
};

// Keeps a result alive, so the optimiser cannot drop the work being timed.
void keep(qsizetype value);

// A step that must work did not: the run ends with a message (main catches it, so the
// generated files are still removed).
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
void require(bool ok, const QString& what);

// Median wall time in nanoseconds of `repetitions` runs of `work`, after one untimed warm-up.
double medianNs(int repetitions, const std::function<void()>& work);

struct Timing {
    double ns;    // median time of the work
    double ratio; // median of (work / baseline) over pairs run back to back
};

// Runs `baseline` and `work` back to back `repetitions` times, after one untimed warm-up of
// each. The ratio of each pair shrugs off other load on the machine far better than a ratio
// of two medians taken at different moments.
Timing against(int repetitions, const std::function<void()>& baseline,
               const std::function<void()>& work);

// Prints one section of aligned lines: label, time per unit, ratio against a baseline.
class Report
{
public:
    void section(const QString& title);
    void note(const QString& text);
    void flush();
    // A time that the following lines are compared with, named [tag].
    void baseline(const QString& tag, const QString& label, double ns, const QString& per);
    void result(const QString& label, double ns, const QString& per, double ratio,
                const QString& tag);

private:
    void line(const QString& label, double ns, const QString& per, const QString& ratio);
};

} // namespace Bench
