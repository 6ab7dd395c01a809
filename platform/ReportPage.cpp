/*
 * Turns a JSON report template into a ReportPage and gives the lookups and setters that fill it
 * before rendering. load reads the file and hands its bytes to fromJson, which checks the page
 * size, then reads the bands, then the boxes through readBox. Each box property comes from the
 * box, then the template's "defaults" object, then the ReportBox member default. Bands are read
 * before any box, so a box may name any band in the template. The setters find the first box or
 * band of a name by linear search and return false when there is none.
 */
#include "platform/ReportPage.h"

#include "platform/FormatSettings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPageSize>
#include <QSet>

namespace {

// One box property: the box's own value, else the template's default, else the built-in one.
QJsonValue property(const QJsonObject& box, const QJsonObject& defaults, const QString& key)
{
    if (box.contains(key))
        return box.value(key);
    // Absent from both, this is an undefined value, so readBox keeps the ReportBox member default.
    return defaults.value(key);
}

// Any other word gives nothing, so readBox can reject it instead of guessing.
std::optional<Qt::Alignment> alongText(const QString& text)
{
    if (text == u"left")
        return Qt::AlignLeft;
    if (text == u"right")
        return Qt::AlignRight;
    if (text == u"center")
        return Qt::AlignHCenter;
    return std::nullopt;
}

std::optional<Qt::Alignment> acrossText(const QString& text)
{
    if (text == u"top")
        return Qt::AlignTop;
    if (text == u"bottom")
        return Qt::AlignBottom;
    if (text == u"center")
        return Qt::AlignVCenter;
    return std::nullopt;
}

// Stores the reason only when the caller asked for one, and returns false so that a check can end
// with return fail(...).
bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

bool readBox(const QJsonObject& o, const QJsonObject& defaults, ReportBox& box, QString* error)
{
    box.name = o.value(QStringLiteral("name")).toString();
    if (box.name.isEmpty())
        return fail(error, QStringLiteral("box without a name"));
    const QString where = QStringLiteral("box %1: ").arg(box.name);
    const auto get = [&](const char* key) { return property(o, defaults, QLatin1String(key)); };
    // Geometry comes only from the box itself, never from defaults, and must be a JSON number:
    // "10" as a string is rejected.
    for (const char* key : {"left", "top", "width", "height"})
        if (!o.value(QLatin1String(key)).isDouble())
            return fail(error, where + QStringLiteral("missing %1").arg(QLatin1String(key)));
    // No kind means text, which ReportBox already holds, so "text" leaves kind unchanged.
    const QString kind = o.value(QStringLiteral("kind")).toString(QStringLiteral("text"));
    if (kind == u"picture")
        box.kind = ReportBox::Kind::Picture;
    else if (kind == u"line")
        box.kind = ReportBox::Kind::Line;
    else if (kind != u"text")
        return fail(error, where + QStringLiteral("unknown kind %1").arg(kind));
    box.picture = o.value(QStringLiteral("picture")).toString();
    if (box.kind == ReportBox::Kind::Picture && box.picture.isEmpty())
        return fail(error, where + QStringLiteral("picture without a file"));
    // Each fallback is the member's current value, the ReportBox default; a template with no
    // lineWidth anywhere keeps 0.2 mm.
    box.lineWidth = get("lineWidth").toDouble(box.lineWidth);
    box.padding = get("padding").toDouble(box.padding);
    box.rect = QRectF(
        o.value(QStringLiteral("left")).toDouble(), o.value(QStringLiteral("top")).toDouble(),
        o.value(QStringLiteral("width")).toDouble(), o.value(QStringLiteral("height")).toDouble());

    box.fontFamily = get("font").toString(box.fontFamily);
    box.fontSize = get("size").toDouble(box.fontSize);
    box.bold = get("bold").toBool(box.bold);
    box.wordWrap = get("wordWrap").toBool(box.wordWrap);
    box.rotation = get("rotation").toInt(box.rotation);
    // Only upright and quarter-turned text is accepted; 180 fails the load.
    if (box.rotation != 0 && box.rotation != 90)
        return fail(error, where + QStringLiteral("rotation must be 0 or 90"));

    // Missing alignment words default to left and top, the same as ReportBox's own default.
    const auto along = alongText(get("align").toString(QStringLiteral("left")));
    const auto across = acrossText(get("valign").toString(QStringLiteral("top")));
    if (!along || !across)
        return fail(error, where + QStringLiteral("unknown alignment"));
    box.alignment = *along | *across;

    // A colour is parsed only when the box or defaults give the key. A value QColor cannot parse,
    // such as "bluish" or a null in the box, fails the load instead of keeping black.
    for (auto [key, colour] : {std::pair{"color", &box.color}, std::pair{"fill", &box.fill}}) {
        const QJsonValue v = get(key);
        if (v.isUndefined())
            continue;
        const QColor c = QColor::fromString(v.toString());
        if (!c.isValid())
            return fail(error, where + QStringLiteral("bad colour %1").arg(v.toString()));
        *colour = c;
    }
    // Text and band are per box: defaults never supply them.
    box.text = o.value(QStringLiteral("text")).toString();
    box.band = o.value(QStringLiteral("band")).toString();
    return true;
}

} // namespace

std::optional<ReportPage> ReportPage::load(const QString& fileName, QString* error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, fileName + QStringLiteral(": ") + file.errorString());
        return std::nullopt;
    }
    return fromJson(file.readAll(), error);
}

std::optional<ReportPage> ReportPage::fromJson(const QByteArray& json, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // Any document that is not a JSON object fails with the parser's message.
    if (!doc.isObject()) {
        fail(error, parseError.errorString());
        return std::nullopt;
    }
    const QJsonObject root = doc.object();
    const QJsonObject page = root.value(QStringLiteral("page")).toObject();
    const QJsonObject defaults = root.value(QStringLiteral("defaults")).toObject();

    ReportPage report;
    report.name = root.value(QStringLiteral("name")).toString();
    report.title = root.value(QStringLiteral("title")).toString();
    report.paperSize = QSizeF(page.value(QStringLiteral("width")).toDouble(),
                              page.value(QStringLiteral("height")).toDouble());
    // isEmpty is true when either side is 0 or less, so a missing page object fails here.
    if (report.paperSize.isEmpty()) {
        fail(error, QStringLiteral("page without a size"));
        return std::nullopt;
    }
    const QString orientation = page.value(QStringLiteral("orientation")).toString();
    // Anything but "landscape", including no orientation, is portrait.
    report.orientation =
        orientation == u"landscape" ? QPageLayout::Landscape : QPageLayout::Portrait;
    const QJsonArray m =
        page.value(QStringLiteral("margins")).toArray(); // left, top, right, bottom
    report.margins =
        QMarginsF(m.at(0).toDouble(), m.at(1).toDouble(), m.at(2).toDouble(), m.at(3).toDouble());

    for (const QJsonValue& v : root.value(QStringLiteral("bands")).toArray()) {
        const QJsonObject o = v.toObject();
        ReportBand band;
        band.name = o.value(QStringLiteral("name")).toString();
        band.height = o.value(QStringLiteral("height")).toDouble();
        band.split = o.value(QStringLiteral("split")).toBool();
        band.lineHeight = o.value(QStringLiteral("lineHeight")).toDouble();
        // A missing height reads as 0 and is accepted. A splitting band needs a positive line
        // height. Duplicate band names pass, and band() then finds the first.
        if (band.name.isEmpty() || band.height < 0 || (band.split && band.lineHeight <= 0)) {
            fail(error, QStringLiteral("band %1: needs a name, a height and a line height to split")
                            .arg(band.name));
            return std::nullopt;
        }
        report.bands.append(band);
    }

    QSet<QString> names;
    // One bad or repeated box fails the whole template, and the partly built page is discarded.
    for (const QJsonValue& v : root.value(QStringLiteral("boxes")).toArray()) {
        ReportBox box;
        if (!readBox(v.toObject(), defaults, box, error))
            return std::nullopt;
        if (names.contains(box.name)) {
            fail(error, QStringLiteral("box %1 appears twice").arg(box.name));
            return std::nullopt;
        }
        // Checked against every band, since all bands were read above.
        if (!box.band.isEmpty() && !report.band(box.band)) {
            fail(error, QStringLiteral("box %1: no band %2").arg(box.name, box.band));
            return std::nullopt;
        }
        names.insert(box.name);
        report.boxes.append(box);
    }
    return report;
}

ReportBox* ReportPage::box(const QString& boxName)
{
    // The first box of that name; readBox's callers keep names unique.
    for (ReportBox& b : boxes)
        if (b.name == boxName)
            return &b;
    return nullptr;
}

const ReportBox* ReportPage::box(const QString& boxName) const
{
    // The non-const search changes nothing, so the cast only shares its loop.
    return const_cast<ReportPage*>(this)->box(boxName);
}

bool ReportPage::setText(const QString& boxName, const QString& text)
{
    ReportBox* b = box(boxName);
    if (b)
        b->text = text;
    // The pointer converts to true exactly when the box exists.
    return b;
}

bool ReportPage::setLines(const QString& boxName, const QStringList& lines)
{
    // An empty list gives an empty text.
    return setText(boxName, lines.join(u'\n'));
}

bool ReportPage::setHeight(const QString& boxName, qreal mm)
{
    ReportBox* b = box(boxName);
    // Only the height changes; the box's top and width stay.
    if (b)
        b->rect.setHeight(mm);
    return b;
}

ReportPage ReportPage::prepared(const QDateTime& at) const
{
    // The date follows FormatSettings, the time the default QLocale.
    const QString date = at.date().toString(FormatSettings::shortDateFormat());
    const QString time = QLocale().toString(at.time(), QLocale::ShortFormat);
    ReportPage page = *this;
    for (ReportBox& b : page.boxes)
        b.text.replace(QLatin1String("[DATE]"), date).replace(QLatin1String("[TIME]"), time);
    return page;
}

ReportBand* ReportPage::band(const QString& bandName)
{
    for (ReportBand& b : bands)
        if (b.name == bandName)
            return &b;
    return nullptr;
}

bool ReportPage::setBandHeight(const QString& bandName, qreal mm)
{
    ReportBand* b = band(bandName);
    if (b)
        b->height = mm;
    return b;
}

QPageLayout ReportPage::pageLayout() const
{
    // ExactMatch keeps the template's millimetre size instead of snapping to a nearby standard
    // paper.
    const QPageSize size(paperSize, QPageSize::Millimeter, name, QPageSize::ExactMatch);
    return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}
