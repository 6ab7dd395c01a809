/*
 * Times NumeroToStringa, which the report titles amount in words, on every prefix of a fixed set
 * of typed amounts. Each figure is given per call and as a ratio to QString::number of the same
 * values. Inputs are built once before timing, so the number and words runs share them. A third
 * run adds Currency::fromText to time the whole key release, and a last pair repeats the largest
 * 8-digit amount. Results form one Report section under the baselines N and N8.
 */
#include "BenchSupport.h"

#include "platform/Currency.h"
#include "platform/FormatSettings.h"
#include "slips/NumeroToStringa.h"

#include <QRandomGenerator>
#include <QStringList>

#include <optional>
#include <vector>

namespace {

// The number of amounts; each one yields one call per digit it has.
constexpr int kAmounts = 10000;

// What the words box sees while amounts are typed one digit at a time: every prefix of a
// fixed set of amounts of 1 to 8 digits, the most the amount field admits.
QStringList typedDigits()
{
    // A fixed seed gives the same digits on every run, so figures from different runs time the
    // same inputs.
    QRandomGenerator random(451);
    QStringList typed;
    for (int i = 0; i < kAmounts; ++i) {
        // Lengths cycle from 1 to 8, so each length gets 1250 of the 10000 amounts and the list
        // holds 1250 × (1+2+…+8) = 45000 prefixes.
        const int digits = 1 + i % 8;
        QString text;
        for (int d = 0; d < digits; ++d) {
            // The first digit is drawn from 1 to 9 and the rest from 0 to 9, so no prefix starts
            // with zero; e.g. the digits 7, 3, 5 push "7", "73" and "735".
            text += QChar(u'0' + (d == 0 ? random.bounded(1, 10) : random.bounded(10)));
            typed << text;
        }
    }
    return typed;
}

} // namespace

void benchAmountWords(const Bench::Options& options, Bench::Report& report)
{
    FormatSettings::applyItalian();
    const QStringList typed = typedDigits();
    std::vector<Currency> amounts;
    std::vector<qint64> euros;
    for (const QString& text : typed) {
        // Converted here, outside the timed lambdas, so the number and words runs time only the
        // formatting of values already parsed.
        euros.push_back(text.toLongLong());
        amounts.push_back(Currency::fromWhole(euros.back()));
    }
    // Every time below is divided by this count, giving per-call figures.
    const int calls = int(typed.size());
    const int reps = options.repetitions;

    const auto numbers = [&] {
        for (qint64 e : euros)
            Bench::keep(QString::number(e).size());
    };
    const auto words = [&] {
        for (Currency a : amounts)
            Bench::keep(NumeroToStringa(a).size());
    };
    // The whole key release: the typed digits to an amount, then to words.
    const auto keyRelease = [&] {
        for (const QString& text : typed) {
            // An empty result counts 0 characters instead of being skipped, keeping one keep() per
            // typed prefix.
            const std::optional<Currency> amount = Currency::fromText(text);
            Bench::keep(amount ? NumeroToStringa(*amount).size() : 0);
        }
    };
    // The longest text the field can produce.
    const qint64 largest = 99999999;
    const auto largestNumber = [&] {
        // Loops `calls` times so its total divides by the same count as the typed runs.
        for (int i = 0; i < calls; ++i)
            Bench::keep(QString::number(largest).size());
    };
    const auto largestWords = [&] {
        for (int i = 0; i < calls; ++i)
            Bench::keep(NumeroToStringa(Currency::fromWhole(largest)).size());
    };

    const QString call = QStringLiteral("call"), N = QStringLiteral("N"), N8 = QStringLiteral("N8");
    report.section(QStringLiteral("Amount in words, amounts typed one digit at a time"));
    report.note(QStringLiteral("%1 calls per repetition: every prefix of %2 amounts of 1 to 8 "
                               "digits")
                    .arg(calls)
                    .arg(kAmounts));
    // The baseline is timed alone with medianNs; the results below come from against, which pairs
    // each repetition with a fresh baseline run.
    report.baseline(N, QStringLiteral("QString::number of the same amounts"),
                    Bench::medianNs(reps, numbers) / calls, call);
    Bench::Timing t = Bench::against(reps, numbers, words);
    // t.ratio is the median of the per-repetition words/number ratios, not the ratio of the two
    // medians.
    report.result(QStringLiteral("NumeroToStringa"), t.ns / calls, call, t.ratio, N);
    t = Bench::against(reps, numbers, keyRelease);
    report.result(QStringLiteral("Currency::fromText + NumeroToStringa"), t.ns / calls, call,
                  t.ratio, N);
    report.baseline(N8, QStringLiteral("QString::number(99999999)"),
                    Bench::medianNs(reps, largestNumber) / calls, call);
    t = Bench::against(reps, largestNumber, largestWords);
    report.result(QStringLiteral("NumeroToStringa(99999999), 62 characters"), t.ns / calls, call,
                  t.ratio, N8);
}
