/*
 * Tests the picture panels, the label and the lens by setting properties, sending mouse events and
 * reading back single pixels of what the widgets paint. Pictures are plain colours or a red and
 * blue half, so one pixel tells which part of a picture landed where. The lens is first tested
 * alone and then through MultiImagePanel, which gives it an enlarged picture on a press, moves it
 * with the mouse and empties it on release. Most pixel positions follow from the sizes set in the
 * same test, so changing a size means working them out again.
 */
#include "tests/support/testmain.h"

#include "display/lenswidget.h"
#include "display/multiimagepanel.h"
#include "display/simpleimagepanel.h"
#include "display/simplelabel.h"

#include <QPainter>

namespace {

QPixmap imagePanelsSolid(int width, int height, const QColor &color)
{
    QPixmap pixmap(width, height);
    pixmap.fill(color);
    return pixmap;
}

// A picture whose left half is red and right half blue.
QPixmap imagePanelsHalves(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::red);
    QPainter painter(&pixmap);
    painter.fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
    return pixmap;
}

// Renders the widget without needing it on screen. The result is in device pixels, so positions
// match widget coordinates at a device pixel ratio of 1. RGB32 drops alpha, which lets pixels
// compare equal to opaque colours.
QImage imagePanelsGrab(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestImagePanels : public QObject
{
    Q_OBJECT

private slots:
    void simplePanelSize();
    void simplePanelScaleFactor_data();
    void simplePanelScaleFactor();
    void simplePanelDeepCopyAndClick();
    void simpleLabelText();
    void simpleLabelDisabledColours();
    void lensPosition();
    void lensPaintsPictureAndRing();
    void panelImagesAndCurrent();
    void panelProperties();
    void panelDrawsCaptionsAndPicture();
    void panelEmptyShowsBackground();
    void panelRenderPixmap();
    void panelLens();
    void panelCopyFrom();
};

void TestImagePanels::simplePanelSize()
{
    SimpleImagePanel panel;
    QCOMPARE(panel.frameShape(), QFrame::NoFrame);
    QVERIFY(panel.testAttribute(Qt::WA_OpaquePaintEvent));
    panel.setPixmap(imagePanelsSolid(100, 50, Qt::green));
    QCOMPARE(panel.sizeHint(), QSize(100, 50));
    // Minimum and maximum both equal the picture size, so a layout can neither squeeze nor stretch
    // the panel.
    QCOMPARE(panel.minimumSize(), QSize(100, 50));
    QCOMPARE(panel.maximumSize(), QSize(100, 50));
    // A null pixmap closes the panel to 0 x 0, the maximum included, so the old picture's size
    // does not linger.
    panel.setPixmap(QPixmap());
    QCOMPARE(panel.minimumSize(), QSize(0, 0));
    QCOMPARE(panel.maximumSize(), QSize(0, 0));

    // The hint counts pixels, not device-independent units.
    QPixmap hiDpi = imagePanelsSolid(80, 40, Qt::green);
    // At ratio 2 the 80 x 40 pixels stand for 40 x 20 units; the hint must stay 80 x 40.
    hiDpi.setDevicePixelRatio(2.0);
    panel.setPixmap(hiDpi);
    QCOMPARE(panel.sizeHint(), QSize(80, 40));
}

// Qt Test runs this first and then calls simplePanelScaleFactor() once for each row. Factors below
// 1 are expected to end as 1.
void TestImagePanels::simplePanelScaleFactor_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("expected");
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -3 << 1;
    QTest::newRow("current") << 1 << 1;
    QTest::newRow("two") << 2 << 2;
}

void TestImagePanels::simplePanelScaleFactor()
{
    QFETCH(int, factor);
    QFETCH(int, expected);
    SimpleImagePanel panel;
    panel.setPixmap(imagePanelsHalves(100, 50));
    panel.setScaleFactor(factor);
    QCOMPARE(panel.scaleFactor(), expected);
    // The panel resizes itself with no layout or show: factor 2 gives 200 x 100.
    QCOMPARE(panel.size(), QSize(100, 50) * expected);
    const QImage shown = imagePanelsGrab(&panel);
    QCOMPARE(shown.size(), QSize(100, 50) * expected);
    // The picture fills the panel: red at the left edge, blue at the right.
    QCOMPARE(shown.pixelColor(1, shown.height() - 2), QColor(Qt::red));
    // At factor 2 this reads x = 198, beyond the unscaled 100 pixels, so it is blue only if the
    // picture was enlarged with the panel.
    QCOMPARE(shown.pixelColor(shown.width() - 2, shown.height() - 2), QColor(Qt::blue));
}

void TestImagePanels::simplePanelDeepCopyAndClick()
{
    SimpleImagePanel panel;
    QPixmap given = imagePanelsSolid(20, 20, Qt::green);
    panel.setPixmap(given);
    // Refilling the caller's pixmap must not reach the panel, neither in the pixmap it hands back
    // nor in what it paints.
    given.fill(Qt::black);
    QCOMPARE(panel.pixmap().toImage().pixelColor(5, 5), QColor(Qt::green));
    QCOMPARE(imagePanelsGrab(&panel).pixelColor(10, 10), QColor(Qt::green));

    QSignalSpy clicked(&panel, &SimpleImagePanel::clicked);
    panel.show();
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(5, 5));
    // The right button is pressed and not released, so a count of 2 needs one signal from this
    // press alone and a single one from the whole left click.
    QTest::mousePress(&panel, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.count(), 2);
}

void TestImagePanels::simpleLabelText()
{
    SimpleLabel label;
    QCOMPARE(label.frameShape(), QFrame::NoFrame);
    QCOMPARE(label.sizePolicy().controlType(), QSizePolicy::Label);
    QCOMPARE(label.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QSignalSpy changed(&label, &SimpleLabel::textChanged);
    label.setText(QStringLiteral("Area"));
    label.setText(QStringLiteral("Area"));
    QCOMPARE(changed.count(), 1);
    // setProperty() returns true only for a declared property, so this checks the declaration as
    // well as the write, which must signal like setText().
    QVERIFY(label.setProperty("text", QStringLiteral("Energy")));
    QCOMPARE(label.text(), QStringLiteral("Energy"));
    QCOMPARE(changed.count(), 2);
    // Laid out, the label keeps a line of its font.
    QCOMPARE(label.sizeHint().height(), label.fontMetrics().height());
    QCOMPARE(label.sizeHint().width(), label.fontMetrics().horizontalAdvance(label.text()));
}

void TestImagePanels::simpleLabelDisabledColours()
{
    SimpleLabel label;
    QPalette palette = label.palette();
    palette.setColor(QPalette::Active, QPalette::Text, QColor(255, 0, 0));
    // A label that is not in the active window draws with the Inactive group, so both enabled
    // groups get red and the result does not depend on focus.
    palette.setColor(QPalette::Inactive, QPalette::Text, QColor(255, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0, 0, 255));
    palette.setColor(QPalette::Window, Qt::white);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    QFont font = label.font();
    // Large bold letters have strokes several pixels wide, which leaves fully coloured pixels
    // between the blended edges for the colour tests to find.
    font.setPixelSize(40);
    font.setBold(true);
    label.setFont(font);
    label.setText(QStringLiteral("MMMM"));
    label.resize(200, 60);

    const auto hasColour = [](const QImage &image, auto test) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (test(image.pixelColor(x, y)))
                    return true;
        return false;
    };
    // White has red and blue both at 255 and fails both tests, as does a half blended edge such as
    // (255, 128, 128). Only nearly pure text colour counts.
    const auto reddish = [](const QColor &c) { return c.red() > 200 && c.blue() < 80; };
    const auto bluish = [](const QColor &c) { return c.blue() > 200 && c.red() < 80; };
    QImage shown = imagePanelsGrab(&label);
    QVERIFY(hasColour(shown, reddish));
    QVERIFY(!hasColour(shown, bluish));
    // Centred: the text leaves both edges empty.
    QCOMPARE(shown.pixelColor(2, 30), QColor(Qt::white));
    // 197 mirrors 2 in a label 200 wide, so left or right aligned text would show up on one of the
    // two sides.
    QCOMPARE(shown.pixelColor(197, 30), QColor(Qt::white));

    label.setEnabled(false);
    shown = imagePanelsGrab(&label);
    QVERIFY(hasColour(shown, bluish));
    QVERIFY(!hasColour(shown, reddish));
}

void TestImagePanels::lensPosition()
{
    QWidget source;
    source.resize(100, 80);
    source.move(30, 40);
    source.show();
    // Positions on screen are settled once the window is exposed; the global coordinates compared
    // below depend on that.
    QVERIFY(QTest::qWaitForWindowExposed(&source));

    LensWidget lens;
    QVERIFY(lens.windowFlags().testFlag(Qt::Tool));
    QVERIFY(lens.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(lens.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The lens lies right under the cursor, so without this attribute it would take the mouse
    // events meant for the widget below.
    QVERIFY(lens.testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(lens.zoom(), 2);
    lens.setZoom(3);
    lens.setSourceWidget(&source);
    // An odd size has an exact centre pixel: 21 gives (10, 10), the point added to pos() below.
    lens.resize(21, 21);
    lens.show();
    QVERIFY(lens.mask().contains(QPoint(10, 10)));
    // The mask is round: the middle of the left side belongs to it while the corners are cut off.
    QVERIFY(lens.mask().contains(QPoint(1, 10)));
    QVERIFY(!lens.mask().contains(QPoint(0, 0)));
    QVERIFY(!lens.mask().contains(QPoint(20, 20)));

    lens.setPosition(10, 20);
    // The offset is the point in the enlarged picture: (10, 20) times zoom 3 is (30, 60). The
    // window itself is centred on the unscaled point.
    QCOMPARE(lens.offset(), QPoint(30, 60));
    QCOMPARE(lens.pos() + QPoint(10, 10), source.mapToGlobal(QPoint(10, 20)));

    // The same point twice moves the lens once.
    lens.move(0, 0);
    // The repeat is judged by the point last set, not by where the window is: the lens was moved
    // away by hand and must stay there.
    lens.setPosition(10, 20);
    QCOMPARE(lens.pos(), QPoint(0, 0));

    // Outside the source the lens stops at the edge.
    lens.setPosition(500, -40);
    // In a source of 100 x 80 the point (500, -40) is held to (99, 0), which zoom 3 turns into
    // (297, 0).
    QCOMPARE(lens.offset(), QPoint(99 * 3, 0));
    QCOMPARE(lens.pos() + QPoint(10, 10), source.mapToGlobal(QPoint(99, 0)));
}

void TestImagePanels::lensPaintsPictureAndRing()
{
    LensWidget lens;
    lens.resize(41, 41);
    QPixmap picture = imagePanelsHalves(200, 200);
    lens.setPixmap(picture);
    QWidget source;
    source.resize(200, 200);
    // The source is a plain empty widget that supplies the bounds for setPosition(), so it is set
    // first. The colours read below can come only from the pixmap.
    lens.setSourceWidget(&source);
    lens.setZoom(1);
    lens.setPosition(100, 100);
    const QImage shown = imagePanelsGrab(&lens);
    // The centre shows the picture around (100, 100): red left, blue right.
    QCOMPARE(shown.pixelColor(14, 20), QColor(Qt::red));
    // The centre pixel 20 stands for picture x 100, so pixel 14 shows about x 94 and pixel 26
    // about x 106, on either side of the colour border.
    QCOMPARE(shown.pixelColor(26, 20), QColor(Qt::blue));
    // The outer ring is the light grey pen.
    QCOMPARE(shown.pixelColor(20, 0), QColor(0xc4, 0xc4, 0xc4));
}

void TestImagePanels::panelImagesAndCurrent()
{
    MultiImagePanel panel;
    QCOMPARE(panel.currentIndex(), -1);
    QVERIFY(panel.currentPixmap().isNull());
    panel.addImage(imagePanelsSolid(10, 10, Qt::red), QStringLiteral("top"),
                   QStringLiteral("bottom"));
    panel.addImage(imagePanelsSolid(10, 10, Qt::blue));
    QCOMPARE(panel.count(), 2);
    // Adding makes the new picture current, so the second one leaves index 1.
    QCOMPARE(panel.currentIndex(), 1);
    QCOMPARE(panel.topCaption(0), QStringLiteral("top"));
    QCOMPARE(panel.bottomCaption(0), QStringLiteral("bottom"));
    QCOMPARE(panel.topCaption(5), QString());
    // Reading outside the list gives an empty caption or a null pixmap, so callers need no range
    // check.
    QVERIFY(panel.pixmap(-1).isNull());

    panel.setCurrentImage(-1);
    QCOMPARE(panel.currentIndex(), 1);
    // 2 equals the count and is refused here, with the current index kept, while setImage() below
    // accepts it and appends.
    panel.setCurrentImage(2);
    QCOMPARE(panel.currentIndex(), 1);
    panel.setCurrentImage(0);
    QCOMPARE(panel.currentPixmap().toImage().pixelColor(0, 0), QColor(Qt::red));

    // The index equal to the count appends.
    panel.setImage(2, imagePanelsSolid(10, 10, Qt::green), QStringLiteral("third"));
    QCOMPARE(panel.count(), 3);
    QCOMPARE(panel.currentIndex(), 2);
    panel.setImage(0, imagePanelsSolid(10, 10, Qt::yellow), QStringLiteral("new"));
    QCOMPARE(panel.count(), 3);
    // setImage() makes the picture it set current, whether it replaced one or appended.
    QCOMPARE(panel.currentIndex(), 0);
    QCOMPARE(panel.topCaption(0), QStringLiteral("new"));
    // Replacing a picture replaces its captions too: the omitted one becomes empty and the old
    // "bottom" is gone.
    QCOMPARE(panel.bottomCaption(0), QString());
    panel.setBottomCaption(1, QStringLiteral("below"));
    panel.setBottomCaption(7, QStringLiteral("ignored"));
    QCOMPARE(panel.bottomCaption(1), QStringLiteral("below"));

    panel.clear();
    QCOMPARE(panel.count(), 0);
    QCOMPARE(panel.currentIndex(), -1);
}

void TestImagePanels::panelProperties()
{
    MultiImagePanel panel;
    QCOMPARE(panel.bgColor(), QColor(0xff, 0xff, 0xff));
    QCOMPARE(panel.textColor(), QColor(0x00, 0x96, 0xd6));
    QCOMPARE(panel.transformMode(), Qt::FastTransformation);
    QCOMPARE(panel.margins(), QMargins());
    QCOMPARE(panel.frameShape(), QFrame::NoFrame);
    QVERIFY(!panel.isLensEnabled());

    QSignalSpy margins(&panel, &MultiImagePanel::marginsChanged);
    QSignalSpy background(&panel, &MultiImagePanel::bgColorChanged);
    QSignalSpy mode(&panel, &MultiImagePanel::transformModeChanged);
    // Equal to the default margins, so no signal is expected.
    panel.setMargins(QMargins());
    QCOMPARE(margins.count(), 0);
    panel.setMargins(QMargins(1, 2, 3, 4));
    panel.setMargins(QMargins(1, 2, 3, 4));
    QCOMPARE(margins.count(), 1);
    panel.setProperty("bgColor", QColor(Qt::black));
    // The property write above already set black, so this repeat adds no second signal.
    panel.setBgColor(Qt::black);
    QCOMPARE(background.count(), 1);
    panel.setTransformMode(Qt::SmoothTransformation);
    QCOMPARE(mode.count(), 1);
}

void TestImagePanels::panelDrawsCaptionsAndPicture()
{
    MultiImagePanel panel;
    panel.resize(200, 200);
    panel.setBgColor(Qt::black);
    panel.setTextColor(Qt::white);
    // Leaves 180 x 180 pixels, from 10 to 189 each way. A square picture fitted to all of it would
    // begin at y = 10, so black at y = 12 below shows that the caption keeps its room.
    panel.setMargins(QMargins(10, 10, 10, 10));
    panel.addImage(imagePanelsSolid(50, 50, Qt::red), QStringLiteral("Top caption"),
                   QStringLiteral("Bottom caption"));
    const QImage shown = imagePanelsGrab(&panel);
    // Background in the margins, the picture in the middle.
    QCOMPARE(shown.pixelColor(3, 100), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(100, 100), QColor(Qt::red));
    // The picture fits between the captions: not up to the margins.
    QCOMPARE(shown.pixelColor(100, 12), QColor(Qt::black));
    bool topText = false;
    bool bottomText = false;
    for (int x = 10; x < 190; ++x) {
        // Looks for light text in the 20 rows just inside each margin. Pure red has a lightness of
        // about half the range and does not exceed 128, so the picture cannot pass for text.
        for (int y = 10; y < 30; ++y)
            topText = topText || shown.pixelColor(x, y).lightness() > 128;
        for (int y = 170; y < 190; ++y)
            bottomText = bottomText || shown.pixelColor(x, y).lightness() > 128;
    }
    QVERIFY(topText);
    QVERIFY(bottomText);
}

void TestImagePanels::panelEmptyShowsBackground()
{
    MultiImagePanel panel;
    panel.resize(120, 80);
    panel.setBgColor(QColor(10, 20, 30));
    QImage shown = imagePanelsGrab(&panel);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QCOMPARE(shown.pixelColor(x, y), QColor(10, 20, 30));

    panel.setNoImageText(QStringLiteral("No picture"));
    shown = imagePanelsGrab(&panel);
    // Which pixels the text covers depends on the font, so it is enough that some differ from the
    // background.
    int different = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            different += shown.pixelColor(x, y) != QColor(10, 20, 30);
    QVERIFY(different > 0);
}

void TestImagePanels::panelRenderPixmap()
{
    MultiImagePanel panel;
    panel.addImage(imagePanelsSolid(40, 20, Qt::blue));
    // The panel is neither resized nor shown; the size comes from the arguments. 100 x 60 units at
    // ratio 2 make 200 x 120 pixels, and toImage() is read in those pixels.
    const QPixmap rendered = panel.renderPixmap(100, 60, 2.0);
    QCOMPARE(rendered.size(), QSize(200, 120));
    QCOMPARE(rendered.devicePixelRatio(), 2.0);
    const QImage image = rendered.toImage();
    // The 40 x 20 picture is enlarged 2.5 times to 100 x 50, which leaves 5 units or 10 pixels
    // above it, so y = 3 below is background.
    QCOMPARE(image.pixelColor(100, 60), QColor(Qt::blue));
    // Fitted 100 x 50 into 100 x 60: background above and below.
    QCOMPARE(image.pixelColor(100, 3), QColor(Qt::white));
}

void TestImagePanels::panelLens()
{
    MultiImagePanel panel;
    panel.resize(200, 100);
    panel.addImage(imagePanelsHalves(200, 100));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    LensWidget *lens = panel.lens();
    // The panel sets its own zoom of 3; a lens created alone starts at 2.
    QCOMPARE(lens->zoom(), 3);
    QCOMPARE(lens->sourceWidget(), &panel);
    // Without a parent the lens is a window of its own and is not clipped at the panel's edge.
    QVERIFY(!lens->parent());

    // Disabled: a press shows nothing.
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(50, 50));
    QVERIFY(!panel.isLensActive());
    QVERIFY(!lens->isVisible());
    // Ends the first press, so the next one starts with no button held.
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(50, 50));

    panel.setLensEnabled(true);
    QVERIFY(panel.hasMouseTracking());
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(50, 50));
    QVERIFY(panel.isLensActive());
    QVERIFY(lens->isVisible());
    QCOMPARE(lens->size(), QSize(199, 199));
    // The lens holds the whole panel enlarged, 200 x 100 times 3, counted in device pixels, hence
    // the factor for the ratio.
    QCOMPARE(lens->pixmap().size(), QSize(600, 300) * panel.devicePixelRatioF());
    QCOMPARE(lens->offset(), QPoint(150, 150));
    // The centre of 199 pixels is 99. It shows panel point (50, 50), in the red left half.
    QCOMPARE(imagePanelsGrab(lens).pixelColor(99, 99), QColor(Qt::red));

    // Built by hand to state the held button: none caused the move, the left one is down.
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 40), panel.mapToGlobal(QPoint(150, 40)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &move);
    QVERIFY(move.isAccepted());
    // (150, 40) times 3. x = 150 lies right of the middle at 100, so the centre turns blue.
    QCOMPARE(lens->offset(), QPoint(450, 120));
    QCOMPARE(imagePanelsGrab(lens).pixelColor(99, 99), QColor(Qt::blue));

    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(150, 40));
    QVERIFY(!panel.isLensActive());
    QVERIFY(!lens->isVisible());
    // Release also empties the lens, so the next press has to give it a picture again.
    QVERIFY(lens->pixmap().isNull());

    panel.setLensEnabled(false);
    QVERIFY(!panel.hasMouseTracking());
}

void TestImagePanels::panelCopyFrom()
{
    MultiImagePanel source;
    source.setMargins(QMargins(2, 3, 4, 5));
    source.setWordWrap(true);
    source.setBgColor(Qt::black);
    source.setTextColor(Qt::yellow);
    source.setTransformMode(Qt::SmoothTransformation);
    source.setNoImageText(QStringLiteral("none"));
    source.setLensEnabled(true);
    source.addImage(imagePanelsSolid(10, 10, Qt::red), QStringLiteral("a"), QStringLiteral("b"));
    source.addImage(imagePanelsSolid(10, 10, Qt::blue), QStringLiteral("c"));
    // Adding left index 1 current. Going back to 0 makes the copy prove that the index itself is
    // carried over, not just a result of adding two pictures.
    source.setCurrentImage(0);

    MultiImagePanel copy;
    copy.copyFrom(&source);
    QCOMPARE(copy.count(), 2);
    QCOMPARE(copy.currentIndex(), 0);
    QCOMPARE(copy.margins(), QMargins(2, 3, 4, 5));
    QCOMPARE(copy.bgColor(), QColor(Qt::black));
    QCOMPARE(copy.textColor(), QColor(Qt::yellow));
    QCOMPARE(copy.transformMode(), Qt::SmoothTransformation);
    QCOMPARE(copy.noImageText(), QStringLiteral("none"));
    QVERIFY(copy.isLensEnabled());
    QCOMPARE(copy.topCaption(1), QStringLiteral("c"));
    QCOMPARE(copy.bottomCaption(0), QStringLiteral("b"));
    // The lens is the one thing that must not follow the source: the copy's lens has to work on
    // the copy.
    QCOMPARE(copy.lens()->sourceWidget(), &copy);
    copy.resize(60, 80);
    QCOMPARE(imagePanelsGrab(&copy).pixelColor(30, 40), QColor(Qt::red));
}

VELMORA_TEST_MAIN(TestImagePanels)
#include "tst_imagepanels.moc"
