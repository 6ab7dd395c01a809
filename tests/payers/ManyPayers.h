#pragma once

#include "LargeList.h"
#include "payers/Esecutori.h"
#include "payers/PayerLists.h"
#include "payers/SchedaEsecutore.h"

#include <QFile>
#include <QStringList>

#include <functional>

// Thousands of payer cards named by LargeList::name, each with its number in its questions (not
// part of the line); returns the line of every card in archive order.
inline QStringList writeManyPayers(int count,
                                   const std::function<void(TSchedaEsecutore&, int)>& more = {})
{
    using S = TSchedaEsecutore;
    QStringList lines;
    QFile f(Esecutori::archivePath());
    if (!f.open(QIODevice::WriteOnly))
        return lines;
    for (int n = 1; n <= count; ++n) {
        S card;
        card.setText(S::Esecutore, LargeList::name(n / 3));
        card.setText(S::CodFisc, QStringLiteral("CODICE%1").arg(n % 3));
        card.setText(S::Questioni, QStringLiteral("QUESTIONE %1").arg(n));
        if (more)
            more(card, n);
        f.write(card.bytes());
        lines << RigaEsecutore(card);
    }
    return lines;
}
