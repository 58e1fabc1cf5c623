#include "device/transports/lumexhardwareweb.h"

#include "app/jsonhelpers.h"
#include "app/logstream.h"
#include "app/texthelpers.h"
#include "cloud/networkmanager.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>

#include <algorithm>
#include <cstring>

namespace {

const QString keyAction = QStringLiteral("action");
const QString keyBytes = QStringLiteral("bytes");
const QString keyCommand = QStringLiteral("command");
const QString keyDevice = QStringLiteral("device");
const QString relayKeyParams = QStringLiteral("params");
const QString keyValue = QStringLiteral("value");

} // namespace

LumexHardwareWeb::LumexHardwareWeb(QObject *parent)
    : LumexHardware(parent)
    , m_socket(new QWebSocket(QString(), QWebSocketProtocol::Version13, nullptr))
{
    setIconName(QStringLiteral("web.svg"));
    m_listTimer.setInterval(ListInterval);
    m_listTimer.setSingleShot(false);

    connect(m_socket, &QWebSocket::connected, this, &LumexHardwareWeb::onConnected);
    connect(m_socket, &QWebSocket::disconnected, this, &LumexHardwareWeb::onDisconnected);
    connect(m_socket, &QWebSocket::textMessageReceived, this,
            &LumexHardwareWeb::onTextMessageReceived);
    connect(m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &LumexHardwareWeb::connectError);
    connect(&m_listTimer, &QTimer::timeout, this, &LumexHardwareWeb::sendListCommand);
}

LumexHardwareWeb::~LumexHardwareWeb()
{
    // The socket's last signals must not reach a half-destroyed transport.
    m_socket->disconnect(this);
    delete m_socket;
}

void LumexHardwareWeb::close()
{
    LumexHardware::close();
    m_listTimer.start();
    m_relayParameters.clear();
}

qint64 LumexHardwareWeb::bytesAvailable() const
{
    return qint64(m_readAhead.size()) + m_pendingBytes;
}

QString LumexHardwareWeb::name() const
{
    return QStringLiteral("Web");
}

bool LumexHardwareWeb::autoDetect() const
{
    return false;
}

bool LumexHardwareWeb::listDevices()
{
    // The list is rebuilt by the relay's "list" replies, each in one step
    // under the list's lock, so that a reader never sees half a list.
    return true;
}

bool LumexHardwareWeb::isAlive()
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

bool LumexHardwareWeb::openDevice()
{
    m_listTimer.stop();
    return requestParams();
}

QUrl LumexHardwareWeb::relayUrl() const
{
    return NetworkManager::instance()->webSocketUrl();
}

bool LumexHardwareWeb::request(const QJsonObject &message)
{
    const QString text = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
    LogStream().noquote() << "sending:" << text;
    m_answer = QJsonValue(QJsonValue::Null);
    // Without a connection no answer can come: the request fails at once.
    // A message handed to a socket that is still connecting would go out
    // later, and its late answer be taken for that of another request.
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return false;
    m_socket->sendTextMessage(text);
    waitForAnswer();
    return !m_answer.isNull();
}

void LumexHardwareWeb::waitForAnswer()
{
    QElapsedTimer timer;
    timer.start();
    while (!stopRequested()) {
        if (timer.elapsed() > m_answerTimeout)
            break;
        if (!m_answer.isNull())
            break;
        pumpEventsBriefly();
    }
}

bool LumexHardwareWeb::sendBytes(bool read, const QJsonValue &value, QJsonValue *answer)
{
    QJsonObject message;
    message.insert(keyAction, read ? QStringLiteral("r") : QStringLiteral("w"));
    message.insert(keyCommand, QStringLiteral("send"));
    message.insert(keyDevice, chipId());
    message.insert(keyValue, value);
    const bool answered = request(message);
    if (answer)
        *answer = m_answer;
    return answered;
}

bool LumexHardwareWeb::requestParams()
{
    QJsonObject message;
    message.insert(keyCommand, QStringLiteral("getparams"));
    message.insert(keyDevice, chipId());
    const bool answered = request(message);
    m_relayParameters
            = answered && m_answer.isObject() ? m_answer.toObject().toVariantMap() : QVariantMap();
    return answered;
}

void LumexHardwareWeb::sendParams(const QVariantMap &settings)
{
    QJsonObject message;
    message.insert(keyCommand, QStringLiteral("setparams"));
    message.insert(keyDevice, chipId());
    message.insert(relayKeyParams, QJsonObject::fromVariantMap(settings));
    request(message);
}

qint64 LumexHardwareWeb::readData(char *data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;

    // What was fetched ahead goes first, oldest first.
    qint64 delivered = qMin<qint64>(maxSize, m_readAhead.size());
    std::memcpy(data, m_readAhead.constData(), size_t(delivered));
    m_readAhead.remove(0, int(delivered));
    if (delivered == maxSize)
        return delivered;

    QJsonValue answer;
    if (!sendBytes(true, QJsonValue(qint64(maxSize - delivered)), &answer))
        return delivered;
    const QByteArray bytes = QByteArray::fromBase64(answer.toString().toLatin1());
    const qint64 taken = qMin<qint64>(maxSize - delivered, bytes.size());
    std::memcpy(data + delivered, bytes.constData(), size_t(taken));
    delivered += taken;

    // Fetch at once what the remote side reports as still waiting, but no
    // more than this read asked for and no more than the buffer holds. An
    // answer that brings nothing ends it, so that a remote side that keeps
    // reporting bytes cannot hold the device thread or fill the memory.
    qint64 fetched = 0;
    for (;;) {
        const qint64 wanted = std::min({qint64(m_pendingBytes), maxSize - fetched,
                                        qint64(MaxReadAhead) - m_readAhead.size()});
        if (wanted <= 0)
            break;
        if (!sendBytes(true, QJsonValue(wanted), &answer))
            break;
        const QByteArray more = QByteArray::fromBase64(answer.toString().toLatin1());
        if (more.isEmpty())
            break;
        m_readAhead.append(more.left(int(wanted)));
        fetched += qMin<qint64>(wanted, more.size());
    }
    return delivered;
}

qint64 LumexHardwareWeb::writeData(const char *data, qint64 len)
{
    if (len <= 0)
        return 0;
    const QByteArray bytes(data, int(len));
    QJsonValue answer;
    if (!sendBytes(false, QString::fromLatin1(bytes.toBase64()), &answer))
        return 0;
    return answer.toInt(0);
}

void LumexHardwareWeb::sendListCommand()
{
    LogStream() << QStringLiteral("Send list message");
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    QJsonObject message;
    message.insert(keyCommand, QStringLiteral("list"));
    m_socket->sendTextMessage(
            QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void LumexHardwareWeb::onConnected()
{
    LogStream() << QStringLiteral("Connected to: ") << m_socket->requestUrl().toDisplayString();
    m_listTimer.start();
    m_pendingBytes = 0;
}

void LumexHardwareWeb::onDisconnected()
{
    m_pendingBytes = 0;
    LogStream() << QStringLiteral("Disconnected");
    m_listTimer.stop();
    QTimer::singleShot(ReconnectDelay, this, &LumexHardwareWeb::connectToHost);
}

void LumexHardwareWeb::onTextMessageReceived(const QString &message)
{
    LogStream().noquote() << "received:" << message.left(LoggedMessageLength);

    const OutsideJson json = readOutsideJson(message.toUtf8());
    if (!json.document.isObject()) {
        LogStream().noquote() << "message dropped:"
                              << (json.isJson() ? QStringLiteral("no object") : json.error);
        return;
    }
    const QJsonObject object = json.document.object();
    const QString command = object.value(keyCommand).toString();

    if (command == QLatin1String("list")) {
        // Object keys come in ascending order.
        const QJsonObject devices = object.value(keyValue).toObject();
        DeviceList list;
        for (auto it = devices.constBegin(); it != devices.constEnd(); ++it) {
            DeviceListEntry entry;
            entry.title = it.key();
            entry.name = it.key();
            entry.id = it.value().toString();
            entry.description = QStringLiteral("Web device");
            list.append(entry);
        }
        setItems(list);
        return;
    }
    if (command == QLatin1String("answer") || command == QLatin1String("getparams")) {
        m_answer = object.value(keyValue);
        // A count below 0 means nothing is waiting.
        m_pendingBytes = qMax(0, object.value(keyBytes).toInt(0));
    }
}

void LumexHardwareWeb::connectError(QAbstractSocket::SocketError e)
{
    Q_UNUSED(e)
    LogStream() << QStringLiteral("Connection error: ") << m_socket->errorString();
}

void LumexHardwareWeb::connectToHost()
{
    // One connection at a time: a second request while connecting or
    // connected, or a retry that finds the connection up, changes nothing.
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        return;
    m_socket->open(relayUrl());
}
