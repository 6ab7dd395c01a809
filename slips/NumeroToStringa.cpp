#include "slips/NumeroToStringa.h"

QString NumeroToStringa(Currency)
{
    return QString();
}

QString IntToStrFinoA999(const int&)
{
    return QString();
}

qint32 IntPow(qint32, quint16)
{
    return 1;
}

qint32 IntPow10(quint16 exponent)
{
    return IntPow(10, exponent);
}
