/*
 * Turns a slip's fields into the text of each named box of the pre-printed form, writes those
 * texts into a loaded form, and parses margin text into millimetres. Fill sets each pair BoxTexts
 * returns, so every box name built there must exist in the form template.
 */
#include "slips/SlipPrint.h"

#include "platform/FormatSettings.h"
#include "platform/ReportPage.h"
#include "platform/StrUtils.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace SlipPrint {

namespace {

using Boxes = QList<std::pair<QString, QString>>;

// An unticked box gets empty text rather than being skipped, so Fill still sets it and the
// placeholder is overwritten.
QString mark(bool ticked)
{
    return ticked ? QStringLiteral("X") : QString();
}

// One character per box: box k of n holds character k of the text padded to n blanks,
// on the left for right-aligned fields, on the right for the others.
void characters(Boxes& out, const QString& field, int n, const QString& source, bool rightAligned)
{
    const QString blanks(n, u' ');
    const QString s = TrimCtl(source);
    // For importo "125" and n = 8 the padded text is five blanks then "125", so boxes 1 to 5 are
    // blank and 6, 7 and 8 hold 1, 2 and 5.
    const QString padded = rightAligned ? RightStr(blanks + s, n) : LeftStr(s + blanks, n);
    for (int k = 1; k <= n; ++k) {
        // Several boxes get a two-digit suffix from 01, e.g. txtImporto_C_01 to txtImporto_C_08; a
        // single box, such as txtSesso, keeps the bare field name.
        const QString name =
            n == 1 ? field : field + QStringLiteral("_C_%1").arg(k, 2, 10, QChar(u'0'));
        out.append({name, MidStr(padded, k, 1)});
    }
}

} // namespace

Boxes BoxTexts(const Card& c)
{
    const QString words = TrimCtl(c.impLettere) + u'/' + TrimCtl(c.cents);
    const QString payer1 = TrimCtl(c.esecutore) + QStringLiteral(" C.F. ") + TrimCtl(c.codFisc);
    const QString payer2 = TrimCtl(c.indirizzoRes) + QStringLiteral(" - ") + TrimCtl(c.comuneRes) +
                           u' ' + TrimCtl(c.provRes);

    Boxes out;
    for (const QString& section : {QStringLiteral("A"), QStringLiteral("B")}) {
        out.append({"txtImporto_" + section, TrimCtl(c.importo)});
        out.append({"txtCents_" + section, TrimCtl(c.cents)});
        out.append({"txtImpLettere_" + section, words});
        out.append({"txtEsecutore_" + section + "1", payer1});
        out.append({"txtEsecutore_" + section + "2", payer2});
        out.append({"txtRilascio_" + section, mark(c.rilascio)});
        out.append({"txtAnnuale_" + section, mark(c.annuale)});
        out.append({"txtIntegrazione_" + section, mark(c.integrazione)});
    }

    // These 16 fields make 119 one-character boxes; only the amount fields are right-aligned, so
    // their digits end in the last box.
    characters(out, QStringLiteral("txtImporto"), 8, c.importo, true);
    characters(out, QStringLiteral("txtCents"), 2, c.cents, true);
    characters(out, QStringLiteral("txtCodTariffa"), 4, c.codTariffa, false);
    characters(out, QStringLiteral("txtAnno"), 2, c.annoTariffa, false);
    characters(out, QStringLiteral("txtCodFisc"), 16, c.codFisc, false);
    characters(out, QStringLiteral("txtEsecutore"), 23, c.esecutore, false);
    characters(out, QStringLiteral("txtSesso"), 1, c.sesso, false);
    characters(out, QStringLiteral("txtGG"), 2, c.gg, false);
    characters(out, QStringLiteral("txtMM"), 2, c.mm, false);
    characters(out, QStringLiteral("txtAA"), 2, c.aa, false);
    characters(out, QStringLiteral("txtComuneNasc"), 11, c.comuneNasc, false);
    characters(out, QStringLiteral("txtProvNasc"), 2, c.provNasc, false);
    characters(out, QStringLiteral("txtIndirizzoRes"), 20, c.indirizzoRes, false);
    characters(out, QStringLiteral("txtProvRes"), 2, c.provRes, false);
    characters(out, QStringLiteral("txtComuneRes"), 17, c.comuneRes, false);
    characters(out, QStringLiteral("txtCapRes"), 5, c.capRes, false);

    out.append({QStringLiteral("txtImpLettere_C"), words});
    out.append({QStringLiteral("txtIntegrazione_C"), mark(c.integrazione)});
    out.append({QStringLiteral("txtAnnuale_C"), mark(c.annuale)});
    out.append({QStringLiteral("txtRilascio_C"), mark(c.rilascio)});
    return out;
}

// In debug builds a box name missing from the form stops the program, naming that box; otherwise
// the miss passes silently.
void Fill(ReportPage& form, const Card& card)
{
    form.orientation = QPageLayout::Portrait;
    for (const auto& [name, text] : BoxTexts(card)) {
        const bool found = form.setText(name, text);
        Q_ASSERT_X(found, "SlipPrint::Fill", qPrintable(name));
        Q_UNUSED(found);
    }
}

std::optional<int> Millimetres(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    // Base 10 with an optional sign: "12" gives 12, while "12.5", an empty box or a value beyond
    // int gives nothing.
    const int value = t.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<double> PrintMillimetres(const QString& text)
{
    // Escaped so that a "." matches only itself; with "," the pattern accepts "2,5" and "-3" but
    // not "2," or ",5".
    const QString separator = QRegularExpression::escape(FormatSettings::decimalSeparator());
    const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+(%1[0-9]+)?$").arg(separator));
    QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return std::nullopt;
    t.replace(FormatSettings::decimalSeparator(), u'.');
    bool ok = false;
    // Parsed in the C locale after the separator became a dot, so "2,5" gives 2.5 whatever the
    // system locale; a non-finite result is refused.
    const double value = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace SlipPrint
