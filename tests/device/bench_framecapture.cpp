// The work on the GUI thread for each captured frame: frames of the device
// emulator handed to DeviceController::imageReceived, as the device worker
// hands them over, with the program's log in a folder of its own (so that
// every frame's two pictures are logged, as for single frames and slow
// series). For each round the driver prints the median and the quartiles of
// the wall time and of the GUI thread's CPU time per frame, the allocations
// per frame on the GUI thread, and the time until the log has written
// everything it was handed. Each frame comes when the one before is done,
// its pictures written too, as when frames come a second apart.
//
//   bench_framecapture [frames per round, default 60] [rounds, default 5] [panel]
//
// With "panel" each frame is also shown as the scan window shows a frame of a
// one-finger series: a finger panel of the size the scan grid gives it gets
// the frame's picture, palette, measures and ellipse, and is painted before
// the clock stops. With DISPLAY set (and no QT_QPA_PLATFORM given) the panel
// is a window on that display, so the figure includes putting the painted
// pixels on the screen; otherwise it is painted offscreen.
//
// The log folder fills up to its 200 pictures during the first round and
// stays full from then on, as in a long session.

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/velmoraresources.h"
#include "calibration/ellipsepossettings.h"
#include "device/devicecontroller.h"
#include "device/transports/lumexemulator.h"
#include "display/fingerpanel.h"
#include "document/fingerparam.h"
#include "glow/glowmath.h"
#include "tests/support/allocationcount.h"
#include "tests/support/benchstatistics.h"

#include <QApplication>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

using TestSupport::quantile;

// Waits until the log has written the pictures it was handed, where the log
// writes them on a thread of its own (frames come a second or more apart
// when their pictures are logged; the benchmark hands them over at once).
template <typename Log>
auto waitForLog(Log *log, int) -> decltype(log->waitForImages(), void())
{
    log->waitForImages();
}
template <typename Log>
void waitForLog(Log *, long)
{}

QByteArrayList emulatorFrames(int count)
{
    seedGlowRandom(4242);
    LumexEmulator emulator;
    QByteArrayList frames;
    QByteArrayList images;
    while (frames.size() < count) {
        images.clear();
        bool flag = false;
        emulator.scan(images, &flag, 0, false);
        if (!images.isEmpty())
            frames.append(images.first());
    }
    return frames;
}

} // namespace

int main(int argc, char **argv)
{
    const bool withPanel = argc > 3 && qstrcmp(argv[3], "panel") == 0;
    if (!withPanel || qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QTemporaryDir data(QDir::tempPath() + QStringLiteral("/velmora-bench-XXXXXX"));
    qputenv("VELMORA_DATA_DIR", QDir::toNativeSeparators(data.path()).toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("trevlo-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora-Ostrela-bench"));
    initVelmoraResources();
    const int perRound = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    AppConfig::instance()->load(data.path() + QStringLiteral("/config.ini"));
    DebugLogger::instance()->init(QStringLiteral("logs"));
    AppConfig::instance()->setValue(QStringLiteral("device/hardware"), QStringLiteral("Nothing"));
    AppConfig::instance()->setValue(QStringLiteral("device/hardwarename"), QString());

    DeviceController *controller = DeviceController::instance();
    // The worker's first pass refreshes the connection state: wait for it.
    controller->setImageSize(QSize(1, 1));
    QElapsedTimer waiting;
    waiting.start();
    while (controller->imageSize() != QSize(-1, -1) && waiting.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    controller->ellipsePosSettings()->setIsAuto(true);
    controller->ellipsePosSettings()->setEraseRadius(120);

    // A panel of the scan grid's size (a quarter of a 1200 pixel wide row,
    // 4:3), fed as the scan window feeds the panel of a one-finger series.
    FingerPanel panel;
    if (withPanel) {
        panel.setFixedSize(290, 217);
        panel.show();
        QObject::connect(controller, &DeviceController::imageReady, &panel, [&panel, controller] {
            const FingerParam *params = controller->fingerParameters();
            if (!params)
                return;
            panel.setFingerParam(params);
            panel.setImage(controller->imageFiltered(), params->spectrum()->counts().data(), true,
                           true);
            panel.setNoiseLevel(quint8(params->noiseLevel()));
            panel.setEditButtonVisible(true);
            if (params->ellipse())
                panel.setEllipse(*params->ellipse());
        });
        while (!panel.isVisible() || !panel.windowHandle() || !panel.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
    }

    const QByteArrayList frames = emulatorFrames(perRound);
    std::printf("frames of %d bytes, %d a round, %d rounds%s\n", int(frames.first().size()),
                perRound, rounds,
                withPanel ? qPrintable(QStringLiteral(", each painted on a %1 panel")
                                               .arg(QGuiApplication::platformName()))
                          : "");
    std::printf("round  wall ms median [q1 q3]   gui cpu ms median [q1 q3]   allocations/frame  "
                "log done ms\n");
    std::vector<double> allWall;
    std::vector<double> allCpu;
    std::vector<double> allPaintCpu;
    for (int round = 1; round <= rounds; ++round) {
        std::vector<double> wall;
        std::vector<double> cpu;
        long allocations = 0;
        for (const QByteArray &frame : frames) {
            controller->setImageSize(QSize(370, 285));
            const QDateTime now = QDateTime::currentDateTime();
            QElapsedTimer timer;
            const double cpu0 = threadCpuMs();
            timer.start();
            TestSupport::startCountingAllocations();
            controller->imageReceived({frame}, now, false, nullptr);
            if (withPanel) {
                const double paint0 = threadCpuMs();
                panel.repaint();
                if (round > 1)
                    allPaintCpu.push_back(threadCpuMs() - paint0);
            }
            const long frameAllocations = TestSupport::stopCountingAllocations();
            const double elapsed = timer.nsecsElapsed() / 1e6;
            cpu.push_back(threadCpuMs() - cpu0);
            wall.push_back(elapsed);
            allocations += frameAllocations;
            // What the frame left for the event loop (deferred deletions),
            // and the log's pictures, before the next frame comes.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            waitForLog(DebugLogger::instance(), 0);
        }
        // Until the log's own thread has written every picture (this build's
        // log writes them on the GUI thread, so this is 0 there).
        QElapsedTimer drain;
        drain.start();
        const int before = QDir(DebugLogger::instance()->logDirPath())
                                   .entryList({QStringLiteral("*.png")}, QDir::Files)
                                   .size();
        DebugLogger::release();
        DebugLogger::instance()->init(QStringLiteral("logs"));
        const double drained = drain.nsecsElapsed() / 1e6;
        std::printf("%5d  %7.3f [%.3f %.3f]       %7.3f [%.3f %.3f]           %8.1f  %10.1f"
                    "   (%d pictures in the folder)\n",
                    round, quantile(wall, 0.5), quantile(wall, 0.25), quantile(wall, 0.75),
                    quantile(cpu, 0.5), quantile(cpu, 0.25), quantile(cpu, 0.75),
                    double(allocations) / frames.size(), drained, before);
        if (round > 1) {
            allWall.insert(allWall.end(), wall.begin(), wall.end());
            allCpu.insert(allCpu.end(), cpu.begin(), cpu.end());
        }
    }
    if (!allWall.empty())
        std::printf("rounds 2..%d: wall ms median %.3f [%.3f %.3f], gui cpu ms median %.3f "
                    "[%.3f %.3f]\n",
                    rounds, quantile(allWall, 0.5), quantile(allWall, 0.25),
                    quantile(allWall, 0.75), quantile(allCpu, 0.5), quantile(allCpu, 0.25),
                    quantile(allCpu, 0.75));
    if (!allPaintCpu.empty())
        std::printf("of which the panel's paint: gui cpu ms median %.3f [%.3f %.3f]\n",
                    quantile(allPaintCpu, 0.5), quantile(allPaintCpu, 0.25),
                    quantile(allPaintCpu, 0.75));
    DeviceController::release();
    DebugLogger::release();
    return 0;
}
