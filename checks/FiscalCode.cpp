#include "checks/FiscalCode.h"

namespace {

constexpr int Length = 16;

// Value of a digit or capital at an odd position (1, 3, ..., 15), indexed by its rank among
// 0-9 and A-Z where a digit ranks as the letter of the same rank (0 as A, 1 as B...).
constexpr int OddValues[26] = {1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                               20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};

// Rank of a digit (its value) or of a capital (0 for A); -1 for anything else.
int rankOf(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'Z')
        return c - u'A';
    return -1;
}

} // namespace

bool IsCodFiscFormat(const QString& code)
{
    if (code.size() != Length)
        return false;
    for (QChar ch : code)
        if (rankOf(ch) < 0)
            return false;
    return true;
}

QChar CodFiscCheckChar(const QString& first15)
{
    if (first15.size() != Length - 1)
        return QChar();
    int sum = 0;
    for (int i = 0; i < first15.size(); ++i) {
        const int rank = rankOf(first15.at(i));
        if (rank < 0)
            return QChar();
        // i is 0-based: i = 0 is position 1, an odd position.
        sum += i % 2 == 0 ? OddValues[rank] : rank;
    }
    return QChar(u'A' + sum % 26);
}

bool CheckCF(const QString& code)
{
    return IsCodFiscFormat(code) && CodFiscCheckChar(code.left(Length - 1)) == code.at(Length - 1);
}
