#include "slips/SlipLists.h"

#include "common/CardSearch.h"
#include "platform/Clock.h"
#include "platform/RecordArchive.h"
#include "platform/StrUtils.h"
#include "slips/SchedaBollettino.h"

namespace {

// The characters of a line before the notes.
constexpr int FixedPart = 112;

// Reads every card of the archive in order; stops when `visit` returns false.
template <typename Visit> bool readAll(const QString& path, Visit&& visit)
{
    return withArchive(path, TSchedaBollettino::Size, [&](RecordArchive& archive) {
        return readEach<TSchedaBollettino>(archive, visit);
    });
}

} // namespace

QString RigaBollettino(const TSchedaBollettino& s)
{
    using F = TSchedaBollettino;
    // Built in one buffer, the fields decoded straight into it: a list holds a line per card.
    QString line;
    line.reserve(FixedPart);
    const auto piece = [&](int field, int width) {
        const qsizetype start = line.size();
        s.appendText(field, line);
        line.resize(start + width, u' ');
    };
    line += QStringLiteral("Scad. ");
    piece(F::DataScade, 10);
    line += QStringLiteral("  € ");
    piece(F::Intero, 11);
    line += QStringLiteral("  ");
    piece(F::Esecutore, 23);
    line += QStringLiteral(" C.F. ");
    piece(F::CodFisc, 16);
    line += QStringLiteral("  ");
    // The joined residence is not trimmed again: no municipality leaves a leading blank.
    const qsizetype residence = line.size();
    s.appendText(F::ComuneRes, line);
    line += u' ';
    s.appendText(F::ProvRes, line);
    line.resize(residence + 20, u' ');
    line += QStringLiteral(" TAR. ");
    piece(F::CodTariffa, 4);
    line += QStringLiteral("  ");
    s.appendText(F::Note, line);
    return line;
}

namespace SlipLists {

bool fill(const QString& path, Kind kind, QStringList& lines)
{
    const QDate today = Clock::today();
    return readAll(path, [&](const TSchedaBollettino& scheda, int) {
        if (TrimCtl(scheda.text(TSchedaBollettino::Saldato)) != u"No")
            return true;
        if (kind == Kind::Expired) {
            // A damaged due date says nothing of when the slip falls due: that card is left
            // out, and the cards after it are still listed.
            const QDate due = StrToDate(scheda.text(TSchedaBollettino::DataScade));
            if (!due.isValid() || due > today)
                return true;
        }
        lines.append(RigaBollettino(scheda));
        return true;
    });
}

bool forEachByLine(const QString& path, const QString& line,
                   const std::function<void(const TSchedaBollettino&, int)>& load)
{
    const QString wanted = TrimCtl(line);
    return readAll(path, [&](const TSchedaBollettino& scheda, int position) {
        if (TrimCtl(RigaBollettino(scheda)) == wanted)
            load(scheda, position);
        return true;
    });
}

bool search(const QString& path, const QList<SearchFilter>& filters, QStringList& lines)
{
    const int filled = CardSearch::filledCount(filters);
    return readAll(path, [&](const TSchedaBollettino& scheda, int) {
        if (CardSearch::hitCount(scheda, filters) >= filled)
            lines.append(RigaBollettino(scheda));
        return true;
    });
}

} // namespace SlipLists
