#pragma once

#include <QList>
#include <QString>

struct GuideTopic;

// Writes the PDF guide: an A4 title page, then each topic on its own pages, its title and
// its paragraphs wrapped and paginated, the pages numbered. False when the file could not
// be written.
bool WriteGuidePdf(const QString& path, const QList<GuideTopic>& topics);
