#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QRect>
#include <QRgb>
#include <QVector>

class QPainter;
class QPixmap;

// The painter of the grey-level histogram of an 8-bit finger image: one
// column per intensity 1..255, the image palette and the grey scale as two
// bands under them, the axis texts and the intensity under the mouse.
class ImageHistogramWidgetPrivate
{
    Q_DECLARE_TR_FUNCTIONS(ImageHistogramWidgetPrivate)

public:
    ImageHistogramWidgetPrivate();

    QFont font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    void setColorTable(const QVector<QRgb> &colors);
    void setData(const QVector<QRgb> &colors, const int counts[256]);
    int count(int intensity) const;
    QColor color(int intensity) const { return m_colors[qBound(0, intensity, 255)]; }
    int hoverIndex() const { return m_hoverIndex; }
    QRect histogramRect() const { return m_histogramRect; }
    // Maps a horizontal position to the highlighted intensity; true when it
    // changed.
    bool setHoverPosition(int x);

    void paint(QPainter *painter, const QRect &rect, bool dark);

private:
    void paintColumns(QPainter *painter, int x, int top, int bottom, int columnWidth, int maxCount,
                      int bandHeight) const;

    QRect m_histogramRect;
    QFont m_font;
    int m_counts[256];
    QColor m_colors[256];
    int m_hoverIndex = -1;
};
