/*
 * Turns histogram data into label texts and sizes a container to its content; nothing is kept
 * between calls.
 */
#include "calibration/spectrumlabels.h"

#include "display/imagehistogramwidget.h"
#include "glow/glowhistogram.h"

#include <QFontMetrics>
#include <QLabel>

namespace SpectrumLabels {

void showLevels(const int *histogram, QLabel *maximum, QLabel *minimum, QLabel *mean, QLabel *peak,
                QLabel *width)
{
    const int last = histogramLastLevel(histogram);
    const int first = histogramFirstLevel(histogram, false);
    maximum->setText(QString::number(last));
    minimum->setText(QString::number(first));
    mean->setText(QString::number(histogramMeanLevel(histogram)));
    peak->setText(QString::number(histogramPeakLevel(histogram, false)));
    // The difference of the two levels, not their count: levels 20 to 200 give 180.
    width->setText(QString::number(last - first));
}

void showPosition(int index, const ImageHistogramWidget *histogram, QLabel *intensity,
                  QLabel *count, const QString &noText)
{
    // The cast folds both bounds into one test: -1 becomes a huge unsigned number and fails like
    // 256 does, so binValue is only asked for 0 to 255.
    if (uint(index) < 256) {
        intensity->setText(QString::number(index));
        count->setText(QString::number(histogram->binValue(index)));
    } else {
        intensity->setText(noText);
        count->setText(noText);
    }
}

void fitWidth(QWidget *container, const QWidget *content, const QString &margin)
{
    const QFontMetrics metrics(container->font());
    // Uses the size hint, not the current width, so it also works before the content is laid out.
    container->setFixedWidth(content->sizeHint().width() + metrics.horizontalAdvance(margin));
}

} // namespace SpectrumLabels
