#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>

class QWebSocket;
class QWebSocketServer;

// A device relay on 127.0.0.1 (port chosen by the system) with the remote
// devices a test offers. It speaks the relay's JSON messages: "list" gets the
// offered devices, "getparams" a device's image settings, "send" writes to
// and reads from a device's byte stream, "setparams" is recorded and
// answered. Each device answers what is written to it through its responder;
// a read answer carries at most `chunkSize` bytes and reports the rest as
// "bytes" still waiting.
class RelayStandIn : public QObject
{
    Q_OBJECT

public:
    struct RemoteDevice
    {
        QString text; // the value that the "list" reply carries for it
        QVariantMap params;
        std::function<QByteArray(const QByteArray &written)> responder;
        QByteArray waiting; // bytes the device holds for reading
    };

    explicit RelayStandIn(QObject *parent = nullptr);
    ~RelayStandIn() override;

    bool listen();
    QUrl url() const;

    void offer(const QString &name, const RemoteDevice &device);
    void withdraw(const QString &name);
    // Bytes the device holds for reading from now on.
    void queue(const QString &name, const QByteArray &bytes);
    QByteArray waiting(const QString &name) const;

    // When false, requests are taken but never answered ("list" included).
    bool answering = true;
    int chunkSize = 1 << 20;

    // Every message received, parsed, in order of arrival.
    QList<QJsonObject> received;
    QList<QString> receivedTexts;
    int countOf(const QString &command) const;
    int connectionCount() const { return m_connections; }
    bool hasClient() const { return !m_clients.isEmpty(); }

    // Sends a text message to every connected client.
    void sendText(const QString &text);
    // Closes every client connection.
    void dropClients();
    // Stops accepting connections (port kept) or starts again.
    void setAccepting(bool accepting);

signals:
    void messageReceived(const QJsonObject &message);

private:
    void onNewConnection();
    void onMessage(QWebSocket *client, const QString &text);
    static void reply(QWebSocket *client, const QJsonObject &message);

    QWebSocketServer *m_server;
    QList<QWebSocket *> m_clients;
    QMap<QString, RemoteDevice> m_devices;
    int m_connections = 0;
};
