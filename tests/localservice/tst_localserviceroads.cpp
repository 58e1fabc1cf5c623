/*
 * Drives the main window from a selected card or experiment to the window that shows the
 * recording, with a real local service and an emulated device. Each test gets a fresh service from
 * init() and calls makeDownloads() before it creates the main window. The experiment then comes
 * from a scan through the user interface, from a direct insert or from the demonstration data.
 * Lists and viewer windows fill while the event loop runs, so the tests wait for row counts and
 * window types before they read anything. The free functions read plots, labels and statistics
 * tables into plain values, which are compared with the uploaded data or with fixed expectations.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/debuglogger.h"
#include "calibration/capturetimes.h"
#include "cards/cardlistjsontable.h"
#include "cards/cardlistwidget.h"
#include "cards/explastwidget.h"
#include "cards/explistview.h"
#include "cards/explistwidget.h"
#include "cards/jsontableview.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/downloadsource.h"
#include "cloud/items/cardsjsonmodel.h"
#include "cloud/items/expitem.h"
#include "cloud/items/expmodel.h"
#include "cloud/userdata.h"
#include "device/devicecontroller.h"
#include "device/deviceparametersmodel.h"
#include "device/transports/lumexemulator.h"
#include "display/aurawidget.h"
#include "display/legendwidget.h"
#include "display/lineplotwidget.h"
#include "display/multiplotwidget.h"
#include "document/datafile.h"
#include "interpretation/analysisparams.h"
#include "mainwindow/mainwindow.h"
#include "pictures/aurawidget_p.h"
#include "plot/lineplotseries.h"
#include "scan/newexpwidget.h"
#include "scan/scanner.h"
#include "tests/app/modaldialog.h"
#include "tests/localservice/localservicefixture.h"
#include "tests/support/fakesystemtheme.h"
#include "widgets/customprintpreviewdialog.h"
#include "widgets/exttextbrowser.h"
#include "windows/comparison/bawindow.h"
#include "windows/comparison/comparefieldswidget.h"
#include "windows/comparison/medwindow.h"
#include "windows/detail/monstatwindow.h"
#include "windows/viewer/energywindow.h"
#include "windows/viewer/monwindow.h"
#include "windows/viewer/viewexpwidget.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

using LocalServiceFixture::Mounted;

// One value record of a recording: time, area and intensity.
struct RoadValue
{
    qint64 time = 0;
    double area = 0.0;
    double intensity = 0.0;
};

// The records that the program uploaded: the values, and the labels by the
// index of their value.
void readUploadedRecords(const QString &expdata, QVector<RoadValue> *values,
                         QMap<int, QString> *labels)
{
    // A value record such as "200;5000;100" becomes time 200, area 5000 and intensity 100, while
    // "lbl;6;Eyes closed" puts that text on value 6. Empty parts are skipped, so an empty upload
    // leaves both containers empty.
    for (const QString &record : expdata.split("!expdatasplitter!", Qt::SkipEmptyParts)) {
        const QStringList fields = record.split(';');
        if (fields.first() == "lbl") {
            // Everything after the second field is joined again, so a label that itself contains
            // semicolons stays whole: "lbl;6;a;b" gives "a;b".
            labels->insert(fields.at(1).toInt(), fields.mid(2).join(';'));
            continue;
        }
        // A value record needs at least three fields, because at() must not be called beyond the
        // end of the list. Further fields are ignored.
        values->append(
                {fields.at(0).toLongLong(), fields.at(1).toDouble(), fields.at(2).toDouble()});
    }
}

MultiPlotWidget::PlotEntry *roadPlot(MultiPlotWidget *plots, const QString &name)
{
    for (MultiPlotWidget::PlotEntry *entry : plots->entries()) {
        if (entry->name == name)
            return entry;
    }
    return nullptr;
}

QVector<LinePlotPoint> roadPoints(MultiPlotWidget *plots, const QString &name)
{
    // An unknown plot and a plot without a series both give an empty vector, so the callers notice
    // either by the size. The points are returned by value and do not depend on the plot staying
    // open.
    MultiPlotWidget::PlotEntry *entry = roadPlot(plots, name);
    if (!entry || !entry->plot->lastSeriesPoints())
        return {};
    return *entry->plot->lastSeriesPoints();
}

QMap<int, QString> roadLabels(const QVector<LinePlotPoint> &points)
{
    // The key is the index of the point, as in readUploadedRecords(), so the two maps can be
    // compared directly.
    QMap<int, QString> labels;
    for (int i = 0; i < points.size(); ++i) {
        if (!points.at(i).label.isEmpty())
            labels.insert(i, points.at(i).label);
    }
    return labels;
}

// What the statistics window showed for a recording.
struct RoadStatistics
{
    // These defaults are what the caller gets when the statistics action is missing or disabled:
    // no points, no labels, calculation not enabled and an empty table.
    int points = 0;
    QMap<int, QString> labels;
    bool calculateEnabled = false;
    HtmlTable result{0, 0};
};

// Opens the statistics window of the recording's window as the user does,
// calculates, and closes the preview and the window again.
RoadStatistics roadStatistics(MonWindow *window)
{
    RoadStatistics seen;
    auto *statistics = window->findChild<QAction *>("actionStatistics");
    if (!statistics || !statistics->isEnabled())
        return seen;
    // The handler is set up before trigger(), which opens the dialog at the end of this function.
    // It fills seen by reference, so trigger() must not return before the dialog has been closed.
    whenModalShown<MonStatwindow>([&seen](MonStatwindow *dialog) {
        const QVector<LinePlotPoint> points = roadPoints(dialog->plot, "plots");
        seen.points = points.size();
        seen.labels = roadLabels(points);
        auto *calculate = dialog->findChild<QAction *>("actionCalculate");
        seen.calculateEnabled = calculate && calculate->isEnabled();
        if (seen.calculateEnabled) {
            // The same pattern one level deeper: the preview's handler must be waiting before the
            // calculation is triggered. Rows 0 and 1 of the table are headings, so more than two
            // rows means that at least one result has arrived. After 20 seconds without one, the
            // result stays empty.
            whenModalShown<CustomPrintPreviewDialog>([&seen, dialog](QDialog *preview) {
                // The preview asks for its pages as it is shown.
                if (QTest::qWaitFor([dialog] { return dialog->resultTable().rowCount() > 2; },
                                    20000))
                    seen.result = dialog->resultTable();
                // Rejected after a timeout too, otherwise the open preview would block the test.
                preview->reject();
            });
            calculate->trigger();
        }
        // Closes the dialog whether or not the calculation was possible, so the outer trigger()
        // can return.
        dialog->reject();
    });
    statistics->trigger();
    return seen;
}

// The texts of a column of the statistics' result table, from row 2 on.
QStringList roadColumn(const HtmlTable &table, int column)
{
    QStringList texts;
    // Rows 0 and 1 hold headings. A table with no more than these gives an empty list.
    for (int row = 2; row < table.rowCount(); ++row)
        texts << table.cell(row, column).toString();
    return texts;
}

// The column of the result table headed text in row 0 or 1; -1 when none.
int roadHeaded(const HtmlTable &table, const QString &text)
{
    // The leftmost matching column wins. The row limit keeps the search inside a table of fewer
    // than two rows, such as the empty default in RoadStatistics.
    for (int column = 0; column < table.columnCount(); ++column) {
        for (int row = 0; row < qMin(2, table.rowCount()); ++row) {
            if (table.cell(row, column).toString() == text)
                return column;
        }
    }
    return -1;
}

} // namespace

// The roads that end in the environment window, its statistics and the
// before/after window, taken as a user takes them from the main window, with
// the local service behind the program and the device emulator before it.
class TestLocalServiceRoads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void environmentRecordingFromTheScanToItsStatistics();
    void beforeAfterScanFromTheCardsList();
    void demonstrationRecordingAndPairOpen();

private:
    // The account's experiment download queue, made for the signed-in login.
    void makeDownloads(const QString &login, const QString &password);

    std::unique_ptr<Mounted> m_mounted;
    std::unique_ptr<QTemporaryDir> m_cache;
    // The id that the service gave to the test's card; init() sets it again for each test.
    int m_card = -1;
};

void TestLocalServiceRoads::initTestCase()
{
    FakeSystemTheme::install(false, false);
    AppEngineWidgets::instance();
    DebugLogger::instance()->init(QStringLiteral("logs"));
    // Queued connections and signal spies can carry only argument types that are known to Qt's
    // meta-type system.
    qRegisterMetaType<QSharedPointer<ExpItem>>();
}

void TestLocalServiceRoads::init()
{
    // A new service for each test, so the lists start with nothing but what the test puts in. The
    // tests rely on this when they wait for exactly one card or one experiment.
    m_mounted = std::make_unique<Mounted>();
    QVERIFY(m_mounted->start());
    m_card = m_mounted->service().addCard(LocalServiceFixture::userLogin, "Ruth Kahl", 1,
                                          "1977-08-09");
    QVERIFY(m_card > 0);
    // UserData is shared by the whole program, so the login is set again before each test. The
    // demonstration test replaces it with the demo login.
    UserData *user = UserData::instance();
    user->setLogin(LocalServiceFixture::userLogin);
    user->loadFunctions(QJsonObject{{"functions", m_mounted->service().functions()}});
    // Set before a test asks for DeviceController, which cleanup() releases, so each test's
    // controller is created with the emulator already chosen.
    AppConfig::instance()->setValue("device/hardware", "Emulator");
    AppConfig::instance()->setValue("device/hardwarename", QString());
}

void TestLocalServiceRoads::cleanup()
{
    // Runs after a failed test too. The cache folder goes last, after the manager whose download
    // source was given its path.
    DeviceController::release();
    m_mounted.reset();
    ContentSourceManager::destroyInstance();
    m_cache.reset();
}

void TestLocalServiceRoads::cleanupTestCase()
{
    AppEngineWidgets::release();
}

void TestLocalServiceRoads::makeDownloads(const QString &login, const QString &password)
{
    ContentSourceManager *sources = ContentSourceManager::instance();
    // The manager and the download source are each given the login, and both take the digest of
    // the password instead of its plain text.
    sources->setLoginPassword(login, LocalService::passwordDigest(password));
    // A cache of its own: every test's service numbers its experiments from 1.
    m_cache = std::make_unique<QTemporaryDir>();
    DownloadSource *downloads = sources->createDownloadSource(
            m_cache->path() + "/", ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    QVERIFY(downloads);
    downloads->setLoginPassword(login, LocalService::passwordDigest(password));
}

void TestLocalServiceRoads::environmentRecordingFromTheScanToItsStatistics()
{
    makeDownloads(LocalServiceFixture::userLogin, LocalServiceFixture::userPassword);
    DeviceController *device = DeviceController::instance();
    // Being connected is not enough: the wait also requires the three device parameters, so the
    // scan does not begin with a half-read device.
    QVERIFY(QTest::qWaitFor(
            [device] { return device->connected() && device->parameters()->count() == 3; }, 10000));

    MainWindow window;
    window.resize(1400, 900);
    window.show();
    // The card list arrives from the service while the event loop runs, so there is no row to
    // select before this wait has ended.
    QTRY_VERIFY_WITH_TIMEOUT(window.cards()->cardsModel->rowCount() == 1, 10000);
    // The selected card is the one the scan will belong to; the scanner's card id is compared with
    // m_card below.
    window.cards()->cardsTable->selectRow(0);
    auto *environment = window.findChild<QAction *>("actionNewEnv");
    QVERIFY(environment);
    QTRY_VERIFY(environment->isEnabled());
    environment->trigger();
    NewExpWidget *page = window.scanPage();
    QVERIFY(page);
    QVERIFY(page->isVisible());
    Scanner *scanner = page->scanner();
    QCOMPARE(scanner->currentMode(), ExperimentTypes::ENVIRONMENT_SCAN);
    QCOMPARE(scanner->cardId(), m_card);
    // A short recording: a frame every 200 ms, and no settling time.
    scanner->setCaptureDelayTime(200);
    scanner->captureTimes()->setNumSkipTime(0);
    scanner->captureTimes()->setNumSkipPoints(0);

    auto *start = page->findChild<QAbstractButton *>("StartEStateButton");
    auto *addLabel = page->findChild<QAbstractButton *>("AddLabelEStateButton");
    auto *stop = page->findChild<QAbstractButton *>("StopEStateButton");
    QVERIFY(start && addLabel && stop);
    // Created before the click, so the very first value is counted.
    QSignalSpy values(page, &NewExpWidget::environmentValuesReceived);
    QTest::mouseClick(start, Qt::LeftButton);
    // Six values before the label and six after it give both phases several points to average.
    // Together they are the twelve that the upload is checked for below.
    QTRY_VERIFY_WITH_TIMEOUT(values.count() >= 6, 20000);
    QTRY_VERIFY(addLabel->isEnabled());
    // The handler has to be in place before the click, because the click opens the input dialog
    // and the test cannot act by itself while that is open.
    whenModalShown<QInputDialog>([](QInputDialog *dialog) {
        dialog->setTextValue("Eyes closed");
        dialog->accept();
    });
    QTest::mouseClick(addLabel, Qt::LeftButton);
    // Counted after the dialog has closed. Values may go on arriving while it is open, and those
    // must not count towards the six that are awaited next.
    const int labelled = values.count();
    QTRY_VERIFY_WITH_TIMEOUT(values.count() >= labelled + 6, 20000);
    QSignalSpy ended(page, &NewExpWidget::expEnded);
    QString refusal;
    // The watch may be gone by the time it is deleted below. QPointer then reads as null, and
    // deleting null does nothing.
    QPointer<QTimer> refusalWatch;
    whenModalShown<QMessageBox>([&refusal, &refusalWatch](QMessageBox *box) {
        box->button(QMessageBox::Yes)->click();
        // A refused recording would be told in a message box of its own.
        refusalWatch = whenModalShown<QMessageBox>([&refusal](QMessageBox *error) {
            refusal = error->text();
            error->accept();
        });
    });
    QTest::mouseClick(stop, Qt::LeftButton);
    // Waits for either outcome, so a refusal ends the wait at once and the next check reports its
    // text instead of a bare timeout.
    QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1 || !refusal.isEmpty(), 20000);
    // The watch holds a reference to refusal and would otherwise stay ready to answer a later
    // message box.
    delete refusalWatch;
    // Stored by the service: no "Error calculating data".
    QCOMPARE(refusal, QString());
    // An empty refusal means that the wait ended on the signal, so the spy has an entry to read
    // here.
    QCOMPARE(ended.at(0).at(0).toBool(), true);
    QVERIFY(!QApplication::activeModalWidget());

    QString uploaded;
    // The loop runs through all recorded calls, so the last upload counts if there is more than
    // one. Without an upload the text stays empty and the size check below fails.
    for (const CloudStandIn::RpcCall &call : m_mounted->standIn().calls()) {
        if (call.method == "exp_uploadExperiment")
            uploaded = call.params.value("expdata").toString();
    }
    QVector<RoadValue> sent;
    QMap<int, QString> sentLabels;
    readUploadedRecords(uploaded, &sent, &sentLabels);
    QVERIFY(sent.size() >= 12);
    // QMap sorts by key, so first() and last() are the labels on the earliest and the latest
    // labelled point.
    QCOMPARE(sentLabels.first(), QString("Start"));
    QCOMPARE(sentLabels.last(), QString("End"));
    QVERIFY(sentLabels.values().contains("Eyes closed"));

    // Back on the cards page the card's list holds the recording; opening
    // it shows the environment window with the recording's plots.
    QVERIFY(!page->isVisible());
    ExpListWidget *list = window.experimentList();
    QTRY_VERIFY_WITH_TIMEOUT(list->model->rowCount() == 1, 10000);
    list->table->selectRow(0);
    auto *viewer = qobject_cast<ViewExpWidget *>(window.databaseView()->viewer());
    QVERIFY(viewer);
    // The viewer changes its window once the experiment has been loaded. The cast gives null for
    // any other type, so this waits for the right window and not just for some window.
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<MonWindow *>(viewer->currentWindow()), 20000);
    auto *monitor = qobject_cast<MonWindow *>(viewer->currentWindow());
    QVERIFY(monitor->isVisible());
    QCOMPARE(viewer->dataFile()->expType(), ExperimentTypes::ENVIRONMENT_SCAN);
    QCOMPARE(viewer->dataFile()->userName(), QString("Ruth Kahl"));

    // "plots" holds the area and "plote" the intensity. Both must have one point for each uploaded
    // value, which also keeps the loop below inside their bounds.
    const QVector<LinePlotPoint> area = roadPoints(monitor->plotWidget(), "plots");
    const QVector<LinePlotPoint> intensity = roadPoints(monitor->plotWidget(), "plote");
    QCOMPARE(area.size(), sent.size());
    QCOMPARE(intensity.size(), sent.size());
    for (int i = 0; i < sent.size(); ++i) {
        // The cast gives both sides the same type, which QCOMPARE needs.
        QCOMPARE(qint64(area.at(i).time), sent.at(i).time);
        QCOMPARE(area.at(i).value, sent.at(i).area);
        QCOMPARE(intensity.at(i).value, sent.at(i).intensity);
    }
    // The time labels stand on the points they were given at.
    QCOMPARE(roadLabels(area), sentLabels);
    // The program computes the other plots from the two measured ones.
    const QVector<LinePlotPoint> energy = roadPoints(monitor->plotWidget(), "ploten");
    QCOMPARE(energy.size(), sent.size());
    // Area times intensity times 4 times 0.000001: an area of 5000 and an intensity of 100 give
    // 2.0.
    QCOMPARE(energy.at(0).value, sent.at(0).area * sent.at(0).intensity * 4 * 0.000001);

    // The statistics window: its copy of the recording with the three labels,
    // and the areas between them compared.
    const RoadStatistics statistics = roadStatistics(monitor);
    QCOMPARE(statistics.points, sent.size());
    QCOMPARE(statistics.labels, sentLabels);
    QVERIFY(statistics.calculateEnabled);
    QCOMPARE(statistics.result.cell(1, 1).toString(), QString("Name"));
    const QStringList names = roadColumn(statistics.result, 1);
    // Three labels enclose two phases. Each is named after its closing label first and its opening
    // label second, so "Eyes closed/Start" is the phase that begins at "Start".
    QCOMPARE(names.size(), 2);
    QCOMPARE(names.at(0), QString("Eyes closed/Start"));
    QCOMPARE(names.at(1), QString("End/Eyes closed"));
    const int areaColumn = roadHeaded(statistics.result, "Area");
    // Rules out both -1, for a heading that was not found, and column 0.
    QVERIFY(areaColumn > 0);
    double firstMean = 0.0;
    // The keys are in ascending order, so the second one is the point labelled "Eyes closed". With
    // labels on points 0, 7 and 14 the first phase covers points 0 to 6, and its mean divides by
    // 7; the labelled point itself is not part of it.
    const int firstEnd = sentLabels.keys().at(1);
    for (int i = 0; i < firstEnd; ++i)
        firstMean += sent.at(i).area / firstEnd;
    // Row 2 is the first row under the headings and so holds the first phase. The tolerance allows
    // for rounding, since the mean is summed here in its own way.
    QVERIFY(qAbs(statistics.result.cell(2, areaColumn).toDouble() - firstMean) < 1e-6);
}

void TestLocalServiceRoads::beforeAfterScanFromTheCardsList()
{
    makeDownloads(LocalServiceFixture::userLogin, LocalServiceFixture::userPassword);
    // This emulator is only a source of pictures. The experiment goes straight into the service,
    // so no scan is run.
    LumexEmulator emulator;
    QVERIFY(emulator.open());
    LocalService::NewExperiment pair;
    pair.login = LocalServiceFixture::userLogin;
    pair.cardid = m_card;
    pair.type = ExperimentTypes::BA_SCAN;
    // Given in local time, because the legend texts checked below are fixed local times and have
    // to match in any time zone.
    const QDateTime before = QDateTime(QDate(2025, 3, 5), QTime(14, 7), Qt::LocalTime);
    pair.created = before;
    // The length in seconds separates the two halves: 14:07 plus 3600 seconds is the 15:07
    // expected for the after half in the legend.
    pair.length = 3600;
    // Both halves are stored in one list, one complete set of pictures after the other.
    pair.pictures = LocalServiceFixture::emulatorPictures(emulator)
                    + LocalServiceFixture::emulatorPictures(emulator);
    QString error;
    // A positive result is the new experiment's id; otherwise the failure is reported with the
    // service's own text.
    QVERIFY2(m_mounted->service().addExperiment(pair, &error) > 0, qPrintable(error));

    MainWindow window;
    window.resize(1400, 900);
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(window.cards()->cardsModel->rowCount() == 1, 10000);
    window.cards()->cardsTable->selectRow(0);
    ExpListWidget *list = window.experimentList();
    QTRY_VERIFY_WITH_TIMEOUT(list->model->rowCount() == 1, 10000);
    list->table->selectRow(0);
    auto *viewer = qobject_cast<ViewExpWidget *>(window.databaseView()->viewer());
    QVERIFY(viewer);
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<BAWindow *>(viewer->currentWindow()), 20000);
    auto *ba = qobject_cast<BAWindow *>(viewer->currentWindow());
    QVERIFY(ba->isVisible());

    // Both halves in every view, the before half first with its own time.
    QCOMPARE(ba->auraHalves(), (QVector<bool>{false, true}));
    // false stands for the before half and true for the after half, so this also fixes their
    // order.
    QCOMPARE(ba->chakraHalves(), (QVector<bool>{false, true}));
    QCOMPARE(ba->compareFields->count(), 2);
    LegendWidget *legend = ba->auraWidget->legendWidget();
    QCOMPARE(legend->count(), 2);
    QCOMPARE(legend->item(0)->text(), QString("Before - 2025-03-05 14:07"));
    QCOMPARE(legend->item(1)->text(), QString("After - 2025-03-05 15:07"));
    // The first view offered is the comparison of the two energy fields.
    QVERIFY(ba->viewActions->checkedAction());
    QCOMPARE(ba->viewActions->checkedAction()->objectName(), QString("actionCompare"));
    for (QAction *action : ba->viewActions->actions())
        QVERIFY2(action->isVisible(), qPrintable(action->objectName()));
    // The header shows the energy of the half chosen in the legend.
    auto *header = ba->findChild<QLabel *>("EnergyHeaderLabel");
    QVERIFY(header);
    // The expected energies are read from the aura widget instead of being written down as
    // constants, so the header is checked against what the window itself shows. The first argument
    // picks the half: 0 before, 1 after.
    const double beforeEnergy = ba->auraWidget->projectionData(0, 1)->value;
    const double afterEnergy = ba->auraWidget->projectionData(1, 1)->value;
    QVERIFY(beforeEnergy > 0 && afterEnergy > 0);
    // The header shows whole numbers, so 48.6 is looked for as "49". Nothing has been chosen in
    // the legend yet, and the before half is expected.
    QVERIFY(header->text().contains(QString::number(qRound(beforeEnergy))));
    // Row 1 is the after half, as the legend texts above have shown.
    legend->setCurrentRow(1);
    QVERIFY(header->text().contains(QString::number(qRound(afterEnergy))));
}

void TestLocalServiceRoads::demonstrationRecordingAndPairOpen()
{
    // Done before the downloads are signed in, because the demo login used there belongs to this
    // data.
    QVERIFY(m_mounted->service().seedDemoData());
    const QString demo = QLatin1String(LocalService::DemoLogin);
    makeDownloads(demo, QLatin1String(LocalService::DemoPassword));
    // Replaces the login set by init(), so the window asks for the demo account's experiments.
    UserData::instance()->setLogin(demo);

    MainWindow window;
    window.resize(1400, 900);
    window.show();
    auto *recent = window.findChild<QAction *>("actionRecent");
    QVERIFY(recent);
    recent->trigger();
    ExpLastWidget *latest = window.latestList();
    // Three full scans, the two recordings and the before/after scan.
    QTRY_VERIFY_WITH_TIMEOUT(latest->model->rowCount() == 6, 10000);
    auto *viewer = qobject_cast<ViewExpWidget *>(window.latestView()->viewer());
    QVERIFY(viewer);
    // Finds the first row of a type. The comment text is needed for full scans, since three of
    // them share a type; left empty, it matches any. The result is -1 when there is no such row.
    const auto rowOf = [latest](ExperimentTypes::Type type, const QString &comments = {}) {
        for (int row = 0; row < latest->model->rowCount(); ++row) {
            const auto item = latest->model->getItemByRow(row).dynamicCast<ExpItem>();
            if (item && item->exptype() == type
                && (comments.isEmpty() || item->comments() == comments))
                return row;
        }
        return -1;
    };

    latest->table->selectRow(rowOf(ExperimentTypes::ENVIRONMENT_SCAN));
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<MonWindow *>(viewer->currentWindow()), 20000);
    auto *monitor = qobject_cast<MonWindow *>(viewer->currentWindow());
    const QVector<LinePlotPoint> area = roadPoints(monitor->plotWidget(), "plots");
    // With 1200 points the last index is 1199, where "End" stands. The labels at 0, 400 and 800
    // divide the recording into three phases of about 400 points.
    QCOMPARE(area.size(), 1200);
    QCOMPARE(roadLabels(area),
             (QMap<int, QString>{
                     {0, "Start"}, {400, "Music on"}, {800, "Music off"}, {1199, "End"}}));
    // Every phase is long enough for the activity level of the environment,
    // and the music is told apart from the rest.
    const RoadStatistics statistics = roadStatistics(monitor);
    QVERIFY(statistics.calculateEnabled);
    const int activity = roadHeaded(statistics.result, "Activity Level of Environment");
    QVERIFY(activity > 0);
    const QStringList levels = roadColumn(statistics.result, activity);
    // Four labels enclose three phases, in order of time: before, during and after the music. The
    // indexes 0, 1 and 2 below refer to them.
    QCOMPARE(levels.size(), 3);
    QVector<double> level;
    for (const QString &text : levels) {
        bool ok = false;
        // The conversion has to be checked, because text that is not a number is read as 0 and
        // would pass as a level below 40.
        level << text.toDouble(&ok);
        QVERIFY2(ok, qPrintable(text));
    }
    // The three ranges do not overlap: below 40 before the music, above 55 during it, and in
    // between afterwards, with 55 itself still allowed.
    QVERIFY(level.at(1) > 55.0);
    QVERIFY(level.at(0) < 40.0);
    QVERIFY(level.at(2) > 40.0 && level.at(2) <= 55.0);

    // The meditation opens in its own window, its entropy shown: it falls
    // while the subject meditates and rises again part of the way after.
    latest->table->selectRow(rowOf(ExperimentTypes::MEDITATION_SCAN));
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<MedWindow *>(viewer->currentWindow()), 20000);
    auto *meditation = qobject_cast<MedWindow *>(viewer->currentWindow());
    QCOMPARE(viewer->dataFile()->expType(), ExperimentTypes::MEDITATION_SCAN);
    QCOMPARE(roadPoints(meditation->plotWidget(), "plots").size(), 900);
    const QVector<LinePlotPoint> entropy = roadPoints(meditation->plotWidget(), "plotm");
    QCOMPARE(entropy.size(), 900);
    QCOMPARE(roadLabels(entropy),
             (QMap<int, QString>{{0, "Start"}, {300, "Meditation"}, {600, "Rest"}, {899, "End"}}));
    // The points could be there while the plot is hidden, so its visibility is checked separately.
    QVERIFY(roadPlot(meditation->plotWidget(), "plotm")->plot->isVisible());
    // Averages 120 of a phase's 300 points: from 300 it takes points 480 to 599. The last phase
    // ends at point 899, which is why the size of 900 has to be checked first.
    const auto meanEntropy = [&entropy](int from) {
        double sum = 0.0;
        // The last two minutes of a phase, when the entropy has settled.
        for (int i = from + 180; i < from + 300; ++i)
            sum += entropy.at(i).value;
        return sum / 120.0;
    };
    // Means of 60, 40 and 50 would pass: 40 is below 60 - 15, 50 is above 40 + 5, and 50 is still
    // below 60.
    QVERIFY(meanEntropy(300) < meanEntropy(0) - 15.0);
    QVERIFY(meanEntropy(600) > meanEntropy(300) + 5.0);
    QVERIFY(meanEntropy(600) < meanEntropy(0));

    latest->table->selectRow(rowOf(ExperimentTypes::BA_SCAN));
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<BAWindow *>(viewer->currentWindow()), 20000);
    auto *ba = qobject_cast<BAWindow *>(viewer->currentWindow());
    QCOMPARE(ba->compareFields->count(), 2);
    // After the treatment the fingers glow brighter.
    QVERIFY(viewer->dataFile()->analysisParams(true)->energy()
            > viewer->dataFile()->analysisParams(false)->energy());

    // The scan of a day of low energy: the partner products view lists the
    // products for its weak sectors.
    latest->table->selectRow(rowOf(ExperimentTypes::FULL_SCAN, "Demonstration scan 2"));
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<EnergyWindow *>(viewer->currentWindow()), 20000);
    auto *energy = qobject_cast<EnergyWindow *>(viewer->currentWindow());
    // The window's type does not tell the three full scans apart, so the comment of the loaded
    // file shows that the requested one is open before its products are read.
    QTRY_COMPARE(viewer->dataFile()->comments(), QString("Demonstration scan 2"));
    QVERIFY(energy->products2Browser()->toHtml().contains("/produit/"));
}

VELMORA_TEST_MAIN(TestLocalServiceRoads)
#include "tst_localserviceroads.moc"
