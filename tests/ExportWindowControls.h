#pragma once

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

#include "FormControls_ExportWindow.h"

// Both export windows are made from one form: their controls by name.
inline Ui::ExportWindow controls(const QWidget& window)
{
    return formOf<Ui::ExportWindow>(&window);
}

// The headers of `grid` wider than the room their column leaves them once the header's style
// has taken its border and padding, measured in the font the header paints with.
inline QStringList clippedHeaders(const QTableView* grid)
{
    QHeaderView* header = grid->horizontalHeader();
    header->ensurePolished();
    const QFontMetrics metrics(header->font());
    QStringList clipped;
    for (int c = 0; c < header->count(); ++c) {
        QStyleOptionHeader option;
        option.initFrom(header);
        option.section = c;
        option.orientation = Qt::Horizontal;
        option.text = header->model()->headerData(c, Qt::Horizontal).toString();
        option.rect = QRect(0, 0, header->sectionSize(c), header->height());
        const int room =
            header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
        const int needed = metrics.horizontalAdvance(option.text);
        if (needed > room)
            clipped << QStringLiteral("%1: %2 > %3 px").arg(option.text).arg(needed).arg(room);
    }
    return clipped;
}
