// What the hover keeper costs while the pointer moves over a window laid out
// as the main window's plot page: a tool bar of buttons above containers
// that hold a line plot. Pointer moves without a button come as the
// system's, through the window, along a path over the plot and the tool
// bar, first with no keeper (as before it was made), then with it, in turns:
//
//   bench_hoverkeeper [rounds, default 7] [moves per round, default 2000]
//
// Prints, for each, the median, quartiles and range of the GUI thread's CPU
// time per move in microseconds and how many times the plot and its
// containers were painted per round. No time is checked; the exit code is 1
// when the keeper made the plot page paint more than without it.

#include "app/hoverkeeper.h"
#include "app/velmoraresources.h"
#include "display/lineplotwidget.h"
#include "tests/support/benchstatistics.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double threadCpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void removeKeeper()
{
    delete qApp->findChild<QObject *>(QStringLiteral("hoverKeeper"), Qt::FindDirectChildrenOnly);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initVelmoraResources();
    const QStringList arguments = QCoreApplication::arguments();
    const int rounds = arguments.size() > 1 ? qMax(1, arguments.at(1).toInt()) : 7;
    const int moves = arguments.size() > 2 ? qMax(10, arguments.at(2).toInt()) : 2000;

    QMainWindow window;
    auto *bar = window.addToolBar(QStringLiteral("tools"));
    for (int i = 0; i < 8; ++i) {
        auto *button = new QToolButton(bar);
        button->setText(QStringLiteral("Tool %1").arg(i + 1));
        button->setAutoRaise(true);
        bar->addWidget(button);
    }
    auto *page = new QWidget;
    auto *outer = new QVBoxLayout(page);
    auto *container = new QWidget(page);
    auto *inner = new QVBoxLayout(container);
    auto *plot = new LinePlotWidget(container);
    plot->setMouseTracking(true);
    inner->addWidget(plot);
    outer->addWidget(container);
    window.setCentralWidget(page);
    window.resize(900, 600);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    QWindow *handle = window.windowHandle();
    PaintCounter counter;
    for (QWidget *watched : {page, container, static_cast<QWidget *>(plot)})
        watched->installEventFilter(&counter);

    // A path over the plot, up over the tool bar's buttons and back.
    std::vector<QPoint> path;
    const QRect area
            = plot->geometry().translated(plot->mapTo(&window, QPoint(0, 0)) - plot->pos());
    for (int i = 0; i < moves; ++i) {
        const int step = i % 200;
        const int x = area.left() + 5 + (step * 7) % (area.width() - 10);
        const int y = step < 150 ? area.top() + 5 + (step * 3) % (area.height() - 10)
                                 : bar->geometry().center().y();
        path.emplace_back(x, y);
    }

    std::vector<double> timeWithout, timeWith;
    std::vector<double> paintsWithout, paintsWith;
    for (int round = 0; round < rounds * 2; ++round) {
        const bool keeper = round % 2 == 1;
        removeKeeper();
        if (keeper)
            HoverKeeper::install();
        QCoreApplication::processEvents();
        counter.paints = 0;
        const double start = threadCpuMicroseconds();
        for (const QPoint &at : path) {
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
                    handle, at, window.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                    QEvent::MouseMove);
            QCoreApplication::processEvents();
        }
        const double perMove = (threadCpuMicroseconds() - start) / path.size();
        (keeper ? timeWith : timeWithout).push_back(perMove);
        (keeper ? paintsWith : paintsWithout).push_back(counter.paints);
    }

    const auto print = [](const char *name, const std::vector<double> &times,
                          const std::vector<double> &paints) {
        std::printf("%s: %.1f us per move (quartiles %.1f-%.1f, range %.1f-%.1f), plot page "
                    "painted %.0f times per round (range %.0f-%.0f)\n",
                    name, TestSupport::quantile(times, 0.5), TestSupport::quantile(times, 0.25),
                    TestSupport::quantile(times, 0.75), TestSupport::quantile(times, 0.0),
                    TestSupport::quantile(times, 1.0), TestSupport::quantile(paints, 0.5),
                    TestSupport::quantile(paints, 0.0), TestSupport::quantile(paints, 1.0));
    };
    print("without the keeper", timeWithout, paintsWithout);
    print("with the keeper   ", timeWith, paintsWith);
    return TestSupport::quantile(paintsWith, 1.0) > TestSupport::quantile(paintsWithout, 1.0) ? 1
                                                                                              : 0;
}
