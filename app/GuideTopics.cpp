/*
 * Each topic pairs a guide title with an empty second part; all lists them in the order start,
 * slip, payers.
 */
#include "app/GuideTopics.h"

namespace GuideTopics {

GuideTopic avvio()
{
    return {QStringLiteral("Uno sguardo a Quorvida."), {}};
}

GuideTopic bollettino()
{
    return {QStringLiteral("Compilazione e stampa dei bollettini postali."), {}};
}

GuideTopic esecutori()
{
    // The payers topic has an empty title.
    return {QString(), {}};
}

QList<GuideTopic> all()
{
    return {avvio(), bollettino(), esecutori()};
}

} // namespace GuideTopics
