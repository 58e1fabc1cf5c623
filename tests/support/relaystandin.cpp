/*
 * Runs a WebSocket server on the local host that plays a device relay for tests. Each accepted
 * client's text messages go to one handler, which records them, announces them by signal and then
 * answers from the table of offered devices. Writes and reads of a device meet in its buffer of
 * waiting bytes: a responder's output or queued bytes go in at the end, and read requests take
 * them from the front. Clients share the devices, so what one reads is gone for the others.
 */
#include "tests/support/relaystandin.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QWebSocket>
#include <QWebSocketServer>

RelayStandIn::RelayStandIn(QObject *parent)
    : QObject(parent)
    , m_server(new QWebSocketServer(QStringLiteral("relay stand-in"),
                                    QWebSocketServer::NonSecureMode, this))
{
    connect(m_server, &QWebSocketServer::newConnection, this, &RelayStandIn::onNewConnection);
}

RelayStandIn::~RelayStandIn()
{
    // Each client is cut off from this object before the abort, as its disconnected handler would
    // otherwise change the list during this loop.
    for (QWebSocket *client : qAsConst(m_clients)) {
        client->disconnect(this);
        client->abort();
        delete client;
    }
}

bool RelayStandIn::listen()
{
    // Port 0 lets the system choose a free one, so url() has a usable port only after this
    // succeeds.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

QUrl RelayStandIn::url() const
{
    return QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(m_server->serverPort()));
}

void RelayStandIn::offer(const QString &name, const RemoteDevice &device)
{
    // A device already offered under the name is replaced, along with its waiting bytes.
    m_devices.insert(name, device);
}

void RelayStandIn::withdraw(const QString &name)
{
    m_devices.remove(name);
}

void RelayStandIn::queue(const QString &name, const QByteArray &bytes)
{
    auto it = m_devices.find(name);
    if (it != m_devices.end())
        it->waiting.append(bytes);
}

QByteArray RelayStandIn::waiting(const QString &name) const
{
    return m_devices.value(name).waiting;
}

int RelayStandIn::countOf(const QString &command) const
{
    int count = 0;
    for (const QJsonObject &message : received) {
        if (message.value(QStringLiteral("command")).toString() == command)
            ++count;
    }
    return count;
}

void RelayStandIn::sendText(const QString &text)
{
    for (QWebSocket *client : qAsConst(m_clients))
        client->sendTextMessage(text);
}

void RelayStandIn::dropClients()
{
    // Works on a copy with the member list already emptied, so hasClient() is false at once. The
    // deferred delete keeps a client alive when a slot of messageReceived calls this while
    // onMessage() still holds its pointer.
    const QList<QWebSocket *> clients = m_clients;
    m_clients.clear();
    for (QWebSocket *client : clients) {
        client->disconnect(this);
        client->close();
        client->deleteLater();
    }
}

void RelayStandIn::setAccepting(bool accepting)
{
    if (accepting)
        m_server->resumeAccepting();
    else
        m_server->pauseAccepting();
}

void RelayStandIn::onNewConnection()
{
    while (QWebSocket *client = m_server->nextPendingConnection()) {
        // Counts connections ever taken and does not fall when a client leaves.
        ++m_connections;
        m_clients.append(client);
        connect(client, &QWebSocket::textMessageReceived, this,
                [this, client](const QString &text) { onMessage(client, text); });
        connect(client, &QWebSocket::disconnected, this, [this, client] {
            m_clients.removeAll(client);
            client->deleteLater();
        });
    }
}

void RelayStandIn::reply(QWebSocket *client, const QJsonObject &message)
{
    client->sendTextMessage(
            QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void RelayStandIn::onMessage(QWebSocket *client, const QString &text)
{
    // Text that is not a JSON object becomes an empty object; it is still recorded and announced,
    // but matches no command.
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    receivedTexts.append(text);
    received.append(message);
    emit messageReceived(message);
    // Checked after the signal, so a slot can still switch off the answer to this very message.
    if (!answering)
        return;

    const QString command = message.value(QStringLiteral("command")).toString();
    const QString name = message.value(QStringLiteral("device")).toString();
    if (command == QLatin1String("list")) {
        QJsonObject devices;
        for (auto it = m_devices.cbegin(); it != m_devices.cend(); ++it)
            devices.insert(it.key(), it->text);
        reply(client, {{"command", "list"}, {"value", devices}});
        return;
    }
    auto device = m_devices.find(name);
    if (device == m_devices.end())
        return; // an unknown device gets no answer
    if (command == QLatin1String("getparams")) {
        reply(client, {{"command", "getparams"},
                       {"value", QJsonObject::fromVariantMap(device->params)},
                       {"bytes", 0}});
    } else if (command == QLatin1String("setparams")) {
        // The new settings are not stored: a later "getparams" still returns those the device was
        // offered with.
        reply(client, {{"command", "answer"}, {"value", true}});
    } else if (command == QLatin1String("send")) {
        const QJsonValue value = message.value(QStringLiteral("value"));
        if (message.value(QStringLiteral("action")).toString() == QLatin1String("w")) {
            const QByteArray bytes = QByteArray::fromBase64(value.toString().toLatin1());
            if (device->responder)
                device->waiting.append(device->responder(bytes));
            reply(client, {{"command", "answer"},
                           {"value", bytes.size()},
                           {"bytes", device->waiting.size()}});
        } else {
            // With 10 bytes waiting, a chunkSize of 4 and a request for 8, the reply carries 4
            // bytes and reports 6 left. The lower bound of 0 matters because left() with a
            // negative length would return the whole buffer.
            const int wanted = qMin(value.toInt(0), chunkSize);
            const QByteArray bytes = device->waiting.left(qMax(0, wanted));
            device->waiting.remove(0, bytes.size());
            reply(client, {{"command", "answer"},
                           {"value", QString::fromLatin1(bytes.toBase64())},
                           {"bytes", device->waiting.size()}});
        }
    }
}
