#include "slips/SlipLists.h"

#include "common/CardSearch.h"
#include "platform/Clock.h"
#include "platform/RecordArchive.h"
#include "platform/StrUtils.h"
#include "slips/SchedaBollettino.h"

namespace {

// The field trimmed, then blank-padded or cut to exactly `width` characters.
QString piece(const QString& text, int width)
{
    return LeftStr(TrimCtl(text) + QString(width, u' '), width);
}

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
    // The joined residence is not trimmed again: no municipality leaves a leading blank.
    const QString residence = TrimCtl(s.text(F::ComuneRes)) + u' ' + TrimCtl(s.text(F::ProvRes));
    return QStringLiteral("Scad. ") + piece(s.text(F::DataScade), 10) + QStringLiteral("  € ") +
           piece(s.text(F::Intero), 11) + QStringLiteral("  ") + piece(s.text(F::Esecutore), 23) +
           QStringLiteral(" C.F. ") + piece(s.text(F::CodFisc), 16) + QStringLiteral("  ") +
           LeftStr(residence + QString(20, u' '), 20) + QStringLiteral(" TAR. ") +
           piece(s.text(F::CodTariffa), 4) + QStringLiteral("  ") + TrimCtl(s.text(F::Note));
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
