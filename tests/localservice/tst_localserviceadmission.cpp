#include "tests/support/testmain.h"

#include "localservice/serviceadmission.h"

#include <QTest>

using Pool = ServiceAdmission::Pool;
Q_DECLARE_METATYPE(ServiceAdmission::Pool)

namespace {

// Small totals, so that the cases read as numbers: 1000 bytes in all, bodies
// of 600 at most, quick bodies up to 10 bytes with a share of 300.
ServiceAdmission::Limits smallTotal()
{
    ServiceAdmission::Limits limits;
    limits.maxBufferedBodies = 1000;
    limits.maxBodySize = 600;
    limits.quickBodyBytes = 10;
    limits.quickBodiesShare = 300;
    return limits;
}

} // namespace

class TestLocalServiceAdmission : public QObject
{
    Q_OBJECT

private slots:
    void callsGoToTheirPools_data();
    void callsGoToTheirPools();
    void poolsAndTheirPriorities_data();
    void poolsAndTheirPriorities();
    void bodiesFindRoom_data();
    void bodiesFindRoom();
    void analysesWaitWhatIsAnsweredInTime_data();
    void analysesWaitWhatIsAnsweredInTime();
};

void TestLocalServiceAdmission::callsGoToTheirPools_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("analysis");
    QTest::addColumn<qint64>("bodySize");
    QTest::addColumn<Pool>("readOn");
    QTest::addColumn<Pool>("runOn");
    // A picture is read and fitted where the pictures run, whatever its size.
    QTest::newRow("picture") << true << true << qint64(5) << Pool::Pictures << Pool::Pictures;
    QTest::newRow("large picture")
            << true << true << qint64(500) << Pool::Pictures << Pool::Pictures;
    QTest::newRow("quick call") << false << false << qint64(5) << Pool::Requests << Pool::Requests;
    QTest::newRow("quick call with a large body")
            << false << false << qint64(500) << Pool::LargeBodies << Pool::LargeBodies;
    QTest::newRow("calculation") << false << true << qint64(5) << Pool::Requests << Pool::Analyses;
    QTest::newRow("upload") << false << true << qint64(500) << Pool::LargeBodies << Pool::Analyses;
    QTest::newRow("body of the quick size at most")
            << false << false << qint64(10) << Pool::Requests << Pool::Requests;
}

void TestLocalServiceAdmission::callsGoToTheirPools()
{
    QFETCH(bool, picture);
    QFETCH(bool, analysis);
    QFETCH(qint64, bodySize);
    QFETCH(Pool, readOn);
    QFETCH(Pool, runOn);
    const ServiceAdmission admission(smallTotal(), 2);
    QCOMPARE(admission.readOn(picture, bodySize), readOn);
    QCOMPARE(admission.runOn(picture, analysis, readOn), runOn);
    // A picture whose method was named late (read as a quick call) still
    // runs with the pictures.
    if (picture)
        QCOMPARE(admission.runOn(true, true, Pool::Requests), Pool::Pictures);
}

void TestLocalServiceAdmission::poolsAndTheirPriorities_data()
{
    QTest::addColumn<int>("processors");
    QTest::addColumn<int>("analysisThreads");
    QTest::addColumn<int>("pictureThreads");
    // The analyses have as many threads as the quick calls (four) at least.
    QTest::newRow("one processor") << 1 << 4 << 2;
    QTest::newRow("two processors") << 2 << 4 << 2;
    QTest::newRow("eight processors") << 8 << 4 << 4;
    QTest::newRow("fifteen processors") << 15 << 7 << 7;
}

void TestLocalServiceAdmission::poolsAndTheirPriorities()
{
    QFETCH(int, processors);
    QFETCH(int, analysisThreads);
    QFETCH(int, pictureThreads);
    ServiceAdmission::Limits limits;
    const ServiceAdmission admission(limits, processors);
    QCOMPARE(admission.threads(Pool::Analyses), analysisThreads);
    QCOMPARE(admission.threads(Pool::Pictures), pictureThreads);
    QCOMPARE(admission.threads(Pool::Requests), limits.requestThreads);
    QCOMPARE(admission.threads(Pool::LargeBodies), 1);
    QCOMPARE(admission.queueLimit(Pool::Requests), 0);
    QCOMPARE(admission.queueLimit(Pool::Pictures), limits.maxQueuedPictures);
    QCOMPARE(admission.queueLimit(Pool::LargeBodies), limits.maxQueuedLargeBodies);
    QCOMPARE(admission.queueLimit(Pool::Analyses), limits.maxQueuedAnalyses);
    // Threads set in the limits are taken as they are.
    limits.analysisThreads = 3;
    limits.pictureThreads = 5;
    const ServiceAdmission set(limits, processors);
    QCOMPARE(set.threads(Pool::Analyses), 3);
    QCOMPARE(set.threads(Pool::Pictures), 5);
    // The pictures get the processor first. The analyses, and the large
    // bodies read before an upload's analysis, are not below the quick
    // calls: a stream of quick calls does not starve them.
    QCOMPARE(ServiceAdmission::niceness(Pool::Pictures), 0);
    QVERIFY(ServiceAdmission::niceness(Pool::Analyses) > 0);
    QVERIFY(ServiceAdmission::niceness(Pool::Analyses)
            <= ServiceAdmission::niceness(Pool::Requests));
    QCOMPARE(ServiceAdmission::niceness(Pool::LargeBodies),
             ServiceAdmission::niceness(Pool::Analyses));
}

void TestLocalServiceAdmission::bodiesFindRoom_data()
{
    QTest::addColumn<qint64>("quickHeld");
    QTest::addColumn<qint64>("largeHeld");
    QTest::addColumn<qint64>("unsent");
    QTest::addColumn<qint64>("underWay");
    QTest::addColumn<qint64>("bodySize");
    QTest::addColumn<qint64>("room");
    QTest::addColumn<bool>("holdsRequests");
    QTest::addColumn<bool>("noRoomComing");
    // Of 1000 bytes, 300 are kept for the quick bodies: a large body may
    // take 700.
    QTest::newRow("empty, large") << 0ll << 0ll << 0ll << 0ll << 500ll << 700ll << false << true;
    QTest::newRow("empty, quick") << 0ll << 0ll << 0ll << 0ll << 5ll << 1000ll << false << true;
    QTest::newRow("large bodies hold their part, large")
            << 0ll << 700ll << 0ll << 0ll << 500ll << 0ll << false << true;
    QTest::newRow("large bodies hold their part, quick")
            << 0ll << 700ll << 0ll << 0ll << 5ll << 300ll << false << true;
    // Quick bodies beyond their share take what is free.
    QTest::newRow("quick bodies beyond their share, large")
            << 500ll << 0ll << 0ll << 0ll << 500ll << 500ll << false << true;
    QTest::newRow("quick bodies beyond their share, quick")
            << 500ll << 0ll << 0ll << 0ll << 5ll << 500ll << false << true;
    // Answers not taken count as large: the total full with them holds
    // the next requests back.
    QTest::newRow("full with answers")
            << 0ll << 0ll << 1000ll << 0ll << 5ll << 300ll << true << false;
    QTest::newRow("calls under way free room")
            << 0ll << 600ll << 0ll << 600ll << 500ll << 100ll << false << false;
}

void TestLocalServiceAdmission::bodiesFindRoom()
{
    QFETCH(qint64, quickHeld);
    QFETCH(qint64, largeHeld);
    QFETCH(qint64, unsent);
    QFETCH(qint64, underWay);
    QFETCH(qint64, bodySize);
    QFETCH(qint64, room);
    QFETCH(bool, holdsRequests);
    QFETCH(bool, noRoomComing);
    ServiceAdmission admission(smallTotal(), 2);
    QCOMPARE(admission.quickShare(), qint64(300));
    admission.count(quickHeld, false);
    admission.count(largeHeld, true);
    admission.countUnsent(unsent);
    admission.dispatched(underWay);
    QCOMPARE(admission.buffered(), quickHeld + largeHeld + unsent);
    QCOMPARE(admission.roomFor(bodySize), room);
    QCOMPARE(admission.holdsRequests(), holdsRequests);
    QCOMPARE(admission.noRoomComing(), noRoomComing);
    QCOMPARE(admission.isPressed(false, false), admission.buffered() > 1000);
    QVERIFY(admission.isPressed(true, false));
    QVERIFY(admission.isPressed(false, true));
    // Given back, the room is whole again.
    admission.count(-quickHeld, false);
    admission.count(-largeHeld, true);
    admission.countUnsent(-unsent);
    admission.dispatched(-underWay);
    QCOMPARE(admission.roomFor(bodySize), admission.isLarge(bodySize) ? 700ll : 1000ll);
    QVERIFY(admission.noRoomComing());
    QVERIFY(!admission.isTooLarge(600));
    QVERIFY(admission.isTooLarge(601));
}

void TestLocalServiceAdmission::analysesWaitWhatIsAnsweredInTime_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<QList<int>>("tookMs");
    QTest::addColumn<QList<int>>("waitingAhead");
    QTest::addColumn<int>("limit");
    // Nothing answered yet: as many as the limits allow.
    QTest::newRow("none answered") << 2 << QList<int>{} << QList<int>{} << 128;
    // Answered 5 s after acceptance with nobody ahead: on two threads,
    // a newcomer is answered within 30 s with 10 waiting before it.
    QTest::newRow("alone") << 2 << QList<int>{5000} << QList<int>{0} << 10;
    QTest::newRow("one thread") << 1 << QList<int>{5000} << QList<int>{0} << 5;
    // 20 s with six ahead on two threads: each place cost 5 s, however the
    // time went (behind pictures and quick calls, reading the body).
    QTest::newRow("waited behind others") << 2 << QList<int>{20000} << QList<int>{6} << 10;
    // Longer than the answer may take: one still waits.
    QTest::newRow("slower than the answer may take")
            << 2 << QList<int>{40000} << QList<int>{0} << 1;
    // Faster than the limits allow for.
    QTest::newRow("fast") << 2 << QList<int>{100} << QList<int>{0} << 128;
    // Mostly the recent ones: 5 s, then 1 s three times.
    QTest::newRow("the pace of the recent ones")
            << 2 << QList<int>{5000, 1000, 1000, 1000} << QList<int>{0, 0, 0, 0} << 20;
}

void TestLocalServiceAdmission::analysesWaitWhatIsAnsweredInTime()
{
    QFETCH(int, threads);
    QFETCH(QList<int>, tookMs);
    QFETCH(QList<int>, waitingAhead);
    QFETCH(int, limit);
    ServiceAdmission::Limits limits;
    limits.analysisThreads = threads;
    ServiceAdmission admission(limits, 2);
    for (int i = 0; i < tookMs.size(); ++i)
        admission.noteAnalysis(tookMs.at(i), waitingAhead.at(i));
    QCOMPARE(admission.analysisQueueLimit(), limit);
    QVERIFY(admission.admitsAnalysis(limit - 1));
    QVERIFY(!admission.admitsAnalysis(limit));
}

VELMORA_TEST_MAIN(TestLocalServiceAdmission)
#include "tst_localserviceadmission.moc"
