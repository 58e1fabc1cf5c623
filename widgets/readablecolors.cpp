/*
 * Measures how far two colours stand apart and shifts a colour's lightness until the distance is
 * enough. The measuring is one chain: linearised channels give a luminance, two luminances give a
 * ratio, and the choosing functions compare that ratio with a minimum. readableColor makes the
 * central decision and leaves the search to movedLightness; graphicColorOn and readableHtml go
 * through it, while textColorOn picks among ready colours. readableHtml walks the tags once with a
 * stack of backgrounds and rewrites only the colour values that fail.
 */
#include "widgets/readablecolors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

// Undoes the sRGB transfer curve for a channel from 0 to 1, because luminance has to be summed
// from linear light: 0.5 becomes about 0.214.
double linearChannel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// The dark theme's window colour, for pictures painted before (or without)
// the dark palette.
const QColor darkPage(0x1E1E1E);

// Lightness of the colour moved towards white (up) or black until the
// contrast with the background reaches the minimum; hue and saturation stay.
QColor movedLightness(const QColor &colour, const QColor &background, double minimum, bool up)
{
    const QColor extreme = up ? QColor(Qt::white) : QColor(Qt::black);
    // Where even white or black falls short, the search below would have no passing end to start
    // from, so the extreme itself is the best answer.
    if (contrastRatio(extreme, background) < minimum)
        return extreme;
    qreal hue = 0;
    qreal saturation = 0;
    qreal lightness = 0;
    colour.toHsl().getHslF(&hue, &saturation, &lightness);
    const auto at = [&](double value) {
        return QColor::fromHslF(hue, saturation, qBound(0.0, value, 1.0)).toRgb();
    };
    // Bisection between a lightness that fails and one that passes. The colour given must fail the
    // minimum, or the result is not the nearest one. Going up from 0.2, the first try is 0.6; if
    // that passes, the next is 0.4. Ending on the passing side keeps the change as small as the
    // minimum allows.
    double failing = lightness;
    double passing = up ? 1.0 : 0.0;
    for (int step = 0; step < 24; ++step) {
        const double middle = (failing + passing) / 2;
        if (contrastRatio(at(middle), background) >= minimum)
            passing = middle;
        else
            failing = middle;
    }
    QColor result = at(passing);
    // The eight bits of a channel may round the last step away.
    for (int step = 1; contrastRatio(result, background) < minimum && step < 256; ++step)
        result = at(passing + (up ? step : -step) / 255.0);
    return result;
}

// One part that is not a plain number, such as "50%" or an empty one, fails the whole list. Values
// read before it stay in the vector, so the result counts only when true is returned.
bool parseChannelList(const QString &text, QVector<double> *values)
{
    for (const QString &part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const double value = part.trimmed().toDouble(&ok);
        if (!ok)
            return false;
        values->append(value);
    }
    return true;
}

// A colour as HTML and CSS write it: a name, #rgb, #rrggbb, rgb(...) or
// rgba(...); translucent colours are laid over the colour beneath them.
QColor parseHtmlColor(const QString &text, const QColor &beneath)
{
    const QString value = text.trimmed();
    static const QRegularExpression function(QStringLiteral("^rgba?\\(([^)]*)\\)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = function.match(value);
    if (match.hasMatch()) {
        QVector<double> channels;
        // An invalid colour is how this function says "no colour here"; readableHtml then keeps
        // the enclosing background or leaves the text as written.
        if (!parseChannelList(match.captured(1), &channels) || channels.size() < 3)
            return QColor();
        const QColor opaque(qBound(0, qRound(channels.at(0)), 255),
                            qBound(0, qRound(channels.at(1)), 255),
                            qBound(0, qRound(channels.at(2)), 255));
        if (channels.size() < 4 || !beneath.isValid())
            return opaque;
        // The alpha weighs the colour against the one beneath: rgba(0,0,0,0.5) on white gives 0 *
        // 0.5 + 1 * 0.5, a middle grey. The result is opaque, so its contrast can be measured
        // directly.
        const double alpha = qBound(0.0, channels.at(3), 1.0);
        return QColor::fromRgbF(opaque.redF() * alpha + beneath.redF() * (1 - alpha),
                                opaque.greenF() * alpha + beneath.greenF() * (1 - alpha),
                                opaque.blueF() * alpha + beneath.blueF() * (1 - alpha));
    }
    // QColor knows this name as a valid black with zero alpha, which would count as a black
    // background. Invalid lets the colour beneath show through.
    if (value.compare(QLatin1String("transparent"), Qt::CaseInsensitive) == 0)
        return QColor();
    return QColor(value);
}

// An entry of the stack in readableHtml. The background is already resolved, inherited or its own,
// so looking at the top entry is enough.
struct OpenElement
{
    QString name;
    QColor background;
};

// These elements have no end tag, so an entry for them would stay on the stack past its place. The
// comparison is case-sensitive and needs the name in lower case.
bool isVoidElement(const QString &name)
{
    static const QStringList names{"area",  "base", "br",   "col",   "embed",  "hr", "img",
                                   "input", "link", "meta", "param", "source", "wbr"};
    return names.contains(name);
}

} // namespace

// The weights add up to 1, so black gives 0 and white 1. Alpha is ignored: a translucent colour
// counts as if it were opaque.
double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF())
           + 0.0722 * linearChannel(rgb.blueF());
}

// The order of the arguments does not matter, and the 0.05 keeps the divisor above zero for black.
double contrastRatio(const QColor &first, const QColor &second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

// The turning point is a luminance of about 0.18, not the middle of the grey scale: #808080 has
// about 0.216, where black reaches 5.3 and white 3.9, so it counts as light. A tie counts as light
// too.
bool isDarkBackground(const QColor &background)
{
    return contrastRatio(Qt::white, background) > contrastRatio(Qt::black, background);
}

QColor pageColor(bool dark)
{
    if (!dark)
        return Qt::white;
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    // While the application still has a light palette, its window colour would be the wrong page
    // for a dark picture, hence the fixed colour.
    return isDarkBackground(window) ? window : darkPage;
}

QColor readableColor(const QColor &colour, const QColor &background, double minimum)
{
    if (!colour.isValid() || !background.isValid() || contrastRatio(colour, background) >= minimum)
        return colour;
    // A little beyond the minimum, so that eight-bit rounding anywhere later
    // cannot take the colour back under it.
    QColor result
            = movedLightness(colour, background, minimum + 0.05, isDarkBackground(background));
    // The search works on opaque colours, so the original alpha has to be put back.
    result.setAlpha(colour.alpha());
    return result;
}

QColor graphicColorOn(const QColor &colour, bool dark)
{
    return readableColor(colour, pageColor(dark), graphicContrastMinimum);
}

QColor textColorOn(const QColor &fill, const QColor &preferred)
{
    if (contrastRatio(preferred, fill) >= textContrastMinimum)
        return preferred;
    // The ratios of white and black to the same fill multiply to 21, so the larger is at least
    // about 4.58. This fallback therefore reaches the text minimum on any fill.
    return isDarkBackground(fill) ? QColor(Qt::white) : QColor(Qt::black);
}

QString readableHtml(const QString &html, const QColor &page)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)([^>]*)>"));
    static const QRegularExpression bgcolor(
            QStringLiteral("\\bbgcolor\\s*=\\s*([\"']?)([^\"'\\s>]+)\\1"),
            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fontColor(
            QStringLiteral("\\bcolor\\s*=\\s*([\"']?)([^\"'\\s>]+)\\1"),
            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression style(QStringLiteral("\\bstyle\\s*=\\s*([\"'])(.*?)\\1"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression styleBackground(
            QStringLiteral("(?<![-\\w])background(?:-color)?\\s*:\\s*([^;]+)"),
            QRegularExpression::CaseInsensitiveOption);
    // The lookbehind keeps the tail of "background-color" or "border-color" from being taken for
    // the text colour.
    static const QRegularExpression styleColor(QStringLiteral("(?<![-\\w])color\\s*:\\s*([^;]+)"),
                                               QRegularExpression::CaseInsensitiveOption);

    QVector<OpenElement> open;
    QString result;
    result.reserve(html.size());
    // Position in html up to which the text has gone into the result. It moves only at a
    // replacement, so untouched markup is copied unchanged.
    int copied = 0;
    QRegularExpressionMatchIterator tags = tag.globalMatch(html);
    while (tags.hasNext()) {
        const QRegularExpressionMatch element = tags.next();
        const QString name = element.captured(2).toLower();
        const QColor beneath = open.isEmpty() ? page : open.last().background;
        if (!element.captured(1).isEmpty()) {
            // An end tag closes the nearest open element of its name and whatever was left open
            // inside it: </table> also drops an unclosed tr and td. One without a partner changes
            // nothing.
            for (int i = open.size() - 1; i >= 0; --i) {
                if (open.at(i).name == name) {
                    open.resize(i);
                    break;
                }
            }
            continue;
        }

        const QString attributes = element.captured(3);
        const int attributesStart = element.capturedStart(3);
        const QRegularExpressionMatch styleMatch = style.match(attributes);
        const QString styleText = styleMatch.captured(2);
        QColor own;
        const QRegularExpressionMatch bgMatch = bgcolor.match(attributes);
        if (bgMatch.hasMatch())
            own = parseHtmlColor(bgMatch.captured(2), beneath);
        const QRegularExpressionMatch styleBgMatch = styleBackground.match(styleText);
        // A background in the style wins over the bgcolor attribute, but only if it can be parsed;
        // otherwise the attribute's colour stays.
        if (styleBgMatch.hasMatch()) {
            const QColor fromStyle = parseHtmlColor(styleBgMatch.captured(1), beneath);
            if (fromStyle.isValid())
                own = fromStyle;
        }
        const QColor background = own.isValid() ? own : beneath;

        // Replacements inside this element's attributes: where in the whole
        // fragment, how long, and the new text.
        struct Replacement
        {
            int start;
            int length;
            QString text;
        };
        QVector<Replacement> replacements;
        // Notes a replacement only if the colour parses and fails against this element's
        // background. The offsets refer to the whole fragment, not to the attributes. The new text
        // has the form #rrggbb, already blended if the old value was translucent.
        const auto mend = [&](int start, int length, const QString &value) {
            const QColor colour = parseHtmlColor(value, background);
            if (!colour.isValid())
                return;
            const QColor readable = readableColor(colour, background, textContrastMinimum);
            if (readable != colour)
                replacements.append({start, length, readable.name()});
        };
        if (name == QLatin1String("font")) {
            // The bgcolor attribute must not count as a color attribute.
            QRegularExpressionMatchIterator colours = fontColor.globalMatch(attributes);
            while (colours.hasNext()) {
                const QRegularExpressionMatch colourMatch = colours.next();
                const int at = colourMatch.capturedStart(0);
                if (at >= 2 && attributes.midRef(at - 2, 2).compare(QLatin1String("bg")) == 0)
                    continue;
                mend(attributesStart + colourMatch.capturedStart(2), colourMatch.capturedLength(2),
                     colourMatch.captured(2));
            }
        }
        if (styleMatch.hasMatch()) {
            const QRegularExpressionMatch colourMatch = styleColor.match(styleText);
            if (colourMatch.hasMatch()) {
                const QString raw = colourMatch.captured(1);
                const QString value = raw.trimmed();
                // Three nested offsets add up: in <font style="color: red"> the attributes start
                // at 5, the style text 8 further and the value 7 further, so "red" stands at 20.
                mend(attributesStart + styleMatch.capturedStart(2) + colourMatch.capturedStart(1)
                             + raw.indexOf(value),
                     value.size(), value);
            }
        }
        // Copying runs from left to right, but the font colours were collected before the style,
        // which may come first in the tag.
        std::sort(replacements.begin(), replacements.end(),
                  [](const Replacement &a, const Replacement &b) { return a.start < b.start; });
        for (const Replacement &replacement : qAsConst(replacements)) {
            result += html.midRef(copied, replacement.start - copied);
            result += replacement.text;
            copied = replacement.start + replacement.length;
        }

        const bool selfClosing = attributes.trimmed().endsWith(QLatin1Char('/'));
        if (!isVoidElement(name) && !selfClosing)
            open.append({name, background});
    }
    // The rest after the last replacement, or the whole fragment if there was none.
    result += html.midRef(copied);
    return result;
}
