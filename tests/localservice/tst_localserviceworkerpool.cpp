#include "tests/support/testmain.h"

#include "localservice/workerpool.h"

#include <QStringList>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Holds the pool's one thread until opened, so that the jobs posted meanwhile
// wait in its queues.
class PoolGate
{
public:
    void hold()
    {
        std::unique_lock<std::mutex> guard(m_lock);
        m_entered = true;
        m_changed.notify_all();
        m_changed.wait(guard, [this] { return m_open; });
    }
    void waitEntered()
    {
        std::unique_lock<std::mutex> guard(m_lock);
        m_changed.wait(guard, [this] { return m_entered; });
    }
    void open()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_entered = false;
    bool m_open = false;
};

} // namespace

class TestLocalServiceWorkerPool : public QObject
{
    Q_OBJECT

private slots:
    void waitingJobsAgeThroughShortOnes();
    void fullQueueTakesNoFurtherJob();
    void backgroundThreadsYieldTheProcessor();
};

void TestLocalServiceWorkerPool::waitingJobsAgeThroughShortOnes()
{
    std::mutex lock;
    QStringList order;
    PoolGate gate;
    {
        WorkerPool pool(1);
        pool.setMaxPassedOver(3);
        QVERIFY(pool.post([&gate] { gate.hold(); }));
        gate.waitEntered();
        // A calculation waits while pictures keep coming.
        const auto note = [&lock, &order](const QString &name) {
            return [&lock, &order, name] {
                std::lock_guard<std::mutex> guard(lock);
                order << name;
            };
        };
        QVERIFY(pool.post(note("calculation")));
        for (int i = 1; i <= 8; ++i)
            QVERIFY(pool.postShort(note(QString("picture %1").arg(i))));
        gate.open();
        QTRY_COMPARE_WITH_TIMEOUT(pool.queued(), 0, 10000);
        pool.stop();
    }
    // Three pictures go first; then the calculation's turn has come.
    QCOMPARE(order.size(), 9);
    QCOMPARE(order.indexOf("calculation"), 3);
    QCOMPARE(order.mid(0, 3), (QStringList{"picture 1", "picture 2", "picture 3"}));
    QCOMPARE(order.last(), QString("picture 8"));
}

void TestLocalServiceWorkerPool::fullQueueTakesNoFurtherJob()
{
    PoolGate gate;
    std::mutex lock;
    int ran = 0;
    {
        WorkerPool pool(1);
        pool.setQueueLimit(3);
        QVERIFY(pool.post([&gate] { gate.hold(); }));
        gate.waitEntered();
        const auto count = [&lock, &ran] {
            std::lock_guard<std::mutex> guard(lock);
            ++ran;
        };
        QVERIFY(pool.post(count));
        QVERIFY(pool.postShort(count));
        QVERIFY(pool.post(count));
        // The fourth waiting job is refused at once, short or not.
        QVERIFY(!pool.post(count));
        QVERIFY(!pool.postShort(count));
        QCOMPARE(pool.queued(), 3);
        gate.open();
        QTRY_COMPARE_WITH_TIMEOUT(pool.queued(), 0, 10000);
        // Room again once the jobs have begun.
        QVERIFY(pool.post(count));
        QTRY_COMPARE_WITH_TIMEOUT(pool.queued(), 0, 10000);
        pool.stop();
    }
    QCOMPARE(ran, 4);
}

void TestLocalServiceWorkerPool::backgroundThreadsYieldTheProcessor()
{
    // The threads of a pool set to a nice value run at it; the others of
    // the process keep theirs.
    const int own = getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)));
    std::atomic<int> seen{-100};
    {
        WorkerPool pool(2);
        pool.setNiceness(own + 5);
        QVERIFY(pool.post(
                [&seen] { seen = getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid))); }));
        QTRY_VERIFY_WITH_TIMEOUT(seen.load() != -100, 10000);
        pool.stop();
    }
    QCOMPARE(seen.load(), qMin(19, own + 5));
    QCOMPARE(getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid))), own);
}

VELMORA_TEST_MAIN(TestLocalServiceWorkerPool)
#include "tst_localserviceworkerpool.moc"
