#pragma once

// A device worker on its own thread, with the transports and device models
// that a test chooses; the loop is the real one.

#include "device/deviceworker.h"
#include "device/lumexhardware.h"

#include <QList>
#include <QObject>
#include <QThread>
#include <QVariant>
#include <QtTest/QtTest>

#include <functional>

// Records the emissions of a signal of an object on another thread; they are
// delivered queued to the test's thread, so reading needs no lock.
class QueuedRecorder
{
public:
    template <typename Sender, typename... Args>
    QueuedRecorder(Sender *sender, void (Sender::*signal)(Args...))
    {
        QObject::connect(
                sender, signal, &m_context,
                [this](Args... args) { calls.append(QVariantList{QVariant::fromValue(args)...}); },
                Qt::QueuedConnection);
    }

    int count() const { return calls.size(); }
    // Processes events until at least n emissions arrived.
    bool waitFor(int n, int msecs = 10000)
    {
        return QTest::qWaitFor([this, n] { return calls.size() >= n; }, msecs);
    }
    QVariant arg(int call, int index = 0) const { return calls.at(call).at(index); }

    QList<QVariantList> calls;

private:
    QObject m_context;
};

class WorkerFixture
{
public:
    WorkerFixture()
    {
        worker = new DeviceWorker;
        worker->setRetryPause(20);
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::started, worker, &DeviceWorker::run);
        QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    }
    ~WorkerFixture()
    {
        stop();
        if (!m_started)
            delete worker;
    }

    WorkerFixture(const WorkerFixture &) = delete;
    WorkerFixture &operator=(const WorkerFixture &) = delete;

    void start()
    {
        m_started = true;
        thread.start();
    }

    // Ends the loop and the thread; true when the thread ended.
    bool stop()
    {
        if (!thread.isRunning())
            return true;
        worker->stop();
        thread.quit();
        return thread.wait(30000);
    }

    QThread thread;
    DeviceWorker *worker = nullptr;

private:
    bool m_started = false;
};

// The identification request the worker sends first on every transport.
inline const QByteArray identificationRequest = QByteArray::fromHex("c00000c0");

// Whether the worker's connection state is the one given; false while the
// worker holds the device lock.
inline bool connectionIs(WorkerFixture &fixture, bool connected)
{
    if (!fixture.worker->deviceMutex.try_lock())
        return false;
    const bool result = fixture.worker->isConnected() == connected;
    fixture.worker->deviceMutex.unlock();
    return result;
}
