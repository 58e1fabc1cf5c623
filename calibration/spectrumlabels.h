#pragma once

#include <QString>

class ImageHistogramWidget;
class QLabel;
class QWidget;

// The spectrum values that the test-capture dialog and the device
// configuration form show beside their histograms.
namespace SpectrumLabels {

// The highest, lowest, mean and peak grey levels of the histogram (256
// bins) and the width between the lowest and the highest.
void showLevels(const int *histogram, QLabel *maximum, QLabel *minimum, QLabel *mean, QLabel *peak,
                QLabel *width);

// The level under the histogram's pointer and its pixel count; an index
// outside 0..255 shows noText in both.
void showPosition(int index, const ImageHistogramWidget *histogram, QLabel *intensity,
                  QLabel *count, const QString &noText);

// Gives the container the width of its content's size hint plus the width
// of the margin text in the container's font.
void fitWidth(QWidget *container, const QWidget *content, const QString &margin);

} // namespace SpectrumLabels
