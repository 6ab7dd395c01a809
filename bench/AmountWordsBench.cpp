#include "BenchSupport.h"

#include "platform/Currency.h"
#include "platform/FormatSettings.h"
#include "slips/NumeroToStringa.h"

#include <QRandomGenerator>
#include <QStringList>

#include <vector>

namespace {

constexpr int kAmounts = 10000;

// What the words box sees while amounts are typed one digit at a time: every prefix of a
// fixed set of amounts of 1 to 8 digits, the most the amount field admits.
QStringList typedDigits()
{
    QRandomGenerator random(451);
    QStringList typed;
    for (int i = 0; i < kAmounts; ++i) {
        const int digits = 1 + i % 8;
        QString text;
        for (int d = 0; d < digits; ++d) {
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
        euros.push_back(text.toLongLong());
        amounts.push_back(Currency::fromWhole(euros.back()));
    }
    const int calls = int(typed.size());
    const QString perCall = QStringLiteral("call");

    report.section(QStringLiteral("Amount in words, amounts typed one digit at a time"));
    report.note(QStringLiteral("%1 calls per repetition: every prefix of %2 amounts of 1 to 8 "
                               "digits")
                    .arg(calls)
                    .arg(kAmounts));

    const double number =
        report.baseline(QStringLiteral("N"), QStringLiteral("QString::number of the same amounts"),
                        Bench::medianNs(options.repetitions,
                                        [&] {
                                            for (qint64 e : euros)
                                                Bench::keep(QString::number(e).size());
                                        }) /
                            calls,
                        perCall);
    report.result(QStringLiteral("NumeroToStringa"),
                  Bench::medianNs(options.repetitions,
                                  [&] {
                                      for (Currency a : amounts)
                                          Bench::keep(NumeroToStringa(a).size());
                                  }) /
                      calls,
                  perCall, number, QStringLiteral("N"));
    // The whole key release: the typed digits to an amount, then to words.
    report.result(QStringLiteral("Currency::fromText + NumeroToStringa"),
                  Bench::medianNs(options.repetitions,
                                  [&] {
                                      for (const QString& text : typed) {
                                          const auto amount = Currency::fromText(text);
                                          Bench::keep(amount ? NumeroToStringa(*amount).size() : 0);
                                      }
                                  }) /
                      calls,
                  perCall, number, QStringLiteral("N"));

    // The longest text the field can produce.
    const qint64 largest = 99999999;
    const double largestNumber =
        report.baseline(QStringLiteral("N8"), QStringLiteral("QString::number(99999999)"),
                        Bench::medianNs(options.repetitions,
                                        [&] {
                                            for (int i = 0; i < calls; ++i)
                                                Bench::keep(QString::number(largest).size());
                                        }) /
                            calls,
                        perCall);
    report.result(QStringLiteral("NumeroToStringa(99999999), 62 characters"),
                  Bench::medianNs(options.repetitions,
                                  [&] {
                                      for (int i = 0; i < calls; ++i)
                                          Bench::keep(
                                              NumeroToStringa(Currency::fromWhole(largest)).size());
                                  }) /
                      calls,
                  perCall, largestNumber, QStringLiteral("N8"));
}
