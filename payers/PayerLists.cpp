/*
 * Builds one-line summaries of payer cards and the lists made from them. It does this by reading
 * the whole payers archive. readAll opens the archive through Esecutori::withArchive and passes
 * every card, with its number, to a visitor that always asks to continue, so only a read failure
 * stops early. Each list function applies its own test to each card and appends RigaEsecutore's
 * line.
 */
#include "payers/PayerLists.h"

#include "common/CardSearch.h"
#include "common/ListLine.h"
#include "payers/SchedaEsecutore.h"
#include "platform/FixedText.h"
#include "platform/RecordArchive.h"
#include "platform/StrUtils.h"

namespace {

template <typename Visit> bool readAll(Visit&& visit)
{
    return Esecutori::withArchive([&](RecordArchive& archive) {
        return readEach<TSchedaEsecutore>(archive, [&](const TSchedaEsecutore& scheda, int n) {
            visit(scheda, n);
            // Returning true keeps readEach going, so a visitor can never stop the walk itself.
            return true;
        });
    });
}

} // namespace

QString RigaEsecutore(const TSchedaEsecutore& s)
{
    using F = TSchedaEsecutore;
    using ListLine::AsStored;
    // Each piece is a prefix, a field and a width: the name takes 23 columns and the fiscal code
    // 16 after "  C.F. ". The town piece also carries the province field, and the notes are kept
    // as stored rather than cut to a width.
    static constexpr ListLine::Piece pieces[] = {
        {u"", F::Esecutore, 23},
        {u"  C.F. ", F::CodFisc, 16},
        {u"  ", F::ComuneRes, 20, F::ProvRes},
        {u"  Tel. ", F::Recapito, 20},
        {u"  TAR. ", F::CodTariffa, 4},
        {u"  ", F::Note, AsStored},
    };
    return ListLine::build(s, pieces);
}

namespace PayerLists {

bool fillRicontatta(QStringList& lines)
{
    return readAll([&](const TSchedaEsecutore& scheda, int) {
        // The stored flag is trimmed first, so padding around it does not stop a match.
        if (TrimCtl(scheda.text(TSchedaEsecutore::Ricontatta)) == FixedText::yes())
            lines.append(RigaEsecutore(scheda));
    });
}

bool forEachByLine(const QString& line,
                   const std::function<void(const TSchedaEsecutore&, int)>& load)
{
    const QString wanted = TrimCtl(line);
    return readAll([&](const TSchedaEsecutore& scheda, int position) {
        // Both sides are trimmed, so a line that was padded out in a list still finds its card.
        if (TrimCtl(RigaEsecutore(scheda)) == wanted)
            load(scheda, position);
    });
}

bool search(const QList<SearchFilter>& filters, QStringList& lines)
{
    const int filled = CardSearch::filledCount(filters);
    return readAll([&](const TSchedaEsecutore& scheda, int) {
        // A card is listed when its hit count reaches the number of filled filters; with no filled
        // filters that number is 0, so every card is listed.
        if (CardSearch::hitCount(scheda, filters) >= filled)
            lines.append(RigaEsecutore(scheda));
    });
}

} // namespace PayerLists
