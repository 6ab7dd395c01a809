#include "app/Crypt.h"

#include <cstdint>

namespace {

// Changing any of these makes every installed password file unreadable.
constexpr std::uint16_t StartKey = 0x6B3D;
constexpr std::uint16_t Multiplier = 0x8C2F;
constexpr std::uint16_t Addend = 0x1D57;

// The key moves on from the scrambled byte on both sides, so unscrambling retraces it.
// Worked in 32-bit unsigned arithmetic: two 16-bit values would be multiplied as int, whose
// overflow is undefined.
std::uint16_t nextKey(std::uint16_t key, std::uint8_t scrambled)
{
    const std::uint32_t sum = std::uint16_t(scrambled + key);
    return std::uint16_t(sum * std::uint32_t(Multiplier) + std::uint32_t(Addend));
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace

QString TCrypt::Encripta(const QString& text)
{
    static const char digits[] = "0123456789ABCDEF";
    const qsizetype count = text.size() % 256;
    QString result;
    result.reserve(count * 2);
    std::uint16_t key = StartKey;
    for (qsizetype i = 0; i < count; ++i) {
        const auto plain = std::uint8_t(text.at(i).unicode() & 0xFF);
        const auto scrambled = std::uint8_t(plain ^ (key >> 8));
        result += QLatin1Char(digits[scrambled >> 4]);
        result += QLatin1Char(digits[scrambled & 0x0F]);
        key = nextKey(key, scrambled);
    }
    return result;
}

std::optional<QString> TCrypt::Desencripta(const QString& scrambled)
{
    const qsizetype count = scrambled.size() / 2;
    if (count > MaxLength)
        return std::nullopt;
    QString result;
    result.reserve(count);
    std::uint16_t key = StartKey;
    for (qsizetype i = 0; i < count; ++i) {
        const int high = hexDigit(scrambled.at(2 * i));
        const int low = hexDigit(scrambled.at(2 * i + 1));
        if (high < 0 || low < 0)
            return std::nullopt;
        const auto byte = std::uint8_t(high * 16 + low);
        result += QChar(char16_t(byte ^ (key >> 8)));
        key = nextKey(key, byte);
    }
    return result;
}
