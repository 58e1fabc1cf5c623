/*
 * Checks the preview that lies over a page and shows frames in a finger panel with its overlays
 * switched off. Showing the preview or calling updatePosition() centres it in the parent, and
 * hiding it clears the panel, so a later show starts without a picture. The tests work on real
 * widgets and read the result back from the geometry, the panel or a grabbed picture.
 */
#include "tests/support/testmain.h"

#include "display/fingerpanel.h"
#include "scan/grabimagepreviewwidget.h"
#include "scan/scanner.h"

#include <QImage>
#include <QLabel>

namespace {

QImage grabPreviewFrame()
{
    QImage frame(64, 48, QImage::Format_Indexed8);
    frame.setColorCount(256);
    for (int i = 0; i < 256; ++i)
        frame.setColor(i, qRgb(i, i, i));
    // Column x holds grey 4x, from 0 to 252 without overflow, so each of these 64 greys occurs 48
    // times, once per row.
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            frame.scanLine(y)[x] = uchar(x * 4);
    return frame;
}

} // namespace

class TestGrabImagePreviewWidget : public QObject
{
    Q_OBJECT

private slots:
    void startsEmptyWithOverlaysOff();
    void placesItselfOverTheParent_data();
    void placesItselfOverTheParent();
    void tooSmallParentLeavesItAlone();
    void hidingDropsTheFrame();
    void paintsItsBackground();
};

void TestGrabImagePreviewWidget::startsEmptyWithOverlaysOff()
{
    QWidget page;
    GrabImagePreviewWidget preview(&page);
    FingerPanel *panel = preview.fingerPanel();
    QCOMPARE(panel->parentWidget(), &preview);
    QCOMPARE(panel->finger(), FingerType::FINGER_1R);
    QVERIFY(panel->isNull());
    QCOMPARE(panel->noImageText(), QStringLiteral("No image"));
    QCOMPARE(panel->noImageFile(), QString());
    QVERIFY(!panel->showSectors());
    QVERIFY(!panel->showContours());
    QVERIFY(!panel->showEllipse());
    QVERIFY(!panel->showFingerName());
    QCOMPARE(panel->panelState(), Scanner::NO_STATE);

    QLabel *caption = preview.findChild<QLabel *>();
    QVERIFY(caption);
    QCOMPARE(caption->text(), QStringLiteral("Image preview"));
    QCOMPARE(caption->property("class").toString(), QStringLiteral("text-bright"));

    // Each frame replaces the shown one with its palettes; no judgement.
    int histogram[256] = {};
    // Puts all 3072 pixels at grey 100, which is not what the frame holds. Finding 3072 in the
    // panel shows that the histogram is the one passed in, not one counted from the frame.
    histogram[100] = 64 * 48;
    preview.setImage(grabPreviewFrame(), histogram);
    QVERIFY(!panel->isNull());
    QCOMPARE(panel->image().size(), QSize(64, 48));
    QCOMPARE(panel->histogram()[100], 64 * 48);
    QCOMPARE(panel->panelState(), Scanner::NO_STATE);
}

void TestGrabImagePreviewWidget::placesItselfOverTheParent_data()
{
    QTest::addColumn<QSize>("parentSize");
    QTest::addColumn<QRect>("geometry");

    // 370 x 285 fits 760 x 560 as 727 x 560, then the width is capped at 500.
    QTest::newRow("800 x 600") << QSize(800, 600) << QRect(150, 107, 500, 385);
    // 20 pixels stay free on each side: 300 x 200 leaves 260 x 160, and 160 x 370 / 285 = 207
    // wide. Centred, that is x = (300 - 207) / 2 = 46. With the capped width above, the height is
    // 500 x 285 / 370 = 385 and y = (600 - 385) / 2 = 107.
    QTest::newRow("300 x 200") << QSize(300, 200) << QRect(46, 20, 207, 160);
    // The smallest parent that still leaves room: 41 - 40 = 1.
    QTest::newRow("41 x 41") << QSize(41, 41) << QRect(20, 20, 1, 1);
}

void TestGrabImagePreviewWidget::placesItselfOverTheParent()
{
    QFETCH(QSize, parentSize);
    QFETCH(QRect, geometry);

    // The page sits inside a window, away from its origin.
    QWidget window;
    window.resize(1200, 900);
    QWidget page(&window);
    page.setGeometry(QRect(QPoint(33, 57), parentSize));
    GrabImagePreviewWidget preview(&page);
    preview.hide();
    window.show();

    // No updatePosition() here: showing alone must place the preview. The expected values leave
    // out the page's offset (33, 57), since a child's geometry is relative to its parent.
    preview.show();
    QCOMPARE(preview.geometry(), geometry);

    // Resizing the page and asking again follows it.
    page.resize(800, 600);
    preview.updatePosition();
    QCOMPARE(preview.geometry(), QRect(150, 107, 500, 385));
}

void TestGrabImagePreviewWidget::tooSmallParentLeavesItAlone()
{
    QWidget page;
    // 40 - 2 x 20 leaves no height, and below no width. The odd geometry set by hand must then
    // survive.
    page.resize(600, 40);
    GrabImagePreviewWidget preview(&page);
    preview.setGeometry(5, 6, 70, 80);
    preview.updatePosition();
    QCOMPARE(preview.geometry(), QRect(5, 6, 70, 80));
    page.resize(40, 600);
    preview.updatePosition();
    QCOMPARE(preview.geometry(), QRect(5, 6, 70, 80));
}

void TestGrabImagePreviewWidget::hidingDropsTheFrame()
{
    QWidget page;
    page.resize(800, 600);
    GrabImagePreviewWidget preview(&page);
    page.show();
    preview.show();
    int histogram[256] = {};
    preview.setImage(grabPreviewFrame(), histogram);
    // Any state but NO_STATE will do, so that the reset on hiding can be seen.
    preview.fingerPanel()->setPanelState(Scanner::IMG_WARNING);
    QVERIFY(!preview.fingerPanel()->isNull());

    preview.hide();
    QVERIFY(preview.fingerPanel()->isNull());
    QCOMPARE(preview.fingerPanel()->panelState(), Scanner::NO_STATE);
    preview.show();
    QVERIFY(preview.fingerPanel()->isNull());
    QCOMPARE(preview.fingerPanel()->noImageText(), QStringLiteral("No image"));
}

void TestGrabImagePreviewWidget::paintsItsBackground()
{
    QWidget page;
    page.resize(800, 600);
    GrabImagePreviewWidget preview(&page);
    page.show();
    preview.show();
    int histogram[256] = {};
    // The true histogram of the frame: 48 pixels at each of 0, 4, ... 252.
    for (int x = 0; x < 64; ++x)
        histogram[x * 4] = 48;
    preview.setImage(grabPreviewFrame(), histogram);

    const QImage shot = preview.grab().toImage();
    QCOMPARE(shot.size(), QSize(500, 385));
    // One pixel inside the top left corner, then one inside the bottom right, whose last pixel is
    // (499, 384).
    QCOMPARE(shot.pixel(1, 1), qRgb(0, 150, 214));
    QCOMPARE(shot.pixel(498, 383), qRgb(0, 150, 214));
}

VELMORA_TEST_MAIN(TestGrabImagePreviewWidget)
#include "tst_grabimagepreviewwidget.moc"
