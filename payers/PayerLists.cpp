#include "payers/PayerLists.h"

#include "common/CardSearch.h"
#include "payers/SchedaEsecutore.h"
#include "platform/FixedText.h"
#include "platform/RecordArchive.h"
#include "platform/StrUtils.h"

namespace {

// The characters of a line before the notes.
constexpr int FixedPart = 108;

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
    // Built in one buffer, the fields decoded straight into it: a list holds a line per card.
    QString line;
    line.reserve(FixedPart);
    const auto padded = [&](int field, int width) {
        const qsizetype start = line.size();
        s.appendText(field, line);
        line.resize(start + width, u' ');
    };
    padded(F::Esecutore, 23);
    line += QStringLiteral("  C.F. ");
    padded(F::CodFisc, 16);
    line += QStringLiteral("  ");
    // The joined residence is not trimmed again: no municipality leaves a leading blank.
    const qsizetype residence = line.size();
    s.appendText(F::ComuneRes, line);
    line += u' ';
    s.appendText(F::ProvRes, line);
    line.resize(residence + 20, u' ');
    line += QStringLiteral("  Tel. ");
    padded(F::Recapito, 20);
    line += QStringLiteral("  TAR. ");
    padded(F::CodTariffa, 4);
    line += QStringLiteral("  ");
    s.appendText(F::Note, line);
    return line;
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
