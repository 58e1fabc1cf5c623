/*
 * Links the connected device to a remote host through a web socket and carries out the host's JSON
 * requests on the DeviceController. The device's connection state starts and stops the link:
 * processConnection() starts a timer, whose tick opens the socket in connectToHost(), and closed()
 * sets the timer again while the device is there. The count of attempts and the established flag
 * decide how long the next wait is and how much is logged. Read and write requests are answered
 * through sendAnswer(); parameter requests are not answered.
 */
#include "calibration/remotedevicetuner.h"

#include "app/jsonhelpers.h"
#include "app/logstream.h"
#include "cloud/networkmanager.h"
#include "cloud/userdata.h"
#include "device/devicecontroller.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace {

// The image-processing settings of a "setparams" request, when every key it
// names has a usable value: a boolean switch and levels 0..255.
bool tunerSettings(const QJsonValue &params, QVariantMap *settings)
{
    // A value that is no object counts as an empty one and is accepted without settings. Unknown
    // keys are skipped. After a refusal the map may hold the keys read so far, so it must be used
    // only when the result is true.
    const QJsonObject object = params.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.key() == QLatin1String("processImage")) {
            if (!it.value().isBool())
                return false;
            settings->insert(it.key(), it.value().toBool());
        } else if (it.key() == QLatin1String("processImageBrightness")
                   || it.key() == QLatin1String("processImageContrast")
                   || it.key() == QLatin1String("processImageLowIntencity")) {
            const double level = it.value().toDouble(-1.0);
            // Only whole JSON numbers pass: 128 is accepted, while 12.5 fails because int() makes
            // it 12, and the string "128" fails because it is no number.
            if (!it.value().isDouble() || level != double(int(level)) || level < 0 || level > 255)
                return false;
            settings->insert(it.key(), int(level));
        }
    }
    return true;
}

} // namespace

RemoteDeviceTuner::RemoteDeviceTuner(QObject *parent)
    : QObject(parent)
    , m_socket(QString(), QWebSocketProtocol::VersionLatest)
    , m_reconnectTimer(new QTimer(this))
{
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    m_reconnectTimer->setInterval(1000);
    connect(DeviceController::instance(), &DeviceController::connectedChanged, this,
            &RemoteDeviceTuner::processConnection);
    connect(m_reconnectTimer, &QTimer::timeout, this, &RemoteDeviceTuner::connectToHost);
    connect(&m_socket, &QWebSocket::connected, this, &RemoteDeviceTuner::onConnected);
    connect(&m_socket, &QWebSocket::textMessageReceived, this,
            &RemoteDeviceTuner::onTextMessageReceived);
    connect(&m_socket, &QWebSocket::disconnected, this, &RemoteDeviceTuner::closed);
    connect(&m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &RemoteDeviceTuner::connectError);
    // A device that is already connected sends no further signal, so the state is checked once
    // here. The delay lets the creator connect to textEvent() before the first message.
    QTimer::singleShot(10, this, &RemoteDeviceTuner::processConnection);
}

RemoteDeviceTuner::~RemoteDeviceTuner()
{
    // The socket goes with us; no reconnection is started for its closing.
    m_socket.disconnect(this);
    m_socket.abort();
}

void RemoteDeviceTuner::logEvent(const QString &text)
{
    emit textEvent(QDateTime::currentDateTime().toString(Qt::TextDate) + QLatin1Char(' ') + text);
}

void RemoteDeviceTuner::processConnection()
{
    if (DeviceController::instance()->connected()) {
        logEvent(tr("Device connected"));
        m_attempts = 0;
        m_reconnectTimer->start(1000);
    } else {
        logEvent(tr("Device disconnected"));
        // If this closes an open link, closed() finds the device gone and starts no new attempt.
        m_socket.close(QWebSocketProtocol::CloseCodeNormal, QString());
        m_reconnectTimer->stop();
    }
}

void RemoteDeviceTuner::connectToHost()
{
    // The timer repeats, so it is stopped while an attempt is under way; closed() starts it again.
    m_reconnectTimer->stop();
    QUrl address = m_relayAddress.isEmpty() ? NetworkManager::instance()->webSocketUrl()
                                            : m_relayAddress;
    DeviceController *controller = DeviceController::instance();
    // Items already in the address's query are kept. The device's current image settings are
    // added, so the host knows them from the start.
    QUrlQuery query(address);
    query.addQueryItem(QStringLiteral("device"), controller->chipId());
    query.addQueryItem(QStringLiteral("login"), UserData::instance()->login());
    const QVariantMap settings = controller->processImageSettings();
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it) {
        const QString value = it.value().type() == QVariant::Bool
                                      ? QString::fromLatin1(it.value().toBool() ? "true" : "false")
                                      : it.value().toString();
        query.addQueryItem(it.key(), value);
    }
    address.setQuery(query);
    // Counts the attempts since the last success, so a row of failures is announced once.
    if (++m_attempts == 1)
        logEvent(tr("Connecting to host"));
    m_socket.open(address);
}

void RemoteDeviceTuner::onConnected()
{
    logEvent(tr("Remote connection established"));
    m_attempts = 0;
    // Lets closed() tell a lost link from an attempt that never succeeded.
    m_established = true;
}

void RemoteDeviceTuner::closed()
{
    const bool lost = m_established;
    m_established = false;
    if (lost || m_attempts <= 1)
        logEvent(tr("Remote connection closed"));
    if (!DeviceController::instance()->connected()) {
        m_reconnectTimer->stop();
        return;
    }
    if (lost) {
        // A link that had worked is tried again after one second, with the count and thus the
        // waiting time starting over.
        m_attempts = 0;
        m_reconnectTimer->start(1000);
        return;
    }
    // A relay that cannot be reached is said once; the attempts go on, less
    // and less often, instead of three lines every second.
    if (m_attempts == 1)
        logEvent(tr("The tuning relay cannot be reached. The program keeps trying, less and less "
                    "often."));
    // The wait doubles with each failure: 2 seconds after the first, 4 after the second, 32 after
    // the fifth. From the sixth on, 64 seconds are cut to 60, and the limited shift keeps the
    // number from overflowing.
    m_reconnectTimer->start(qMin(1000 << qMin(m_attempts, 6), 60000));
}

void RemoteDeviceTuner::connectError(QAbstractSocket::SocketError e)
{
    Q_UNUSED(e)
    if (m_attempts <= 1)
        logEvent(tr("Connection error: %1").arg(m_socket.errorString()));
}

void RemoteDeviceTuner::onTextMessageReceived(const QString &message)
{
    LogStream().noquote().nospace() << "received: " << message;
    const OutsideJson json = readOutsideJson(message.toUtf8());
    if (!json.document.isObject()) {
        LogStream().noquote() << "message dropped:"
                              << (json.isJson() ? QStringLiteral("no object") : json.error);
        return;
    }
    const QJsonObject request = json.document.object();
    const QString command = request.value(QStringLiteral("command")).toString();
    DeviceController *controller = DeviceController::instance();

    if (command == QLatin1String("send")) {
        const QString action = request.value(QStringLiteral("action")).toString();
        // Sent back unchanged in the answer, so the host can match it to its request.
        const int resourceId = jsonInt32(request, "resourceId");
        if (action == QLatin1String("r")) {
            const int n = jsonInt32(request, "value");
            logEvent(tr("Read bytes... %1").arg(n));
            // A request for too many bytes is shortened, and one for zero or fewer does not touch
            // the device and is answered with an empty string. The log line above shows the number
            // as requested.
            const int wanted = qBound(0, n, MaxTransferBytes);
            const QByteArray bytes = wanted > 0 ? controller->readBytes(wanted) : QByteArray();
            sendAnswer(resourceId, QString::fromLatin1(bytes.toBase64()));
        } else if (action == QLatin1String("w")) {
            const QByteArray data = QByteArray::fromBase64(
                    request.value(QStringLiteral("value")).toString().toLocal8Bit());
            // Data over the limit is refused whole rather than shortened, and the host gets -1 as
            // the count.
            const qint64 written
                    = data.size() > MaxTransferBytes ? -1 : controller->writeBytes(data);
            sendAnswer(resourceId, double(written));
            logEvent(tr("Write bytes... %1").arg(written));
        }
    } else if (command == QLatin1String("setparams")) {
        QVariantMap settings;
        // The settings are applied all together or not at all.
        if (tunerSettings(request.value(QStringLiteral("params")), &settings)) {
            controller->loadProcessImageSettings(settings);
            logEvent(tr("Set image process parameters..."));
        } else {
            logEvent(tr("Image process parameters refused"));
        }
    }
}

void RemoteDeviceTuner::sendAnswer(int resourceId, const QJsonValue &value)
{
    // The "bytes" entry is read after the request was carried out and tells the host how much is
    // still waiting to be read.
    const QJsonObject answer{
            {QStringLiteral("command"), QStringLiteral("answer")},
            {QStringLiteral("resourceId"), resourceId},
            {QStringLiteral("value"), value},
            {QStringLiteral("bytes"), double(DeviceController::instance()->bytesAvailable())}};
    const QString text = QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
    // Only the log is cut to 2000 characters; the host gets the full text.
    LogStream().noquote().nospace() << "sending: " << text.left(2000);
    m_socket.sendTextMessage(text);
}
