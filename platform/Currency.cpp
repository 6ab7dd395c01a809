#include "platform/Currency.h"

std::optional<Currency> Currency::fromText(const QString&)
{
    return std::nullopt;
}
