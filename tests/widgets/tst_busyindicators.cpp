/*
 * Checks a spinner and a dimming overlay by what they paint and by what their properties, signals
 * and geometry report. Pictures are taken off-screen through two helpers: one holds a single
 * widget's own paint, whose alpha can be read, the other a window with its children blended over
 * white. Pixel positions and colours are then compared with values worked out from the widget's
 * size and settings. Each test builds its own widgets, so none depends on the order in which the
 * tests run.
 */
#include "tests/support/testmain.h"

#include "widgets/overlaywidget.h"
#include "widgets/progressindicator.h"

#include <QPushButton>
#include <QSignalSpy>

namespace {

// What the widget paints itself, on a transparent image.
QImage paintedImage(QWidget *widget)
{
    // The empty render flags leave out the window background and the children, so the alpha of a
    // pixel is that of the widget's own painting.
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

QImage renderedWindow(QWidget *window)
{
    // Children are drawn here, as the overlay is one; the white fill is the ground for whatever
    // the window leaves unpainted.
    QImage image(window->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    window->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool near(int a, int b)
{
    // Blending and antialiasing round, so three levels either way pass: 125 matches 128, 124 does
    // not.
    return qAbs(a - b) <= 3;
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which supply the rows
// for the slot of the same name.
class TestBusyIndicators : public QObject
{
    Q_OBJECT

private slots:
    void indicatorBlankUntilStarted();
    void firstFrameSpokeUp();
    void spokeGeometry_data();
    void spokeGeometry();
    void startTwiceResetsAngle();
    void showAndHideDriveTheTimer();
    void animationDelay();
    void indicatorTurns();

    void overlayCoversParent();
    void overlayStaysOnTop();
    void overlayLetsClicksThrough();
    void overlayDims_data();
    void overlayDims();
    void overlayProperties();
    void overlayFollowsNewParent();
};

void TestBusyIndicators::indicatorBlankUntilStarted()
{
    ProgressIndicator indicator;
    QCOMPARE(indicator.sizeHint(), QSize(24, 24));
    QCOMPARE(indicator.heightForWidth(40), 40);
    QCOMPARE(indicator.focusPolicy(), Qt::NoFocus);
    QCOMPARE(indicator.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    indicator.resize(24, 24);
    QVERIFY(!indicator.isAnimated());
    const QImage image = paintedImage(&indicator);
    // Size and format are taken from the picture, as images that differ in either never compare
    // equal.
    QImage blank(image.size(), image.format());
    blank.fill(Qt::transparent);
    QCOMPARE(image, blank);
}

void TestBusyIndicators::firstFrameSpokeUp()
{
    ProgressIndicator indicator;
    QPalette palette = indicator.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    indicator.setPalette(palette);
    indicator.resize(64, 64);
    // An indicator that was not started paints nothing. No event loop runs between this start and
    // the picture, so the timer cannot have turned it: the frame is the one at angle 0.
    indicator.startAnimation();
    const QImage image = paintedImage(&indicator);
    // Spoke 0 points straight up and is opaque; the spoke pointing down is
    // spoke 6, half transparent.
    QCOMPARE(qAlpha(image.pixel(31, 5)), 255);
    // Row 58 mirrors row 5 (63 - 5). Twelve spokes fade by a twelfth each: spoke 6 has 255 * 6 /
    // 12, about 128, and spoke 3 has 255 * 9 / 12, about 191.
    QVERIFY(near(qAlpha(image.pixel(31, 58)), 128));
    // Counter-clockwise each spoke is fainter: the one at 9 o'clock is spoke 3.
    QVERIFY(near(qAlpha(image.pixel(5, 31)), 191));
}

void TestBusyIndicators::spokeGeometry_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("spokeWidth");
    // The outer radius is (side - 1) / 2, here 11 and in the next row 31, so the upper spoke
    // begins in row 0 in both.
    QTest::newRow("24") << 24 << 11 << 7 << 2;
    QTest::newRow("64") << 64 << 31 << 20 << 4;
}

void TestBusyIndicators::spokeGeometry()
{
    QFETCH(int, side);
    QFETCH(int, outer);
    QFETCH(int, length);
    QFETCH(int, spokeWidth);
    ProgressIndicator indicator;
    indicator.resize(side, side);
    indicator.startAnimation();
    const QImage image = paintedImage(&indicator);
    const int cx = (side - 1) / 2;
    const int cy = (side - 1) / 2;
    // The upper spoke covers the rows cy - outer .. cy - outer + length - 1.
    int top = -1;
    int bottom = -1;
    // Stops above the centre, so that the lower spoke is not measured. For side 24 the rows 0 to 6
    // are found; with nothing painted both ends stay -1 and the comparisons fail.
    for (int y = 0; y < cy; ++y) {
        if (qAlpha(image.pixel(cx, y)) > 100) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    QCOMPARE(top, cy - outer);
    QCOMPARE(bottom, cy - outer + length - 1);
    // Its width, measured in its middle row.
    const int row = cy - outer + length / 2;
    int covered = 0;
    // Looks one column further than the spoke's width to each side, so a spoke that is too wide
    // shows. For side 64 that is columns 26 to 36 of row 10, where 3 to 5 covered ones pass.
    for (int x = cx - spokeWidth - 1; x <= cx + spokeWidth + 1; ++x)
        covered += qAlpha(image.pixel(x, row)) > 127 ? 1 : 0;
    QVERIFY2(qAbs(covered - spokeWidth) <= 1, qPrintable(QString::number(covered)));
}

void TestBusyIndicators::startTwiceResetsAngle()
{
    ProgressIndicator indicator;
    indicator.setAnimationDelay(1);
    indicator.startAnimation();
    QTRY_VERIFY(indicator.angle() != 0);
    // Starting a running indicator begins again at 0; the angle is read before the event loop can
    // deliver another tick.
    indicator.startAnimation();
    QCOMPARE(indicator.angle(), 0);
    QVERIFY(indicator.isAnimated());
    indicator.stopAnimation();
    QVERIFY(!indicator.isAnimated());
}

void TestBusyIndicators::showAndHideDriveTheTimer()
{
    QWidget window;
    auto *indicator = new ProgressIndicator(&window);
    // Hidden explicitly, the child stays hidden when the window is shown, so the timer starts with
    // its own show() and not with the window's.
    indicator->hide();
    QVERIFY(!indicator->isAnimated());
    window.show();
    indicator->show();
    QVERIFY(indicator->isAnimated());
    indicator->hide();
    QVERIFY(!indicator->isAnimated());
    indicator->setVisible(true);
    QVERIFY(indicator->isAnimated());
}

void TestBusyIndicators::animationDelay()
{
    ProgressIndicator indicator;
    QCOMPARE(indicator.animationDelay(), 70);
    QSignalSpy spy(&indicator, &ProgressIndicator::animationDelayChanged);
    indicator.setAnimationDelay(100);
    QCOMPARE(indicator.animationDelay(), 100);
    QVERIFY(!indicator.isAnimated());
    QCOMPARE(spy.count(), 1);
    // The signal comes even when the delay stays the same, unlike the overlay's change signals.
    indicator.setAnimationDelay(100);
    QCOMPARE(spy.count(), 2);

    indicator.startAnimation();
    // The property "delay" reaches the same setter; a change during a run neither stops the
    // animation nor keeps it from turning.
    indicator.setProperty("delay", 5);
    QCOMPARE(spy.count(), 3);
    QVERIFY(indicator.isAnimated());
    QCOMPARE(indicator.animationDelay(), 5);
    QTRY_VERIFY(indicator.angle() != 0);
}

void TestBusyIndicators::indicatorTurns()
{
    ProgressIndicator indicator;
    indicator.resize(64, 64);
    indicator.setAnimationDelay(1);
    indicator.startAnimation();
    QTRY_COMPARE(indicator.angle(), 30);
    indicator.stopAnimation();
    // One step turns the opaque spoke 30 degrees clockwise, towards 1 o'clock.
    indicator.startAnimation();
    // The restart went back to 0, so 30 is the first step; 60 passes too, as the timer may fire
    // twice between two looks.
    QTRY_VERIFY(indicator.angle() == 30 || indicator.angle() == 60);
    indicator.stopAnimation();
}

void TestBusyIndicators::overlayCoversParent()
{
    QWidget parent;
    parent.resize(300, 200);
    auto *overlay = new OverlayWidget(&parent);
    parent.show();
    overlay->show();
    QCOMPARE(overlay->geometry(), QRect(0, 0, 300, 200));
    QVERIFY(!overlay->isWindow());
    // A visible widget gets its resize event at once, so the overlay must have followed by the
    // next line without an event loop.
    parent.resize(420, 310);
    QCOMPARE(overlay->geometry(), QRect(0, 0, 420, 310));
    QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestBusyIndicators::overlayStaysOnTop()
{
    QWidget parent;
    parent.resize(300, 200);
    auto *overlay = new OverlayWidget(&parent);
    overlay->show();
    auto *later = new QWidget(&parent);
    later->setGeometry(0, 0, 100, 100);
    later->show();
    // The order of children() is the stacking order for widgets. The later sibling would be last
    // had the overlay not raised itself again.
    QCOMPARE(parent.children().last(), overlay);
}

void TestBusyIndicators::overlayLetsClicksThrough()
{
    QWidget parent;
    parent.resize(300, 200);
    auto *button = new QPushButton(QStringLiteral("Press"), &parent);
    button->setGeometry(50, 50, 100, 40);
    auto *overlay = new OverlayWidget(&parent);
    overlay->setText(QStringLiteral("Loading"));
    parent.show();
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy clicked(button, &QPushButton::clicked);
    // Sent to the window and not to the button, so that Qt picks the receiver under the point, the
    // button's centre (50 + 100 / 2, 50 + 40 / 2). The native window has to be exposed first.
    QTest::mouseClick(parent.windowHandle(), Qt::LeftButton, {}, QPoint(100, 70));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(parent.childAt(100, 70), button);
}

void TestBusyIndicators::overlayDims_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("grey");
    // For alpha 96 the icon's opacity is 160 / 255 over grey 159: red is 160 + 159 * 95 / 255 =
    // 219, green and blue are 159 * 95 / 255 = 59.
    QTest::addColumn<QColor>("iconPixel");
    // Over white: 255 - alpha dims it; the icon then has opacity min(alpha + 64, 255).
    QTest::newRow("96") << 96 << 159 << QColor(219, 59, 59);
    // 200 + 64 is capped at 255, so the icon is opaque and stays pure red.
    QTest::newRow("200") << 200 << 55 << QColor(255, 0, 0);
}

void TestBusyIndicators::overlayDims()
{
    QFETCH(int, alpha);
    QFETCH(int, grey);
    QFETCH(QColor, iconPixel);
    QWidget parent;
    parent.resize(200, 200);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Qt::white);
    parent.setPalette(palette);
    parent.setAutoFillBackground(true);
    auto *overlay = new OverlayWidget(&parent);
    overlay->setAlpha(alpha);
    QPixmap red(32, 32);
    red.fill(Qt::red);
    overlay->setIcon(QIcon(red));
    overlay->setIconSize(QSize(32, 32));
    parent.show();
    overlay->show();
    const QImage image = renderedWindow(&parent);
    const QColor corner = image.pixelColor(5, 5);
    QVERIFY2(near(corner.red(), grey) && near(corner.blue(), grey), qPrintable(corner.name()));
    const QColor icon = image.pixelColor(100, 90);
    QVERIFY2(near(icon.red(), iconPixel.red()) && near(icon.green(), iconPixel.green()),
             qPrintable(icon.name()));
    // The icon is centred: (200 - 32) / 2 = 84.
    QVERIFY(image.pixelColor(83, 100) == corner);
    // Column 83 is the last of the dimmed ground and 84 the first of the icon, which reaches to 84
    // + 32 - 1 = 115.
    QVERIFY(image.pixelColor(84, 100) != corner);
}

void TestBusyIndicators::overlayProperties()
{
    QWidget parent;
    // Declared after its parent, the overlay is destroyed first and leaves the parent's children,
    // so the parent does not delete an object on the stack.
    OverlayWidget overlay(&parent);
    // The counts below rest on these defaults: setting alpha 96, black, white or 64 x 64 again is
    // no change and must not signal.
    QCOMPARE(overlay.iconSize(), QSize(64, 64));
    QCOMPARE(overlay.bgColor(), QColor(Qt::black));
    QCOMPARE(overlay.alpha(), 96);
    QCOMPARE(overlay.textColor(), QColor(Qt::white));
    QSignalSpy text(&overlay, &OverlayWidget::textChanged);
    QSignalSpy alpha(&overlay, &OverlayWidget::alphaChanged);
    QSignalSpy bg(&overlay, &OverlayWidget::bgColorChanged);
    QSignalSpy textColor(&overlay, &OverlayWidget::textColorChanged);
    QSignalSpy iconSize(&overlay, &OverlayWidget::iconSizeChanged);
    overlay.setText(QStringLiteral("Busy"));
    overlay.setText(QStringLiteral("Busy"));
    overlay.setAlpha(96);
    overlay.setProperty("alpha", 120);
    overlay.setBgColor(Qt::black);
    overlay.setBgColor(Qt::blue);
    overlay.setTextColor(Qt::white);
    overlay.setIconSize(QSize(64, 64));
    overlay.setIconSize(QSize(16, 16));
    QCOMPARE(text.count(), 1);
    QCOMPARE(alpha.count(), 1);
    QCOMPARE(bg.count(), 1);
    QCOMPARE(textColor.count(), 0);
    QCOMPARE(iconSize.count(), 1);
    QCOMPARE(overlay.alpha(), 120);
}

void TestBusyIndicators::overlayFollowsNewParent()
{
    QWidget first;
    first.resize(100, 100);
    QWidget second;
    second.resize(250, 150);
    first.show();
    second.show();
    auto *overlay = new OverlayWidget(&first);
    overlay->setParent(&second);
    // setParent() hides a widget, so it has to be shown again under its new parent.
    overlay->show();
    first.resize(50, 50);
    // Resized after the show, so 250 x 150 would mean that the overlay fitted itself only once,
    // and 50 x 50 that it still follows the first parent.
    second.resize(260, 160);
    QCOMPARE(overlay->geometry(), QRect(0, 0, 260, 160));
}

VELMORA_TEST_MAIN(TestBusyIndicators)
#include "tst_busyindicators.moc"
