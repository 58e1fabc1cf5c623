// The lifestyle picture's test run again and again, each run a fresh process
// (as the loop of a Release build that once aborted with "stack smashing
// detected" while painting the picture), several side by side so that the
// machine is as busy as a build leaves it:
//
//   bench_lifestyleloop [runs, default 200] [side by side, default half the
//                       cores, at least 2]
//
// Prints the median, quartiles and range of one run in milliseconds and how
// many runs ended otherwise than cleanly; the exit code is 1 when any did.
// No time is checked.

#include "tests/support/benchstatistics.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct LoopRun
{
    std::unique_ptr<QProcess> process;
    QElapsedTimer clock;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int runs = arguments.size() > 1 ? qMax(1, arguments.at(1).toInt()) : 200;
    const int sideBySide = arguments.size() > 2 ? qMax(1, arguments.at(2).toInt())
                                                : qMax(2, QThread::idealThreadCount() / 2);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    std::vector<double> times;
    int started = 0;
    int failed = 0;
    std::vector<LoopRun> running;
    while (started < runs || !running.empty()) {
        while (started < runs && int(running.size()) < sideBySide) {
            LoopRun run;
            run.process = std::make_unique<QProcess>();
            run.process->setProcessEnvironment(environment);
            run.process->setStandardOutputFile(QProcess::nullDevice());
            run.process->setStandardErrorFile(QProcess::nullDevice());
            run.clock.start();
            run.process->start(QStringLiteral(VELMORA_PICTURE_TESTS),
                               {QStringLiteral("tst_lifestylewidget")});
            running.push_back(std::move(run));
            ++started;
        }
        for (auto it = running.begin(); it != running.end();) {
            if (it->process->state() != QProcess::NotRunning && !it->process->waitForFinished(10)) {
                ++it;
                continue;
            }
            times.push_back(double(it->clock.elapsed()));
            if (it->process->exitStatus() != QProcess::NormalExit || it->process->exitCode() != 0) {
                ++failed;
                std::printf("run %d of %d ended with %s %d\n", int(times.size()), runs,
                            it->process->exitStatus() == QProcess::NormalExit ? "code" : "crash",
                            it->process->exitCode());
            }
            it = running.erase(it);
        }
    }

    std::printf("lifestyle test, %d runs (%d side by side): median %.0f ms, quartiles %.0f-%.0f, "
                "range %.0f-%.0f; %d not clean\n",
                runs, sideBySide, TestSupport::quantile(times, 0.5),
                TestSupport::quantile(times, 0.25), TestSupport::quantile(times, 0.75),
                TestSupport::quantile(times, 0.0), TestSupport::quantile(times, 1.0), failed);
    return failed == 0 ? 0 : 1;
}
