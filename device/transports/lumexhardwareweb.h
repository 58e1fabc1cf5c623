#pragma once

#include "device/lumexhardware.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

class QWebSocket;

// The "Web" transport: a camera plugged into another computer, reached
// through the device relay. One WebSocket connection to the relay carries
// JSON text messages: a "list" request every second while no device is open
// (the replies rebuild the device list), and for an open device one request
// per read or write, each waiting for the relay's answer while the device
// thread's events keep flowing.
//
// It connects only when connectToHost() is invoked (queued, on the device
// thread) and then stays connected, reconnecting a second after every loss.
// The relay addresses a device by its name, which identification puts into
// the chip id before it opens the transport.
class LumexHardwareWeb : public LumexHardware
{
    Q_OBJECT

public:
    explicit LumexHardwareWeb(QObject *parent = nullptr);
    ~LumexHardwareWeb() override;

    void close() override;
    qint64 bytesAvailable() const override;

    QString name() const override;
    bool autoDetect() const override;
    bool listDevices() override;
    bool isAlive() override;
    bool openDevice() override;

    // Sends one "send" request (a read when `read`) and waits for its answer;
    // true when one came, with its "value" in `answer`.
    bool sendBytes(bool read, const QJsonValue &value, QJsonValue *answer);
    // Asks the relay for the remote device's image-processing settings.
    bool requestParams();
    // Hands image-processing settings to the remote device; waits for the
    // answer but does not look at it.
    void sendParams(const QVariantMap &settings);
    // The remote device's image-processing settings of the last "getparams".
    QVariantMap relayParameters() const { return m_relayParameters; }

    // The relay's address; the cloud client's relay address.
    virtual QUrl relayUrl() const;

    static constexpr int AnswerTimeout = 10000;
    static constexpr int ListInterval = 1000;
    static constexpr int ReconnectDelay = 1000;
    // Characters of a received message that go into the log.
    static constexpr int LoggedMessageLength = 2000;
    // The most bytes fetched ahead and kept for later reads.
    static constexpr int MaxReadAhead = 16 * 1024 * 1024;

public slots:
    void sendListCommand();
    void onConnected();
    void onDisconnected();
    void onTextMessageReceived(const QString &message);
    void connectError(QAbstractSocket::SocketError e);
    void connectToHost();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    // Sends one request and waits for its answer; true when one came.
    bool request(const QJsonObject &message);
    void waitForAnswer();

    const int m_answerTimeout = AnswerTimeout;
    QTimer m_listTimer;
    QWebSocket *m_socket;
    QJsonValue m_answer;
    int m_pendingBytes = 0;
    QVariantMap m_relayParameters;
    QByteArray m_readAhead;
};
