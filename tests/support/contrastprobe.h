#pragma once

// How well what is drawn can be read: the contrast ratio of the web content
// accessibility guidelines (WCAG 2), measured on the pixels a painter or a
// window actually drew. Kept apart from the program's own colour helpers, so
// that a test does not grade the program with the program's arithmetic.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace TestSupport {
namespace Contrast {

// What the guidelines ask: text 4.5 : 1, lines, bars and swatches 3 : 1.
constexpr double text = 4.5;
constexpr double graphic = 3.0;

// Relative luminance of an sRGB colour (0 black .. 1 white).
double luminance(const QColor &colour);
// (L1 + 0.05) / (L2 + 0.05), L1 the lighter of the two.
double ratio(const QColor &first, const QColor &second);

// One measurement: the ink (the pixel that stands out most) and what it
// stands on.
struct Reading
{
    double ratio = 1.0;
    QColor ink;
    QColor background;
    // How many pixels belong to the ink (differ from the background).
    int pixels = 0;

    // "2.44:1, #ffffff on #65b688 (120 px)"
    QString describe() const;
};

// Within the area: the background is the colour most of its pixels have,
// the ink the pixel that stands out from it the most (the stems of a glyph
// reach the text's colour; the anti-aliased edges lie between).
Reading inkIn(const QImage &image, const QRect &area);
// Within the area, the pixels of exactly this colour (a bar, a swatch)
// against the colour most of the other pixels there have.
Reading colourIn(const QImage &image, const QRect &area, const QColor &colour);
// Two pictures of the same place, one with the text and one without: every
// pixel that differs is ink, each is measured against the pixel beneath it
// (in `without`), and the one that stands out most is the reading.
Reading difference(const QImage &with, const QImage &without);
// The same, counting only the ink pixels the filter takes (the pixels of a
// text's coloured words, told apart by their hue).
using InkFilter = std::function<bool(const QColor &)>;
Reading difference(const QImage &with, const QImage &without, const InkFilter &filter);

// A label's or a button's text as its window draws it: the window's area
// under the widget rendered with the text and without it (a button's icon
// is left out of both). Pixels 0 when nothing of the text is in sight.
Reading textOf(QWidget *widget);
Reading textOf(QWidget *widget, const InkFilter &filter);
// A filter for the pixels of a hue (degrees, within the tolerance) that are
// clearly coloured.
InkFilter hueFilter(int hue, int tolerance = 15);

// Every label and button under root that is shown, enabled, has a text in
// sight and whose text stands out less than the minimum, each as
// "object name 'text': reading". In the light theme the classes of the style
// sheet that keep colours below the minimum (the coloured buttons, the blue
// headings, the success and danger texts) are left out (see
// lightThemeKeepsColours), and so are labels with links, whose blue the light
// palette keeps.
QStringList unreadableTexts(QWidget *root, double minimum = text);
// True when the widget carries a style class whose light-theme colours are
// kept although they fall short (measured in the theme's own test), or is
// the checked tab of a tab tool bar.
bool lightThemeKeepsColours(const QWidget *widget);

// The same for a disabled control: its text must stand out less than that of
// the same control enabled, so that it does not look usable. Returns the
// readings of both (enabled first); the widget is left as it was.
QPair<Reading, Reading> enabledAndDisabled(QWidget *widget);

} // namespace Contrast
} // namespace TestSupport
