#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/thememanager.h"
#include "cards/datecombowidget.h"
#include "cards/datefilterpopup.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/experimentpropertymodel.h"
#include "cloud/items/carditem.h"
#include "display/qplotwidget.h"
#include "plot/qplotmultipointsarray.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotsymbolicaxis.h"
#include "tests/support/cloudstandin.h"
#include "widgets/informationlabel.h"
#include "widgets/overlaywidget.h"
#include "windows/comparison/trackerwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLocale>
#include <QSignalSpy>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// These paths are the keys of the values the service sends. Index 0 of the parameter box selects
// the first and index 1 the second, and the tests pass those indexes directly.
const QString trackerTestEnergy = QStringLiteral("//*/params/common/Energy");
const QString trackerTestStress = QStringLiteral("//*/params/common/Stress");

// One experiment of the stand-in: its id, local start time and its values.
struct TrackerTestExp
{
    int id;
    QDateTime dt;
    // May lack a path or hold text instead of a number; valuesFallIntoTheirColumns uses both
    // cases.
    QJsonObject values;
    QString comments;
};

// Handed to the page's constructor as its source of the current day, so a new page opens on 5
// March 2024 whenever the test runs.
QDate trackerFixedToday()
{
    return QDate(2024, 3, 5);
}

QStringList trackerLabels(const TrackerWidget &page)
{
    return page.labelAxis()->labels();
}

// Gives one entry per column, zeros included, so a single comparison checks both the number of
// columns and where each value went.
QVector<int> trackerColumnSizes(const TrackerWidget &page)
{
    QVector<int> sizes;
    for (const QPlotColumn &column : page.valuesItem()->columns())
        sizes << column.values.size();
    return sizes;
}

// Receives the links that the desktop services would open.
class TrackerLinkCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // setUrlHandler finds this by its name "open" through the meta-object, so it has to remain a
    // slot with a single QUrl argument.
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class TestTrackerWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newPageShowsTodayAndNoPlot();
    void labelsFollowTheRange_data();
    void labelsFollowTheRange();
    void valuesFallIntoTheirColumns();
    void cyclesCountFromTheBirthday_data();
    void cyclesCountFromTheBirthday();
    void zoneBandsAndValueRange_data();
    void zoneBandsAndValueRange();
    void emptyCardClearsBirthdayAndFetchesNothing();
    void firstRangeHoldsTheScans();
    void hoverToolTip();
    void errorLinksOpenOnlyWebAddresses();
    void autoscaleStoredOnDestruction();
    void popupsSetTheRange();
    void controlsRebuildWithoutFetch();
    void overlayAndErrorFollowTheFetch();
    void rendersInBothThemes();

private:
    bool loadCard(TrackerWidget &page, const QDate &birthday);

    // Lives from init to cleanup, so each test starts with its own call log and no faults set.
    CloudStandIn *m_service = nullptr;
    QList<TrackerTestExp> m_exps;
};

void TestTrackerWidget::initTestCase()
{
    // Runs once before all tests. The configuration is loaded first because init and the pages
    // read and write settings in it.
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    DebugLogger::instance()->init(QStringLiteral("logs"));
}

void TestTrackerWidget::init()
{
    m_exps.clear();
    // A page stores its autoscale box when it is destroyed, so the setting is put back here in
    // case an earlier test left it on.
    AppConfig::instance()->setValue(QStringLiteral("tracker/autoscale"), false);
    m_service = new CloudStandIn(this);
    QVERIFY(m_service->startSignedIn());
    m_service->addMethod(
            QStringLiteral("exp_getExpList"), [this](const CloudStandIn::RpcCall &call) {
                // sorted by start and cut to "limit" as the service does; the
                // page's own range queries have no date filter
                QList<TrackerTestExp> exps = m_exps;
                // The text after the bar gives the direction: "dt|1" puts the newest first, any
                // other "dt|" order the oldest first. With a limit of 1 these give the last and
                // the first scan of the card.
                const QString order = call.params.value("orderfield").toString();
                if (order.startsWith("dt|"))
                    std::sort(exps.begin(), exps.end(),
                              [&order](const TrackerTestExp &a, const TrackerTestExp &b) {
                                  return order == "dt|1" ? a.dt > b.dt : a.dt < b.dt;
                              });
                // A missing limit reads as 0 and leaves the list whole.
                const int limit = call.params.value("limit").toInt();
                if (limit > 0)
                    exps = exps.mid(0, limit);
                QJsonArray list;
                // The date filter of the call is not applied, so experiments outside the range
                // reach the page too, and the page itself must keep them out of its columns.
                for (const TrackerTestExp &exp : exps)
                    list.append(QJsonObject{{"id", exp.id},
                                            {"exptype", 2},
                                            {"dt", qint64(exp.dt.toSecsSinceEpoch())},
                                            {"length", 90},
                                            {"comments", exp.comments}});
                return CloudStandIn::Answer(QJsonObject{{"errorcode", 0}, {"explist", list}});
            });
    // Answers with the values of all experiments, keyed by the id as text, whichever ids were
    // asked for.
    m_service->addMethod(QStringLiteral("exp_getParams"), [this](const CloudStandIn::RpcCall &) {
        QJsonObject values;
        for (const TrackerTestExp &exp : m_exps)
            values.insert(QString::number(exp.id), exp.values);
        return CloudStandIn::Answer(QJsonObject{{"errorcode", 0}, {"values", values}});
    });
}

void TestTrackerWidget::cleanup()
{
    delete m_service;
    m_service = nullptr;
    ContentSourceManager::destroyInstance();
    // Experiment ids start again at 1 in most tests, so parameters cached on disk by one test
    // could otherwise be taken for those of the next.
    QFile::remove(dataSubDirPath(QStringLiteral("cache")) + QStringLiteral("exp_params_cache.bin"));
}

// Sets a new card and waits for its fetch. It returns false when the fetch does not start within
// setCard, ends in an error or takes longer than 15 seconds. An invalid birthday is allowed and
// gives a card without cycles.
bool TestTrackerWidget::loadCard(TrackerWidget &page, const QDate &birthday)
{
    // Static, so the ids run on from 101 across tests and no two cards made here share one.
    static int nextCard = 100;
    auto card = QSharedPointer<CardItem>::create();
    card->setId(++nextCard);
    card->setBirthday(birthday);
    page.setCard(card);
    if (!page.propertyModel()->loading())
        return false;
    return QTest::qWaitFor([&page]() { return !page.propertyModel()->loading(); }, 15000)
           && !page.propertyModel()->isError();
}

void TestTrackerWidget::newPageShowsTodayAndNoPlot()
{
    TrackerWidget page(nullptr, trackerFixedToday);
    // Formatted with the default locale, as the page does it, so the test holds on a machine set
    // to any language.
    const QString shown = QLocale().toString(QDate(2024, 3, 5), QLocale::ShortFormat);
    QCOMPARE(page.beginDateButton()->text(), shown);
    QCOMPARE(page.endDateButton()->text(), shown);
    QCOMPARE(page.propertyModel()->dateBegin(), QDate(2024, 3, 5));
    // An id of -1 stands for no card.
    QCOMPARE(page.propertyModel()->cardId(), -1);
    QCOMPARE(page.parameterBox()->currentText(), QStringLiteral("Energy"));
    QVERIFY(!page.autoscaleBox()->isChecked());
    QVERIFY(page.errorText()->isHidden());
    QVERIFY(page.loadingOverlay()->isHidden());
    QVERIFY(trackerLabels(page).isEmpty());
    QVERIFY(page.valueAxis()->zones().isEmpty());
    QCOMPARE(page.valueAxis()->minimum(), -100.0);
    QCOMPARE(page.valueAxis()->maximum(), 100.0);
    QCOMPARE(page.plotWidget()->plotCount(), 4);
    // The three cycle curves come first and the values last. All four are in the plot from the
    // start, even while they are empty.
    QCOMPARE(page.plotWidget()->plot(0), page.cycleCurve(0));
    QCOMPARE(page.plotWidget()->plot(3), page.valuesItem());

    // The dates are written as the program's language writes them, whatever
    // the system speaks.
    const QLocale before;
    // The default locale affects QLocale objects made after this call, so the page has to be built
    // between the two setDefault calls. The old one is restored before the comparison, which
    // leaves the test if it fails.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    TrackerWidget german(nullptr, trackerFixedToday);
    QLocale::setDefault(before);
    QCOMPARE(german.beginDateButton()->text(), QStringLiteral("05.03.24"));
}

void TestTrackerWidget::labelsFollowTheRange_data()
{
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QStringList>("expected"); // the labels that are not empty, as "i=text"
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("grid");

    QStringList days;
    // Column 0 is 1 January and column 31 is 1 February, so the list runs from "0=01" to "30=31"
    // and ends with "31=01".
    for (int i = 0; i < 32; ++i)
        days << QStringLiteral("%1=%2").arg(i).arg(QDate(2024, 1, 1).addDays(i).day(), 2, 10,
                                                   QLatin1Char('0'));
    // 32 days is the longest range with a label for every day and a grid. One day more switches to
    // month names without a grid. A month's name stands at its 15th, which for January is column
    // 14.
    QTest::newRow("32 days") << QDate(2024, 1, 1) << QDate(2024, 2, 1) << days << 32 << true;
    QTest::newRow("33 days") << QDate(2024, 1, 1) << QDate(2024, 2, 2) << QStringList{"14=Jan"}
                             << 33 << false;
    // From 20 January, the 15th of February is column 12 + 14 = 26 and the 15th of March is column
    // 41 + 14 = 55. January starts after its 15th and April ends on the 14th, so neither gets a
    // name. The columns add up to 12 + 29 + 31 + 14 = 86.
    QTest::newRow("months") << QDate(2024, 1, 20) << QDate(2024, 4, 14)
                            << QStringList{"26=Feb", "55=Mar"} << 86 << false;
    QStringList hours;
    for (int h = 0; h < 24; ++h)
        hours << QStringLiteral("%1=%2:00").arg(h).arg(h, 2, 10, QLatin1Char('0'));
    // A range of a single day is divided into hours rather than days.
    QTest::newRow("one day") << QDate(2024, 1, 1) << QDate(2024, 1, 1) << hours << 24 << true;
}

void TestTrackerWidget::labelsFollowTheRange()
{
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(QStringList, expected);
    QFETCH(int, count);
    QFETCH(bool, grid);

    TrackerWidget page(nullptr, trackerFixedToday);
    // The cycles need a birthday; without it the point counts checked at the end would be 0 for
    // every range.
    page.birthdayWidget()->setDate(QDate(1990, 6, 1));
    page.propertyModel()->setDateRange(begin, end);
    // No card is set, so there is no fetch to wait for and the test asks for the rebuild itself.
    page.refreshPlot();

    const QStringList labels = trackerLabels(page);
    QCOMPARE(labels.size(), count);
    QStringList shown;
    for (int i = 0; i < labels.size(); ++i) {
        if (!labels.at(i).isEmpty())
            shown << QStringLiteral("%1=%2").arg(i).arg(labels.at(i));
    }
    QCOMPARE(shown, expected);
    QCOMPARE(page.labelAxis()->isGridVisible(), grid);
    QCOMPARE(page.valuesItem()->columns().size(), count);
    // Cycles have one point per day, and a one-day range, shown in hours, draws none.
    const int cyclePoints = begin == end ? 0 : count;
    for (int c = 0; c < 3; ++c)
        QCOMPARE(page.cycleCurve(c)->points().size(), cyclePoints);
}

void TestTrackerWidget::valuesFallIntoTheirColumns()
{
    const QDate day(2024, 2, 10);
    // The cases for a one-day range: two scans within hour 14, where 14:59 must not move on to 15,
    // one at midnight, one without the energy path, one whose energy is text, and one at midnight
    // of the next day, which is just outside.
    m_exps = {
            {1, QDateTime(day, QTime(14, 37)), QJsonObject{{trackerTestEnergy, 40}}, QString()},
            {2, QDateTime(day, QTime(14, 59)), QJsonObject{{trackerTestEnergy, 60}}, QString()},
            {3, QDateTime(day, QTime(0, 0)), QJsonObject{{trackerTestEnergy, 20}}, QString()},
            {4, QDateTime(day, QTime(9, 0)), QJsonObject{{trackerTestStress, 3}}, QString()},
            {5, QDateTime(day, QTime(23, 0)), QJsonObject{{trackerTestEnergy, "much"}}, QString()},
            {6, QDateTime(day.addDays(1), QTime(0, 0)), QJsonObject{{trackerTestEnergy, 70}},
             QString()},
    };
    TrackerWidget page(nullptr, trackerFixedToday);
    // The 24 columns expected below also show that a range set before the card arrives is kept,
    // though the scans reach into the next day.
    page.propertyModel()->setDateRange(day, day);
    QVERIFY(loadCard(page, QDate()));

    QVector<int> sizes(24, 0);
    sizes[0] = 1;
    sizes[14] = 2;
    sizes[23] = 1;
    QCOMPARE(trackerColumnSizes(page), sizes);
    const QVector<PlotValue> at14 = page.valuesItem()->columns().at(14).values;
    // Sums are compared so that the order of the two values within the column does not matter: 40
    // + 60 here, and ids 1 + 2 below.
    QCOMPARE(at14.at(0).value + at14.at(1).value, 100.0);
    // The text "much" is counted as 0 in its column, not left out, unlike an experiment that lacks
    // the path.
    QCOMPARE(page.valuesItem()->columns().at(23).values.at(0).value, 0.0);
    QCOMPARE(at14.at(0).data.value("id").toInt() + at14.at(1).data.value("id").toInt(), 3);

    // Stress: only the experiment that holds the path.
    page.parameterBox()->setCurrentIndex(1);
    sizes.fill(0);
    sizes[9] = 1;
    QCOMPARE(trackerColumnSizes(page), sizes);

    // Two days: midnight belongs to the day that starts there.
    page.parameterBox()->setCurrentIndex(0);
    page.propertyModel()->setDateRange(day, day.addDays(1));
    QVERIFY(QTest::qWaitFor([&page]() { return !page.propertyModel()->loading(); }, 15000));
    // The first day holds experiments 1, 2, 3 and 5, the second just number 6. Experiment 4 has no
    // energy and is missing here too.
    QCOMPARE(trackerColumnSizes(page), (QVector<int>{4, 1}));
    QCOMPARE(page.valuesItem()->columns().at(1).values.at(0).value, 70.0);
}

void TestTrackerWidget::cyclesCountFromTheBirthday_data()
{
    QTest::addColumn<int>("parameter");
    // amp is the middle of the parameter's scale, 50 of 100 for energy and 5 of 10 for stress, and
    // the cycles swing around it from 0 to twice that value.
    QTest::addColumn<double>("amp");
    QTest::newRow("energy") << 0 << 50.0;
    QTest::newRow("stress") << 1 << 5.0;
}

void TestTrackerWidget::cyclesCountFromTheBirthday()
{
    QFETCH(int, parameter);
    QFETCH(double, amp);

    TrackerWidget page(nullptr, trackerFixedToday);
    page.parameterBox()->setCurrentIndex(parameter);
    const QDate birthday(2024, 3, 10);
    // The range surrounds the birthday, nine days before it and ten after, so that negative day
    // counts are covered as well.
    page.propertyModel()->setDateRange(QDate(2024, 3, 1), QDate(2024, 3, 20));
    page.birthdayWidget()->setDate(birthday);
    QCOMPARE(page.cycleCurve(0)->points().size(), 20);

    const int periods[3] = {23, 28, 33};
    for (int c = 0; c < 3; ++c) {
        const QVector<QPlotPoint> points = page.cycleCurve(c)->points();
        // Index 9 is 10 March, where t is 0 and the sine vanishes, so all three curves meet at
        // amp.
        QCOMPARE(points.at(9).value.value, amp); // the birthday itself
        for (int i = 0; i < points.size(); ++i) {
            const double t = QDate(2024, 3, 1).addDays(i).toJulianDay() - birthday.toJulianDay();
            // Adding 1 to the sine keeps the curve at or above zero. For energy and the 23-day
            // period, 1 March has t = -9, the sine is about -0.63 and the value about 18.4.
            const double expected = (std::sin(t * 6.283185307179586 / periods[c]) + 1.0) * amp;
            QVERIFY(std::fabs(points.at(i).value.value - expected) < 1e-9);
            QVERIFY(points.at(i).value.value >= 0.0 && points.at(i).value.value <= 2 * amp);
        }
    }
    // Counting days without their sign would turn about 18.4 into about 81.6, above amp.
    QVERIFY(page.cycleCurve(0)->points().at(0).value.value < amp); // before: negative t

    page.birthdayWidget()->setDate(QDate());
    for (int c = 0; c < 3; ++c)
        QVERIFY(page.cycleCurve(c)->points().isEmpty());
    // Without a birthday the curves lose their points but stay in the plot, so the values keep
    // their place at index 3.
    QCOMPARE(page.plotWidget()->plotCount(), 4);
}

void TestTrackerWidget::zoneBandsAndValueRange_data()
{
    QTest::addColumn<int>("parameter");
    QTest::addColumn<bool>("autoscale");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    // Without autoscale the axis covers the parameter's whole scale, whatever the values are.
    QTest::newRow("energy zones") << 0 << false << QVariantList{37.2, 58.9} << 0.0 << 100.0;
    // Autoscale widens outwards to tens for energy, 37.2 down to 30 and 58.9 up to 60, and to
    // whole numbers for stress, 2.3 down to 2 and 4.1 up to 5.
    QTest::newRow("energy autoscale") << 0 << true << QVariantList{37.2, 58.9} << 30.0 << 60.0;
    QTest::newRow("stress autoscale") << 1 << true << QVariantList{2.3, 4.1} << 2.0 << 5.0;
    // Rounding alone would reach beyond the zones at both ends, so the result is cut to 0 and 100.
    QTest::newRow("cut to zones") << 0 << true << QVariantList{-12.0, 130.0} << 0.0 << 100.0;
    QTest::newRow("no values") << 1 << true << QVariantList{} << 0.0 << 10.0;
    // Equal values that are already round would give a range of zero height, so the whole scale is
    // used instead. The row with 40 checks the same for tens.
    QTest::newRow("equal whole") << 1 << true << QVariantList{3, 3} << 0.0 << 10.0;
    QTest::newRow("equal tens") << 0 << true << QVariantList{40, 40} << 0.0 << 100.0;
    // 14.5 lies wholly above the stress scale, so cutting would leave nothing to show and the
    // whole scale is used.
    QTest::newRow("above zones") << 1 << true << QVariantList{14.5} << 0.0 << 10.0;
}

void TestTrackerWidget::zoneBandsAndValueRange()
{
    QFETCH(int, parameter);
    QFETCH(bool, autoscale);
    QFETCH(QVariantList, values);
    QFETCH(double, low);
    QFETCH(double, high);

    const QDate day(2024, 2, 10);
    for (int i = 0; i < values.size(); ++i) {
        // Both paths get the same number, so a row can be read with either parameter. Each value
        // has its own hour, starting at 8.
        m_exps.append({i + 1, QDateTime(day, QTime(8 + i, 0)),
                       QJsonObject{{trackerTestEnergy, values.at(i).toDouble()},
                                   {trackerTestStress, values.at(i).toDouble()}},
                       QString()});
    }
    // For the row without values, one experiment three days before the range is served, so the
    // page has a scan to leave out instead of an empty answer.
    if (m_exps.isEmpty())
        m_exps.append({1, QDateTime(day.addDays(-3), QTime(8, 0)),
                       QJsonObject{{trackerTestStress, 4}}, QString()});
    TrackerWidget page(nullptr, trackerFixedToday);
    page.propertyModel()->setDateRange(day, day);
    page.parameterBox()->setCurrentIndex(parameter);
    // The parameter and autoscale are chosen before the card is loaded, so the range is worked out
    // when the fetched values arrive.
    page.autoscaleBox()->setChecked(autoscale);
    QVERIFY(loadCard(page, QDate()));

    QCOMPARE(page.valueAxis()->minimum(), low);
    QCOMPARE(page.valueAxis()->maximum(), high);
    QCOMPARE(page.valueAxis()->tickCount(), 21);
    QVERIFY(!page.valueAxis()->zones().isEmpty());
    const QVector<QPlotZone> zones = page.valueAxis()->zones();
    // Autoscale changes the axis but not the zones: they still cover the full scale from 0 and
    // join without gaps, so no value on it falls between two bands.
    QCOMPARE(zones.first().from(), 0.0);
    QCOMPARE(zones.last().to(), parameter == 0 ? 100.0 : 10.0);
    for (int i = 1; i < zones.size(); ++i)
        QCOMPARE(zones.at(i).from(), zones.at(i - 1).to());
    // Half transparent, so that what lies behind the bands still shows through.
    for (const QPlotZone &zone : zones)
        QCOMPARE(zone.style().color().alpha(), 128);
    QCOMPARE(page.valuesItem()->pen().color(),
             parameter == 0 ? QColor("#d31145") : QColor("#004693"));
    QCOMPARE(page.valuesItem()->name(), page.parameterBox()->currentText());
}

void TestTrackerWidget::emptyCardClearsBirthdayAndFetchesNothing()
{
    m_exps = {{1, QDateTime(QDate(2024, 2, 10), QTime(10, 0)), QJsonObject{{trackerTestEnergy, 55}},
               QString()}};
    TrackerWidget page(nullptr, trackerFixedToday);
    page.propertyModel()->setDateRange(QDate(2024, 2, 9), QDate(2024, 2, 11));
    // A real card comes first, so there is a birthday and a curve for the empty card to take away.
    QVERIFY(loadCard(page, QDate(1985, 4, 2)));
    QCOMPARE(page.birthdayWidget()->date(), QDate(1985, 4, 2));
    QCOMPARE(page.cycleCurve(1)->points().size(), 3);

    // Created after the first load has ended, so an empty spy means the null card started no fetch
    // of its own.
    QSignalSpy loading(page.propertyModel(), &ExperimentPropertyModel::loadingChanged);
    page.setCard(QSharedPointer<CardItem>());
    QVERIFY(!page.birthdayWidget()->date().isValid());
    QCOMPARE(page.propertyModel()->cardId(), -1);
    QVERIFY(loading.isEmpty());
    QVERIFY(page.cycleCurve(1)->points().isEmpty());
    QVERIFY(page.errorText()->isHidden());
}

// Until a day is picked on the page, a card opens on the range of its scans,
// here all months before today; a picked day is kept for the next card.
void TestTrackerWidget::firstRangeHoldsTheScans()
{
    // The list is not in date order, so the first and last scan can be found only through the
    // order that the page asks for.
    m_exps = {{1, QDateTime(QDate(2023, 12, 20), QTime(9, 30)),
               QJsonObject{{trackerTestEnergy, 61.0}}, QString()},
              {2, QDateTime(QDate(2023, 11, 2), QTime(16, 0)),
               QJsonObject{{trackerTestEnergy, 48.0}}, QString()},
              {3, QDateTime(QDate(2023, 11, 2), QTime(18, 0)),
               QJsonObject{{trackerTestEnergy, 50.0}}, QString()}};
    TrackerWidget page(nullptr, trackerFixedToday);
    auto card = QSharedPointer<CardItem>::create();
    card->setId(41);
    card->setBirthday(QDate(1979, 6, 1));
    page.setCard(card);
    QVERIFY(QTest::qWaitFor(
            [&page]() {
                // An idle model alone does not prove that the card has arrived; its id must have
                // changed as well. loadCard is not used here because it expects loading to begin
                // within setCard.
                return page.propertyModel()->cardId() == 41 && !page.propertyModel()->loading();
            },
            15000));
    QVERIFY(page.errorText()->isHidden());
    QCOMPARE(page.propertyModel()->dateBegin(), QDate(2023, 11, 2));
    QCOMPARE(page.propertyModel()->dateEnd(), QDate(2023, 12, 20));
    QCOMPARE(page.beginDateButton()->text(),
             QLocale().toString(QDate(2023, 11, 2), QLocale::ShortFormat));
    QCOMPARE(page.endDateButton()->text(),
             QLocale().toString(QDate(2023, 12, 20), QLocale::ShortFormat));
    // one column per day: the first day's two scans, the last day's one
    const QVector<int> sizes = trackerColumnSizes(page);
    // 29 days from 2 to 30 November and 20 in December make 49 columns.
    QCOMPARE(sizes.size(), 49);
    QCOMPARE(sizes.first(), 2);
    QCOMPARE(sizes.last(), 1);
    QCOMPARE(page.cycleCurve(0)->points().size(), 49);
    // the range was asked for first and last scan of the card, without a date filter
    QStringList orders;
    for (const CloudStandIn::RpcCall &call : m_service->calls()) {
        // The ordinary fetch of the range carries a date filter and is skipped here.
        if (call.method == "exp_getExpList"
            && call.params.value("ymdfilter").toString().isEmpty()) {
            QCOMPARE(call.params.value("cardid").toInt(), 41);
            QCOMPARE(call.params.value("limit").toInt(), 1);
            orders << call.params.value("orderfield").toString();
        }
    }
    QCOMPARE(orders, (QStringList{"dt|0", "dt|1"}));

    // a card without scans keeps the range
    m_exps.clear();
    auto empty = QSharedPointer<CardItem>::create();
    empty->setId(42);
    page.setCard(empty);
    QVERIFY(QTest::qWaitFor(
            [&page]() {
                return page.propertyModel()->cardId() == 42 && !page.propertyModel()->loading();
            },
            15000));
    QCOMPARE(page.propertyModel()->dateBegin(), QDate(2023, 11, 2));
    QCOMPARE(page.propertyModel()->count(), 0);

    // a day picked on the page stays for the next card
    page.endDatePopup()->dateWidget()->setDate(QDate(2023, 11, 30));
    // Calls the slot of the apply button directly. From here on the page counts a day as picked
    // and stops following the scans of new cards.
    page.endDatePopup()->on_ApplyButton_clicked();
    QVERIFY(QTest::qWaitFor([&page]() { return !page.propertyModel()->loading(); }, 15000));
    // This scan from 2022 lies far outside the kept range, so a page that still followed the scans
    // would show a different begin date.
    m_exps = {{5, QDateTime(QDate(2022, 5, 1), QTime(9, 0)), QJsonObject{{trackerTestEnergy, 40.0}},
               QString()}};
    // The number of calls so far is also the index of the next one, which is read at the end of
    // the test.
    const int calls = m_service->calls().size();
    auto third = QSharedPointer<CardItem>::create();
    third->setId(43);
    page.setCard(third);
    // With the range already settled there is nothing to ask first, so loading starts within
    // setCard.
    QVERIFY(page.propertyModel()->loading());
    QVERIFY(QTest::qWaitFor([&page]() { return !page.propertyModel()->loading(); }, 15000));
    QCOMPARE(page.propertyModel()->dateBegin(), QDate(2023, 11, 2));
    QCOMPARE(page.propertyModel()->dateEnd(), QDate(2023, 11, 30));
    // The first call after the card change already has the date filter, so no range query went
    // before it. The two dates with their bars take 21 characters; what follows them is not
    // compared.
    QCOMPARE(m_service->calls().value(calls).params.value("ymdfilter").toString().left(21),
             QStringLiteral("2023|11|02|2023|11|30"));
}

void TestTrackerWidget::hoverToolTip()
{
    // Longer than the 200 characters of a comment that the tool tip shows.
    const QString longText = QString(250, QLatin1Char('w'));
    TrackerWidget page(nullptr, trackerFixedToday);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    PlotValue v;
    v.value = 47.256;
    const QDateTime dt(QDate(2024, 2, 10), QTime(9, 5));
    v.data = QVariantMap{{"exptype", 2},
                         {"dt", qint64(dt.toSecsSinceEpoch())},
                         {"length", 0},
                         {"comments", QString()}};
    page.hoverPoint(v, page.valuesItem());
    // The value is rounded to two decimals, 47.256 to 47.26. With an empty comment the table ends
    // right after it, without blank lines.
    QVERIFY(QToolTip::text().endsWith(QStringLiteral("Energy: 47.26</td></tr></table>")));
    QVERIFY(QToolTip::text().contains(QStringLiteral("2024-02-10 09:05")));

    // The comment comes wrapped in HTML, and its tags must neither show up nor count towards the
    // 200 characters: exactly 200 letters are followed by the end of the cell.
    v.data.insert("comments", QStringLiteral("<html><body>%1</body></html>").arg(longText));
    page.hoverPoint(v, page.valuesItem());
    QVERIFY(QToolTip::text().contains(QStringLiteral("47.26<br><br>") + longText.left(200)
                                      + QStringLiteral("</td>")));

    page.hoverPoint(PlotValue(), nullptr);
    // Polled, because the tool tip may take a moment to disappear after hiding has been asked for.
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestTrackerWidget::errorLinksOpenOnlyWebAddresses()
{
    TrackerLinkCatcher catcher;
    // All four schemes are caught, so a link that wrongly got through would land in the catcher
    // and not start a program on the machine.
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
    TrackerWidget page(nullptr, trackerFixedToday);
    // The label must not open links by itself; otherwise the choice by scheme, made when
    // linkActivated arrives, would be bypassed.
    QVERIFY(!page.errorText()->openExternalLinks());
    emit page.errorText()->linkActivated(QStringLiteral("https://example.org/help"));
    emit page.errorText()->linkActivated(QStringLiteral("file:///etc/passwd"));
    emit page.errorText()->linkActivated(QStringLiteral("mailto:a@b.c"));
    emit page.errorText()->linkActivated(QStringLiteral("http://example.org/"));
    // The catcher is a local object, so the handlers are taken off before the comparison, which
    // may leave the test.
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    QCOMPARE(catcher.urls,
             (QList<QUrl>{QUrl("https://example.org/help"), QUrl("http://example.org/")}));
}

void TestTrackerWidget::autoscaleStoredOnDestruction()
{
    AppConfig::instance()->setValue(QStringLiteral("tracker/autoscale"), false);
    {
        TrackerWidget page(nullptr, trackerFixedToday);
        page.autoscaleBox()->setChecked(true);
        // Ticking the box alone does not touch the setting; it is written when the page is
        // destroyed at the end of this block.
        QCOMPARE(AppConfig::instance()->value(QStringLiteral("tracker/autoscale")).toBool(), false);
    }
    QCOMPARE(AppConfig::instance()->value(QStringLiteral("tracker/autoscale")).toBool(), true);
    TrackerWidget again(nullptr, trackerFixedToday);
    QVERIFY(again.autoscaleBox()->isChecked());
    // This page stores its box as well when the test ends, so unticking it leaves the setting off.
    again.autoscaleBox()->setChecked(false);
}

void TestTrackerWidget::popupsSetTheRange()
{
    TrackerWidget page(nullptr, trackerFixedToday);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.propertyModel()->setDateRange(QDate(2024, 3, 1), QDate(2024, 3, 10));
    const QString shown = QLocale().toString(QDate(2024, 3, 10), QLocale::ShortFormat);
    QCOMPARE(page.endDateButton()->text(), shown);

    DatefilterPopup *begin = page.beginDatePopup();
    QTest::mouseClick(page.beginDateButton(), Qt::LeftButton);
    QVERIFY(begin->isVisible());
    // The offscreen platform puts a 2-pixel frame around every decorated window,
    // popups included; on the desktop the popup has none.
    const QPoint below
            = page.beginDateButton()->mapToGlobal(QPoint(0, page.beginDateButton()->height()));
    // The popup opens at the button's lower left corner. The frame can shift it by 2 pixels each
    // way, which makes the 4 allowed here.
    QVERIFY2((begin->pos() - below).manhattanLength() <= 4,
             qPrintable(QStringLiteral("popup at %1,%2, button corner at %3,%4")
                                .arg(begin->pos().x())
                                .arg(begin->pos().y())
                                .arg(below.x())
                                .arg(below.y())));
    // The popup takes over the current first day when it opens.
    QCOMPARE(begin->dateWidget()->date(), QDate(2024, 3, 1));
    auto *clear = begin->findChild<QWidget *>(QStringLiteral("ResetButton"));
    QVERIFY(clear && clear->isHidden());

    // A first day after the last one: the old last day becomes the first.
    begin->dateWidget()->setDate(QDate(2024, 3, 20));
    begin->on_ApplyButton_clicked();
    QCOMPARE(page.propertyModel()->dateBegin(), QDate(2024, 3, 10));
    QCOMPARE(page.propertyModel()->dateEnd(), QDate(2024, 3, 20));

    // The same day in both popups: a one-day range, shown hour by hour.
    DatefilterPopup *end = page.endDatePopup();
    QTest::mouseClick(page.endDateButton(), Qt::LeftButton);
    QCOMPARE(end->dateWidget()->date(), QDate(2024, 3, 20));
    // Equal days are not swapped or refused; they are the valid range of a single day.
    end->dateWidget()->setDate(QDate(2024, 3, 10));
    end->on_ApplyButton_clicked();
    QCOMPARE(page.propertyModel()->dateBegin(), QDate(2024, 3, 10));
    QCOMPARE(page.propertyModel()->dateEnd(), QDate(2024, 3, 10));
    const QString day = QLocale().toString(QDate(2024, 3, 10), QLocale::ShortFormat);
    QCOMPARE(page.beginDateButton()->text(), day);
    QCOMPARE(page.endDateButton()->text(), day);
    page.refreshPlot();
    QCOMPARE(trackerLabels(page).size(), 24);
}

void TestTrackerWidget::controlsRebuildWithoutFetch()
{
    const QDate day(2024, 2, 10);
    m_exps = {{1, QDateTime(day, QTime(10, 0)),
               QJsonObject{{trackerTestEnergy, 37.2}, {trackerTestStress, 4.1}}, QString()},
              {2, QDateTime(day, QTime(11, 0)),
               QJsonObject{{trackerTestEnergy, 58.9}, {trackerTestStress, 2.3}}, QString()}};
    TrackerWidget page(nullptr, trackerFixedToday);
    page.propertyModel()->setDateRange(day, day);
    QVERIFY(loadCard(page, QDate()));
    // Both the number of calls and the spy are taken after the load, so anything they show later
    // was caused by the controls alone.
    const int calls = m_service->calls().size();
    QSignalSpy loading(page.propertyModel(), &ExperimentPropertyModel::loadingChanged);

    page.autoscaleBox()->setChecked(true);
    // Read straight after the change without waiting: the controls rebuild the plot at once from
    // the items already fetched.
    QCOMPARE(page.valueAxis()->minimum(), 30.0);
    QCOMPARE(page.valueAxis()->maximum(), 60.0);
    page.parameterBox()->setCurrentIndex(1);
    QCOMPARE(page.valueAxis()->minimum(), 2.0);
    QCOMPARE(page.valueAxis()->maximum(), 5.0);
    // Hour 10 belongs to the first experiment, so after the change of parameter its stress value
    // 4.1 stands where 37.2 was.
    QCOMPARE(page.valuesItem()->columns().at(10).values.at(0).value, 4.1);
    page.birthdayWidget()->setDate(QDate(1970, 1, 1));
    QVERIFY(page.cycleCurve(0)->points().isEmpty()); // one-day range: no cycles
    QVERIFY(loading.isEmpty());
    QCOMPARE(m_service->calls().size(), calls);
    page.autoscaleBox()->setChecked(false);
}

void TestTrackerWidget::overlayAndErrorFollowTheFetch()
{
    const QDate day(2024, 2, 10);
    m_exps = {{1, QDateTime(day, QTime(10, 0)), QJsonObject{{trackerTestEnergy, 55}}, QString()}};
    TrackerWidget page(nullptr, trackerFixedToday);
    page.propertyModel()->setDateRange(day, day);
    // Set by hand, since loadCard would return after the fetch, too late to see the overlay.
    auto card = QSharedPointer<CardItem>::create();
    card->setId(77);
    page.setCard(card);
    QVERIFY(page.propertyModel()->loading());
    QVERIFY(!page.loadingOverlay()->isHidden());
    QVERIFY(QTest::qWaitFor([&page]() { return !page.propertyModel()->loading(); }, 15000));
    QVERIFY(page.loadingOverlay()->isHidden());
    QVERIFY(page.errorText()->isHidden());
    QCOMPARE(trackerColumnSizes(page).value(10), 1);

    m_service->injectFault(CloudStandIn::Fault::NotFoundHtml, 5);
    // A changed range starts a new fetch, which now meets the injected fault.
    page.propertyModel()->setDateRange(day, day.addDays(1));
    QVERIFY(QTest::qWaitFor([&page]() { return !page.propertyModel()->loading(); }, 15000));
    QVERIFY(page.loadingOverlay()->isHidden());
    QVERIFY(!page.errorText()->isHidden());
    QCOMPARE(page.errorText()->text(), page.propertyModel()->errorString());
    QVERIFY(!page.errorText()->text().isEmpty());
    // Rebuilt over the new range with the items of the last successful fetch.
    QCOMPARE(trackerColumnSizes(page), (QVector<int>{1, 0}));

    m_service->clearFaults();
    // The next successful fetch has to take the error away without any other action on the page.
    page.propertyModel()->setDateRange(day, day);
    QVERIFY(QTest::qWaitFor([&page]() { return !page.propertyModel()->loading(); }, 15000));
    QVERIFY(page.errorText()->isHidden());
}

void TestTrackerWidget::rendersInBothThemes()
{
    const QDate begin(2024, 2, 1);
    // Twelve scans, one every second day, with energy rising from 35 to 68 and stress from 2.0 to
    // 5.3. The last is on 23 February, inside the 25 days shown.
    for (int i = 0; i < 12; ++i)
        m_exps.append(
                {i + 1, QDateTime(begin.addDays(i * 2), QTime(10 + i % 3, 0)),
                 QJsonObject{{trackerTestEnergy, 35.0 + 3 * i}, {trackerTestStress, 2.0 + 0.3 * i}},
                 QString()});
    for (bool dark : {false, true}) {
        ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                       QStringLiteral("dark"));
        ThemeManager::instance()->setAuto(false);
        // The theme is set before the page is built, so each pass draws a new page wholly in one
        // theme.
        ThemeManager::instance()->setDark(dark);
        TrackerWidget page(nullptr, trackerFixedToday);
        page.resize(1100, 600);
        page.propertyModel()->setDateRange(begin, begin.addDays(24));
        // A valid birthday puts the three cycle curves into the picture, next to the values and
        // zones.
        QVERIFY(loadCard(page, QDate(1988, 7, 14)));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QImage shot = page.grab().toImage();
        // Every text of the page stands out from what it is drawn on.
        const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&page);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
        const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
        if (!dir.isEmpty())
            shot.save(QStringLiteral("%1/tracker-%2.png").arg(dir, dark ? "dark" : "light"));
    }
    // The second pass ends in dark, and the theme manager outlives this test.
    ThemeManager::instance()->setDark(false);
}

// The classes with Q_OBJECT are defined in this source file, so their meta-object code is included
// below, after the last of them.
VELMORA_TEST_MAIN(TestTrackerWidget)
#include "tst_trackerwidget.moc"
