// The user's road through the program's slowest steps, driven with the
// program's own calls as the window tests drive them, on three full scans of
// the device emulator as the local service calculates them (each about
// 1.4 MB, with its pictures):
//
//   report    the full report: the options dialog accepted as offered until
//             the document editor is shown and painted;
//   compare   the comparison of the three scans: the comparison page built,
//             loaded and shown in a main window already on screen, after the
//             viewer opened each scan once;
//   fullscan  the first open of the full-scan window in a viewer already on
//             screen (as the main window shows it), and a visit of every
//             view it offers, each painted;
//   start     start to the sign-in dialog: bench_startdriver (the program's
//             start up to the sign-in dialog shown and painted) against
//             bench_startyardstick (a bare QApplication with a QDialog), in
//             turns, each a fresh process, timed from its launch to its
//             "shown" line; first by default, as a large benchmark process
//             starts its children more slowly;
//   first     the first time in a process, each round a fresh process of
//             this benchmark for each figure, in turns: the full-scan
//             window's open, the comparison of the three scans (after the
//             viewer opened them, and with nothing before it) and the full
//             report. Later rounds in one
//             process find the caches of the first filled; a user meets the
//             first.
//
//   bench_userroad [rounds, default 5] [figures, default all: a comma-
//                  separated list of the names above]
//
// Prints each figure's median, quartiles and range in milliseconds (and the
// CPU time of the process for the in-process figures).
//
// With DISPLAY set (and no QT_QPA_PLATFORM given) everything runs on that
// display, where windows are mapped and the fonts are the desktop's, as the
// user meets them; otherwise offscreen.

#include "app/appenginewidgets.h"
#include "app/velmoraresources.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/items/carditem.h"
#include "cloud/items/expitem.h"
#include "device/transports/lumexemulator.h"
#include "document/datafile.h"
#include "document/experimenttypes.h"
#include "glow/glowmath.h"
#include "localservice/experimentbuilder.h"
#include "mainwindow/compare.h"
#include "reports/fullreportoptionsdialog.h"
#include "tests/app/modaldialog.h"
#include "tests/support/benchstatistics.h"
#include "tests/windows/fullscanfixture.h"
#include "ui_energywindow.h"
#include "widgets/itemorderlist.h"
#include "windows/comparison/comparewindow.h"
#include "windows/detail/editdocumentwindow.h"
#include "windows/viewer/energywindow.h"
#include "windows/viewer/viewexpwidget.h"

#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

using TestSupport::quantile;

// A child run of the "first" figure prints its one value as a line for the
// parent instead of a figure.
bool childRun = false;

void printChildValue(double wall, double cpu)
{
    std::printf("value %.3f %.3f\n", wall, cpu);
    std::fflush(stdout);
}

void printFigure(const char *name, const std::vector<double> &wall,
                 const std::vector<double> &cpu = {})
{
    std::printf("%-34s median %8.1f ms [IQR %.1f-%.1f; range %.1f-%.1f] n=%zu", name,
                quantile(wall, 0.5), quantile(wall, 0.25), quantile(wall, 0.75),
                quantile(wall, 0.0), quantile(wall, 1.0), wall.size());
    if (!cpu.empty())
        std::printf("; CPU %.1f ms", quantile(cpu, 0.5));
    // The first round is the process's first: it fills the caches.
    std::printf("; first %.1f ms", wall.front());
    std::printf("\n");
    std::fflush(stdout);
}

// Ten finger pictures of the device emulator, one frame per finger, as the
// program posts them.
QVector<ExperimentBuilder::Picture> emulatorPictures(LumexEmulator &emulator)
{
    QVector<ExperimentBuilder::Picture> pictures;
    for (int finger = 0; finger < 10; ++finger) {
        QByteArrayList frames;
        if (!emulator.scan(frames, nullptr, finger, false) || frames.isEmpty())
            return {};
        const QSize size = emulator.imageSize();
        const QByteArray frame = frames.first();
        if (frame.size() < size.width() * size.height())
            return {};
        QImage image(reinterpret_cast<const uchar *>(frame.constData()), size.width(),
                     size.height(), size.width(), QImage::Format_Grayscale8);
        ExperimentBuilder::Picture picture;
        picture.finger = finger;
        QBuffer buffer(&picture.png);
        buffer.open(QIODevice::WriteOnly);
        image.copy().save(&buffer, "PNG");
        pictures.append(picture);
    }
    return pictures;
}

// The documents of three full scans, written into the download cache under
// the ids 1, 2 and 3; their paths.
QStringList writeThreeScans()
{
    static const char *const names[] = {"Anna Berg", "Bert Lind", "Cleo Sand"};
    QStringList paths;
    seedGlowRandom(2024);
    LumexEmulator emulator;
    if (!emulator.open()) {
        std::fprintf(stderr, "the device emulator does not open\n");
        std::exit(1);
    }
    for (int i = 0; i < 3; ++i) {
        ExperimentBuilder::Subject subject;
        subject.name = QString::fromLatin1(names[i]);
        subject.sex = i % 2;
        subject.birthday = QDate(1970 + 7 * i, 3, 4);
        subject.created = QDateTime(QDate(2026, 11, 2 + i), QTime(9, 30), Qt::UTC);
        QString error;
        const QByteArray text = ExperimentBuilder::buildFullScan(
                emulatorPictures(emulator), subject, ExperimentBuilder::Calibration(), &error);
        if (text.isEmpty()) {
            std::fprintf(stderr, "no full scan: %s\n", qPrintable(error));
            std::exit(1);
        }
        const QString path = ContentSourceManager::instance()->getExpFileName(i + 1);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            std::exit(1);
        }
        paths.append(path);
    }
    return paths;
}

// Full report: the options dialog accepted as offered (every module checked)
// until the editor is shown and painted.
void benchReport(const QString &path, int rounds)
{
    std::vector<double> wall, cpu;
    for (int round = 0; round < rounds; ++round) {
        DataFile file;
        if (!file.load(path))
            std::exit(1);
        EnergyWindow window;
        window.resize(1200, 800);
        window.setDataFile(&file);
        QElapsedTimer clock;
        double cpuStart = 0;
        whenModalShown<FullReportOptionsDialog>([&](FullReportOptionsDialog *dialog) {
            auto *list = dialog->findChild<ItemOrderList *>(QStringLiteral("ItemList"));
            ItemOrderList::Order order = list->currentOrder();
            for (auto &row : order)
                row.second = true;
            list->restoreOrder(order);
            clock.start();
            cpuStart = processCpuMs();
            dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                    ->button(QDialogButtonBox::Ok)
                    ->click();
        });
        window.form()->actionConclusions->trigger();
        const QList<EditDocumentWindow *> editors = window.findChildren<EditDocumentWindow *>();
        if (editors.size() != 1 || !editors.first()->isVisible()) {
            std::fprintf(stderr, "no report editor\n");
            std::exit(1);
        }
        editors.first()->repaint();
        wall.push_back(clock.nsecsElapsed() / 1e6);
        cpu.push_back(processCpuMs() - cpuStart);
        delete editors.first();
    }
    if (childRun)
        printChildValue(wall.front(), cpu.front());
    else
        printFigure("report: options accepted to editor", wall, cpu);
}

// The comparison of the three scans, after the viewer opened each of them
// (unless fresh: the comparison is the first thing the process does with
// them): the page built, loaded and shown.
void benchCompare(const QStringList &paths, int rounds, bool fresh = false)
{
    Compare *compare = Compare::instance();
    compare->clear();
    for (int i = 0; i < paths.size(); ++i) {
        QSharedPointer<CardItem> card(new CardItem);
        card->setName(QStringLiteral("Card %1").arg(i + 1));
        QSharedPointer<ExpItem> experiment(new ExpItem);
        experiment->setId(i + 1);
        experiment->setExptype(ExperimentTypes::FULL_SCAN);
        compare->add(card, experiment);
    }
    compare->setExpType(ExperimentTypes::FULL_SCAN);
    // The comparison is a page of the main window, which is on screen when
    // Compare is clicked.
    QWidget mainWindow;
    auto *pages = new QVBoxLayout(&mainWindow);
    mainWindow.resize(1200, 800);
    mainWindow.show();
    if (!QTest::qWaitForWindowExposed(&mainWindow))
        std::exit(1);
    std::vector<double> built, loaded, total, builtCpu, loadedCpu, cpu;
    for (int round = 0; round < rounds; ++round) {
        if (!fresh) {
            // The user looked at each scan before comparing them.
            ViewExpWidget viewer;
            for (int i = 0; i < paths.size(); ++i)
                viewer.openExperiment(paths.at(i), {}, i + 1, QString());
        }
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = processCpuMs();
        auto *page = new CompareWindow(&mainWindow);
        pages->addWidget(page);
        built.push_back(clock.nsecsElapsed() / 1e6);
        builtCpu.push_back(processCpuMs() - cpuStart);
        QElapsedTimer loading;
        loading.start();
        const double loadingCpu = processCpuMs();
        page->loadExperiments(ExperimentTypes::FULL_SCAN);
        page->show();
        mainWindow.repaint();
        loaded.push_back(loading.nsecsElapsed() / 1e6);
        loadedCpu.push_back(processCpuMs() - loadingCpu);
        total.push_back(clock.nsecsElapsed() / 1e6);
        cpu.push_back(processCpuMs() - cpuStart);
        delete page;
    }
    if (childRun) {
        printChildValue(total.front(), cpu.front());
        return;
    }
    printFigure("compare: page built", built, builtCpu);
    printFigure("compare: three scans loaded, shown", loaded, loadedCpu);
    printFigure("compare: total", total, cpu);
}

// The full-scan window's first open in a new viewer, then every view it
// offers visited once, each painted.
void benchFullScan(const QString &path, int rounds)
{
    std::vector<double> opened, views, total, openedCpu, viewsCpu, cpu;
    for (int round = 0; round < rounds; ++round) {
        // The viewer is on screen before a scan is opened, as the main
        // window shows it with its experiment lists: the user waits from
        // the open of the scan, not for the platform's first window.
        ViewExpWidget viewer;
        viewer.resize(1200, 800);
        viewer.show();
        if (!QTest::qWaitForWindowExposed(&viewer))
            std::exit(1);
        viewer.repaint();
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = processCpuMs();
        if (!viewer.openExperiment(path, {}, 1, QString())) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
            std::exit(1);
        }
        viewer.repaint();
        opened.push_back(clock.nsecsElapsed() / 1e6);
        openedCpu.push_back(processCpuMs() - cpuStart);
        QElapsedTimer visiting;
        visiting.start();
        const double visitingCpu = processCpuMs();
        auto *window = qobject_cast<EnergyWindow *>(viewer.currentWindow());
        if (!window)
            std::exit(1);
        for (QAction *action : window->viewGroup()->actions()) {
            if (!action->isVisible())
                continue;
            action->trigger();
            viewer.repaint();
        }
        views.push_back(visiting.nsecsElapsed() / 1e6);
        viewsCpu.push_back(processCpuMs() - visitingCpu);
        total.push_back(clock.nsecsElapsed() / 1e6);
        cpu.push_back(processCpuMs() - cpuStart);
    }
    if (childRun) {
        printChildValue(opened.front(), openedCpu.front());
        return;
    }
    printFigure("fullscan: opened, painted", opened, openedCpu);
    printFigure("fullscan: every view visited", views, viewsCpu);
    printFigure("fullscan: total", total, cpu);
}

// The platform the children run on: the benchmark's own.
QString childPlatform;

QProcessEnvironment childEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), childPlatform);
    return environment;
}

// Launch to the "shown" line of the program.
double timeStart(const QString &program)
{
    QProcess process;
    process.setProcessEnvironment(childEnvironment());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    double shown = -1;
    while (process.waitForReadyRead(30000)) {
        if (process.readAll().contains("shown")) {
            shown = clock.nsecsElapsed() / 1e6;
            break;
        }
    }
    process.waitForFinished(30000);
    if (shown < 0) {
        std::fprintf(stderr, "%s showed no dialog\n", qPrintable(program));
        std::exit(1);
    }
    return shown;
}

void benchStart(int rounds)
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString driver = dir + QStringLiteral("/bench_startdriver");
    const QString yardstick = dir + QStringLiteral("/bench_startyardstick");
    // A first start of each fills the file system's cache.
    timeStart(driver);
    timeStart(yardstick);
    std::vector<double> program, bare, ratio;
    for (int round = 0; round < rounds; ++round) {
        program.push_back(timeStart(driver));
        bare.push_back(timeStart(yardstick));
        ratio.push_back(program.back() / bare.back());
    }
    printFigure("start: program to sign-in dialog", program);
    printFigure("start: bare QApplication + QDialog", bare);
    std::printf("%-34s median %8.2f [range %.2f-%.2f]\n", "start: ratio", quantile(ratio, 0.5),
                quantile(ratio, 0.0), quantile(ratio, 1.0));
}

// One round of a figure in a fresh process of this benchmark, on the scans
// already written into the data folder that the child inherits: its wall
// and CPU time.
QPair<double, double> runChild(const QString &figure, const QString &dataDir)
{
    QProcess process;
    QProcessEnvironment environment = childEnvironment();
    environment.insert(QStringLiteral("VELMORA_DATA_DIR"), dataDir);
    environment.insert(QStringLiteral("VELMORA_BENCH_CHILD"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("1"), figure});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        std::fprintf(stderr, "the child for %s failed\n", qPrintable(figure));
        std::exit(1);
    }
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 3 && words.first() == "value")
            return {words.at(1).toDouble(), words.at(2).toDouble()};
    }
    std::fprintf(stderr, "the child for %s printed no value\n", qPrintable(figure));
    std::exit(1);
}

void benchFirst(const QString &dataDir, int rounds)
{
    const QList<QPair<QString, const char *>> figures{
            {QStringLiteral("fullscan"), "first: fullscan opened, painted"},
            {QStringLiteral("compare"), "first: compare after the viewer"},
            {QStringLiteral("comparefresh"), "first: compare, nothing before"},
            {QStringLiteral("report"), "first: report to editor"}};
    QVector<std::vector<double>> wall(figures.size()), cpu(figures.size());
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < figures.size(); ++i) {
            const QPair<double, double> value = runChild(figures.at(i).first, dataDir);
            wall[i].push_back(value.first);
            cpu[i].push_back(value.second);
        }
    }
    for (int i = 0; i < figures.size(); ++i)
        printFigure(figures.at(i).second, wall.at(i), cpu.at(i));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    childPlatform = qEnvironmentVariable("QT_QPA_PLATFORM");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    childRun = qEnvironmentVariableIsSet("VELMORA_BENCH_CHILD");
    QTemporaryDir data(QDir::tempPath() + QStringLiteral("/velmora-bench-XXXXXX"));
    if (!childRun)
        qputenv("VELMORA_DATA_DIR", QDir::toNativeSeparators(data.path()).toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("trevlo-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora-Ostrela-bench"));
    initVelmoraResources();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QStringList figures
            = argc > 2 ? QString::fromLocal8Bit(argv[2]).split(QLatin1Char(','))
                       : QStringList{QStringLiteral("start"), QStringLiteral("fullscan"),
                                     QStringLiteral("report"), QStringLiteral("compare"),
                                     QStringLiteral("first")};

    // The engine as the program makes it: the settings, the log, the
    // download cache, the theme and its style sheet, the icon sizes.
    AppEngineWidgets::instance();
    FullScanFixture::grantRights(FullScanFixture::allRights());

    const QStringList needsScans{QStringLiteral("report"), QStringLiteral("compare"),
                                 QStringLiteral("fullscan"), QStringLiteral("comparefresh"),
                                 QStringLiteral("first")};
    QStringList paths;
    if (childRun) {
        // The parent wrote the scans into the data folder.
        for (int id = 1; id <= 3; ++id)
            paths.append(ContentSourceManager::instance()->getExpFileName(id));
    }
    for (const QString &figure : figures) {
        if (needsScans.contains(figure) && paths.isEmpty()) {
            paths = writeThreeScans();
            std::printf("three full scans of %.2f, %.2f and %.2f MB\n",
                        QFileInfo(paths.at(0)).size() / 1e6, QFileInfo(paths.at(1)).size() / 1e6,
                        QFileInfo(paths.at(2)).size() / 1e6);
        }
        if (figure == QLatin1String("report"))
            benchReport(paths.first(), rounds);
        else if (figure == QLatin1String("compare"))
            benchCompare(paths, rounds);
        else if (figure == QLatin1String("comparefresh"))
            benchCompare(paths, rounds, true);
        else if (figure == QLatin1String("first"))
            benchFirst(qEnvironmentVariable("VELMORA_DATA_DIR"), rounds);
        else if (figure == QLatin1String("fullscan"))
            benchFullScan(paths.first(), rounds);
        else if (figure == QLatin1String("start"))
            benchStart(rounds);
        else {
            std::fprintf(stderr, "unknown figure %s\n", qPrintable(figure));
            return 2;
        }
    }
    AppEngineWidgets::release();
    return 0;
}
