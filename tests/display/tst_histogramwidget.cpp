/*
 * Tests the histogram widget from three sides: the counts and colours it stores, the intensity it
 * reports under the mouse, and the pixels it paints. The helpers send move and leave events
 * straight to the widget, so hover behaviour is driven without showing a window. Column geometry
 * exists only after a paint, so the tests call grab() before they read histogramRect() or expect
 * an intensity. The signal histogramSelected carries the intensity, with -1 for none, and is
 * expected only when that value changes.
 */
#include "tests/support/testmain.h"

#include "display/imagehistogramwidget.h"
#include "plot/imagehistogramwidget_p.h"

#include <QMouseEvent>

namespace {

// A real cursor position is whole pixels, so the global point is truncated while the local one
// keeps its fraction. No button is set, which makes this a pure hover. QWidget ignores mouse moves
// by default, so an accepted event shows that the widget handled it.
void histogramMoveTo(QWidget *widget, double x)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 10), widget->mapToGlobal(QPoint(int(x), 10)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QVERIFY(move.isAccepted());
}

void histogramLeave(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

QVector<QRgb> histogramRedTable(int size)
{
    return QVector<QRgb>(size, qRgb(255, 0, 0));
}

} // namespace

class TestHistogramWidget : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void data();
    void hover();
    void painting();
};

void TestHistogramWidget::construction()
{
    ImageHistogramWidget widget;
    QCOMPARE(widget.frameShape(), QFrame::NoFrame);
    // Without tracking Qt delivers moves only while a button is held, and hovering would report
    // nothing.
    QVERIFY(widget.hasMouseTracking());
    QCOMPARE(widget.histogramPrivate()->hoverIndex(), -1);
    QVERIFY(!widget.histogramPrivate()->color(0).isValid());
}

void TestHistogramWidget::data()
{
    ImageHistogramWidget widget;
    int counts[256];
    for (int i = 0; i < 256; ++i)
        counts[i] = i * 2;
    widget.setHistogram(histogramRedTable(10), counts);
    QCOMPARE(widget.binValue(0), 0);
    QCOMPARE(widget.binValue(100), 200);
    QCOMPARE(widget.binValue(255), 510);
    // Intensities outside 0 to 255 read as 0 instead of reaching past the counts.
    QCOMPARE(widget.binValue(-1), 0);
    QCOMPARE(widget.binValue(256), 0);
    // A short table sets only its own entries; an empty one changes nothing.
    QCOMPARE(widget.histogramPrivate()->color(9), QColor(255, 0, 0));
    QVERIFY(!widget.histogramPrivate()->color(10).isValid());
    widget.setColorTable({});
    QCOMPARE(widget.histogramPrivate()->color(0), QColor(255, 0, 0));
    // 300 entries are more than the 256 intensities; the last valid one, 255, still takes its
    // colour.
    widget.setColorTable(QVector<QRgb>(300, qRgb(0, 0, 255)), false);
    QCOMPARE(widget.histogramPrivate()->color(255), QColor(0, 0, 255));
}

void TestHistogramWidget::hover()
{
    ImageHistogramWidget widget;
    widget.resize(600, 300);
    int counts[256] = {};
    counts[50] = 10;
    widget.setHistogram(histogramRedTable(256), counts);
    // Before the first paint nothing is laid out: moving changes nothing.
    QSignalSpy selected(&widget, &ImageHistogramWidget::histogramSelected);
    histogramMoveTo(&widget, 300);
    QCOMPARE(selected.count(), 0);

    widget.grab();
    const QRect area = widget.histogramPrivate()->histogramRect();
    // At 256 pixels or more each intensity has at least one pixel, so the last pixel maps to 255.
    QVERIFY(area.width() >= 256);
    const int columnX = area.left() + (100 * area.width() + 128) / 256;
    histogramMoveTo(&widget, columnX);
    QCOMPARE(selected.count(), 1);
    const int first = selected.last().first().toInt();
    // The target pixel is rounded down and may fall just before the column. With a width of 600 it
    // is (60000 + 128) / 256 = 234, and 234 * 256 / 600 = 99.84, hence 99 or 100.
    QVERIFY(first >= 99 && first <= 100);
    // Within the same column: once.
    histogramMoveTo(&widget, columnX + 0.2);
    QCOMPARE(selected.count(), 1);

    histogramMoveTo(&widget, area.right());
    QCOMPARE(selected.last().first().toInt(), 255);
    // QRect::right() is the last pixel inside, so one further is already outside and clears the
    // selection.
    histogramMoveTo(&widget, area.right() + 1);
    QCOMPARE(selected.last().first().toInt(), -1);
    histogramMoveTo(&widget, area.left());
    QCOMPARE(selected.last().first().toInt(), 0);

    // Leaving clears once, even from intensity 0 next to the left edge.
    const int before = selected.count();
    histogramLeave(&widget);
    QCOMPARE(selected.count(), before + 1);
    QCOMPARE(selected.last().first().toInt(), -1);
    histogramLeave(&widget);
    QCOMPARE(selected.count(), before + 1);
}

void TestHistogramWidget::painting()
{
    ImageHistogramWidget widget;
    widget.resize(600, 300);
    int counts[256] = {};
    counts[0] = 100000;
    widget.setHistogram(histogramRedTable(256), counts);
    // RGB32 has no alpha, so pixels compare equal to the opaque colours searched for.
    QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area = widget.histogramPrivate()->histogramRect();
    const auto countColour = [&](const QImage &image, const QColor &color) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == color;
        return n;
    };
    // Only the background intensity is counted: no columns, the strips stay.
    QCOMPARE(countColour(shown, QColor(0x00, 0x46, 0x93)), 0);
    QVERIFY(countColour(shown, QColor(255, 0, 0)) > 0);

    counts[128] = 40;
    widget.setHistogram(histogramRedTable(256), counts);
    shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(countColour(shown, QColor(0x00, 0x46, 0x93)) > 0);
    QVERIFY(area.isValid());
}

VELMORA_TEST_MAIN(TestHistogramWidget)
#include "tst_histogramwidget.moc"
