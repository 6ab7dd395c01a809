#include "payers/PayerLists.h"

#include "common/CardSearch.h"
#include "payers/SchedaEsecutore.h"
#include "platform/FixedText.h"
#include "platform/RecordArchive.h"
#include "platform/StrUtils.h"

namespace {

// Blank-padded or cut to exactly `width` characters.
QString piece(const QString& text, int width)
{
    return LeftStr(text + QString(width, u' '), width);
}

template <typename Visit> bool readAll(Visit&& visit)
{
    return Esecutori::withArchive([&](RecordArchive& archive) {
        return readEach<TSchedaEsecutore>(archive, [&](const TSchedaEsecutore& scheda, int n) {
            visit(scheda, n);
            return true;
        });
    });
}

} // namespace

QString RigaEsecutore(const TSchedaEsecutore& s)
{
    using F = TSchedaEsecutore;
    const auto padded = [&s](int field, int width) { return piece(TrimCtl(s.text(field)), width); };
    // The joined residence is not trimmed again: no municipality leaves a leading blank.
    const QString residence = TrimCtl(s.text(F::ComuneRes)) + u' ' + TrimCtl(s.text(F::ProvRes));
    return padded(F::Esecutore, 23) + QStringLiteral("  C.F. ") + padded(F::CodFisc, 16) +
           QStringLiteral("  ") + piece(residence, 20) + QStringLiteral("  Tel. ") +
           padded(F::Recapito, 20) + QStringLiteral("  TAR. ") + padded(F::CodTariffa, 4) +
           QStringLiteral("  ") + TrimCtl(s.text(F::Note));
}

namespace PayerLists {

bool fillRicontatta(QStringList& lines)
{
    return readAll([&](const TSchedaEsecutore& scheda, int) {
        if (TrimCtl(scheda.text(TSchedaEsecutore::Ricontatta)) == FixedText::yes())
            lines.append(RigaEsecutore(scheda));
    });
}

bool forEachByLine(const QString& line,
                   const std::function<void(const TSchedaEsecutore&, int)>& load)
{
    const QString wanted = TrimCtl(line);
    return readAll([&](const TSchedaEsecutore& scheda, int position) {
        if (TrimCtl(RigaEsecutore(scheda)) == wanted)
            load(scheda, position);
    });
}

bool search(const QList<SearchFilter>& filters, QStringList& lines)
{
    const int filled = CardSearch::filledCount(filters);
    return readAll([&](const TSchedaEsecutore& scheda, int) {
        if (CardSearch::hitCount(scheda, filters) >= filled)
            lines.append(RigaEsecutore(scheda));
    });
}

} // namespace PayerLists
