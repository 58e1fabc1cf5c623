#pragma once

#include <QColor>
#include <QString>

// Colours that can be told apart from what they are drawn on. The measure is
// the contrast ratio of the web content accessibility guidelines: the
// relative luminance of the lighter colour plus 0.05 over that of the darker
// plus 0.05, from 1 (the same) to 21 (black on white). Text needs 4.5, lines,
// bars and swatches 3.

constexpr double textContrastMinimum = 4.5;
constexpr double graphicContrastMinimum = 3.0;

double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &first, const QColor &second);

// True for a background on which white stands out more than black.
bool isDarkBackground(const QColor &background);

// The background of the pictures and plots: the dark theme's window colour
// when dark, else white (the paper of reports and exported pictures).
QColor pageColor(bool dark);

// The colour itself where it stands out from the background by the minimum;
// otherwise the same hue made lighter on a dark background, or darker on a
// light one, just as far as it needs to.
QColor readableColor(const QColor &colour, const QColor &background,
                     double minimum = textContrastMinimum);

// A data colour (a curve, a bar, a swatch) is drawn so that it stands out as
// a line from its page: lightened on the dark page, darkened on the light
// page (and on paper) where its own colour is too pale; the hue stays, and
// a colour that stands out already is drawn as it is.
QColor graphicColorOn(const QColor &colour, bool dark);

// The colour of a text drawn on a fill: the preferred colour where it can be
// read there, else black or white, whichever stands out more.
QColor textColorOn(const QColor &fill, const QColor &preferred);

// An HTML fragment whose text colours (the color attribute of font elements
// and the color property of style attributes) are made readable: each on the
// background of its own element or of the nearest enclosing element that
// sets one (bgcolor, background-color), else on the page colour given.
QString readableHtml(const QString &html, const QColor &page);
