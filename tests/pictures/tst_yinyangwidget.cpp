#include "tests/support/testmain.h"

#include "pictures/yinyangwidget.h"
#include "pictures/yinyangwidget_p.h"

#include <QPainter>

namespace {

QImage yinYangPaint(YinYangWidgetPrivate &picture, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(0, 128, 0));
    QPainter painter(&image);
    picture.paint(&painter, image.rect());
    painter.end();
    return image;
}

// The bounding box of the pixels that differ from the green background.
QRect yinYangDrawn(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(0, 128, 0))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

int yinYangGrey(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y));
}

} // namespace

class TestYinYangWidget : public QObject
{
    Q_OBJECT

private slots:
    void partOutline();
    void circleIsCentred_data();
    void circleIsCentred();
    void partsAndDots();
    void percentagesAreTruncated_data();
    void percentagesAreTruncated();
    void pixmaps();
};

void TestYinYangWidget::partOutline()
{
    YinYangWidgetPrivate picture;
    const QPainterPath &path = picture.partOutline();
    QCOMPARE(path.boundingRect(), QRectF(-0.25, -0.5, 0.75, 1));
    // Right half and lower small circle, less the upper small circle.
    QVERIFY(path.contains(QPointF(0.4, 0.0)));
    QVERIFY(path.contains(QPointF(-0.1, 0.25)));
    QVERIFY(!path.contains(QPointF(0.1, -0.25)));
    QVERIFY(!path.contains(QPointF(-0.4, 0.0)));
    QCOMPARE(picture.firstValue(), 0.0);
    QCOMPARE(picture.secondValue(), 0.0);
}

void TestYinYangWidget::circleIsCentred_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("diameter"); // 0: nothing drawn
    QTest::newRow("10 high") << QSize(200, 10) << 0;
    QTest::newRow("11 high") << QSize(200, 11) << 1;
    QTest::newRow("wide") << QSize(300, 200) << 190;
    QTest::newRow("tall") << QSize(121, 401) << 111;
}

void TestYinYangWidget::circleIsCentred()
{
    QFETCH(QSize, size);
    QFETCH(int, diameter);
    YinYangWidgetPrivate picture;
    picture.setValues(1, 50);
    const QRect drawn = yinYangDrawn(yinYangPaint(picture, size));
    if (diameter == 0) {
        QVERIFY(drawn.isNull());
        return;
    }
    // The circle's square plus the 3-pixel outline half outside it.
    QVERIFY2(drawn.width() >= diameter && drawn.width() <= diameter + 4,
             qPrintable(QString::number(drawn.width())));
    QVERIFY(drawn.height() >= diameter && drawn.height() <= diameter + 4);
    QVERIFY(qAbs(drawn.center().x() - (size.width() - 1) / 2) <= 1);
    QVERIFY(qAbs(drawn.center().y() - (size.height() - 1) / 2) <= 1);
}

void TestYinYangWidget::partsAndDots()
{
    YinYangWidgetPrivate picture;
    picture.setValues(0, 40);
    // 310 x 310: S = 299 (the right edge 309 less the left 0, less 10),
    // D = 300, square from (5, 5), centre (154, 154).
    const QImage image = yinYangPaint(picture, QSize(310, 310));
    const int cx = 154;
    const int cy = 154;
    // Right half black, left half white.
    QCOMPARE(yinYangGrey(image, cx + 120, cy), 0);
    QCOMPARE(yinYangGrey(image, cx - 120, cy), 255);
    // The dots, 75 across, on the small circles: black in the white part
    // above, white in the black part below (sampled left of the text).
    const int dotTop = 5 + 300 / 4 - 37;
    const int dotBottom = 5 + 300 - 1 - 300 / 4 - 37;
    QCOMPARE(yinYangGrey(image, cx - 34, dotTop + 37), 0);
    QCOMPARE(yinYangGrey(image, cx - 34, dotBottom + 37), 255);
    // Around the dots the parts: white round the upper, black round the lower.
    QCOMPARE(yinYangGrey(image, cx - 50, dotTop + 37), 255);
    QCOMPARE(yinYangGrey(image, cx + 50, dotBottom + 37), 0);
    // The outline.
    QVERIFY(yinYangGrey(image, cx - 150, cy) < 80);
    // The labels lie inside their parts: some black in the white left half
    // ("Yang") and some white in the black right half ("Yin").
    bool yang = false;
    for (int y = 100; y < 135 && !yang; ++y) {
        for (int x = 40; x < 120 && !yang; ++x)
            yang = yinYangGrey(image, x, y) < 60 && QLineF(x, y, cx, dotTop + 37).length() > 45;
    }
    QVERIFY(yang);
    bool yin = false;
    for (int y = 175; y < 210 && !yin; ++y) {
        for (int x = 190; x < 270 && !yin; ++x)
            yin = yinYangGrey(image, x, y) > 200 && QLineF(x, y, cx, dotBottom + 37).length() > 45;
    }
    QVERIFY(yin);
}

void TestYinYangWidget::percentagesAreTruncated_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("same");
    QTest::addColumn<double>("other");
    // 62.9 shows 62% and 38%, as 62 does; 63 shows other texts.
    QTest::newRow("62.9") << 62.9 << 62.0 << 63.0;
    QTest::newRow("0.5") << 0.5 << 0.0 << 1.0;
    QTest::newRow("100") << 100.0 << 100.0 << 99.0;
}

void TestYinYangWidget::percentagesAreTruncated()
{
    QFETCH(double, value);
    QFETCH(double, same);
    QFETCH(double, other);
    YinYangWidgetPrivate a;
    YinYangWidgetPrivate b;
    YinYangWidgetPrivate c;
    a.setValues(0, value);
    b.setValues(5, same);
    c.setValues(0, other);
    const QImage ia = yinYangPaint(a, QSize(300, 300));
    QCOMPARE(ia, yinYangPaint(b, QSize(300, 300)));
    QVERIFY(ia != yinYangPaint(c, QSize(300, 300)));
}

void TestYinYangWidget::pixmaps()
{
    YinYangWidgetPrivate picture;
    const QPixmap standard = picture.toPixmap(-1, -1, 1.0);
    QCOMPARE(standard.size(), QSize(500, 500));
    QCOMPARE(standard.devicePixelRatio(), 1.0);
    QCOMPARE(standard.toImage().pixel(2, 2), qRgb(255, 255, 255));
    const QPixmap sharp = picture.toPixmap(101, 50, 1.5);
    QCOMPARE(sharp.size(), QSize(152, 75));
    QCOMPARE(sharp.devicePixelRatio(), 1.5);
    QCOMPARE(picture.toPixmap(300, -5, 2.0).size(), QSize(1000, 1000));

    YinYangWidget widget;
    widget.setValues(3, 70);
    QCOMPARE(widget.painterHalf()->firstValue(), 3.0);
    QCOMPARE(widget.painterHalf()->secondValue(), 70.0);
    YinYangWidgetPrivate same;
    same.setValues(3, 70);
    QCOMPARE(widget.toPixmap(200, 200, 1.0).toImage(), same.toPixmap(200, 200, 1.0).toImage());
    widget.resize(240, 240);
    const QImage shown = widget.grab().toImage();
    QCOMPARE(yinYangGrey(shown, 120 + 100, 120), 0);
    QCOMPARE(yinYangGrey(shown, 120 - 100, 120), 255);
}

VELMORA_TEST_MAIN(TestYinYangWidget)
#include "tst_yinyangwidget.moc"
