#pragma once

#include <QFrame>
#include <QRgb>
#include <QVector>

class ImageHistogramWidgetPrivate;

// The grey-level histogram of one finger image over strips of its palette
// and grey colours; reports the intensity under the mouse.
class ImageHistogramWidget : public QFrame
{
    Q_OBJECT

public:
    explicit ImageHistogramWidget(QWidget *parent = nullptr);
    ~ImageHistogramWidget() override;

    // Copies up to 256 colours; an empty table changes nothing.
    void setColorTable(const QVector<QRgb> &colors, bool repaint = true);
    void setHistogram(const QVector<QRgb> &colors, const int counts[256]);
    // 0 outside 0..255.
    int binValue(int intensity) const;

    ImageHistogramWidgetPrivate *histogramPrivate() const { return m_d; }

signals:
    // The intensity under the mouse, -1 when outside the columns.
    void histogramSelected(int index);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void hoverAt(int x);

    ImageHistogramWidgetPrivate *m_d;
};
