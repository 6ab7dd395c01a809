#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The tariff codes of the government concession taxes, shown by the tariff picker and in
// the start window's help text.
struct TariffRow {
    QString code; // four digits
    QString description;
    // As listed: code, two blanks, a hyphen, two blanks, description.
    QString line() const { return code + QStringLiteral("  -  ") + description; }
};

namespace TariffTable {

// The 23 rows in their fixed order.
const QList<TariffRow>& rows();
// The rows as listed, in the same order.
QStringList lines();

} // namespace TariffTable
