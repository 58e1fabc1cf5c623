/*
 * Measures how readable drawn text is by comparing rendered pixels. A widget's part of its window
 * is rendered twice, with its text and with the text blanked, and the pixels that differ become a
 * Reading, whose contrast comes from relative luminance. Other functions read a single picture,
 * taking its commonest colour as the background. The tree scan picks labels and buttons, skips
 * those the light theme exempts and reports the readings below the minimum. Text, icon and enabled
 * state are changed on the live widget during a measurement and put back afterwards, so the calls
 * need a running widget tree.
 */
#include "tests/support/contrastprobe.h"

#include "app/thememanager.h"

#include <QAbstractButton>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace TestSupport {
namespace Contrast {

namespace {

// Undoes the sRGB transfer curve for one 0..255 component. The curve is linear near black: 10
// (0.0392) is divided by 12.92, while 11 (0.0431) already takes the power branch.
double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QImage renderUnder(QWidget *widget)
{
    // The window is rendered instead of the widget, so that backgrounds painted by its ancestors
    // lie beneath the text.
    QWidget *window = widget->window();
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    const qreal ratio = window->devicePixelRatioF();
    // Sized in device pixels: a 100 x 20 widget at ratio 1.5 gives a 150 x 30 image.
    QImage image((QSizeF(area.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    window->render(&image, QPoint(), QRegion(area));
    return image;
}

// The classes whose light-theme colours the light theme keeps as they are.
const QStringList keptLightClasses{QStringLiteral("btn-success"),  QStringLiteral("btn-warning"),
                                   QStringLiteral("btn-danger"),   QStringLiteral("btn-info"),
                                   QStringLiteral("headline"),     QStringLiteral("subtitle"),
                                   QStringLiteral("title"),        QStringLiteral("largetitle"),
                                   QStringLiteral("text-success"), QStringLiteral("text-danger")};

} // namespace

double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green())
           + 0.0722 * channel(rgb.blue());
}

// The order of the arguments does not matter and the result is never below 1. Black on white gives
// 1.05 / 0.05 = 21; the 0.05 also keeps the divisor above zero.
double ratio(const QColor &first, const QColor &second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05);
}

QString Reading::describe() const
{
    // Rounding affects only the printed text: 4.497 prints as 4.50 and still falls short of a
    // minimum of 4.5.
    return QStringLiteral("%1:1, %2 on %3 (%4 px)")
            .arg(ratio, 0, 'f', 2)
            .arg(ink.name(), background.name())
            .arg(pixels);
}

Reading inkIn(const QImage &image, const QRect &area)
{
    // RGB32 makes every pixel opaque, so the counts are keyed by colour alone.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // The area is in image pixels, not in widget coordinates. Parts outside the image are cut off,
    // and an area wholly outside leaves the counts empty and the reading at its defaults.
    const QRect box = area.intersected(rgb.rect());
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[rgb.pixel(x, y)];
    Reading reading;
    if (counts.isEmpty())
        return reading;
    QRgb background = counts.constBegin().key();
    // On a tie the colour met first stays, and QHash promises no order, so an area split evenly
    // between two colours has no fixed background.
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    reading.background = QColor(background);
    reading.ink = reading.background;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.key() == background)
            continue;
        // Counts every pixel that is not background, edge shades included, not just those of the
        // final ink colour.
        reading.pixels += it.value();
        const double r = ratio(QColor(it.key()), reading.background);
        if (r > reading.ratio) {
            reading.ratio = r;
            reading.ink = QColor(it.key());
        }
    }
    return reading;
}

Reading colourIn(const QImage &image, const QRect &area, const QColor &colour)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRect box = area.intersected(rgb.rect());
    QHash<QRgb, int> counts;
    Reading reading;
    reading.ink = colour;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = rgb.pixel(x, y);
            // The mask drops the alpha byte, so the colour matches by red, green and blue only.
            if ((pixel & 0xffffff) == (colour.rgb() & 0xffffff))
                ++reading.pixels;
            else
                ++counts[pixel];
        }
    }
    // With no match, or with the whole area in this colour, there is nothing to compare: the ratio
    // stays 1.0 and the background invalid, though the pixels are still counted.
    if (counts.isEmpty() || reading.pixels == 0)
        return reading;
    QRgb background = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    reading.background = QColor(background);
    reading.ratio = ratio(colour, reading.background);
    return reading;
}

Reading difference(const QImage &with, const QImage &without)
{
    return difference(with, without, InkFilter());
}

Reading difference(const QImage &with, const QImage &without, const InkFilter &filter)
{
    const QImage a = with.convertToFormat(QImage::Format_RGB32);
    const QImage b = without.convertToFormat(QImage::Format_RGB32);
    Reading reading;
    // Pictures of different sizes cannot be compared pixel by pixel; the result has pixels 0.
    if (a.size() != b.size())
        return reading;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *inked = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *plain = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (inked[x] == plain[x] || (filter && !filter(QColor(inked[x]))))
                continue;
            ++reading.pixels;
            const double r = ratio(QColor(inked[x]), QColor(plain[x]));
            // The validity test takes the first counted pixel even at a ratio of exactly 1.0, so a
            // reading with pixels always has an ink and a background.
            if (r > reading.ratio || !reading.ink.isValid()) {
                reading.ratio = r;
                reading.ink = QColor(inked[x]);
                reading.background = QColor(plain[x]);
            }
        }
    }
    return reading;
}

InkFilter hueFilter(int hue, int tolerance)
{
    return [hue, tolerance](const QColor &colour) {
        const int h = colour.hslHue();
        // Greys have hue -1 in Qt. Saturation runs to 255, and shades under 60 are too pale to
        // count.
        if (h < 0 || colour.hslSaturation() < 60)
            return false;
        // Hue is a circle: 350 and 5 are 345 apart one way and 15 the other, so the default
        // tolerance accepts them.
        const int distance = qAbs(h - hue) % 360;
        return qMin(distance, 360 - distance) <= tolerance;
    };
}

Reading textOf(QWidget *widget)
{
    return textOf(widget, InkFilter());
}

Reading textOf(QWidget *widget, const InkFilter &filter)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        const QString text = label->text();
        const QImage with = renderUnder(label);
        label->setText(QString());
        const QImage without = renderUnder(label);
        label->setText(text);
        return difference(with, without, filter);
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        const QString text = button->text();
        const QIcon icon = button->icon();
        // The icon goes before both renders: it could move once the text is gone, and its shifted
        // pixels would count as ink.
        button->setIcon(QIcon());
        const QImage with = renderUnder(button);
        button->setText(QString());
        const QImage without = renderUnder(button);
        button->setText(text);
        button->setIcon(icon);
        return difference(with, without, filter);
    }
    return Reading();
}

bool lightThemeKeepsColours(const QWidget *widget)
{
    const auto classesOf = [](const QWidget *w) {
        return w ? w->property("class").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts)
                 : QStringList();
    };
    for (const QString &name : classesOf(widget))
        if (keptLightClasses.contains(name))
            return true;
    // The checked tab of a tab tool bar, in the selected-tab blue.
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    // The tab bar class may sit on the button itself or on its direct parent; a button without a
    // parent yields an empty list.
    return button && button->isChecked()
           && (classesOf(widget).contains(QStringLiteral("tabtoolbarbtn"))
               || classesOf(widget->parentWidget()).contains(QStringLiteral("tabtoolbar")));
}

QStringList unreadableTexts(QWidget *root, double minimum)
{
    QStringList found;
    const bool light = !ThemeManager::instance()->isDark();
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    // findChildren leaves out root itself.
    widgets.prepend(root);
    for (QWidget *widget : qAsConst(widgets)) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->width() <= 0
            || widget->height() <= 0)
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // Picture labels are passed over; setText, which textOf uses, would discard their
            // pixmap or movie.
            if (label->pixmap(Qt::ReturnByValue).isNull() && !label->movie())
                text = label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // A tool button that shows only its icon shows no text.
            auto *tool = qobject_cast<QToolButton *>(button);
            if (!tool || tool->icon().isNull() || tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
                text = button->text();
        } else {
            continue;
        }
        // The exemption holds in the light theme only; in the dark theme the same classes are
        // measured.
        if (text.trimmed().isEmpty() || (light && lightThemeKeepsColours(widget)))
            continue;
        // The light palette keeps its link blue (3.6 : 1 on white).
        if (light && text.contains(QLatin1String("<a ")))
            continue;
        const Reading reading = textOf(widget);
        // Pixels 0 means no text was seen, which is not reported as low contrast. A ratio equal to
        // the minimum passes.
        if (reading.pixels == 0 || reading.ratio >= minimum)
            continue;
        found << QStringLiteral("%1 '%2': %3")
                         .arg(widget->objectName(), text.left(40), reading.describe());
    }
    return found;
}

QPair<Reading, Reading> enabledAndDisabled(QWidget *widget)
{
    const bool enabled = widget->isEnabled();
    // Needs enabled ancestors, since Qt keeps the child of a disabled parent disabled.
    widget->setEnabled(true);
    const Reading on = textOf(widget);
    widget->setEnabled(false);
    const Reading off = textOf(widget);
    widget->setEnabled(enabled);
    return qMakePair(on, off);
}

} // namespace Contrast
} // namespace TestSupport
