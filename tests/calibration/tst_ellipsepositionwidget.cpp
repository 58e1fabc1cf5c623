/*
 * Drives an EllipsePositionWidget with synthetic mouse events and checks what arrives in the
 * Ellipse of its EllipsePosSettings. The tests build their own settings and widget, so they share
 * no state beyond the constants and mouse helpers at the top. Where handles are dragged, the
 * ellipse is first put in a known place, by a reset or by setting cx, because the grab points are
 * worked out from that place. Sizes, scaling and colours are checked on the widget itself or on a
 * grabbed picture of it.
 */
#include "tests/support/testmain.h"

#include "calibration/ellipsepositionwidget.h"
#include "calibration/ellipsepossettings.h"
#include "document/ellipse.h"
#include "glow/glowsectorlist.h"

#include <cmath>

namespace {

// Three quarters of a turn, 3π/2 in radians. With y growing downwards the sine of -1 points up the
// screen, so an axis A at this angle has its end above the centre.
const double ellipseWidgetTestUp = 4.71238898038469;

QImage ellipseWidgetTestFrame(QColor colour)
{
    QImage frame(370, 285, QImage::Format_RGB32);
    frame.fill(colour);
    return frame;
}

// Mouse events sent straight to the widget (QTest's moves do not reach a
// widget on the offscreen platform).
void ellipseWidgetTestMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    // Only the press reports a held button; the move that follows carries NoButton, unlike a real
    // drag. A widget that looked for the held button in the move event would not follow these
    // drags.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Plays one whole drag: a hover to the start, the press, one move straight to the target and the
// release there. There are no steps in between, so the result depends on the end point and not on
// a path.
void ellipseWidgetTestDrag(QWidget *widget, QPoint from, QPoint to,
                           Qt::MouseButton button = Qt::LeftButton)
{
    ellipseWidgetTestMouse(widget, QEvent::MouseMove, from, Qt::NoButton);
    ellipseWidgetTestMouse(widget, QEvent::MouseButtonPress, from, button);
    ellipseWidgetTestMouse(widget, QEvent::MouseMove, to, Qt::NoButton);
    ellipseWidgetTestMouse(widget, QEvent::MouseButtonRelease, to, button);
}

// The centre and the top handle (axis A up) of the reset ellipse, in whole
// pixels, on a 370 x 285 frame (top handle at 185, 85.5) and on a 370 x 284
// one (centre at 185, 142).
const QPoint ellipseWidgetTestCentre(185, 142);
const QPoint ellipseWidgetTestTop(185, 86);

} // namespace

// QTest runs the private slots in the order they are declared. A slot ending in _data is not a
// test of its own: it fills the table whose rows are fed one by one to the slot of the same name
// without the ending.
class TestEllipsePositionWidget : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void reset();
    void scaledImageSize();
    void externalChanges();
    void dragging_data();
    void dragging();
    void grabbingReach_data();
    void grabbingReach();
    void renders();
};

void TestEllipsePositionWidget::construction()
{
    // Declared before the widget, which goes on working with it through the pointer, so that it is
    // destroyed after the widget.
    EllipsePosSettings settings;
    EllipsePositionWidget widget(&settings, QSize(370, 285));
    Ellipse *ellipse = settings.ellipse();
    QCOMPARE(ellipse->cx(), 10.0);
    QCOMPARE(ellipse->cy(), 10.0);
    QCOMPARE(ellipse->axisA(), 10.0);
    QCOMPARE(ellipse->axisB(), 10.0);
    // The fresh ellipse is all zeros and the constructor has just raised it to 10, yet this does
    // not count as a change.
    QVERIFY(!widget.changed());
    QCOMPARE(widget.size(), QSize(370, 285));
    QCOMPARE(widget.sizeHint(), QSize(370, 285));

    // A null frame pulls the ellipse to the margin values.
    ellipse->setCx(100);
    widget.setImage(QImage());
    QCOMPARE(widget.size(), QSize(0, 0));
    QCOMPARE(ellipse->cx(), 10.0);
}

void TestEllipsePositionWidget::reset()
{
    EllipsePosSettings settings;
    // Any value other than 120 will do: the reset has to be seen putting the radius back.
    settings.setEraseRadius(300);
    EllipsePositionWidget widget(&settings, QSize(370, 285));
    QSignalSpy changed(&widget, &EllipsePositionWidget::changedChanged);
    widget.resetEllipse();
    Ellipse *ellipse = settings.ellipse();
    QCOMPARE(ellipse->cx(), 185.0);
    QCOMPARE(ellipse->cy(), 142.5);
    // A fifth of the frame's height: 285 / 5 = 57. On a frame 284 high the same rule gives the
    // 56.8 used in the dragging table.
    QCOMPARE(ellipse->axisA(), 57.0);
    QCOMPARE(ellipse->axisB(), 57.0);
    QCOMPARE(ellipse->theta(), ellipseWidgetTestUp);
    QCOMPARE(settings.eraseRadius(), 120u);
    QVERIFY(widget.changed());
    // One signal for the whole reset, although several values of the ellipse changed.
    QCOMPARE(changed.count(), 1);

    // Handle 0 lies at (185, 85.5): grabbing it there and pulling it up
    // lengthens axis A.
    widget.show();
    ellipseWidgetTestDrag(&widget, ellipseWidgetTestTop, QPoint(185, 60));
    // The axis is measured from the centre to the pointer: 142.5 - 60 = 82.5. The half pixel
    // between the handle at 85.5 and the press at 86 is not carried along.
    QCOMPARE(ellipse->axisA(), 82.5);
    QCOMPARE(ellipse->theta(), ellipseWidgetTestUp);

    // A new frame clears the flag.
    widget.setImage(ellipseWidgetTestFrame(Qt::white));
    QVERIFY(!widget.changed());
}

void TestEllipsePositionWidget::scaledImageSize()
{
    EllipsePosSettings settings;
    EllipsePositionWidget widget(&settings, QSize(370, 285));
    widget.setImage(ellipseWidgetTestFrame(Qt::white));
    // Keeps the drawing of the radius from colouring the pixels sampled below.
    widget.setShowEraseRadius(false);
    widget.setScale(1.5);
    QCOMPARE(widget.scale(), 1.5);
    // 285 * 1.5 = 427.5, which the widget rounds up to 428 while the image fills 427 rows, 0 to
    // 426.
    QCOMPARE(widget.size(), QSize(555, 428));
    const QImage shot = widget.grab().toImage();
    QCOMPARE(shot.size(), QSize(555, 428));
    // The image covers 555 x 427; the last row keeps the black fill.
    for (int x : {200, 400, 554}) {
        QCOMPARE(QColor(shot.pixel(x, 426)), QColor(Qt::white));
        QCOMPARE(QColor(shot.pixel(x, 427)), QColor(Qt::black));
    }
}

void TestEllipsePositionWidget::externalChanges()
{
    EllipsePosSettings settings;
    EllipsePositionWidget widget(&settings, QSize(370, 285));
    settings.setEraseRadius(200);
    QVERIFY(!widget.changed());

    settings.ellipse()->setCx(1000);
    // The centre stays 10 pixels inside the frame: 370 - 10 = 360. The flag goes up even though
    // the ellipse was changed from outside the widget.
    QCOMPARE(settings.ellipse()->cx(), 360.0);
    QVERIFY(widget.changed());
    // The handles moved with it: the centre is grabbed at its new place.
    widget.show();
    ellipseWidgetTestDrag(&widget, QPoint(360, 10), QPoint(300, 100));
    QCOMPARE(settings.ellipse()->cx(), 300.0);
    QCOMPARE(settings.ellipse()->cy(), 100.0);
}

void TestEllipsePositionWidget::dragging_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<double>("cx");
    QTest::addColumn<double>("axisA");
    QTest::addColumn<double>("axisB");
    QTest::addColumn<double>("theta");
    // On a 370 x 284 frame the reset ellipse has its centre at (185, 142)
    // and both axes 56.8.
    const double up = ellipseWidgetTestUp;
    QTest::newRow("centre past the right edge")
            << ellipseWidgetTestCentre << QPoint(500, 142) << 360.0 << 56.8 << 56.8 << up;
    // At the centre the pointer gives no length and no direction: the axis stops at its minimum of
    // 10 and the angle becomes 0.
    QTest::newRow("axis end onto the centre")
            << QPoint(185, 85) << QPoint(185, 142) << 185.0 << 10.0 << 56.8 << 0.0;
    QTest::newRow("axis A end to the right")
            << QPoint(185, 85) << QPoint(285, 142) << 185.0 << 100.0 << 56.8 << 0.0;
    // The end opposite to A now points left, at π, so A itself points half a turn further on, at
    // 2π. The angle is not brought back to 0.
    QTest::newRow("opposite end straight left")
            << QPoint(185, 199) << QPoint(85, 142) << 185.0 << 100.0 << 56.8 << 6.283185307179586;
    // B lies a quarter turn ahead of A. With B pulled up to 3π/2, A ends at π, and only B takes
    // the new length, 142 - 62 = 80.
    QTest::newRow("axis B end straight up")
            << QPoint(242, 142) << QPoint(185, 62) << 185.0 << 56.8 << 80.0 << 3.14159265358979;
}

void TestEllipsePositionWidget::dragging()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    EllipsePosSettings settings;
    EllipsePositionWidget widget(&settings, QSize(370, 284));
    widget.resetEllipse();
    widget.show();
    ellipseWidgetTestDrag(&widget, from, to);
    Ellipse *ellipse = settings.ellipse();
    QTEST(ellipse->cx(), "cx");
    QTEST(ellipse->axisA(), "axisA");
    QTEST(ellipse->axisB(), "axisB");
    QFETCH(double, theta);
    // An absolute tolerance, since the fuzzy comparison of QCOMPARE is relative and leaves no room
    // around the expected 0.0 of two rows.
    QVERIFY2(std::abs(ellipse->theta() - theta) < 1e-9,
             qPrintable(QString::number(ellipse->theta())));
}

void TestEllipsePositionWidget::grabbingReach_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("grabbed");
    // The reach is counted along x and y separately: (8, 8) is about 11.3 pixels away and is
    // grabbed, while (10, 0) is nearer and is not.
    QTest::newRow("8 pixels off") << QPoint(8, 8) << int(Qt::LeftButton) << true;
    QTest::newRow("10 pixels off") << QPoint(10, 0) << int(Qt::LeftButton) << false;
    QTest::newRow("right button") << QPoint(0, 0) << int(Qt::RightButton) << false;
}

void TestEllipsePositionWidget::grabbingReach()
{
    QFETCH(QPoint, offset);
    QFETCH(int, button);
    QFETCH(bool, grabbed);
    EllipsePosSettings settings;
    EllipsePositionWidget widget(&settings, QSize(370, 285));
    widget.resetEllipse();
    widget.setScale(2);
    widget.show();
    const QPoint centre(370, 285); // (185, 142.5) at scale 2
    ellipseWidgetTestDrag(&widget, centre + offset, QPoint(400, 400), Qt::MouseButton(button));
    // The target (400, 400) is (200, 200) in the frame at scale 2. A drag that grabbed nothing
    // leaves the centre at (185, 142.5), so both comparisons are then false.
    QCOMPARE(settings.ellipse()->cx() == 200.0, grabbed);
    QCOMPARE(settings.ellipse()->cy() == 200.0, grabbed);
}

void TestEllipsePositionWidget::renders()
{
    EllipsePosSettings settings;
    EllipsePositionWidget widget(&settings, QSize(370, 285));
    QImage frame(370, 285, QImage::Format_Grayscale8);
    // Draws a lighter grey disc of radius 70 on a dark ground. Nothing in the frame has a hue, so
    // a yellow pixel in the picture can only have been drawn over it.
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            frame.setPixel(x, y,
                           qRgb(0, 0, 0)
                                   | uint(std::hypot(x - 185, y - 142) < 70 ? 0x606060 : 0x101010));
    widget.setImage(frame);
    widget.resetEllipse();
    widget.setSectors(GlowSectorList(0));
    widget.setShowSectors(true);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const QImage shot = widget.grab().toImage();
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    // The picture is kept only when the variable names a directory; the check below does not need
    // it.
    if (!dir.isEmpty())
        shot.save(dir + QStringLiteral("/ellipseposition.png"));
    // The ellipse and the handles are drawn over the frame: the top handle
    // is yellow.
    QCOMPARE(QColor(shot.pixel(185, 86)), QColor(Qt::yellow));
}

// The test class is declared in this source file, so the moc output has to be included after it,
// or its meta-object would be missing at link time.
VELMORA_TEST_MAIN(TestEllipsePositionWidget)
#include "tst_ellipsepositionwidget.moc"
