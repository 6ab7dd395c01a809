#pragma once

#include <QString>
#include <QtGlobal>

#include "platform/Currency.h"

// An amount in upper-case Italian words, as written in the slip's "importo in lettere" box.
QString NumeroToStringa(Currency amount);
// 0..999 in lower-case words; empty for 0.
QString IntToStrFinoA999(const int& n);
qint32 IntPow(qint32 base, quint16 exponent);
qint32 IntPow10(quint16 exponent);
