#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The help topics the guide window shows, and from which Guida.pdf is made.
struct GuideTopic {
    QString title;
    QStringList paragraphs;
    // The paragraphs joined by CR LF CR LF, nothing before the first or after the last.
    QString body() const { return paragraphs.join(QStringLiteral("\r\n\r\n")); }
};

namespace GuideTopics {

GuideTopic avvio();         // start window: "Uno sguardo a Quorvida."
GuideTopic bollettino();    // slip editor
GuideTopic esecutori();     // payer editor
GuideTopic expBollettini(); // export of a year's slips
GuideTopic expEsecutori();  // export of the payers register
GuideTopic riepCosti();     // payments summary
// Every topic, in the order the PDF guide shows them.
QList<GuideTopic> all();

} // namespace GuideTopics
