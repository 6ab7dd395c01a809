#pragma once

#include <QRandomGenerator>
#include <QString>

// Plausible field contents for the generated archives, drawn from a seeded generator so every
// run writes the same cards.
namespace SampleText {

QString surname(QRandomGenerator& random);
QString name(QRandomGenerator& random);
// Towns and their provinces, in step: town(i) lies in province(i); any i is taken modulo.
QString town(int i);
QString province(int i);
int townCount();

QString digits(QRandomGenerator& random, int count);
QString twoDigits(int value);
// A well-formed fiscal code (not checked: only its shape matters here).
QString fiscalCode(QRandomGenerator& random);

} // namespace SampleText
