/*
 * Builds one joined picture in two ways and requires the images to be equal. The reference paints
 * each part on a pixmap of its own and passes them to joinPixmaps; the other way hands the same
 * paint function to a PictureStack, which joins on request. Both ways share pictureStackPaint, so
 * a difference comes from where and how a part is painted, not from what it shows. The data rows
 * vary pixel ratio, alignment and picture size to place parts on and between whole units.
 */
#include "tests/support/testmain.h"

#include "app/drawhelpers.h"
#include "app/picturestack.h"

#include <QPainter>

namespace {

// A part as the report bars paint: aliased and antialiased shapes, text and
// a clip to the part, in units of the painter's pixel ratio.
void pictureStackPaint(QPainter *painter, const QSize &units, const QColor &color)
{
    // For 40 x 13 units the integer rectangle's bottomRight() is (39, 12), so the diagonal ends
    // inside the clip.
    const QRect rect(QPoint(0, 0), units);
    // Clip, pen, font and render hint are put back at the end, so a painter that goes on to
    // another part is not left with them.
    painter->save();
    painter->setClipRect(rect);
    painter->fillRect(rect.adjusted(2, 2, -2, -2), color.lighter(160));
    painter->setPen(QPen(color, 1));
    painter->drawLine(rect.topLeft(), rect.bottomRight());
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(color);
    // The ellipse spans 3.5 to 34.5 across and 1.5 to 10.5 down. Its half-unit edges make the
    // result sensitive to shifts by a fraction of a pixel.
    painter->drawEllipse(QRectF(rect).adjusted(3.5, 1.5, -5.5, -2.5));
    painter->setPen(Qt::black);
    painter->setFont(painterFontForPixels(painter, 9));
    painter->drawText(rect, Qt::AlignCenter, QStringLiteral("Aq 42"));
    painter->restore();
}

} // namespace

class TestPictureStack : public QObject
{
    Q_OBJECT

private slots:
    void sameAsPartsJoined_data();
    void sameAsPartsJoined();
    void empty();
};

void TestPictureStack::sameAsPartsJoined_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QColor>("background");

    // Whole units everywhere: the parts are painted straight into the stack.
    QTest::newRow("ratio 3, left")
            << 3.0 << int(Qt::AlignLeft) << QSize(30, 12) << QColor(Qt::white);
    // The parts are 80 pixels wide, so they start at (124 - 80) / 2 = 22 pixels, which is 11
    // units; the picture above them takes 8 pixels, or 4 units.
    QTest::newRow("ratio 2, centred")
            << 2.0 << int(Qt::AlignHCenter) << QSize(124, 8) << QColor(Qt::gray);
    QTest::newRow("ratio 1, right")
            << 1.0 << int(Qt::AlignRight) << QSize(75, 5) << QColor(Qt::white);
    // A picture of 7 pixels or a centring by 5 pixels puts the parts between
    // units: they are painted on their own first.
    QTest::newRow("ratio 3, after 7 pixels")
            << 3.0 << int(Qt::AlignLeft) << QSize(20, 7) << QColor(Qt::white);
    QTest::newRow("ratio 3, centred by 5 pixels")
            << 3.0 << int(Qt::AlignHCenter) << QSize(130, 9) << QColor(Qt::gray);
    // 10 pixels are 6 2/3 units here, and a part's height of 13 * 1.5 = 19.5 pixels is rounded to
    // 20.
    QTest::newRow("ratio 1.5") << 1.5 << int(Qt::AlignLeft) << QSize(10, 10) << QColor(Qt::white);
}

void TestPictureStack::sameAsPartsJoined()
{
    QFETCH(double, ratio);
    QFETCH(int, alignment);
    QFETCH(QSize, pictureSize);
    QFETCH(QColor, background);

    QPixmap picture(pictureSize);
    // Half transparent, so the background shows through and has to be blended alike in both ways.
    picture.fill(QColor(0, 120, 0, 128));
    const QVector<QColor> colors{Qt::red, Qt::blue};
    const QSize units(40, 13);
    const QSize pixels(qRound(units.width() * ratio), qRound(units.height() * ratio));

    QList<QPixmap> own;
    PictureStack stack;
    own.append(picture);
    stack.addPixmap(picture);
    for (const QColor &color : colors) {
        QPixmap part(pixels);
        // The 2-unit margin around the fill stays white in the reference. With a gray background
        // the stack must therefore show white there too, although its paint function never fills
        // it.
        part.fill(Qt::white);
        part.setDevicePixelRatio(ratio);
        {
            QPainter painter(&part);
            pictureStackPaint(&painter, units, color);
        }
        // The join counts in device pixels; with the ratio left on, the part would report itself
        // as smaller than its pixels.
        part.setDevicePixelRatio(1.0);
        own.append(part);
        // The units and colour are captured by value, so the function stays usable after this loop
        // step has ended.
        stack.addPainted(pixels, ratio, [units, color](QPainter *painter) {
            pictureStackPaint(painter, units, color);
        });
    }

    const QImage expected
            = joinPixmaps(own, true, 0, background, Qt::Alignment(alignment)).toImage();
    const QPixmap joined = stack.join(background, Qt::Alignment(alignment));
    QCOMPARE(joined.devicePixelRatio(), 1.0);
    QCOMPARE(joined.toImage(), expected);
}

void TestPictureStack::empty()
{
    QVERIFY(PictureStack().join(Qt::white, Qt::AlignLeft).isNull());
}

VELMORA_TEST_MAIN(TestPictureStack)
#include "tst_picturestack.moc"
