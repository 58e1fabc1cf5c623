#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/texthelpers.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/experimentpropertymodel.h"
#include "cloud/networkmanager.h"
#include "tests/cloud/listmodelfixture.h"
#include "tests/support/cloudstandin.h"
#include "tests/support/failedwrite.h"
#include "tests/support/unwritablefolder.h"

#include <QDataStream>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>

using Answer = CloudStandIn::Answer;
using RpcCall = CloudStandIn::RpcCall;
using ListModelFixture::callsOf;

namespace {

// The paths serve as request parameters, as keys of m_serverValues and as keys of a row's
// expValues(). Requests join them in the order they were added to the model, while the cache file
// orders them by text.
const QString energyPath = QStringLiteral("//*/params/common/Energy");
const QString stressPath = QStringLiteral("//*/params/common/Stress");
const QString balancePath = QStringLiteral("//*/params/common/Balance");

// Only the id and the time differ between entries. The type 2 comes back as FULL_SCAN and under
// the type role, and the comment is built from the id, so a row can be matched to its entry: id 11
// gives "scan 11".
QJsonObject listEntry(int id, int dt)
{
    return QJsonObject{{"id", id},
                       {"exptype", 2},
                       {"dt", dt},
                       {"length", 60},
                       {"comments", QStringLiteral("scan %1").arg(id)}};
}

using TestSupport::logText;

// Keeps the row order, so a comparison with a list checks the order of the rows as well as which
// ids are there.
QList<int> rowIds(const ExperimentPropertyModel &model)
{
    QList<int> ids;
    for (int row = 0; row < model.count(); ++row)
        ids << model.get(row)->id();
    return ids;
}

// A value nested in levels one-element lists around the number 1, as JSON
// and as the model keeps it.
QJsonValue nestedJson(int levels)
{
    // With levels 0 the bare number is returned; with 2 the result is [[1]].
    QJsonValue value(1);
    for (int i = 0; i < levels; ++i)
        value = QJsonArray{value};
    return value;
}

QVariant nestedVariant(int levels)
{
    // Starts from a double because numbers that arrive as JSON are kept as doubles; an int here
    // would give a variant of another type than the model holds.
    QVariant value(1.0);
    for (int i = 0; i < levels; ++i)
        value = QVariantList{value};
    return value;
}

// A file that is missing or cannot be opened gives the same empty array as an empty file. Tests
// that compare two readings therefore first check that the earlier one is longer than 20 bytes.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each test
// function and each row of its _data function. Every test thus starts with a new service, the
// standard listing and values, and no cache file.
class TestExperimentPropertyModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingIsSentWithoutCardAndDates();
    void loadListsThenFetchesTheValues();
    void noTrackedParametersEmptiesTheRows();
    void syncDuringALoadRunsOnceAfterIt();
    void cachedValuesNeedNoValuesRequest();
    void missingTrackedPathFetchesTheWholeEntryAgain();
    void failuresKeepThePreviousRows_data();
    void failuresKeepThePreviousRows();
    void dateSettersKeepTheRangeOrdered_data();
    void dateSettersKeepTheRangeOrdered();
    void setDateRangeOrdersAndEmitsOnChange();
    void rowsRolesAndBounds();
    void cacheFileForm();
    void damagedCacheFileStartsEmpty();
    void unreadableCacheFileIsKept();
    void cacheFileIsWholeOrTheOldOne();
    void hostileCacheValuesDiscardTheCache_data();
    void hostileCacheValuesDiscardTheCache();
    void tooDeepValuesStayOutOfTheCache();
    void tooDeepEntryOfAnOldFileIsPassedOver();
    void listPropertyOfTrackedParameters();

private:
    // A model with the tracker page's two parameters and a range of one day; the
    // card is set by the test.
    ExperimentPropertyModel *makeModel();
    bool waitLoaded(ExperimentPropertyModel *model);
    void installHandlers();

    // Created in init() and deleted in cleanup(), so the recorded calls start empty in each test.
    // Within a test, clearRecords() separates the calls of one load from those of the next.
    CloudStandIn *m_service = nullptr;
    // Sent as "explist" for whatever card and dates are asked for, since the handler ignores its
    // parameters.
    QJsonArray m_listing;
    // Values by experiment id, then by path. An id without an entry is left out of the
    // exp_getParams answer altogether.
    QHash<int, QJsonObject> m_serverValues;
    QJsonObject m_listingOverride;
    bool m_useOverride = false;
    QString m_cachePath;
};

void TestExperimentPropertyModel::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    // Several tests look for messages with logText(), so the logger is set up once before the
    // first of them.
    DebugLogger::instance()->init(QStringLiteral("logs"));
}

void TestExperimentPropertyModel::init()
{
    m_service = new CloudStandIn(this);
    QVERIFY(m_service->start());
    m_service->applyToSettings();
    NetworkManager::instance()->setRegion(QStringLiteral("en"));
    // The service is given the plain password and the manager its digest. The two must belong
    // together, as loadListsThenFetchesTheValues checks with loginValid.
    m_service->addAccount(QStringLiteral("anna"), QStringLiteral("open sesame"));
    ContentSourceManager::instance()->setLoginPassword(
            QStringLiteral("anna"), CloudStandIn::passwordDigest(QStringLiteral("open sesame")));

    // Two of the four entries are edge cases: id 0 must be dropped before values are requested,
    // and 13 is requested but has no values. The usual outcome is therefore a request for
    // "11,12,13" and the two rows 11 and 12.
    m_listing = QJsonArray{listEntry(11, 1700000000), listEntry(12, 1700003600),
                           listEntry(0, 1700007200), listEntry(13, 1700010800)};
    m_serverValues.clear();
    // Stress is a number for 11 and a text for 12, so both kinds of value pass through the rows
    // and the cache file.
    m_serverValues.insert(11, QJsonObject{{energyPath, 3.5}, {stressPath, 2}});
    m_serverValues.insert(12, QJsonObject{{energyPath, 4.25}, {stressPath, "high"}});
    // 13 has no values on the service
    m_useOverride = false;

    installHandlers();

    m_cachePath = dataSubDirPath(QStringLiteral("cache")) + QStringLiteral("exp_params_cache.bin");
    // A file left by an earlier run would supply values and so change which ids the first load
    // asks for.
    QFile::remove(m_cachePath);
}

// Called by init() and again by failuresKeepThePreviousRows, where it puts the working handlers
// back in place of the failing ones. The handlers capture this and look at the members at call
// time, so changed data needs no new installation.
void TestExperimentPropertyModel::installHandlers()
{
    m_service->addMethod(QStringLiteral("exp_getExpList"), [this](const RpcCall &) {
        if (m_useOverride)
            return Answer(m_listingOverride);
        return Answer(QJsonObject{{"errorcode", 0}, {"explist", m_listing}});
    });
    // Answers with the overlap of what was asked and what is known: an unknown id is skipped, and
    // an unknown path is missing from its entry. A known id with none of the asked paths still
    // gets an empty object.
    m_service->addMethod(QStringLiteral("exp_getParams"), [this](const RpcCall &call) {
        const QStringList paths = call.params.value("params").toString().split("|||");
        QJsonObject values;
        for (const QString &id : call.params.value("idlist").toString().split(',')) {
            if (!m_serverValues.contains(id.toInt()))
                continue;
            QJsonObject entry;
            const QJsonObject known = m_serverValues.value(id.toInt());
            for (const QString &path : paths) {
                if (known.contains(path))
                    entry.insert(path, known.value(path));
            }
            values.insert(id, entry);
        }
        // Neither key is a usable id, and both come with every answer. If the model accepted them,
        // the count of 2 that cacheFileForm reads from the file would be wrong.
        values.insert(QStringLiteral("notanid"), QJsonObject{{energyPath, 1}});
        values.insert(QStringLiteral("-4"), QJsonObject{{energyPath, 1}});
        return Answer(QJsonObject{{"errorcode", 0}, {"values", values}});
    });
}

void TestExperimentPropertyModel::cleanup()
{
    delete m_service;
    m_service = nullptr;
    // The login set in init() goes with the instance, so the next test sets its own on a new one.
    ContentSourceManager::destroyInstance();
    QFile::remove(m_cachePath);
}

ExperimentPropertyModel *TestExperimentPropertyModel::makeModel()
{
    // The test object is the parent, yet the tests delete the model themselves, because its
    // deletion is what writes the cache file.
    auto *model = new ExperimentPropertyModel(this);
    model->appendProperty(QStringLiteral("Energy"), energyPath);
    model->appendProperty(QStringLiteral("Stress"), stressPath);
    // With parameters and dates in place but no card, nothing is sent yet. The later setCardId()
    // completes the conditions and starts exactly one load.
    model->setDateRange(QDate(2023, 11, 14), QDate(2023, 11, 14));
    return model;
}

// Runs the event loop until loading is off, and returns false after 15 seconds. It returns at once
// when no load is running, so it relies on the setters turning loading on before they return.
bool TestExperimentPropertyModel::waitLoaded(ExperimentPropertyModel *model)
{
    return QTest::qWaitFor([model]() { return !model->loading(); }, 15000);
}

// A load needs a card, both dates and at least one tracked parameter. The first model here lacks
// the card and the second lacks a date.
void TestExperimentPropertyModel::nothingIsSentWithoutCardAndDates()
{
    ExperimentPropertyModel model;
    QSignalSpy loading(&model, &ExperimentPropertyModel::loadingChanged);
    QSignalSpy errors(&model, &ExperimentPropertyModel::errorStringChanged);
    QSignalSpy resets(&model, &ExperimentPropertyModel::modelReset);
    model.appendProperty(QStringLiteral("Energy"), energyPath);
    model.setDateRange(QDate::currentDate(), QDate::currentDate());
    model.sync();
    QCOMPARE(model.cardId(), -1);

    // A card, but the end date still null.
    ExperimentPropertyModel other;
    QSignalSpy otherLoading(&other, &ExperimentPropertyModel::loadingChanged);
    other.appendProperty(QStringLiteral("Energy"), energyPath);
    other.setCardId(5);
    // A null date sorts before every valid one, so this begin lies after the end. The setter then
    // moves the range along: the old end, null, becomes the begin, and 1 March becomes the end.
    // The range is still incomplete and nothing is sent.
    other.setDateBegin(QDate(2024, 3, 1));
    QVERIFY(other.dateBegin().isNull());
    QCOMPARE(other.dateEnd(), QDate(2024, 3, 1));

    QCOMPARE(loading.count() + otherLoading.count(), 0);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(resets.count(), 0);
    QVERIFY(!model.loading() && !other.loading());
    QVERIFY(m_service->calls().isEmpty());
}

void TestExperimentPropertyModel::loadListsThenFetchesTheValues()
{
    ExperimentPropertyModel *model = makeModel();
    QSignalSpy loading(model, &ExperimentPropertyModel::loadingChanged);
    QSignalSpy resets(model, &ExperimentPropertyModel::modelReset);
    model->setDateRange(QDate(2024, 3, 1), QDate(2024, 3, 31));
    QVERIFY(m_service->calls().isEmpty());
    model->setCardId(7);
    QVERIFY(model->loading());
    QVERIFY(waitLoaded(model));
    // One change to loading and one back: the listing and the values request count as a single
    // load, and the rows are replaced once, at its end.
    QCOMPARE(loading.count(), 2);
    QCOMPARE(resets.count(), 1);
    QVERIFY(!model->isError());

    const QList<RpcCall> calls = m_service->calls();
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(0).method, QStringLiteral("exp_getExpList"));
    QVERIFY(calls.at(0).loginValid);
    // The range travels as one string: year, month and day of the begin, the same for the end,
    // with months and days in two digits, then the local UTC offset.
    const QJsonObject expected{
            {"frompos", 0},
            {"limit", 0},
            {"typefilter", 2402},
            {"ymdfilter", QStringLiteral("2024|03|01|2024|03|31|") + utcOffsetText()},
            {"orderfield", "id|0"},
            {"labelfilter", ""},
            {"cardid", 7}};
    QCOMPARE(calls.at(0).params, expected);
    QCOMPARE(calls.at(1).method, QStringLiteral("exp_getParams"));
    // Id 0 is already gone from the request, while 13 is still in it, because only the answer
    // shows that it has no values.
    QCOMPARE(calls.at(1).params,
             QJsonObject({{"idlist", "11,12,13"}, {"params", energyPath + "|||" + stressPath}}));

    // 0 is no id; 13 has no values and is left out.
    QCOMPARE(rowIds(*model), QList<int>({11, 12}));
    QCOMPARE(model->count(), 2);
    QCOMPARE(model->rowCount(), 2);
    ExperimentPropertyItem *first = model->get(0);
    QCOMPARE(first->expValues().value(energyPath).toDouble(), 3.5);
    QCOMPARE(first->expValues().value(stressPath).toDouble(), 2.0);
    QCOMPARE(first->comments(), QStringLiteral("scan 11"));
    QCOMPARE(first->exptype(), ExperimentTypes::FULL_SCAN);
    // The "dt" of the listing is in seconds since the epoch; created() gives the same moment in
    // local time.
    QCOMPARE(first->created(), QDateTime::fromSecsSinceEpoch(1700000000));
    QCOMPARE(first->created().timeSpec(), Qt::LocalTime);
    QCOMPARE(model->get(1)->expValues().value(stressPath).toString(), QStringLiteral("high"));
    // The items belong to the model, so callers of get() must not delete them.
    QCOMPARE(model->get(0)->parent(), model);
    delete model;
}

// Without tracked parameters there is nothing to show, so the rows go at once in a single reset,
// with no request and no change of loading.
void TestExperimentPropertyModel::noTrackedParametersEmptiesTheRows()
{
    ExperimentPropertyModel *model = makeModel();
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    QCOMPARE(model->count(), 2);
    m_service->clearRecords();

    QSignalSpy loading(model, &ExperimentPropertyModel::loadingChanged);
    QSignalSpy resets(model, &ExperimentPropertyModel::modelReset);
    // The guarded pointer turns null when its object is deleted, which shows that
    // clearProperties() destroys the properties and does not merely drop them from the list.
    QPointer<ExperimentProperty> energy = model->propertyAt(0);
    model->clearProperties();
    QVERIFY(energy.isNull());
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model->count(), 0);
    QCOMPARE(loading.count(), 0);
    QVERIFY(!model->loading());
    QVERIFY(m_service->calls().isEmpty());
    delete model;
}

// Three changes arrive while the first load runs: another card, another parameter and an explicit
// sync(). They leave the running load alone and lead together to one further load.
void TestExperimentPropertyModel::syncDuringALoadRunsOnceAfterIt()
{
    ExperimentPropertyModel *model = makeModel();
    model->setCardId(7);
    QVERIFY(model->loading());
    model->setCardId(8);
    model->appendProperty(QStringLiteral("Balance"), balancePath);
    model->sync();
    QCOMPARE(model->cardId(), 8);

    // The second load runs with the values of its start: card 8, three paths. A
    // third one would start at once when the second ends, so loading would stay set.
    QTRY_COMPARE_WITH_TIMEOUT(callsOf(*m_service, "exp_getExpList").size(), 2, 15000);
    QVERIFY(waitLoaded(model));
    const QList<RpcCall> listings = callsOf(*m_service, "exp_getExpList");
    QCOMPARE(listings.size(), 2);
    // The first listing keeps card 7, although cardId() already says 8 while that load is under
    // way.
    QCOMPARE(listings.at(0).params.value("cardid").toInt(), 7);
    QCOMPARE(listings.at(1).params.value("cardid").toInt(), 8);
    const QList<RpcCall> fetches = callsOf(*m_service, "exp_getParams");
    QCOMPARE(fetches.last().params.value("params").toString(),
             energyPath + "|||" + stressPath + "|||" + balancePath);
    // No request ever overlapped another one: listing, values, listing, values.
    QStringList order;
    for (const RpcCall &call : m_service->calls())
        order << call.method;
    QCOMPARE(order,
             QStringList({"exp_getExpList", "exp_getParams", "exp_getExpList", "exp_getParams"}));
    delete model;
}

void TestExperimentPropertyModel::cachedValuesNeedNoValuesRequest()
{
    ExperimentPropertyModel *model = makeModel();
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    delete model; // the cache goes to the file
    QVERIFY(QFile::exists(m_cachePath));

    m_service->clearRecords();
    // The order is reversed to show that rows follow the listing, not the ids or the file. Id 13
    // is left out because it never got values and would be requested again, which would spoil the
    // count of zero below.
    m_listing = QJsonArray{listEntry(12, 1700003600), listEntry(11, 1700000000)};
    m_serverValues.clear(); // the service would not know them any more
    model = makeModel();
    QSignalSpy resets(model, &ExperimentPropertyModel::modelReset);
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    QCOMPARE(callsOf(*m_service, "exp_getParams").size(), 0);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(rowIds(*model), QList<int>({12, 11}));
    QCOMPARE(model->get(1)->expValues().value(energyPath).toDouble(), 3.5);
    delete model;
}

// An entry in the cache serves only if it holds every tracked path. Adding Balance makes the
// entries of 11 and 12 incomplete, so they are requested again together with 13, which has no
// entry.
void TestExperimentPropertyModel::missingTrackedPathFetchesTheWholeEntryAgain()
{
    ExperimentPropertyModel *model = makeModel();
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    m_service->clearRecords();

    // The service now knows a balance for 11 only, and no stress any more.
    m_serverValues.insert(11, QJsonObject{{energyPath, 3.75}, {balancePath, 1.5}});
    m_serverValues.remove(12);
    model->appendProperty(QStringLiteral("Balance"), balancePath);
    QVERIFY(waitLoaded(model));
    const QList<RpcCall> fetches = callsOf(*m_service, "exp_getParams");
    QCOMPARE(fetches.size(), 1);
    QCOMPARE(fetches.at(0).params.value("idlist").toString(), QStringLiteral("11,12,13"));

    QCOMPARE(rowIds(*model), QList<int>({11, 12}));
    const QVariantMap first = model->get(0)->expValues();
    // The answer replaces the entry and is not merged into it: the earlier stress of 2 is gone,
    // although its path is still tracked.
    QCOMPARE(first, QVariantMap({{energyPath, 3.75}, {balancePath, 1.5}}));
    // 12 was not answered: its old entry stays and it is still shown.
    QCOMPARE(model->get(1)->expValues().value(energyPath).toDouble(), 4.25);
    delete model;
}

void TestExperimentPropertyModel::failuresKeepThePreviousRows_data()
{
    // 0: the call refused, 1: it failed, 2: the service was busy (503).
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("inValuesRequest");
    QTest::addColumn<QString>("message");

    const QString connectText
            = QStringLiteral("Error connect to server. Please check internet connection.");
    const QString busyText = QStringLiteral("The service is busy, try again in a moment.");
    // The message depends on the kind of failure and not on the request that met it, so each text
    // appears once for the listing and once for the values.
    QTest::newRow("listing refused") << 0 << false << QStringLiteral("Invalid return value.");
    QTest::newRow("listing failed") << 1 << false << connectText;
    QTest::newRow("listing busy") << 2 << false << busyText;
    QTest::newRow("values refused") << 0 << true << QStringLiteral("Invalid return value.");
    QTest::newRow("values failed") << 1 << true << connectText;
    QTest::newRow("values busy") << 2 << true << busyText;
}

void TestExperimentPropertyModel::failuresKeepThePreviousRows()
{
    QFETCH(int, failure);
    QFETCH(bool, inValuesRequest);
    const bool transport = failure == 1;
    QFETCH(QString, message);

    // The log also holds the lines of earlier rows of this test, so the check further down
    // compares the difference and not the total.
    const int loggedBefore = logText().count(QStringLiteral("Err: database away (-32000)"));
    ExperimentPropertyModel *model = makeModel();
    // A good load comes first, so that there are rows the failure could wrongly remove.
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    QCOMPARE(rowIds(*model), QList<int>({11, 12}));

    const QString method = inValuesRequest ? "exp_getParams" : "exp_getExpList";
    if (inValuesRequest)
        m_listing.append(listEntry(14, 1700020000)); // 14 needs its values
    // The three kinds differ in level: busy and error answers fail the call itself, while for a
    // refusal the call succeeds and the nonzero errorcode in its result makes the model reject it.
    if (failure == 2)
        m_service->addMethod(method, Answer::busy());
    else if (transport)
        m_service->addMethod(method, Answer::error(-32000, QStringLiteral("database away")));
    else if (inValuesRequest)
        m_service->addMethod(method, Answer(QJsonObject{{"errorcode", 3}}));
    else
        m_service->addMethod(method,
                             Answer(QJsonObject{{"errorcode", 3}, {"explist", QJsonArray()}}));

    QSignalSpy isError(model, &ExperimentPropertyModel::isErrorChanged);
    QSignalSpy resets(model, &ExperimentPropertyModel::modelReset);
    // Any change of the range starts a load. The new end only has to differ from the old one,
    // since the handlers ignore the dates.
    model->setDateEnd(QDate(2023, 11, 20));
    QVERIFY(waitLoaded(model));
    QVERIFY(model->isError());
    // One change only, from no error to error; a flag that flickered during the load would count
    // more.
    QCOMPARE(isError.count(), 1);
    QCOMPARE(model->errorString(), message);
    // No reset at all, not even one to the same rows, so views keep their place when a load fails.
    QCOMPARE(resets.count(), 0);
    QCOMPARE(rowIds(*model), QList<int>({11, 12}));
    QCOMPARE(logText().count(QStringLiteral("Err: database away (-32000)")) - loggedBefore,
             transport ? 1 : 0);

    // The next load starts afresh and clears the error.
    installHandlers();
    model->setDateEnd(QDate(2023, 11, 21));
    // Checked before any waiting: the error is cleared when the load starts and not when its
    // answer arrives.
    QVERIFY(!model->isError());
    QCOMPARE(model->errorString(), QString());
    QVERIFY(waitLoaded(model));
    QVERIFY(!model->isError());
    // In the rows about values, 14 is still in the listing, but the service has no values for it,
    // so it gets no row.
    QCOMPARE(rowIds(*model), QList<int>({11, 12}));
    delete model;
}

void TestExperimentPropertyModel::dateSettersKeepTheRangeOrdered_data()
{
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<bool>("setBegin");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("newBegin");
    QTest::addColumn<QDate>("newEnd");
    // The bounds whose change signals are expected, in the order they are emitted; empty when
    // nothing changes.
    QTest::addColumn<QStringList>("signalOrder");

    const QDate d1(2024, 3, 1), d2(2024, 3, 10), d3(2024, 3, 20);
    // A begin past the end shifts the range instead of being refused. With 1 to 10 March, a begin
    // of 20 March gives 10 to 20 March: the old end becomes the begin and the new date the end.
    // The end is announced first.
    QTest::newRow("begin after the end")
            << d1 << d2 << true << d3 << d2 << d3 << QStringList({"end", "begin"});
    QTest::newRow("begin within") << d1 << d3 << true << d2 << d2 << d3 << QStringList({"begin"});
    // Equal dates are in order, so only the begin moves and the range becomes a single day.
    QTest::newRow("begin on the end")
            << d1 << d2 << true << d2 << d2 << d2 << QStringList({"begin"});
    // The mirror case: with 10 to 20 March, an end of 1 March gives 1 to 10 March, and the begin
    // is announced first.
    QTest::newRow("end before the begin")
            << d2 << d3 << false << d1 << d1 << d2 << QStringList({"begin", "end"});
    QTest::newRow("end within") << d1 << d3 << false << d2 << d1 << d2 << QStringList({"end"});
    // Setting the value already there emits nothing and must not start a load either.
    QTest::newRow("same begin") << d1 << d3 << true << d1 << d1 << d3 << QStringList();
    QTest::newRow("same end") << d1 << d3 << false << d3 << d1 << d3 << QStringList();
}

void TestExperimentPropertyModel::dateSettersKeepTheRangeOrdered()
{
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(bool, setBegin);
    QFETCH(QDate, date);
    QFETCH(QDate, newBegin);
    QFETCH(QDate, newEnd);
    QFETCH(QStringList, signalOrder);

    ExperimentPropertyModel *model = makeModel();
    model->setDateRange(begin, end);
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    // Forgets the calls of the first load, so that the count at the end covers the setter alone.
    m_service->clearRecords();

    QStringList order;
    connect(model, &ExperimentPropertyModel::dateBeginChanged, this,
            [&order] { order << "begin"; });
    connect(model, &ExperimentPropertyModel::dateEndChanged, this, [&order] { order << "end"; });
    if (setBegin)
        model->setDateBegin(date);
    else
        model->setDateEnd(date);
    QCOMPARE(model->dateBegin(), newBegin);
    QCOMPARE(model->dateEnd(), newEnd);
    QCOMPARE(order, signalOrder);
    QCOMPARE(model->isDay(), newBegin == newEnd);
    QVERIFY(waitLoaded(model));
    // A setter that moves both bounds emits two signals but still causes only one load.
    QCOMPARE(callsOf(*m_service, "exp_getExpList").size(), signalOrder.isEmpty() ? 0 : 1);
    delete model;
}

void TestExperimentPropertyModel::setDateRangeOrdersAndEmitsOnChange()
{
    ExperimentPropertyModel model;
    QVERIFY(model.isDay()); // both null
    model.appendProperty(QStringLiteral("Energy"), energyPath);
    // The card comes before the dates here, so this time it is setDateRange() that completes the
    // conditions and starts the load.
    model.setCardId(7);
    QSignalSpy begins(&model, &ExperimentPropertyModel::dateBeginChanged);
    QSignalSpy ends(&model, &ExperimentPropertyModel::dateEndChanged);
    // The dates are given the wrong way round and are swapped, not refused. Both bounds change in
    // one step, so a single listing is requested.
    model.setDateRange(QDate(2024, 5, 9), QDate(2024, 5, 2));
    QCOMPARE(model.dateBegin(), QDate(2024, 5, 2));
    QCOMPARE(model.dateEnd(), QDate(2024, 5, 9));
    QCOMPARE(begins.count(), 1);
    QCOMPARE(ends.count(), 1);
    QVERIFY(!model.isDay());
    QVERIFY(waitLoaded(&model));
    QCOMPARE(callsOf(*m_service, "exp_getExpList").size(), 1);

    // The same range in either order counts as unchanged, because the comparison has to be made
    // after the dates are put in order.
    model.setDateRange(QDate(2024, 5, 2), QDate(2024, 5, 9));
    model.setDateRange(QDate(2024, 5, 9), QDate(2024, 5, 2));
    QCOMPARE(begins.count(), 1);
    QCOMPARE(ends.count(), 1);
    QVERIFY(!model.loading());
    QCOMPARE(callsOf(*m_service, "exp_getExpList").size(), 1);

    // Only the end differs from 2 to 9 May, so the begin stays silent and its count remains 1.
    model.setDateRange(QDate(2024, 5, 2), QDate(2024, 5, 2));
    QCOMPARE(begins.count(), 1);
    QCOMPARE(ends.count(), 2);
    QVERIFY(model.isDay());
    QVERIFY(waitLoaded(&model));
    QCOMPARE(callsOf(*m_service, "exp_getExpList").size(), 2);
}

void TestExperimentPropertyModel::rowsRolesAndBounds()
{
    ExperimentPropertyModel *model = makeModel();
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    // Both ends of the range: -1 and the row count itself give null, so callers can test the
    // result instead of the row.
    QCOMPARE(model->get(-1), nullptr);
    QCOMPARE(model->get(model->count()), nullptr);

    const QModelIndex first = model->index(0, 0);
    QCOMPARE(model->data(first, Qt::DisplayRole), QVariant(11));
    QCOMPARE(model->data(first, Qt::ToolTipRole), QVariant(11));
    QCOMPARE(model->data(first, Qt::UserRole + 1), QVariant(11));
    QCOMPARE(model->data(first, Qt::UserRole + 2), QVariant(2));
    QCOMPARE(model->data(first, Qt::UserRole + 3), QVariant(1700000000));
    QCOMPARE(model->data(first, Qt::UserRole + 4).toDateTime(),
             QDateTime::fromSecsSinceEpoch(1700000000));
    // The two map roles differ: this one holds the item's own fields, such as id and comments,
    // while the next holds the measured values by path.
    const QVariantMap values = model->data(first, Qt::UserRole + 5).toMap();
    QCOMPARE(values.value("id").toInt(), 11);
    QCOMPARE(values.value("comments").toString(), QStringLiteral("scan 11"));
    QCOMPARE(model->data(first, Qt::UserRole + 6).toMap(), model->get(0)->expValues());
    // An unknown role, a row just past the last one and an invalid index all give an invalid
    // variant.
    QVERIFY(!model->data(first, Qt::DecorationRole).isValid());
    QVERIFY(!model->data(first, Qt::UserRole + 7).isValid());
    QVERIFY(!model->data(model->index(2, 0), Qt::DisplayRole).isValid());
    QVERIFY(!model->data(QModelIndex(), Qt::DisplayRole).isValid());

    const QHash<int, QByteArray> names = model->roleNames();
    QCOMPARE(names.size(), 6);
    QCOMPARE(names.value(Qt::UserRole + 1), QByteArray("id"));
    QCOMPARE(names.value(Qt::UserRole + 2), QByteArray("type"));
    QCOMPARE(names.value(Qt::UserRole + 3), QByteArray("dt"));
    QCOMPARE(names.value(Qt::UserRole + 5), QByteArray("values"));
    QCOMPARE(names.value(Qt::UserRole + 6), QByteArray("expvalues"));
    QVERIFY(!names.value(Qt::UserRole + 4).isEmpty());
    // The set drops duplicates, so a size of 6 means that no two roles share a name. QML finds
    // roles by name, and a shared name would leave one of them out of reach.
    QCOMPARE(QSet<QByteArray>(names.begin(), names.end()).size(), 6);
    delete model;
}

void TestExperimentPropertyModel::cacheFileForm()
{
    // A model that never loaded anything still writes its cache at the end: an entry count of
    // zero, which is four zero bytes.
    delete new ExperimentPropertyModel;
    QCOMPARE(fileBytes(m_cachePath), QByteArray(4, '\0'));

    ExperimentPropertyModel *model = makeModel();
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    delete model;

    QFile file(m_cachePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDataStream stream(&file);
    // The version fixes how variants are laid out in the file. Reading with another one than the
    // model wrote with could misread everything that follows.
    stream.setVersion(QDataStream::Qt_5_2);
    quint32 count = 0;
    stream >> count;
    // Ids 11 and 12 only: 13 got no values and the two unusable keys of the answer were passed
    // over.
    QCOMPARE(count, 2u);
    // The greatest id first, and in each entry the greatest path first.
    const QList<int> ids{12, 11};
    const QList<QVariant> stress{QVariant(QStringLiteral("high")), QVariant(2.0)};
    const QList<QVariant> energy{QVariant(4.25), QVariant(3.5)}; // JSON numbers are doubles
    for (int i = 0; i < 2; ++i) {
        qint32 id = 0;
        quint32 entries = 0;
        QString path;
        QVariant value;
        // Each entry is its id, the number of its values and then that many pairs of path and
        // variant.
        stream >> id >> entries;
        QCOMPARE(id, ids.at(i));
        QCOMPARE(entries, 2u);
        stream >> path >> value;
        QCOMPARE(path, stressPath);
        QCOMPARE(value, stress.at(i));
        stream >> path >> value;
        QCOMPARE(path, energyPath);
        QCOMPARE(value, energy.at(i));
    }
    QCOMPARE(stream.status(), QDataStream::Ok);
    // Nothing may follow the last entry; together with the status this shows that the counts match
    // the content exactly.
    QVERIFY(stream.atEnd());
}

void TestExperimentPropertyModel::damagedCacheFileStartsEmpty()
{
    ExperimentPropertyModel *model = makeModel();
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    delete model;
    const QByteArray whole = fileBytes(m_cachePath);
    QVERIFY(whole.size() > 20);

    // Cut short in its last entry: nothing of it is used.
    {
        // The block closes the file, and so flushes it, before the next model opens it.
        QFile file(m_cachePath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Entry 12 comes first and is still complete; only the end of entry 11 is lost.
        file.write(whole.left(whole.size() - 3));
    }
    m_service->clearRecords();
    // With nothing on the service, a row could come only from the cache. A count of 0 therefore
    // shows that even the complete entry 12 was not used.
    m_serverValues.clear();
    model = makeModel();
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    QCOMPARE(callsOf(*m_service, "exp_getParams").size(), 1);
    QCOMPARE(model->count(), 0);
    delete model;
    // Unlike a file that cannot be opened, a damaged one is replaced when the model goes, here by
    // an empty cache.
    QCOMPARE(fileBytes(m_cachePath), QByteArray(4, '\0'));

    // Not a cache file at all.
    {
        QFile file(m_cachePath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("\xff\xff\xff\xff garbage");
    }
    model = makeModel();
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    QCOMPARE(model->count(), 0);
    delete model;
}

// A cache file that is there but cannot be read at the start is no empty
// cache: the exit leaves it as it was, byte for byte, whatever the run
// fetched meanwhile.
void TestExperimentPropertyModel::unreadableCacheFileIsKept()
{
    ExperimentPropertyModel *model = makeModel();
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    delete model;
    const QByteArray good = fileBytes(m_cachePath);
    QVERIFY(good.size() > 20);

    // Gives this run something new to save. Without it, an unchanged file at the end would prove
    // little, as the same content might have been written again.
    m_serverValues.insert(13, QJsonObject{{energyPath, 5.0}, {stressPath, 1}});
    QVERIFY(QFile::setPermissions(m_cachePath, QFileDevice::Permissions()));
    {
        // Without the capabilities that pass over permissions (as root too),
        // while the model reads its cache.
        UnwritableFolder elsewhere(TestSupport::testDataDir() + QStringLiteral("elsewhere"));
        // Root may read a file despite its permissions, so the test first makes sure that opening
        // really fails here.
        QFile probe(m_cachePath);
        QVERIFY2(!probe.open(QIODevice::ReadOnly), "the cache file can be read");
        model = makeModel();
    }
    // The permissions return before the model is deleted, so a write would succeed. That the file
    // stays the same is then the model's own decision, made when it could not read the cache.
    QVERIFY(QFile::setPermissions(m_cachePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    // All three ids were fetched, since the model had no cached values to begin with.
    QCOMPARE(model->count(), 3);
    delete model;
    QCOMPARE(fileBytes(m_cachePath), good);
    QVERIFY(logText().contains(QStringLiteral("Value cache %1 not read").arg(m_cachePath)));

    // A later run reads it as it was.
    m_service->clearRecords();
    model = makeModel();
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    // Ids 11 and 12 come from the kept file. Id 13 is requested again because the values fetched
    // in the run before were not saved.
    QCOMPARE(callsOf(*m_service, "exp_getParams").size(), 1);
    QCOMPARE(callsOf(*m_service, "exp_getParams").first().params.value("idlist").toString(),
             QStringLiteral("13"));
    delete model;
}

// A full disk at the exit leaves the cache file of the run before, byte for
// byte; the file is never cut short.
void TestExperimentPropertyModel::cacheFileIsWholeOrTheOldOne()
{
    ExperimentPropertyModel *model = makeModel();
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    delete model;
    const QByteArray old = fileBytes(m_cachePath);
    QVERIFY(old.size() > 20);

    // Many more experiments: the new file is far larger than the disk takes.
    for (int id = 100; id < 400; ++id) {
        m_listing.append(listEntry(id, 1700000000 + id));
        m_serverValues.insert(id, QJsonObject{{energyPath, id / 7.0}, {stressPath, id % 5}});
    }
    model = makeModel();
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    // The 300 added ids plus 11 and 12 make 302 rows.
    QVERIFY(model->count() > 300);
    {
        FileSizeLimit limit;
        // Checks that the limit takes effect in the cache folder; otherwise the model could write
        // its file in full and the test would show nothing.
        QVERIFY(limit.refusesWritesIn(QFileInfo(m_cachePath).absolutePath()));
        // Deleted while the limit is in force, because this is the moment the cache is written.
        delete model;
    }
    QCOMPARE(fileBytes(m_cachePath), old);
    // The failed attempt must leave no partial or temporary file beside the old one; hidden files
    // are listed too.
    QCOMPARE(QDir(QFileInfo(m_cachePath).absolutePath())
                     .entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList(QFileInfo(m_cachePath).fileName()));

    // With room, the whole new file.
    model = makeModel();
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    delete model;
    // A low bound: each entry holds two paths of 24 characters, stored as two bytes each, so a
    // whole file is well above 20 bytes per entry.
    QVERIFY(fileBytes(m_cachePath).size() > 300 * 20);
}

void TestExperimentPropertyModel::hostileCacheValuesDiscardTheCache_data()
{
    // One entry for card 7 whose map holds "a" with the given variant bytes
    // (type id, null flag, payload as Qt 5.2 streams write them).
    QTest::addColumn<QByteArray>("variant");
    // The number of values the entry claims to hold. One pair follows in the file, so 1 is true
    // and the last row claims far more than there is.
    QTest::addColumn<quint32>("mapCount");
    QTest::newRow("list with a count near 2^31") << QByteArray::fromHex("00000009"
                                                                        "00"
                                                                        "7ffffff0")
                                                 << 1u;
    QTest::newRow("string list with a count near 2^31") << QByteArray::fromHex("0000000b"
                                                                               "00"
                                                                               "7ffffff0")
                                                        << 1u;
    QTest::newRow("map with a count near 2^31") << QByteArray::fromHex("00000008"
                                                                       "00"
                                                                       "7ffffff0")
                                                << 1u;
    // A date and time in a time zone no system knows.
    QTest::newRow("date and time") << QByteArray::fromHex("00000010"
                                                          "00"
                                                          "0000000000258a5e"
                                                          "00000000"
                                                          "03"
                                                          "0000000c"
                                                          "005a005a002f005a005a005a")
                                   << 1u;
    QTest::newRow("colour") << QByteArray::fromHex("00000043"
                                                   "00"
                                                   "01ffff0000000000000000")
                            << 1u;
    QTest::newRow("value count beyond the file") << QByteArray::fromHex("00000002"
                                                                        "00"
                                                                        "00000001")
                                                 << 0x7ffffff0u;
}

void TestExperimentPropertyModel::hostileCacheValuesDiscardTheCache()
{
    QFETCH(QByteArray, variant);
    QFETCH(quint32, mapCount);
    {
        QFile file(m_cachePath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QDataStream stream(&file);
        stream.setVersion(QDataStream::Qt_5_2);
        // The same form as in cacheFileForm: one entry, id 11, the claimed number of values and
        // the first path.
        stream << quint32(1) << qint32(11) << mapCount << QStringLiteral("a");
        // The bytes go in as they are. The stream operator for a byte array would put a length
        // before them and shift the variant.
        stream.writeRawData(variant.constData(), variant.size());
    }
    // The service knows nothing, so any row would have to come from the file under test.
    m_serverValues.clear();
    ExperimentPropertyModel *model = makeModel();
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    // Nothing of the cache is used: the values are asked for again.
    QCOMPARE(callsOf(*m_service, "exp_getParams").size(), 1);
    QCOMPARE(model->count(), 0);
    delete model;
    QCOMPARE(fileBytes(m_cachePath), QByteArray(4, '\0'));
}

void TestExperimentPropertyModel::tooDeepValuesStayOutOfTheCache()
{
    // Eight levels of lists are as deep as the cache reads; nine are not.
    m_serverValues.insert(11, QJsonObject{{energyPath, 3.5}, {stressPath, nestedJson(8)}});
    m_serverValues.insert(12, QJsonObject{{energyPath, 4.25}, {stressPath, nestedJson(9)}});
    ExperimentPropertyModel *model = makeModel();
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    // The depth limit concerns the file only: the row of 12 is shown with its nine levels while
    // the model lives.
    QCOMPARE(rowIds(*model), QList<int>({11, 12}));
    QCOMPARE(model->get(1)->expValues().value(stressPath), nestedVariant(9));
    delete model;
    QVERIFY(logText().contains("Value cache entry 12 nests too deep; not written"));

    // The next start keeps the cache and asks only for what is not in it.
    m_service->clearRecords();
    model = makeModel();
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    const QList<RpcCall> fetches = callsOf(*m_service, "exp_getParams");
    QCOMPARE(fetches.size(), 1);
    // Id 12 is missing from the file because of its depth and 13 because it never had values; 11
    // with its eight levels is read back.
    QCOMPARE(fetches.at(0).params.value("idlist").toString(), QStringLiteral("12,13"));
    QCOMPARE(rowIds(*model), QList<int>({11, 12}));
    QCOMPARE(model->get(0)->expValues().value(stressPath), nestedVariant(8));
    delete model;
}

void TestExperimentPropertyModel::tooDeepEntryOfAnOldFileIsPassedOver()
{
    // A file whose middle entry nests twelve levels deep, as a writer without
    // the limit left it.
    {
        QFile file(m_cachePath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QDataStream stream(&file);
        stream.setVersion(QDataStream::Qt_5_2);
        stream << quint32(3);
        // Entries and paths are written greatest first, as the model writes them. The deep entry
        // stands in the middle, so the reader has to get past the whole of it to reach 11.
        for (const int id : {13, 12, 11}) {
            stream << qint32(id) << quint32(2) << stressPath
                   << (id == 12 ? nestedVariant(12) : QVariant(double(id))) << energyPath
                   << QVariant(id + 0.5);
        }
    }
    m_serverValues.clear();
    // Only 12 can be fetched, so the rows 11 and 13 below must come from the file; their values
    // are the id and the id plus 0.5.
    m_serverValues.insert(12, QJsonObject{{energyPath, 4.25}, {stressPath, 2}});
    ExperimentPropertyModel *model = makeModel();
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    const QList<RpcCall> fetches = callsOf(*m_service, "exp_getParams");
    QCOMPARE(fetches.size(), 1);
    QCOMPARE(fetches.at(0).params.value("idlist").toString(), QStringLiteral("12"));
    QCOMPARE(rowIds(*model), QList<int>({11, 12, 13}));
    QCOMPARE(model->get(0)->expValues(), QVariantMap({{energyPath, 11.5}, {stressPath, 11.0}}));
    QCOMPARE(model->get(2)->expValues(), QVariantMap({{energyPath, 13.5}, {stressPath, 13.0}}));
    QVERIFY(logText().contains("entry 12 nests too deep; passed over"));
    delete model;
}

void TestExperimentPropertyModel::listPropertyOfTrackedParameters()
{
    ExperimentPropertyModel *model = makeModel();
    QQmlListProperty<ExperimentProperty> list = model->propertyNames();
    QCOMPARE(list.count(&list), 2);
    QCOMPARE(list.at(&list, 1)->path(), stressPath);

    // Created without a parent, so its later deletion can be traced to the model's list alone.
    QPointer<ExperimentProperty> outside = new ExperimentProperty;
    outside->setTitle(QStringLiteral("Balance"));
    outside->setPath(balancePath);
    model->setCardId(7);
    QVERIFY(waitLoaded(model));
    m_service->clearRecords();
    // Appending through the list property acts like appendProperty(): the cached entries lack the
    // new path, so a load starts at once.
    list.append(&list, outside.data());
    QCOMPARE(outside->parent(), nullptr); // not taken over
    QCOMPARE(model->propertyAt(2), outside.data());
    QVERIFY(model->loading());
    QVERIFY(waitLoaded(model));
    QCOMPARE(callsOf(*m_service, "exp_getParams").at(0).params.value("params").toString(),
             energyPath + "|||" + stressPath + "|||" + balancePath);

    // Qt's replace and remove-last work through the four callbacks.
    QVERIFY(list.replace);
    QVERIFY(list.removeLast);

    QPointer<ExperimentProperty> energy = model->propertyAt(0);
    ExperimentProperty *stray = new ExperimentProperty;
    QPointer<ExperimentProperty> strayGuard = stray;
    // Deletes the two properties of makeModel() and the one handed in. The stray one is then added
    // and removed through the list property, so both ways of clearing are shown to delete what
    // they hold.
    model->clearProperties();
    list.append(&list, stray);
    list.clear(&list);
    QVERIFY(energy.isNull());
    // Having no parent in the model does not protect an object: whoever appends one must not use
    // or delete it after the list is cleared.
    QVERIFY(outside.isNull()); // deleted although it was handed in
    QVERIFY(strayGuard.isNull());
    QCOMPARE(list.count(&list), 0);
    delete model;
}

// The moc output is included after this line because the class with Q_OBJECT is defined in a
// source file and not in a header.
VELMORA_TEST_MAIN(TestExperimentPropertyModel)
#include "tst_experimentpropertymodel.moc"
