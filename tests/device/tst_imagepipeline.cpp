/*
 * Sends glow frames through DeviceController and checks what comes out: pictures, finger
 * parameters, signals and log lines. Offline tests call imageReceived() or analyseFrame() directly
 * and get their result before the call returns, while posted and captured frames arrive later
 * through the event loop and are awaited with a signal spy. The controller is a single shared
 * instance, fetched through offlineController() or connectedController() and released in
 * cleanup(). A raw frame carries no dimensions, so the image size has to be set before each direct
 * call.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/imagehelpers.h"
#include "calibration/ellipsepossettings.h"
#include "device/devicecontroller.h"
#include "device/deviceparametersmodel.h"
#include "device/transports/lumexemulator.h"
#include "document/ellipse.h"
#include "document/fingerparam.h"
#include "tests/device/devicefakes.h"
#include "tests/glow/glowtestframes.h"
#include "tests/support/allocationcount.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace {

// Three halves of pi in radians, the angle the controller falls back to when a given ellipse
// cannot be used.
constexpr double threeHalvesPi = 4.71238898038469;

// A synthetic glow frame as the emulator draws it.
QByteArray glowFrame()
{
    // Drawn once and then kept, so that all tests of a run work on the same bytes. Tests that
    // compare two analyses of this frame depend on that.
    static const QByteArray frame = [] {
        LumexEmulator emulator;
        QByteArrayList images;
        emulator.scan(images, nullptr, 0, false);
        return images.at(0);
    }();
    return frame;
}

using TestSupport::logText;

int loggedPictures()
{
    // Counts the files that are in the folder at this moment. Pictures are written in the
    // background, so callers wait with waitForImages() first.
    return QDir(DebugLogger::instance()->logDirPath()).entryList({"*.png"}, QDir::Files).size();
}

// The ellipse has no parent. A test passes it to imageReceived(), which sees to its deletion.
Ellipse *makeEllipse(double cx, double cy, double a, double b, double theta)
{
    auto *e = new Ellipse;
    e->set(cx, cy, a, b, theta);
    return e;
}

} // namespace

class TestImagePipeline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void twoFramesInOneCall();
    void threshold_data();
    void threshold();
    void customEllipse_data();
    void customEllipse();
    void fixedPlacementUsesTheSettings();
    void frameOfWrongLength_data();
    void frameOfWrongLength();
    void sizeBeyondTheFrameLimit_data();
    void sizeBeyondTheFrameLimit();
    void processImageTakesAPicture();
    void testImagesContinueTheNoise();
    void postedFrameSizeWhileADeviceIsOpen();
    void postedFramesKeepTheirSize();
    void picturesAreLoggedExceptInFastSeries();
    void framesRestartTheFan();
    void storedMultiplierScalesTheEnergy();
    void framesAreMeasuredByTheStandaloneSteps_data();
    void framesAreMeasuredByTheStandaloneSteps();
    void framesAfterTheFirstAllocateNothing();

private:
    // Both functions return null when the controller does not reach the wanted state within 10
    // seconds, so each test checks the pointer before using it.
    DeviceController *offlineController();
    DeviceController *connectedController();
    void analyse(DeviceController *controller, const QByteArray &frame, bool custom = false,
                 Ellipse *ellipse = nullptr);
};

void TestImagePipeline::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

void TestImagePipeline::init()
{
    // Clearing keeps the messages of earlier tests out of the searches that later run over
    // logText().
    DebugLogger::instance()->clear();
    // A line of its own, so that no message of this test folds into an earlier one.
    DebugLogger::instance()->write(QString::fromLatin1(QTest::currentTestFunction())
                                   + QLatin1Char(' ')
                                   + QString::fromLatin1(QTest::currentDataTag()));
}

// Qt Test runs this after a failed test too, so a controller with half-changed settings is not
// handed on to the next one.
void TestImagePipeline::cleanup()
{
    DeviceController::release();
}

DeviceController *TestImagePipeline::offlineController()
{
    // No hardware goes by this name, so the worker finds nothing to open. The preference is set
    // before instance() can start the worker.
    preferHardware("Nothing");
    DeviceController *controller = DeviceController::instance();
    // The worker's first pass closes whatever was open and refreshes the
    // connection state, the image size included; wait for it.
    controller->setImageSize(QSize(1, 1));
    // The size 1x1 is a marker: it differs from the awaited -1x-1, so the wait cannot end on a
    // value that was there before the worker's pass.
    if (!QTest::qWaitFor([controller] { return controller->imageSize() == QSize(-1, -1); }, 10000))
        return nullptr;
    // From here on the settings are brought to known values. This has to follow the wait, because
    // the worker's pass would overwrite an image size set earlier.
    controller->ellipsePosSettings()->setIsAuto(true);
    controller->ellipsePosSettings()->setEraseRadius(120);
    controller->setFixedNoiseLevel(false);
    controller->setImageSize(QSize(370, 285));
    return controller;
}

DeviceController *TestImagePipeline::connectedController()
{
    preferHardware("Emulator");
    DeviceController *controller = DeviceController::instance();
    if (!QTest::qWaitFor([controller] { return controller->connected(); }, 10000))
        return nullptr;
    // The connection is reported before the device's parameters are in the model, so both are
    // awaited. The emulator has three.
    if (!QTest::qWaitFor([controller] { return controller->parameters()->count() == 3; }, 10000))
        return nullptr;
    return controller;
}

void TestImagePipeline::analyse(DeviceController *controller, const QByteArray &frame, bool custom,
                                Ellipse *ellipse)
{
    // Set again for each frame, because an earlier frame or a connection refresh may have left
    // another size.
    controller->setImageSize(QSize(370, 285));
    controller->imageReceived({frame}, QDateTime::currentDateTime(), custom, ellipse);
}

// Two frames handed over in one call are analysed one after the other, each with its own pair of
// signals, and both results pass through the same FingerParam object.
void TestImagePipeline::twoFramesInOneCall()
{
    DeviceController *controller = offlineController();
    QVERIFY(controller);
    QSignalSpy ready(controller, &DeviceController::imageReady);
    QSignalSpy changed(controller, &DeviceController::fingerParametersChanged);
    FingerParam *const own = controller->fingerParameters();
    QList<QPointer<FingerParam>> seen;
    QList<int> areas;
    // The area is copied while the signal is being delivered. Read after the call, both entries
    // would show the second frame, since the object is refilled.
    connect(controller, &DeviceController::imageReady, this, [&] {
        seen.append(controller->fingerParameters());
        areas.append(controller->fingerParameters()->area());
    });
    // The second frame has no glow left of the first one's.
    QByteArray dark(glowFrame().size(), '\0');
    controller->imageReceived({glowFrame(), dark}, QDateTime::currentDateTime(), false, nullptr);
    // Counted without waiting: the signals of both frames are emitted before imageReceived()
    // returns.
    QCOMPARE(ready.count(), 2);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(seen.size(), 2);
    // One object of the controller, refilled for each frame.
    QCOMPARE(seen.at(0).data(), own);
    QCOMPARE(seen.at(1).data(), own);
    QVERIFY(areas.at(0) > 0);
    QCOMPARE(areas.at(1), 0);
    QCOMPARE(own->area(), 0);
}

void TestImagePipeline::threshold_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("expected"); // -1: the automatic threshold
    // The level of 30 must have no effect while the fixed threshold is switched off.
    QTest::newRow("automatic") << false << 30 << -1;
    // 255 is not used as a level: it is the value that stands for the automatic threshold.
    QTest::newRow("fixed 255 asks for automatic") << true << 255 << -1;
    // The level ends up in one byte: 300 is 256 + 44, so 44 is left.
    QTest::newRow("fixed 300 keeps its low byte") << true << 300 << 44;
    QTest::newRow("fixed 25") << true << 25 << 25;
}

void TestImagePipeline::threshold()
{
    QFETCH(bool, fixed);
    QFETCH(int, level);
    QFETCH(int, expected);
    DeviceController *controller = offlineController();
    QVERIFY(controller);
    analyse(controller, glowFrame());
    // The automatic threshold of this very frame is measured first, as the reference for the rows
    // that expect -1.
    const int automatic = controller->fingerParameters()->noiseLevel();
    controller->setFixedNoiseLevel(fixed);
    controller->setNoiseLevel(level);
    analyse(controller, glowFrame());
    QCOMPARE(int(controller->fingerParameters()->noiseLevel()),
             expected < 0 ? automatic : expected);
}

void TestImagePipeline::customEllipse_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<QVector<double>>("given");
    QTest::addColumn<QVector<double>>("used");
    // The fallback for a 370x285 frame: half the width is 185, half the height without its
    // fraction is 142, and both axes are zero.
    const QVector<double> centre{185, 142, 0, 0, threeHalvesPi};
    QTest::newRow("valid") << QVector<double>{150, 140, 50, 40, 1.0}
                           << QVector<double>{150, 140, 50, 40, 1.0};
    // One unusable value discards the whole ellipse. The centre height of 140 and the angle of 1.0
    // are fine here, yet neither is used.
    QTest::newRow("cx 0.5") << QVector<double>{0.5, 140, 50, 40, 1.0} << centre;
    QTest::newRow("negative axis") << QVector<double>{150, 140, -1, 40, 1.0} << centre;
    // Column 369 is the last one of the frame and already counts as outside.
    QTest::newRow("at the right edge") << QVector<double>{369, 140, 50, 40, 1.0} << centre;
    QTest::newRow("not a number") << QVector<double>{nan, 140, 50, 40, 1.0} << centre;
    QTest::newRow("infinite axis") << QVector<double>{150, 140, inf, 40, 1.0} << centre;
    QTest::newRow("infinite angle") << QVector<double>{150, 140, 50, 40, -inf} << centre;
    // These numbers are finite, so a check for NaN and infinity alone would let them through.
    QTest::newRow("huge centre") << QVector<double>{1e300, 1e300, 50, 40, 1.0} << centre;
}

// Tells apart three things: the ellipse that was given, the copy the controller keeps, and the one
// the measurement used. For "cx 0.5" the kept copy still says 0.5 while the measurement used 185.
void TestImagePipeline::customEllipse()
{
    QFETCH(QVector<double>, given);
    QFETCH(QVector<double>, used);
    DeviceController *controller = offlineController();
    QVERIFY(controller);
    QSignalSpy customChanged(controller, &DeviceController::isCustomEllipseChanged);
    // The QPointer turns null when the object is deleted, which makes its release visible further
    // down.
    QPointer<Ellipse> ellipse = makeEllipse(given[0], given[1], given[2], given[3], given[4]);
    QSignalSpy ready(controller, &DeviceController::imageReady);
    analyse(controller, glowFrame(), true, ellipse);
    QCOMPARE(ready.count(), 1);
    QVERIFY(controller->isCustomEllipse());
    QCOMPARE(customChanged.count(), 1);

    const Ellipse *result = controller->fingerParameters()->ellipse();
    const QVector<double> got{result->cx(), result->cy(), result->axisA(), result->axisB(),
                              result->theta()};
    QCOMPARE(got, used);
    // The controller keeps what was given.
    if (std::isfinite(given[0]))
        QCOMPARE(controller->customEllipse()->cx(), given[0]);
    // The given ellipse is released once control returns to the event loop.
    QVERIFY(!ellipse.isNull());
    // Deletion waits for the event loop, so the pointer is still valid right after the call.
    // QTRY_VERIFY runs the loop until it has gone.
    QTRY_VERIFY(ellipse.isNull());

    // A frame without a custom ellipse switches the flag back, which is the second change the spy
    // counts.
    analyse(controller, glowFrame());
    QVERIFY(!controller->isCustomEllipse());
    QCOMPARE(customChanged.count(), 2);
}

void TestImagePipeline::fixedPlacementUsesTheSettings()
{
    DeviceController *controller = offlineController();
    QVERIFY(controller);
    EllipsePosSettings *settings = controller->ellipsePosSettings();
    // With automatic placement off, the ellipse of the settings is used as it stands, as long as
    // all its values are usable.
    settings->setIsAuto(false);
    settings->ellipse()->set(180.0, 140.0, 55.0, 45.0, 2.0);
    analyse(controller, glowFrame());
    const Ellipse *result = controller->fingerParameters()->ellipse();
    QCOMPARE(result->cx(), 180.0);
    QCOMPARE(result->axisB(), 45.0);
    QCOMPARE(result->theta(), 2.0);

    // Spoiling the centre alone also replaces the angle: theta was 2.0 and becomes the fallback
    // angle, so the settings' ellipse is taken whole or not at all.
    settings->ellipse()->setCx(std::numeric_limits<double>::quiet_NaN());
    analyse(controller, glowFrame());
    QCOMPARE(controller->fingerParameters()->ellipse()->cx(), 185.0);
    QCOMPARE(controller->fingerParameters()->ellipse()->theta(), threeHalvesPi);
    // The settings are left with a usable ellipse and automatic placement again.
    settings->ellipse()->setCx(185.0);
    settings->setIsAuto(true);
}

void TestImagePipeline::frameOfWrongLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("message");
    QTest::newRow("short") << 100 << "padded with zeros";
    QTest::newRow("empty") << 0 << "padded with zeros";
    // A full frame has 370 * 285 = 105450 bytes, so this one is 77 bytes too long.
    QTest::newRow("long") << 105450 + 77 << "extra bytes dropped";
}

void TestImagePipeline::frameOfWrongLength()
{
    QFETCH(int, length);
    QFETCH(QString, message);
    DeviceController *controller = offlineController();
    QVERIFY(controller);
    QSignalSpy ready(controller, &DeviceController::imageReady);
    QByteArray frame = glowFrame();
    // Growing a QByteArray leaves the new bytes undefined. The next step therefore fills the long
    // frame with 255 and puts the real frame over its start, which leaves 77 bright bytes at the
    // end.
    frame.resize(length);
    if (length > 105450)
        frame.fill(char(0xFF), length).replace(0, 105450, glowFrame());
    analyse(controller, frame);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(controller->image().size(), QSize(370, 285));
    // Polled, since the message may reach the log after the frame has been analysed.
    QTRY_VERIFY(logText().contains(message));
    if (length > 105450) {
        // The bright tail must not count: the area has to equal that of the frame at its exact
        // length.
        const int area = controller->fingerParameters()->area();
        analyse(controller, glowFrame());
        QCOMPARE(area, controller->fingerParameters()->area());
    } else {
        // The last pixel is byte 284 * 370 + 369 = 105449, which lies in the padding of both the
        // short and the empty frame.
        QCOMPARE(controller->image().pixelIndex(369, 284), 0);
    }
}

void TestImagePipeline::sizeBeyondTheFrameLimit_data()
{
    QTest::addColumn<QSize>("size");
    // 50000 * 50000 is 2500000000, above the largest 32-bit int of 2147483647.
    QTest::newRow("product beyond int") << QSize(50000, 50000);
    // 46340 squared still fits an int and 46341 squared, 2147488281, does not.
    QTest::newRow("product just beyond int") << QSize(46341, 46341);
    // Only 40970 pixels in all, so it is the single side and not the product that is beyond the
    // limit.
    QTest::newRow("wide") << QSize(4097, 10);
    QTest::newRow("tall") << QSize(10, 5000);
}

// The size is checked before the frame is used, so the far too short glow frame is neither padded
// nor read at these dimensions. The result is a null picture and a log line naming the size.
void TestImagePipeline::sizeBeyondTheFrameLimit()
{
    QFETCH(QSize, size);
    DeviceController *controller = offlineController();
    QVERIFY(controller);
    QSignalSpy ready(controller, &DeviceController::imageReady);
    controller->setImageSize(size);
    controller->imageReceived({glowFrame()}, QDateTime::currentDateTime(), false, nullptr);
    // The signal comes even for a refused frame, so a receiver that waits for a result is not left
    // waiting.
    QCOMPARE(ready.count(), 1);
    QVERIFY(controller->image().isNull());
    QTRY_VERIFY(logText().contains(QStringLiteral("Frame size %1x%2 beyond the frame limit")
                                           .arg(size.width())
                                           .arg(size.height())));
    // The next frame of a usable size is analysed as usual.
    analyse(controller, glowFrame());
    QCOMPARE(controller->image().size(), QSize(370, 285));
}

// processImage() takes a QImage where the other tests pass raw bytes, so line padding, palettes
// and colour formats have to be resolved on the way in.
void TestImagePipeline::processImageTakesAPicture()
{
    DeviceController *controller = offlineController();
    QVERIFY(controller);
    // QImage aligns its lines to four bytes, so 371 pixels take up 372 bytes.
    QImage picture(371, 50, QImage::Format_Indexed8); // lines padded in memory
    setGrayColorTable(picture);
    picture.fill(0);
    // The marked pixel is the last one of the last line. If the padding were copied along, each
    // line would shift by one more byte and the mark would end up elsewhere.
    picture.setPixel(370, 49, 77);
    QSignalSpy ready(controller, &DeviceController::imageReady);
    controller->processImage(picture, QDateTime::currentDateTime(), false, nullptr, 0);
    // The size is in place as soon as the call returns, while the picture itself arrives through
    // the event loop.
    QCOMPARE(controller->imageSize(), QSize(371, 50));
    QVERIFY(ready.wait(5000));
    QCOMPARE(controller->image().pixelIndex(370, 49), 77);

    // A picture read from a file in another form is taken by the greys it
    // shows: a palette's colours, not its indices; a colour picture's grey.
    QImage reversed = picture.copy();
    QVector<QRgb> colours;
    for (int k = 0; k < 256; ++k)
        colours << qRgb(255 - k, 255 - k, 255 - k);
    // Only the copy gets the reversed palette. The index 77 now shows the grey 178, and the
    // background index 0 shows 255.
    reversed.setColorTable(colours);
    controller->processImage(reversed, QDateTime::currentDateTime(), false, nullptr, 0);
    QVERIFY(ready.wait(5000));
    QCOMPARE(controller->image().pixelIndex(370, 49), 255 - 77);
    QCOMPARE(controller->image().pixelIndex(0, 0), 255);
    // In RGB32 a pixel takes four bytes. The grey of 77 must come back as one byte per pixel, with
    // the size unchanged.
    controller->processImage(picture.convertToFormat(QImage::Format_RGB32),
                             QDateTime::currentDateTime(), false, nullptr, 0);
    QVERIFY(ready.wait(5000));
    QCOMPARE(controller->imageSize(), QSize(371, 50));
    QCOMPARE(controller->image().pixelIndex(370, 49), 77);
}

void TestImagePipeline::testImagesContinueTheNoise()
{
    DeviceController *controller = offlineController();
    QVERIFY(controller);
    QSignalSpy ready(controller, &DeviceController::imageReady);
    controller->postTestImage(1);
    QVERIFY(ready.wait(5000));
    // The copy keeps the first picture after the controller has moved on to the second.
    const QImage first = controller->image();
    controller->postTestImage(1);
    QVERIFY(ready.wait(5000));
    const QImage second = controller->image();
    // The number given to postTestImage() comes back as the first argument of the signal.
    QCOMPARE(ready.at(0).at(0).toInt(), 1);
    QCOMPARE(first.size(), QSize(370, 285));

    // The second frame starts 450 entries further in the 1000-entry table.
    auto byteAt = [](const QImage &image, int i) { return image.pixelIndex(i % 370, i / 370); };
    bool differs = false;
    // Stopping at 105000 keeps i + 450 below the frame's 105450 pixels, and the step of 7 merely
    // saves comparisons.
    for (int i = 0; i < 105000; i += 7) {
        // A frame uses 105450 entries of a table of 1000. The remainder is 450, which is where the
        // second frame goes on.
        QCOMPARE(byteAt(second, i), byteAt(first, i + 450));
        QVERIFY(byteAt(first, i) <= 20);
        // A picture of one constant grey would pass the shift comparison, so at least one pixel
        // has to differ between the frames.
        differs |= byteAt(second, i) != byteAt(first, i);
    }
    QVERIFY(differs);
}

void TestImagePipeline::postedFrameSizeWhileADeviceIsOpen()
{
    DeviceController *controller = connectedController();
    QVERIFY(controller);
    QSignalSpy ready(controller, &DeviceController::imageReady);
    controller->postImages(QByteArray(640 * 480, '\0'), 640, 480, QDateTime::currentDateTime(),
                           false, nullptr, 3);
    // Posting sets the size at once, before the frame is analysed.
    QCOMPARE(controller->imageSize(), QSize(640, 480));
    QVERIFY(ready.wait(5000));
    QCOMPARE(ready.at(0).at(0).toInt(), 3);
    QCOMPARE(controller->image().size(), QSize(640, 480));
    // After the analysis the size is again that of the open device, so that its next captured
    // frame is not read as 640x480.
    QCOMPARE(controller->imageSize(), QSize(370, 285));
}

// Each posted frame has to carry its own size. If the analysis took the controller's current size,
// both frames would be measured with the last value set, here -1x-1.
void TestImagePipeline::postedFramesKeepTheirSize()
{
    DeviceController *controller = connectedController();
    QVERIFY(controller);
    QList<QSize> analysed;
    const QMetaObject::Connection connection
            = connect(controller, &DeviceController::imageReady, this,
                      [&] { analysed.append(controller->image().size()); });
    // Two imported pictures of different sizes posted at once, and a
    // connection refresh that resets the size before either is analysed.
    controller->postImages(QByteArray(640 * 480, '\0'), 640, 480, QDateTime::currentDateTime(),
                           false, nullptr, 4);
    controller->postImages(QByteArray(160 * 120, '\0'), 160, 120, QDateTime::currentDateTime(),
                           false, nullptr, 4);
    controller->setImageSize(QSize(-1, -1));
    QTRY_COMPARE_WITH_TIMEOUT(analysed.size(), 2, 5000);
    // The lambda writes to a local list by reference, so it is disconnected before the list goes
    // out of scope.
    disconnect(connection);
    QCOMPARE(analysed, (QList<QSize>{QSize(640, 480), QSize(160, 120)}));
    // The finger parameters hold the picture of the frame analysed last.
    QCOMPARE(controller->fingerParameters()->picture().size(), QSize(160, 120));
}

void TestImagePipeline::picturesAreLoggedExceptInFastSeries()
{
    DeviceController *controller = connectedController();
    QVERIFY(controller);
    QSignalSpy ready(controller, &DeviceController::imageReady);
    QSignalSpy end(controller, &DeviceController::endSerie);

    // The first frame of a series with frames 999 ms apart is analysed long
    // before the next capture is due. The pictures of earlier frames may
    // still be on their way to the folder: they are counted before.
    DebugLogger::instance()->waitForImages();
    const int before = loggedPictures();
    controller->startSerie(999, 0);
    QVERIFY(ready.wait(10000));
    DebugLogger::instance()->waitForImages();
    // The frame was analysed but no file was added. Without the wait above, a picture still being
    // written would go unnoticed.
    QCOMPARE(loggedPictures(), before);
    controller->stopSerie();
    // stopSerie() only asks for the end. The single capture below needs a controller that is no
    // longer busy.
    QVERIFY(end.wait(10000));
    QTRY_VERIFY(!controller->busy());
    ready.clear();

    controller->getImage();
    QVERIFY(ready.wait(10000));
    DebugLogger::instance()->waitForImages();
    // More files than before is enough: the test does not depend on how many pictures one frame
    // leaves in the folder.
    QVERIFY(loggedPictures() > before);
    QVERIFY(logText().contains("Image: "));
}

void TestImagePipeline::framesRestartTheFan()
{
    DeviceController *controller = connectedController();
    QVERIFY(controller);
    QSignalSpy sent(controller, &DeviceController::paramsSent);
    controller->setParameter("fan_timeout", 5);
    // The time-out must have reached the device before the fan is used, hence the waits for
    // paramsSent and for the controller to be idle.
    controller->writeParameters();
    QVERIFY(sent.wait(10000));
    QTRY_VERIFY(!controller->busy());

    // With a minute between ticks the countdown does not move by itself during the test. The ticks
    // are made by hand with fanTimout(), two of them taking 5 down to 3.
    controller->setFanCountdownInterval(60000);
    controller->turnFan(true);
    QCOMPARE(controller->fanTimer(), 5);
    controller->fanTimout();
    controller->fanTimout();
    QCOMPARE(controller->fanTimer(), 3);
    QSignalSpy ready(controller, &DeviceController::imageReady);
    controller->getImage();
    QVERIFY(ready.wait(10000));
    // The captured frame puts the countdown back to its full 5 while the fan stays on.
    QCOMPARE(controller->fanTimer(), 5);
    QVERIFY(controller->fanOn());
    controller->turnFan(false);
}

void TestImagePipeline::storedMultiplierScalesTheEnergy()
{
    AppConfig *config = AppConfig::instance();
    DeviceController *controller = connectedController();
    QVERIFY(controller);
    QSignalSpy ready(controller, &DeviceController::imageReady);
    // Returns -1 if no frame arrives, a value that the check for a positive energy rejects.
    auto energyOfPostedFrame = [&] {
        controller->postImages(glowFrame(), 370, 285, QDateTime::currentDateTime(), false, nullptr,
                               0);
        return ready.wait(5000) ? controller->fingerParameters()->energy() : -1.0;
    };
    const double plain = energyOfPostedFrame();
    // Needed for the comparison below to mean anything: twice zero is still zero.
    QVERIFY(plain > 0);
    config->setValue("calibration/multiplier_" + emulatorChip, 2.0);
    const double doubled = energyOfPostedFrame();
    // Set back before the comparison, because a failing QVERIFY leaves the function at once and
    // the configuration is shared with the tests that follow.
    config->setValue("calibration/multiplier_" + emulatorChip, 1.0);
    QVERIFY(qFuzzyCompare(doubled, 2.0 * plain));
}

// The rows combine frame kind, size, placement, threshold and clean-up. The finger number is
// arbitrary but differs per row, so a value left from another row would show.
void TestImagePipeline::framesAreMeasuredByTheStandaloneSteps_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("placement");  // 0 automatic, 1 the settings' ellipse, 2 custom
    QTest::addColumn<int>("noiseLevel"); // -1: the automatic threshold
    QTest::addColumn<bool>("clean");
    QTest::addColumn<int>("finger");
    QTest::newRow("emulator, automatic")
            << QByteArray("emulator") << QSize(370, 285) << 0 << -1 << true << 3;
    QTest::newRow("camera-like, automatic")
            << QByteArray("camera") << QSize(370, 285) << 0 << -1 << true << 0;
    QTest::newRow("ring 640, automatic")
            << QByteArray("ring") << QSize(640, 480) << 0 << -1 << true << 7;
    QTest::newRow("camera-like, fixed threshold, no clean-up")
            << QByteArray("camera") << QSize(370, 285) << 0 << 40 << false << 5;
    QTest::newRow("camera-like, the settings' ellipse")
            << QByteArray("camera") << QSize(370, 285) << 1 << -1 << true << 2;
    QTest::newRow("ring 370, custom ellipse")
            << QByteArray("ring") << QSize(370, 285) << 2 << -1 << true << 9;
}

void TestImagePipeline::framesAreMeasuredByTheStandaloneSteps()
{
    // The controller measures a frame with the settings it holds: the record
    // and the cleaned picture are those of the standalone functions, called
    // one after the other in the pipeline's order with those settings.
    QFETCH(QByteArray, kind);
    QFETCH(QSize, size);
    QFETCH(int, placement);
    QFETCH(int, noiseLevel);
    QFETCH(bool, clean);
    QFETCH(int, finger);
    DeviceController *controller = offlineController();
    QVERIFY(controller);
    GlowTest::Frame original;
    const QByteArray emulated = glowFrame();
    // The emulator branch fills the pixels only, so width and height are set for all kinds after
    // it.
    if (kind == "emulator")
        original.pixels.assign(emulated.cbegin(), emulated.cend());
    else if (kind == "camera")
        original = GlowTest::cameraLikeFrame(size.width(), size.height());
    else
        original = GlowTest::wideRingFrame(size.width(), size.height());
    original.width = size.width();
    original.height = size.height();
    const QByteArray bytes(reinterpret_cast<const char *>(original.data()),
                           int(original.pixels.size()));

    // A failing QCOMPARE returns early, so the settings are restored by a guard and not at the end
    // of the function.
    const auto restore = qScopeGuard([controller] {
        controller->setAutoClean(true);
        controller->setFixedNoiseLevel(false);
        controller->ellipsePosSettings()->setIsAuto(true);
    });
    // Each setting is applied twice, once to this structure for the reference run and once to the
    // controller. The two must stay in step, or the results differ for no fault of the pipeline.
    GlowTest::PipelineSettings settings;
    settings.eraseRadius = 150;
    settings.clean = clean;
    controller->ellipsePosSettings()->setEraseRadius(150);
    controller->setAutoClean(clean);
    controller->setFixedNoiseLevel(noiseLevel >= 0);
    if (noiseLevel >= 0) {
        controller->setNoiseLevel(noiseLevel);
        settings.threshold = static_cast<unsigned char>(noiseLevel);
    }
    controller->setCurrentFinger(static_cast<FingerType::Type>(finger));
    // Placed away from the middle, so that the fallback centre cannot pass for it: a 370x285 frame
    // gives 178.5 and 145.75, not 185 and 142.
    const GlowFrameEllipse chosen{size.width() / 2.0 - 6.5, size.height() / 2.0 + 3.25, 70.0, 55.0,
                                  1.25};
    Ellipse *custom = nullptr;
    if (placement == 1) {
        controller->ellipsePosSettings()->setIsAuto(false);
        controller->ellipsePosSettings()->ellipse()->set(chosen.cx, chosen.cy, chosen.axisA,
                                                         chosen.axisB, chosen.theta);
    } else if (placement == 2) {
        custom = makeEllipse(chosen.cx, chosen.cy, chosen.axisA, chosen.axisB, chosen.theta);
    }
    if (placement != 0) {
        settings.ellipseGiven = true;
        settings.ellipse = chosen;
    }

    controller->setImageSize(size);
    controller->imageReceived({bytes}, QDateTime::currentDateTime(), custom != nullptr, custom);

    // The step-by-step run cleans the pixels in place, so it works on a copy, and that copy later
    // serves as the expected filtered picture.
    GlowTest::Frame stepByStep = original;
    GlowResult expected;
    GlowTest::measureFrameStepByStep(stepByStep.data(), size.width(), size.height(), finger,
                                     expected, settings);
    // Rules out a frame without glow, where two empty results would agree.
    QVERIFY(expected.area > 0);

    const FingerParam *got = controller->fingerParameters();
    QCOMPARE(int(got->finger()), finger);
    QCOMPARE(got->area(), expected.area);
    QCOMPARE(got->innerArea(), expected.innerArea);
    QCOMPARE(got->innerNoiseArea(), expected.innerNoiseArea);
    QCOMPARE(got->intensity(), expected.intensity);
    QCOMPARE(got->midIntensity(), expected.midIntensity);
    QCOMPARE(got->outerContourArea(), expected.outerContourArea);
    QCOMPARE(got->innerContourRadius(), expected.innerContourRadius);
    QCOMPARE(got->outerContourLength(), expected.outerContourLength);
    QCOMPARE(got->coeffEntropy(), expected.coeffEntropy);
    QCOMPARE(got->energy(), expected.energy);
    QCOMPARE(got->varS(), expected.varS);
    QCOMPARE(int(got->noiseLevel()), int(expected.threshold));
    const Ellipse *e = got->ellipse();
    QCOMPARE(e->cx(), expected.cx);
    QCOMPARE(e->cy(), expected.cy);
    QCOMPARE(e->axisA(), expected.axisA);
    QCOMPARE(e->axisB(), expected.axisB);
    QCOMPARE(e->theta(), expected.theta);
    // The counts are compared first, so that the loop cannot index past the end of the expected
    // sectors.
    QCOMPARE(got->sectorList().size(), int(expected.sectors.size()));
    for (int k = 0; k < got->sectorList().size(); ++k) {
        QCOMPARE(got->sectorList().at(k)->area(), expected.sectors[k].area);
        // The sector's areaC() is the value that the reference result calls energy.
        QCOMPARE(got->sectorList().at(k)->areaC(), expected.sectors[k].energy);
    }
    QCOMPARE(got->statSectorList().size(), int(expected.stats.size()));
    for (int k = 0; k < got->statSectorList().size(); ++k) {
        QCOMPARE(got->statSectorList().at(k)->area(), expected.stats[k].area);
        QCOMPARE(got->statSectorList().at(k)->innerNoiseArea(), expected.stats[k].innerNoiseArea);
    }
    // The cleaned picture, pixel for pixel.
    const QImage filtered = controller->imageFiltered();
    QCOMPARE(filtered.size(), size);
    // Compared line by line because QImage may pad its lines: at a width of 370 they take 372
    // bytes, while the reference has none of this padding.
    for (int y = 0; y < size.height(); ++y)
        QVERIFY2(std::memcmp(filtered.constScanLine(y), stepByStep.data() + y * size.width(),
                             size_t(size.width()))
                         == 0,
                 qPrintable(QString("row %1").arg(y)));
}

void TestImagePipeline::framesAfterTheFirstAllocateNothing()
{
    // Frame after frame of the sizes seen before, the analysis of a frame
    // allocates nothing: not the work frame, not the glow record, not the
    // two pictures, even while the pictures of earlier frames are still held
    // elsewhere (as the log writer and the finger parameters hold them).
    DeviceController *controller = offlineController();
    QVERIFY(controller);
    controller->ellipsePosSettings()->setEraseRadius(320);
    const GlowTest::Frame small = GlowTest::cameraLikeFrame(370, 285);
    const GlowTest::Frame large = GlowTest::wideRingFrame(640, 480);
    const QByteArray frames[]
            = {glowFrame(),
               QByteArray(reinterpret_cast<const char *>(small.data()), int(small.pixels.size())),
               QByteArray(reinterpret_cast<const char *>(large.data()), int(large.pixels.size()))};
    const QSize sizes[] = {QSize(370, 285), QSize(370, 285), QSize(640, 480)};
    QList<QImage> held;
    // Twelve frames in four rounds: the first two rounds may allocate, the last two must not. Both
    // sizes occur in each round, so a buffer that fitted only the latest size would be caught.
    for (int round = 0; round < 4; ++round)
        for (int k = 0; k < 3; ++k) {
            controller->setImageSize(sizes[k]);
            // Taken before counting starts, so that only the analysis itself is counted. The
            // checks likewise come after counting has stopped, since they may allocate too.
            const QDateTime now = QDateTime::currentDateTime();
            TestSupport::startCountingAllocations();
            // analyseFrame() is called directly, which leaves the list of frames that
            // imageReceived() takes out of the count.
            const bool analysed = controller->analyseFrame(frames[k], now, false, nullptr, 1.0);
            const long allocations = TestSupport::stopCountingAllocations();
            QVERIFY(analysed);
            // The first two rounds fill the pools.
            QVERIFY2(round < 2 || allocations == 0,
                     qPrintable(QString("round %1, frame %2: %3 allocations")
                                        .arg(round)
                                        .arg(k)
                                        .arg(allocations)));
            QCOMPARE(controller->image().size(), sizes[k]);
            // The pictures of the last two frames stay held.
            held.append(controller->image());
            // A QImage copy shares its pixels with the controller's picture. Holding it keeps the
            // buffer in use, so the next frames must be drawn into other ones.
            held.append(controller->imageFiltered());
            while (held.size() > 4)
                held.removeFirst();
        }
    // The pictures held are those of their frames, not overwritten.
    QCOMPARE(held.at(0).size(), QSize(370, 285));
    QCOMPARE(held.at(2).size(), QSize(640, 480));
    // Row 100 of the large frame starts at byte 64000. The raw frame is the right reference
    // because entry 2 is the picture before clean-up.
    QCOMPARE(std::memcmp(held.at(2).constScanLine(100), large.data() + 100 * 640, 640), 0);
    QVERIFY(std::memcmp(held.at(0).constScanLine(140), small.data() + 140 * 370, 370) == 0);
}

VELMORA_TEST_MAIN(TestImagePipeline)
#include "tst_imagepipeline.moc"
