#pragma once

#include <QAbstractSocket>
#include <QJsonValue>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

// The device side of remote tuning: while a device is connected it holds a
// WebSocket to the relay, announces the device, and executes the operator's
// relayed requests (raw reads and writes, image-processing settings) on the
// device layer, answering each read and write.
class RemoteDeviceTuner : public QObject
{
    Q_OBJECT

public:
    // Reads and writes are bounded to this many bytes.
    static constexpr int MaxTransferBytes = 65536;

    explicit RemoteDeviceTuner(QObject *parent = nullptr);
    ~RemoteDeviceTuner() override;

    // The relay address; empty (the default) takes the network manager's.
    void setRelayAddress(const QUrl &address) { m_relayAddress = address; }
    // The wait before the next attempt: one second after a lost connection,
    // then twice as long after each failed attempt, at most a minute.
    int retryInterval() const { return m_reconnectTimer->interval(); }

signals:
    void textEvent(const QString &text);

public slots:
    void processConnection();
    void connectToHost();
    void onConnected();
    void closed();
    void onTextMessageReceived(const QString &message);
    void connectError(QAbstractSocket::SocketError e);

private:
    void logEvent(const QString &text);
    void sendAnswer(int resourceId, const QJsonValue &value);

    QWebSocket m_socket;
    QTimer *m_reconnectTimer;
    QUrl m_relayAddress;
    // Attempts since the device came or the last connection was made; only
    // the first of a run is told in the event list.
    int m_attempts = 0;
    bool m_established = false;
};
