#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The run time's currency type: a signed 64-bit count of 1/10000 units.
class Currency
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(qint64 units) { return Currency(units); }
    static constexpr Currency fromWhole(qint64 whole) { return Currency(whole * Scale); }

    constexpr qint64 units() const { return m_units; }

    // Converts text with the decimal separator in force, rounded to 4 decimals half away from
    // zero; nothing when it is not a number or lies outside the type's range.
    static std::optional<Currency> fromText(const QString& text);

    friend constexpr bool operator==(Currency a, Currency b) { return a.m_units == b.m_units; }

private:
    constexpr explicit Currency(qint64 units) : m_units(units) {}
    qint64 m_units = 0;
};
