#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

// One box of a report page, placed in millimetres from the page's left and top margins: a text,
// a picture scaled into the box, or a horizontal rule along the box's top edge.
struct ReportBox {
    enum class Kind { Text, Picture, Line };
    Kind kind = Kind::Text;
    QString name;
    QRectF rect; // left, top, width, height in mm
    QString fontFamily = QStringLiteral("Verdana");
    qreal fontSize = 9; // points
    bool bold = false;
    // Along the text: AlignLeft, AlignRight or AlignHCenter; across it: AlignTop, AlignVCenter or
    // AlignBottom.
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    // 0, or 90: turned a quarter counter-clockwise, so the text reads from the bottom of the page
    // towards the top and its "left" end is the box's lower edge.
    int rotation = 0;
    QColor color = Qt::black;
    QColor fill = Qt::transparent;
    QString text;
    QString picture;       // resource or file name of a picture box
    qreal lineWidth = 0.2; // mm, of a rule
    qreal padding = 0;     // mm kept free inside the box's left and right edges
    // The band the box belongs to, its rect then measured from the band's top; empty for a box
    // placed on the page.
    QString band;
};

// A horizontal strip of a banded report, printed once, from top to bottom in template order. A
// band that may split carries its boxes' lines over to the following pages.
struct ReportBand {
    QString name;
    qreal height = 0; // mm
    bool split = false;
    // Height of one text line of a splitting band's boxes, in mm.
    qreal lineHeight = 0;
};

// A one-page report: a page size and orientation, page margins and named text boxes. Templates are
// JSON files (":/templates/<name>.json"); the program fills boxes by name and renders the page
// with ReportRender.
class ReportPage
{
public:
    // Loads a template; on failure returns nothing and says why in error.
    static std::optional<ReportPage> load(const QString& fileName, QString* error = nullptr);
    static std::optional<ReportPage> fromJson(const QByteArray& json, QString* error = nullptr);

    QString name;
    // The document's name as a clerk reads it: the print job's name, the PDF title and the file
    // name the print dialog proposes.
    QString title;
    QSizeF paperSize; // mm, portrait: width <= height as the paper is named
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins; // mm
    QList<ReportBox> boxes;
    QList<ReportBand> bands;

    ReportBox* box(const QString& boxName);
    const ReportBox* box(const QString& boxName) const;

    // Fill a box; false when the page has no box of that name.
    bool setText(const QString& boxName, const QString& text);
    bool setLines(const QString& boxName, const QStringList& lines);
    bool setHeight(const QString& boxName, qreal mm);
    bool setBandHeight(const QString& bandName, qreal mm);
    ReportBand* band(const QString& bandName);

    // A copy whose texts have [DATE] and [TIME] replaced by the moment of preparation: the date
    // in the short date format in force, the time in the locale's short format.
    ReportPage prepared(const QDateTime& at) const;

    // The paper as a page layout without device margins: boxes are placed from the paper's corner.
    QPageLayout pageLayout() const;
};
