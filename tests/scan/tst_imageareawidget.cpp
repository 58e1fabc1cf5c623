/*
 * Checks the canvas on which a finger image is retouched with a round brush. Mouse events in
 * widget coordinates are turned into strokes in image coordinates by the zoom, and one press with
 * its moves and release makes one undo step. The outline of the brush is drawn on the widget only.
 * Strokes are compared with the same strokes painted directly by QPainter, and what shows on
 * screen is read from a grab of the widget.
 */
#include "tests/support/testmain.h"

#include "app/imagehelpers.h"
#include "scan/imageareawidget.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QUndoStack>

namespace {

QImage imageAreaWhite(int width, int height)
{
    // The format the canvas itself holds its picture in. QImage also compares formats, so a
    // reference in another format would differ even with equal colours.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The same stroke painted straight onto a picture, as the canvas must paint it.
QImage imageAreaReferenceStroke(QImage image, QPoint from, QPoint to, int width, QColor colour)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QBrush(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The round cap makes a single point a dot as wide as the pen.
    if (from == to)
        painter.drawPoint(from);
    else
        painter.drawLine(from, to);
    return image;
}

// A mouse move as the window system delivers it to a widget under the mouse
// (QTest::mouseMove only moves the cursor on the offscreen platform).
void imageAreaMove(QWidget &widget, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(widget.mapToGlobal(pos)),
                     Qt::NoButton, buttons, Qt::NoModifier);
    // sendEvent() delivers at once, so the result can be checked on the next line.
    QApplication::sendEvent(&widget, &move);
}

QImage imageAreaShot(ImageAreaWidget &widget)
{
    // RGB32 pixels read back as opaque, as qRgb() makes them, so the two can be compared directly.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Paints twice, on the move and on the release, so changed() comes twice for each call. A bare
// click gives it once.
void imageAreaStroke(ImageAreaWidget &widget, QPoint from, QPoint to)
{
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, from);
    imageAreaMove(widget, to, Qt::LeftButton);
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

class TestImageAreaWidget : public QObject
{
    Q_OBJECT

private slots:
    void clickPaintsOneDot();
    void strokeFollowsTheZoom();
    void otherButtonsDoNotStartAStroke();
    void brushOutlineFollowsTheMouse();
    void undoAndRedoRestoreThePictures();
    void sizeHintRoundsTheZoomedSize_data();
    void sizeHintRoundsTheZoomedSize();
    void drawnImageIsTruncated();
    void grayImageTakesTheBlueComponent();
    void nullImage();
};

void TestImageAreaWidget::clickPaintsOneDot()
{
    ImageAreaWidget widget;
    widget.setImage(imageAreaWhite(40, 40));
    widget.setBrushSize(5);
    widget.show();
    QSignalSpy changed(&widget, &ImageAreaWidget::changed);

    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // The undo step exists from the press on, but nothing is painted before the release, so the
    // picture does not count as modified yet.
    QCOMPARE(widget.undoStack()->count(), 1);
    QVERIFY(!widget.isModified());
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));

    QCOMPARE(changed.count(), 1);
    QCOMPARE(widget.undoStack()->count(), 1);
    QVERIFY(widget.isModified());
    const QImage expected = imageAreaReferenceStroke(imageAreaWhite(40, 40), QPoint(20, 20),
                                                     QPoint(20, 20), 5, Qt::black);
    QCOMPARE(widget.image(), expected);
    QCOMPARE(qGray(widget.image().pixel(20, 20)), 0);
    // Brush 5 reaches 2.5 pixels from the centre; 4 pixels away must still be white.
    QCOMPARE(widget.image().pixel(24, 20), qRgb(255, 255, 255));
    // The dot shows on screen too.
    QVERIFY(qGray(imageAreaShot(widget).pixel(20, 21)) < 30);
}

void TestImageAreaWidget::strokeFollowsTheZoom()
{
    ImageAreaWidget widget;
    widget.setImage(imageAreaWhite(40, 30));
    widget.setZoom(2.0);
    widget.setBrushSize(3);
    widget.setPaintColor(QColor(0, 0, 0));
    widget.show();
    QCOMPARE(widget.size(), QSize(80, 60));
    QSignalSpy changed(&widget, &ImageAreaWidget::changed);

    // At zoom 2 the start (10, 10) is image point (5, 5). The end is 21 / 2 = 10.5, which must
    // round up to 11.
    imageAreaStroke(widget, QPoint(10, 10), QPoint(21, 10));

    // One segment on the move, one (a dot at 11, 5) on the release.
    QCOMPARE(changed.count(), 2);
    QImage expected = imageAreaReferenceStroke(imageAreaWhite(40, 30), QPoint(5, 5), QPoint(11, 5),
                                               3, Qt::black);
    // The second dot matters although it lies on the line's end: painting the half-covered edge
    // pixels twice makes them darker, so the line alone would not match.
    expected = imageAreaReferenceStroke(expected, QPoint(11, 5), QPoint(11, 5), 3, Qt::black);
    QCOMPARE(widget.image(), expected);
    QCOMPARE(qGray(widget.image().pixel(11, 5)), 0);
    QCOMPARE(widget.image().pixel(14, 5), qRgb(255, 255, 255));

    // Image pixel (11, 5) covers widget pixels 22-23, 10-11; the outline sits
    // around the last mouse position, so look below it.
    const QImage shot = imageAreaShot(widget);
    // The release was at (21, 10), where brush 3 at zoom 2 gives an outline of radius 3. This
    // pixel lies inside it.
    QCOMPARE(qGray(shot.pixel(23, 11)), 0);
    QCOMPARE(shot.pixel(30, 11), qRgb(255, 255, 255));
}

void TestImageAreaWidget::otherButtonsDoNotStartAStroke()
{
    ImageAreaWidget widget;
    const QImage white = imageAreaWhite(40, 40);
    widget.setImage(white);
    widget.setBrushSize(4);
    widget.show();
    QSignalSpy changed(&widget, &ImageAreaWidget::changed);

    QTest::mousePress(&widget, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    imageAreaMove(widget, QPoint(30, 10), Qt::RightButton);
    QTest::mouseRelease(&widget, Qt::RightButton, Qt::NoModifier, QPoint(30, 10));
    QCOMPARE(widget.undoStack()->count(), 0);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!widget.isModified());
    QCOMPARE(widget.image(), white);

    // A right-button release ends a left-button stroke; later moves paint nothing.
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 30));
    imageAreaMove(widget, QPoint(20, 30), Qt::LeftButton);
    QTest::mouseRelease(&widget, Qt::RightButton, Qt::NoModifier, QPoint(20, 30));
    // One change from the move and one from the release, although the button released is not the
    // one that started the stroke.
    QCOMPARE(changed.count(), 2);
    const QImage afterStroke = widget.image();
    // Had the stroke gone on, this move would have painted a line up to (35, 5).
    imageAreaMove(widget, QPoint(35, 5));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(widget.image(), afterStroke);
    QCOMPARE(widget.undoStack()->count(), 1);
}

void TestImageAreaWidget::brushOutlineFollowsTheMouse()
{
    ImageAreaWidget widget;
    widget.setImage(imageAreaWhite(40, 40));
    widget.setZoom(1.5);
    widget.setBrushSize(5);
    widget.show();

    // Radius 5 x 1.5 x 0.5 = 3.75, truncated to 3: the inverted outline runs
    // through the box 27..33 around (30, 30).
    imageAreaMove(widget, QPoint(30, 30));
    QImage shot = imageAreaShot(widget);
    QCOMPARE(shot.pixel(27, 30), qRgb(0, 0, 0));
    QCOMPARE(shot.pixel(33, 30), qRgb(0, 0, 0));
    QCOMPARE(shot.pixel(30, 27), qRgb(0, 0, 0));
    QCOMPARE(shot.pixel(26, 30), qRgb(255, 255, 255));
    QCOMPARE(shot.pixel(34, 30), qRgb(255, 255, 255));
    // Only the ring is inverted, not the area inside it.
    QCOMPARE(shot.pixel(30, 30), qRgb(255, 255, 255));
    // The outline inverts what lies under it: white over black.
    widget.setImage(QImage(40, 40, QImage::Format_RGB32));
    {
        QImage black(40, 40, QImage::Format_RGB32);
        black.fill(Qt::black);
        widget.setImage(black);
    }
    // No new move is sent: the outline stays where the mouse was last, also over a new picture.
    shot = imageAreaShot(widget);
    QCOMPARE(shot.pixel(27, 30), qRgb(255, 255, 255));
    QCOMPARE(shot.pixel(30, 30), qRgb(0, 0, 0));
    // The outline is not part of the picture.
    QCOMPARE(widget.image().pixel(18, 20), qRgb(0, 0, 0));

    // A new brush size shows at the next move.
    widget.setBrushSize(10);
    imageAreaMove(widget, QPoint(30, 30));
    shot = imageAreaShot(widget);
    // Radius 10 x 1.5 x 0.5 = 7.5, truncated to 7, puts the left edge at 30 - 7 = 23. The old edge
    // at 27 is now inside and black again.
    QCOMPARE(shot.pixel(23, 30), qRgb(255, 255, 255));
    QCOMPARE(shot.pixel(27, 30), qRgb(0, 0, 0));

    // Leaving the widget takes the outline away.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
    shot = imageAreaShot(widget);
    // The whole row through the centre is read, so both sides of an outline left behind would be
    // found.
    for (int x = 0; x < shot.width(); ++x)
        QCOMPARE(shot.pixel(x, 30), qRgb(0, 0, 0));
}

void TestImageAreaWidget::undoAndRedoRestoreThePictures()
{
    ImageAreaWidget widget;
    const QImage white = imageAreaWhite(50, 50);
    widget.setImage(white);
    widget.setBrushSize(6);
    widget.show();
    QSignalSpy changed(&widget, &ImageAreaWidget::changed);

    imageAreaStroke(widget, QPoint(5, 5), QPoint(40, 5));
    const QImage first = widget.image();
    widget.setPaintColor(QColor(128, 128, 128));
    imageAreaStroke(widget, QPoint(5, 40), QPoint(40, 40));
    const QImage second = widget.image();
    QVERIFY(first != white && second != first);
    QCOMPARE(widget.undoStack()->count(), 2);
    // Taken after both strokes and compared after the undos and redos: these change the picture
    // but must not send changed().
    const int changes = changed.count();

    widget.undoStack()->undo();
    QCOMPARE(widget.image(), first);
    widget.undoStack()->undo();
    QCOMPARE(widget.image(), white);
    // Undoing every stroke brings back the first picture, yet the canvas still counts as modified.
    QVERIFY(widget.isModified());
    widget.undoStack()->redo();
    QCOMPARE(widget.image(), first);
    widget.undoStack()->redo();
    QCOMPARE(widget.image(), second);
    QCOMPARE(changed.count(), changes);

    // A stroke after an undo replaces the undone one.
    widget.undoStack()->undo();
    // One stroke is left after the undo, and the new one takes the place of the one that could be
    // redone, so the count stays 2.
    imageAreaStroke(widget, QPoint(25, 10), QPoint(25, 45));
    QCOMPARE(widget.undoStack()->count(), 2);
    const QImage third = widget.image();
    // Both pixels lay on the undone horizontal stroke at y = 40. The new vertical one covers only
    // x around 25, so grey at 25 and white at 10 show that the old stroke is gone.
    QCOMPARE(third.pixel(25, 40), qRgb(128, 128, 128));
    QCOMPARE(third.pixel(10, 40), qRgb(255, 255, 255));
    widget.undoStack()->undo();
    QCOMPARE(widget.image(), first);
    widget.undoStack()->redo();
    QCOMPARE(widget.image(), third);

    // The stack keeps the newest 50 strokes.
    for (int i = 0; i < 55; ++i)
        imageAreaStroke(widget, QPoint(i % 50, 20), QPoint(i % 50, 20));
    QCOMPARE(widget.undoStack()->count(), 50);
}

void TestImageAreaWidget::sizeHintRoundsTheZoomedSize_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("hint");

    QTest::newRow("1.0") << QSize(100, 80) << 1.0 << QSize(100, 80);
    QTest::newRow("1.5") << QSize(100, 80) << 1.5 << QSize(150, 120);
    // 101 x 2.5 = 252.5 is rounded up to 253.
    QTest::newRow("2.5 odd width") << QSize(101, 80) << 2.5 << QSize(253, 200);
    QTest::newRow("3.0") << QSize(370, 285) << 3.0 << QSize(1110, 855);
}

void TestImageAreaWidget::sizeHintRoundsTheZoomedSize()
{
    QFETCH(QSize, imageSize);
    QFETCH(double, zoom);
    QFETCH(QSize, hint);

    ImageAreaWidget widget;
    widget.setImage(imageAreaWhite(imageSize.width(), imageSize.height()));
    QCOMPARE(widget.sizeHint(), imageSize);
    // The widget takes its new size at once, without a layout and before it is shown.
    QCOMPARE(widget.size(), imageSize);
    widget.setZoom(zoom);
    QCOMPARE(widget.zoom(), zoom);
    QCOMPARE(widget.sizeHint(), hint);
    QCOMPARE(widget.size(), hint);
    // A new image keeps the zoom.
    widget.setImage(imageAreaWhite(imageSize.width(), imageSize.height()));
    QCOMPARE(widget.size(), hint);
}

// The widget's size is rounded but the drawn picture is truncated: 252.5 gives 253 columns of
// widget and 252 of picture. Column 251 is the last black one, and column 252 shows the white
// background.
void TestImageAreaWidget::drawnImageIsTruncated()
{
    ImageAreaWidget widget;
    QImage black(101, 80, QImage::Format_RGB32);
    black.fill(Qt::black);
    widget.setImage(black);
    widget.setZoom(2.5);
    widget.show();

    const QImage shot = imageAreaShot(widget);
    QCOMPARE(shot.width(), 253);
    QCOMPARE(shot.pixel(251, 100), qRgb(0, 0, 0));
    QCOMPARE(shot.pixel(252, 100), qRgb(255, 255, 255));
}

void TestImageAreaWidget::grayImageTakesTheBlueComponent()
{
    // A finger image as the device delivers it: 8-bit grey.
    QImage finger(30, 20, QImage::Format_Indexed8);
    setGrayColorTable(finger);
    for (int y = 0; y < finger.height(); ++y)
        for (int x = 0; x < finger.width(); ++x)
            finger.scanLine(y)[x] = uchar((x * 7 + y * 3) % 256);

    ImageAreaWidget widget;
    widget.setImage(finger);
    QCOMPARE(widget.image().format(), QImage::Format_ARGB32_Premultiplied);
    QImage gray = widget.grayImage();
    QCOMPARE(gray.format(), QImage::Format_Indexed8);
    QCOMPARE(gray.colorTable().size(), 256);
    QCOMPARE(gray.color(77), qRgb(77, 77, 77));
    // In a grey pixel red, green and blue are equal, so going to colour and back through blue
    // loses nothing.
    QCOMPARE(imageBytes(gray), imageBytes(finger));

    widget.setBrushSize(3);
    widget.setPaintColor(QColor(200, 100, 50));
    widget.show();
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(15, 10));
    gray = widget.grayImage();
    // The paint colour has three different components, so 50 can only come from blue. A weighted
    // grey such as qGray() would give 126.
    QCOMPARE(gray.pixelIndex(15, 10), 50);
    QCOMPARE(gray.pixelIndex(2, 2), finger.pixelIndex(2, 2));
}

// A canvas without a picture must take zoom, clicks and undo without ever making up a picture, and
// its size stays 0 x 0 at any zoom.
void TestImageAreaWidget::nullImage()
{
    ImageAreaWidget widget;
    QVERIFY(widget.image().isNull());
    QVERIFY(widget.grayImage().isNull());
    QCOMPARE(widget.sizeHint(), QSize(0, 0));
    QCOMPARE(widget.zoom(), 1.0);
    QCOMPARE(widget.brushSize(), 1);
    QCOMPARE(widget.paintColor(), QColor(Qt::black));

    widget.setZoom(2.0);
    QCOMPARE(widget.size(), QSize(0, 0));
    widget.setImage(QImage());
    QSignalSpy changed(&widget, &ImageAreaWidget::changed);
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    // The click still runs through press and release and reports a change, though there is nothing
    // to paint on.
    QCOMPARE(changed.count(), 1);
    QVERIFY(widget.image().isNull());
    // Undo must cope with a step whose stored picture is null.
    widget.undoStack()->undo();
    QVERIFY(widget.image().isNull());
}

VELMORA_TEST_MAIN(TestImageAreaWidget)
#include "tst_imageareawidget.moc"
