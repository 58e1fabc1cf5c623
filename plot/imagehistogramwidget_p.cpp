/*
 * Paints a histogram of 256 intensity counts with two colour bands below and marks the column
 * under the mouse. paint works out the frame and keeps it, then draws columns and bands into a
 * pixmap that is stretched to fit. setHoverPosition measures against that kept frame, so it has no
 * effect before the first paint. Intensity 0 is stored but neither drawn as a column nor used for
 * the scaling.
 */
#include "plot/imagehistogramwidget_p.h"

#include "app/sharedcolors.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

// The array has no initialiser, so count() would otherwise read indeterminate values before
// setData.
ImageHistogramWidgetPrivate::ImageHistogramWidgetPrivate()
{
    for (int &c : m_counts)
        c = 0;
}

// Entries past 256 are dropped; a shorter table leaves the remaining colours as they were.
void ImageHistogramWidgetPrivate::setColorTable(const QVector<QRgb> &colors)
{
    const int n = qMin(colors.size(), 256);
    for (int i = 0; i < n; ++i)
        m_colors[i] = QColor::fromRgba(colors.at(i));
}

// The parameter is a plain pointer, so the caller must supply 256 readable counts.
void ImageHistogramWidgetPrivate::setData(const QVector<QRgb> &colors, const int counts[256])
{
    for (int i = 0; i < 256; ++i)
        m_counts[i] = counts[i];
    setColorTable(colors);
}

int ImageHistogramWidgetPrivate::count(int intensity) const
{
    if (intensity < 0 || intensity > 255)
        return 0;
    return m_counts[intensity];
}

bool ImageHistogramWidgetPrivate::setHoverPosition(int x)
{
    if (m_histogramRect.right() < m_histogramRect.left())
        return false;
    // Left of the columns is outside even where the integer division would
    // truncate a small negative distance to intensity 0.
    int i = x < m_histogramRect.left()
                    ? -1
                    : (x - m_histogramRect.left()) * 256
                              / (m_histogramRect.right() - m_histogramRect.left() + 1);
    // With a frame from 50 to 561, x = 100 gives 50 * 256 / 512 = 25. Right of the frame the
    // result is 256 or more and becomes -1, no highlight.
    if (i < 0 || i > 255)
        i = -1;
    if (i == m_hoverIndex)
        return false;
    m_hoverIndex = i;
    return true;
}

void ImageHistogramWidgetPrivate::paintColumns(QPainter *painter, int x, int top, int bottom,
                                               int columnWidth, int maxCount, int bandHeight) const
{
    const int band = bandHeight / 2;
    for (int i = 0; i < 256; ++i) {
        const int left = x + i * columnWidth;
        // With bandHeight 20 the bands start 30 below the bottom and are 10 high each, which fills
        // the caption height of 50 and leaves the space above them for the axis texts.
        const int bandTop = bottom + 3 * bandHeight / 2;
        painter->fillRect(QRect(left, bandTop, columnWidth, band), m_colors[i]);
        painter->fillRect(QRect(left, bandTop + band, columnWidth, band), QColor(i, i, i));
    }
    // Also keeps the division below from a zero divisor.
    if (maxCount <= 0)
        return;
    // 64 bits, because a count times the height can exceed an int.
    const qint64 height = bottom - top + 1;
    for (int i = 1; i < 256; ++i) {
        const int c = m_counts[i];
        if (c <= 0)
            continue;
        const int left = x + i * columnWidth;
        // A small count rounds to height 0 but still fills the bottom row, so it stays visible.
        const int columnTop = bottom - int(qint64(c) * height / maxCount);
        painter->fillRect(QRect(QPoint(left, columnTop), QPoint(left + columnWidth - 1, bottom)),
                          colorBlue);
    }
    if (m_hoverIndex >= 0 && m_hoverIndex <= 255) {
        QColor red = colorRed;
        red.setAlpha(128);
        const int left = x + m_hoverIndex * columnWidth;
        painter->fillRect(QRect(QPoint(left, top), QPoint(left + columnWidth - 1, bottom)), red);
    }
}

void ImageHistogramWidgetPrivate::paint(QPainter *painter, const QRect &rect, bool dark)
{
    if (!painter)
        return;
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setFont(m_font);
    const QPen textPen(dark ? colorLightGray : colorDarkGray);
    const QPen framePen(dark ? colorDarkGray : colorLightGray);
    const QFontMetrics metrics = painter->fontMetrics();
    const int fh = metrics.height();

    m_histogramRect = rect;
    int maxCount = 0;
    // Starts at 1, so that a large count at 0 does not flatten the other columns.
    for (int i = 1; i < 256; ++i)
        maxCount = qMax(maxCount, m_counts[i]);
    const QString label = QString::number(maxCount);
    const int captionH = fh * 5 / 2;

    painter->setPen(textPen);
    m_histogramRect.setLeft(rect.left() + metrics.horizontalAdvance(label) + 2);
    m_histogramRect.setBottom(rect.bottom() - captionH);
    const QRect frame = m_histogramRect;
    painter->drawText(QPoint(rect.left(), frame.top() + fh), label);
    const QString zero = QStringLiteral("0");
    painter->drawText(QPoint(frame.left() - 2 - metrics.horizontalAdvance(zero), frame.bottom()),
                      zero);

    painter->save();
    // After the turn x runs up the frame and y runs right, hence the box is as wide as the frame
    // is high.
    painter->translate(rect.left(), frame.bottom());
    painter->rotate(-90);
    painter->drawText(QRect(QPoint(0, 0),
                            QPoint(frame.bottom() - frame.top(), frame.left() - rect.left() - 1)),
                      Qt::AlignHCenter | Qt::AlignVCenter, tr("Pixel count"));
    painter->restore();

    const int w = frame.right() - frame.left();
    // The kept frame is then inverted, which setHoverPosition rejects.
    if (w < 0) {
        painter->restore();
        return;
    }
    // Columns get whole pixels and the picture is stretched afterwards: w = 600 gives columns of
    // 2, so 512 pixels are drawn over 601.
    const int columnWidth = w <= 254 ? 1 : (w + 1) / 256;
    const int pw = 256 * columnWidth;
    const int ph = frame.bottom() + captionH - frame.top() + 1;
    const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap picture(qRound(pw * ratio), qRound(ph * ratio));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter columns(&picture);
        paintColumns(&columns, 0, 0, ph - captionH - 1, columnWidth, maxCount, fh);
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(QRect(frame.left(), frame.top(), w + 1, ph), picture);

    // Frame and texts follow the picture, which would otherwise cover them.
    painter->setPen(framePen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);

    painter->setPen(textPen);
    const int lineTop = frame.bottom() + fh / 4;
    const QRect line(QPoint(frame.left(), lineTop), QPoint(frame.right(), lineTop + fh - 1));
    painter->drawText(line, Qt::AlignLeft | Qt::AlignTop, zero);
    painter->drawText(line, Qt::AlignRight | Qt::AlignTop, QStringLiteral("255"));
    painter->drawText(line, Qt::AlignHCenter | Qt::AlignTop, tr("Intensity"));
    painter->restore();
}
