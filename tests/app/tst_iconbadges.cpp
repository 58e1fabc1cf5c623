/*
 * Draws number badges, progress circles and label pixmaps and checks single device pixels of the
 * results, so no reference pictures are needed. The badge tests find the badge by its red colour:
 * a helper scans one row for the outermost red columns, and the tests compare these with the
 * expected edges. The progress circle tests also depend on the process-wide QPixmapCache, which
 * they clear first so that an entry left by an earlier test or data row cannot stand in for the
 * call being tested.
 */
#include "tests/support/testmain.h"

#include "app/iconbadges.h"
#include "app/sharedcolors.h"

#include <QAction>
#include <QLabel>
#include <QPixmapCache>

namespace {

bool isBadgeRed(const QColor &c)
{
    // The alpha bound lets half-covered edge pixels count as badge while faint ones do not. The
    // green test background (0, 200, 0) fails both the red and the green bound.
    return c.red() > 150 && c.green() < 90 && c.blue() < 120 && c.alpha() > 100;
}

// Left and right device-pixel column of the badge in the first row where it shows.
QPair<int, int> badgeColumns(const QImage &image, int row)
{
    // Both stay -1 when the row has no red pixel. Callers rely on this: -1 fails their lower
    // bounds, so a badge that was not drawn is noticed.
    int left = -1;
    int right = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (isBadgeRed(image.pixelColor(x, row))) {
            // Only the first match sets the left edge, while each match moves the right one, so
            // white digits between red pixels do not split the badge.
            if (left < 0)
                left = x;
            right = x;
        }
    }
    return {left, right};
}

QPixmap greenPixmap(int side, qreal dpr)
{
    // The side counts device pixels. The ratio is set afterwards and changes only the logical
    // size: 48 at ratio 2 is 24 logical pixels wide.
    QPixmap pixmap(side, side);
    pixmap.fill(QColor(0, 200, 0));
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QString iconFile()
{
    return QStringLiteral(":/images/icons/arrow-up.svg");
}

} // namespace

class TestIconBadges : public QObject
{
    Q_OBJECT

private slots:
    void badgeInTopRightCorner();
    void widerNumberWiderBadge();
    void badgeEdgeFollowsRatio_data();
    void badgeEdgeFollowsRatio();
    void actionIcon_data();
    void actionIcon();
    void progressCircle_data();
    void progressCircle();
    void progressCircleIsCached();
    void labelSize();
    void labelPixmapDrawsText();
};

void TestIconBadges::badgeInTopRightCorner()
{
    QPixmap pixmap = greenPixmap(32, 1.0);
    const QImage image = drawNumberBadge(pixmap, 12, true, false).toImage();
    const int row = 5;
    const auto columns = badgeColumns(image, row);
    QVERIFY(columns.first > 10);
    // The last column of a 32 pixel pixmap is 31; two columns of slack allow for a soft badge
    // edge.
    QVERIFY(columns.second >= 29 && columns.second <= 31);
    // The bottom-left part of the pixmap is untouched.
    QCOMPARE(image.pixelColor(2, 30), QColor(0, 200, 0));
    // White digits inside the badge.
    bool white = false;
    // Neither background can pass for white here: the green has lightness (200 + 0) / 2 = 100, and
    // a pixel counted as badge red has a green part below 90, so at most (255 + 89) / 2 = 172.
    for (int y = 0; y < 12; ++y)
        for (int x = columns.first; x <= columns.second; ++x)
            white = white || image.pixelColor(x, y).lightness() > 200;
    QVERIFY(white);
}

void TestIconBadges::widerNumberWiderBadge()
{
    QPixmap one = greenPixmap(48, 1.0);
    QPixmap three = greenPixmap(48, 1.0);
    const auto narrow = badgeColumns(drawNumberBadge(one, 7, false, false).toImage(), 5);
    const auto wide = badgeColumns(drawNumberBadge(three, 777, false, false).toImage(), 5);
    QVERIFY(wide.first < narrow.first);
    // The equal right edges show that a badge grows to the left only. They also catch a missing
    // wide badge, whose -1 would pass the comparison before.
    QCOMPARE(wide.second, narrow.second);
}

void TestIconBadges::badgeEdgeFollowsRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("rightDevicePixel");
    // (48 - 1) / 2 = 23.5 logical pixels, 47 device pixels.
    QTest::newRow("ratio 2") << qreal(2.0) << 46;
    // Below 1 the edge is not divided: it lies at 47.
    QTest::newRow("ratio 0.5") << qreal(0.5) << 46;
}

void TestIconBadges::badgeEdgeFollowsRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(int, rightDevicePixel);
    QPixmap pixmap = greenPixmap(48, ratio);
    const QImage image = drawNumberBadge(pixmap, 5, true, true).toImage();
    const auto columns = badgeColumns(image, 4);
    // An edge at 47 makes column 46 the last one covered; one column either way is accepted for
    // antialiasing.
    QVERIFY2(qAbs(columns.second - rightDevicePixel) <= 1,
             qPrintable(QString::number(columns.second)));
}

void TestIconBadges::actionIcon_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("badge");
    QTest::newRow("zero") << 0 << false;
    QTest::newRow("negative") << -3 << false;
    QTest::newRow("twelve") << 12 << true;
}

void TestIconBadges::actionIcon()
{
    QFETCH(int, number);
    QFETCH(bool, badge);
    QAction action(nullptr);
    setActionIconWithBadge(&action, iconFile(), QSize(32, 32), number, true, false);
    const QImage image = action.icon().pixmap(QSize(32, 32)).toImage();
    const QImage plain = QIcon(iconFile()).pixmap(QSize(32, 32)).toImage();
    // One comparison serves both outcomes: without a badge no red column reaches 28, and the
    // expected value is false.
    QCOMPARE(badgeColumns(image, 4).second >= 28, badge);
    // Stricter than the red search: for zero and negative numbers the icon must equal the plain
    // one in each pixel.
    QCOMPARE(image == plain, !badge);
}

void TestIconBadges::progressCircle_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("clamped");
    QTest::addColumn<bool>("pieLeft");
    QTest::addColumn<bool>("pieRight");
    QTest::newRow("150") << 150 << 100 << true << true;
    QTest::newRow("-5") << -5 << 0 << false << false;
    // A quarter reaches the point in the upper right but not the one in the lower left, so this
    // row tells a partial pie from a full or an empty one.
    QTest::newRow("25") << 25 << 25 << false << true;
}

void TestIconBadges::progressCircle()
{
    QFETCH(int, percent);
    QFETCH(int, clamped);
    QFETCH(bool, pieLeft);
    QFETCH(bool, pieRight);
    QPixmapCache::clear();
    QWidget font;
    const QPixmap pixmap = progressCirclePixmap(&font, 32, percent, false);
    QCOMPARE(pixmap.size(), QSize(32, 32));
    const QImage image = pixmap.toImage();
    auto isGreen
            = [](const QColor &c) { return c.green() > 140 && c.red() < 140 && c.alpha() > 200; };
    // Points in the upper right and the lower left quarter, clear of the digits.
    QCOMPARE(isGreen(image.pixelColor(21, 6)), pieRight);
    QCOMPARE(isGreen(image.pixelColor(8, 24)), pieLeft);
    QPixmap cached;
    // The key ends in the clamped percentage: a call with 150 is found under 100, and one with -5
    // under 0.
    QVERIFY(QPixmapCache::find(QStringLiteral("__dicon_32_0_%1").arg(clamped), &cached));
    QCOMPARE(cached.cacheKey(), pixmap.cacheKey());
}

void TestIconBadges::progressCircleIsCached()
{
    QPixmapCache::clear();
    QWidget font;
    const QPixmap first = progressCirclePixmap(&font, 16, 40, true);
    const QPixmap second = progressCirclePixmap(&font, 16, 40, true);
    // Copies of a pixmap share their cacheKey while a newly drawn one gets its own, so equal keys
    // prove that nothing was drawn again.
    QCOMPARE(second.cacheKey(), first.cacheKey());
    const QPixmap dark = progressCirclePixmap(&font, 16, 40, false);
    QVERIFY(dark.cacheKey() != first.cacheKey());
    // The light variant has a white outline, the other a dark grey one.
    const QColor light = first.toImage().pixelColor(1, 8);
    const QColor grey = dark.toImage().pixelColor(1, 8);
    QVERIFY2(light.lightness() > grey.lightness(), qPrintable(light.name() + grey.name()));
}

void TestIconBadges::labelSize()
{
    QLabel label(QStringLiteral("Hi"));
    label.setMargin(3);
    const QSize size = labelTextSize(&label, 400);
    QCOMPARE(size.width(), 400);
    // The height is that of the text plus the margin above and below, 2 * 3 = 6. The short text
    // leaves the width at the 400 asked for.
    QCOMPARE(size.height(), label.fontMetrics()
                                            .boundingRect(QRect(0, 0, 400, 10000),
                                                          int(label.alignment()), label.text())
                                            .height()
                                    + 6);

    label.setText(QStringLiteral("a much longer text than fits"));
    const int textWidth
            = label.fontMetrics()
                      .boundingRect(QRect(0, 0, 10, 10000), int(label.alignment()), label.text())
                      .width();
    // Without word wrap the text cannot get narrower, so the result exceeds the 10 asked for: text
    // width plus both margins.
    QCOMPARE(labelTextSize(&label, 10).width(), textWidth + 6);

    label.setWordWrap(true);
    // With wrapping on, the long text breaks into several lines at width 60 and must be higher
    // than the single line measured first.
    QVERIFY(labelTextSize(&label, 60).height() > size.height());
}

void TestIconBadges::labelPixmapDrawsText()
{
    QLabel label(QStringLiteral("Label text"));
    QPalette palette = label.palette();
    // A text colour of its own makes the glyphs recognisable and shows that the label's palette is
    // used.
    palette.setColor(QPalette::Text, QColor(200, 0, 0));
    label.setPalette(palette);
    const QPixmap pixmap = labelPixmap(&label, 150, 2.0);
    const QSize size = labelTextSize(&label, 150);
    // labelTextSize counts logical pixels, so at ratio 2 the pixmap has twice as many device
    // pixels each way.
    QCOMPARE(pixmap.size(), size * 2);
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    const QImage image = pixmap.toImage();
    bool red = false;
    bool transparent = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red = red || (c.alpha() > 100 && c.red() > 100 && c.green() < 60);
            // At least one fully transparent pixel shows that the background is not filled.
            transparent = transparent || c.alpha() == 0;
        }
    }
    QVERIFY(red);
    QVERIFY(transparent);
}

VELMORA_TEST_MAIN(TestIconBadges)
#include "tst_iconbadges.moc"
