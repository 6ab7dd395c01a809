#pragma once

#include "common/Attachments.h"

#include <QHash>
#include <QString>

#include <functional>

// Where the result of a window that serves several callers goes: app/ connects each caller tag
// (common/CallerTags.h) to the function of the editor that takes the pick, so the window that
// picks includes no editor.
template <typename... Args> class PickRoute
{
public:
    using Taker = std::function<void(Args...)>;

    // Connects `tag` to `taker`, replacing what it was connected to.
    void connect(const char* tag, Taker taker) { m_takers.insert(QLatin1String(tag), taker); }

    // Hands the pick to the taker of `tag`; false, with nothing handed over, for a tag nothing
    // is connected to.
    bool deliver(const QString& tag, Args... args) const
    {
        const auto taker = m_takers.constFind(tag);
        if (taker == m_takers.cend())
            return false;
        (*taker)(args...);
        return true;
    }

private:
    QHash<QString, Taker> m_takers;
};

// A tariff code picked in the tariff list.
inline PickRoute<const QString&> TariffCodePicks;
// The attachments applied in the attachments window: paths and descriptions.
inline PickRoute<const Attachments::Paths&, const Attachments::Paths&> AttachmentPicks;
