/*
 * Runs a small HTTP/1.1 server on the loopback address that tests talk to instead of the real
 * service. The listening server hands each accepted descriptor to acceptConnection, which pairs a
 * plain or TLS socket with a Connection record. readFromConnection cuts complete requests out of
 * that record's buffer, handleRequest records them, takes at most one injected fault and picks the
 * RPC, download or file answer, and send or the timer-driven sendSlowPiece writes it out. A
 * connection's waiting flag ties these steps together: while it is set, no further request is
 * parsed, and a close counts as abandoned. Signals are emitted in the middle of this path, so code
 * after them must expect that a slot has changed the state.
 */
#include "tests/support/cloudstandin.h"

#include "cloud/networkmanager.h"

#include "cloud/contentsourcemanager.h"

#include "app/appconfig.h"
#include "localservice/localservice.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// These three paths are compared exactly with the decoded request path; any other path is looked
// up by answerFile.
const QLatin1String rpcPath("/svc/rpc.php");
const QLatin1String experimentPath("/svc/expget.php");
const QLatin1String reportPath("/svc/expreport.php");
// Checked only while the blank line that ends the header has not arrived; body sizes are not
// measured against it.
const int maxHeaderBytes = 64 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// The service's side of the login data: version 3, flags, then the block chained
// to the previous cipher byte under the key bytes (least significant first).
bool decipherLoginData(const QString &text, quint64 key, QString *plainText)
{
    // Empty input decodes to no bytes and fails the size check. Three bytes is the minimum:
    // version, flags and the one leading block byte that is dropped below.
    const QByteArray data = QByteArray::fromBase64(text.toLatin1());
    if (data.size() < 3 || quint8(data.at(0)) != 3)
        return false;
    const quint8 flags = quint8(data.at(1));
    QByteArray plain;
    char previous = 0;
    for (int i = 2; i < data.size(); ++i) {
        // The key repeats after eight block bytes. With key 0x0807060504030201 the byte at i = 2
        // uses 0x01, i = 9 uses 0x08 and i = 10 uses 0x01 again.
        const char keyByte = char((key >> (8 * ((i - 2) % 8))) & 0xff);
        plain.append(char(data.at(i) ^ keyByte ^ previous));
        // The chain runs over the cipher byte, not the deciphered one, so this must follow the
        // append and read from data.
        previous = data.at(i);
    }
    // The first deciphered byte is not part of the text. It still influences what follows, because
    // the next byte is chained to its cipher form.
    plain.remove(0, 1);
    // The two integrity checks exclude each other, and the checksum wins if both flags are set.
    // Both cover the block as it stands before decompression, so they must run ahead of
    // qUncompress.
    if (flags & 0x02) {
        if (plain.size() < 2)
            return false;
        // The checksum is stored high byte first: 0x12 0x34 is read as 0x1234.
        const quint16 stored = quint16((quint8(plain.at(0)) << 8) | quint8(plain.at(1)));
        plain.remove(0, 2);
        if (stored != qChecksum(plain.constData(), uint(plain.size()), Qt::ChecksumIso3309))
            return false;
    } else if (flags & 0x04) {
        if (plain.size() < 20)
            return false;
        const QByteArray stored = plain.left(20);
        plain.remove(0, 20);
        if (stored != QCryptographicHash::hash(plain, QCryptographicHash::Sha1))
            return false;
    }
    // qUncompress returns an empty array for data it cannot expand; the text is then empty and
    // makeCall finds no separators in it.
    if (flags & 0x01)
        plain = qUncompress(plain);
    *plainText = QString::fromUtf8(plain);
    return true;
}

// An undefined id becomes null here, because putting an undefined value into a QJsonObject leaves
// the member out, and the error reply would then have no "id" at all.
QJsonObject rpcError(int code, const QString &message, const QJsonValue &id)
{
    return QJsonObject{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                       {QStringLiteral("error"), QJsonObject{{QStringLiteral("code"), code},
                                                             {QStringLiteral("message"), message}}},
                       {QStringLiteral("id"), id.isUndefined() ? QJsonValue() : id}};
}

// The output starts with the brace directly followed by the first key. The KeyTwice edit in
// answerRpc relies on that when it cuts off one character.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

// ---------------------------------------------------------------------------

struct CloudStandIn::Response
{
    int status = 200;
    QByteArray contentType = QByteArrayLiteral("application/json");
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    // handleRequest looks at stall and disconnect and returns before send when either is set;
    // cutShort is the one that send itself evaluates.
    bool stall = false;
    bool disconnect = false;
    bool cutShort = false; // announced longer than the body; the connection then closes
};

// Created in acceptConnection and deleted in dropConnection. Callbacks hold the raw pointer, so
// they must find it in m_connections before they touch it.
struct CloudStandIn::Connection
{
    QTcpSocket *socket = nullptr;
    QByteArray buffer;
    bool waiting = false; // an answer is owed: stalled or still trickling out
    // Set anew for each request from its Connection header, and forced on when the input can no
    // longer be split into requests.
    bool closeAfter = false;
    // Path of the request handled last; dropConnection reports it with requestAbandoned.
    QString pendingPath;
    QTimer *slowTimer = nullptr;
    QByteArray slowBody;
    // Offset in slowBody of the first byte that has not been written yet.
    int slowPosition = 0;
    bool slowChunked = false;
};

// Overriding incomingConnection keeps QTcpServer from creating and queueing its own QTcpSocket, so
// the owner can choose a plain or a TLS socket for the descriptor.
class CloudStandIn::Server : public QTcpServer
{
public:
    explicit Server(CloudStandIn *owner)
        : m_owner(owner)
    {}

protected:
    void incomingConnection(qintptr descriptor) override { m_owner->acceptConnection(descriptor); }

private:
    CloudStandIn *m_owner;
};

// ---------------------------------------------------------------------------

QByteArray CloudStandIn::HttpRequest::header(const QByteArray &name) const
{
    // Stored names are already in lower case, so lowering the argument makes the lookup
    // case-insensitive. The first of several equal headers wins, and an absent one gives an empty
    // array, which toInt() reads as 0.
    const QByteArray lower = name.toLower();
    for (const auto &entry : headers) {
        if (entry.first == lower)
            return entry.second;
    }
    return QByteArray();
}

CloudStandIn::Answer::Answer(const QJsonValue &result)
    : m_result(result)
{}

// The overloads for objects, arrays, strings and numbers let a handler return such a value
// directly: C++ applies only one user-defined conversion implicitly, and going through QJsonValue
// would take two.
CloudStandIn::Answer::Answer(const QJsonObject &result)
    : m_result(result)
{}

CloudStandIn::Answer::Answer(const QJsonArray &result)
    : m_result(result)
{}

CloudStandIn::Answer::Answer(const QString &result)
    : m_result(result)
{}

CloudStandIn::Answer::Answer(int result)
    : m_result(result)
{}

// "data" is left out only when it is undefined; an explicit null is sent as null.
CloudStandIn::Answer CloudStandIn::Answer::error(int code, const QString &message,
                                                 const QJsonValue &data)
{
    Answer answer;
    answer.m_isError = true;
    answer.m_error.insert(QStringLiteral("code"), code);
    answer.m_error.insert(QStringLiteral("message"), message);
    if (!data.isUndefined())
        answer.m_error.insert(QStringLiteral("data"), data);
    return answer;
}

// Changes this answer and returns it for chaining. The status is used for replies with a body:
// answerRpc sends 503 for a busy answer and 204 for a notification whatever is set here.
CloudStandIn::Answer &CloudStandIn::Answer::withHttpStatus(int status)
{
    m_httpStatus = status;
    return *this;
}

CloudStandIn::Answer CloudStandIn::Answer::busy()
{
    Answer answer;
    answer.m_busy = true;
    answer.m_httpStatus = 503;
    return answer;
}

// ---------------------------------------------------------------------------

CloudStandIn::CloudStandIn(QObject *parent)
    : QObject(parent)
{}

// Connections must go while the members they use still exist, so this is not left to the QObject
// base class, which would delete the sockets later.
CloudStandIn::~CloudStandIn()
{
    stop();
}

// Can be called again to restart: old connections are dropped and a new free port is chosen, while
// accounts, handlers, files, faults and records stay as they are.
bool CloudStandIn::start()
{
    stop();
    m_tls = false;
    m_server = std::make_unique<Server>(this);
    return m_server->listen(QHostAddress::LocalHost, 0);
}

bool CloudStandIn::startTls(const QSslCertificate &certificate, const QSslKey &key)
{
    // Checked before start(), so a call with unusable arguments leaves a server that is already
    // running untouched.
    if (!QSslSocket::supportsSsl() || certificate.isNull() || key.isNull())
        return false;
    if (!start())
        return false;
    // Must come after start(), which resets the flag. Connections are accepted from the event
    // loop, so none can arrive between the two.
    m_tls = true;
    m_certificate = certificate;
    m_privateKey = key;
    return true;
}

void CloudStandIn::stop()
{
    // Iterates over a copy because dropConnection removes entries from m_connections.
    const QList<Connection *> connections = m_connections;
    for (Connection *connection : connections) {
        connection->waiting = false; // closed by us, not abandoned by the client
        dropConnection(connection);
    }
    if (m_server)
        m_server->close();
    m_server.reset();
}

quint16 CloudStandIn::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

QString CloudStandIn::hostSetting() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
            .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(port());
}

QUrl CloudStandIn::url(const QString &pathAndQuery) const
{
    return QUrl(hostSetting() + pathAndQuery);
}

void CloudStandIn::applyToSettings() const
{
    // Writes the values as they are now. After a restart or a change of the key the settings are
    // stale until this is called again.
    AppConfig *config = AppConfig::instance();
    config->setValue(QStringLiteral("service/host"), hostSetting());
    config->setValue(QStringLiteral("service/host_ru"), hostSetting());
    config->setValue(QStringLiteral("service/newshost"), hostSetting());
    config->setValue(QStringLiteral("service/logindatakey"), loginDataKeySetting());
}

QString CloudStandIn::loginDataKeySetting() const
{
    // Padded with zeros to 16 hexadecimal digits: the key 255 becomes "0x00000000000000ff".
    return QStringLiteral("0x%1").arg(m_key, 16, 16, QLatin1Char('0'));
}

void CloudStandIn::addAccount(const QString &login, const QString &password)
{
    // Adding a login again replaces its digest.
    m_accounts.insert(login, passwordDigest(password));
}

QString CloudStandIn::passwordDigest(const QString &password)
{
    // Because of the trimming, "secret" and " secret " give the same 32-character digest.
    return QString::fromLatin1(
            QCryptographicHash::hash(password.trimmed().toUtf8(), QCryptographicHash::Md5).toHex());
}

void CloudStandIn::addMethod(const QString &name, const Handler &handler)
{
    m_methods.insert(name, handler);
}

void CloudStandIn::addMethod(const QString &name, const Answer &answer)
{
    // The answer is captured by value, so changing the caller's object afterwards has no effect on
    // what is sent.
    m_methods.insert(name, [answer](const RpcCall &) { return answer; });
}

void CloudStandIn::removeMethod(const QString &name)
{
    // Later calls of this method go to the mounted service if it has the method, otherwise they
    // fail with -32601.
    m_methods.remove(name);
}

void CloudStandIn::mountService(LocalService *service)
{
    // The pointer is kept but not owned, so the service must stay alive until it is unmounted. Key
    // and address are handed over just once, here; a later restart or setLoginDataKey() does not
    // reach the service.
    m_mounted = service;
    if (service) {
        service->setLoginDataKey(m_key);
        service->setBaseUrl(hostSetting());
    }
}

void CloudStandIn::setExperimentFile(int expid, const QByteArray &content)
{
    m_experiments.insert(expid, content);
}

void CloudStandIn::setReportData(int expid, const QByteArray &content)
{
    // Reports have their own id table, separate from experiment files, so one id can be set in
    // both.
    m_reports.insert(expid, content);
}

void CloudStandIn::addFile(const QString &path, const QByteArray &content,
                           const QByteArray &contentType,
                           const QList<QPair<QByteArray, QByteArray>> &extraHeaders)
{
    // The path must be given without a query, since it is compared with the decoded path alone.
    // The RPC and the two download paths are matched earlier and do not get here.
    m_files.insert(path, FileEntry{content, contentType, extraHeaders});
}

void CloudStandIn::injectFault(Fault fault, int times, const QString &path)
{
    // An entry with a count of 0 would never be removed, because takeFault counts down only
    // positive values and treats the others as unlimited.
    if (times == 0)
        return;
    m_faults.append(FaultEntry{fault, times, path});
}

void CloudStandIn::clearFaults()
{
    m_faults.clear();
}

void CloudStandIn::setSlowPace(int pieceBytes, int intervalMs, int initialDelayMs)
{
    // A piece of at least one byte guarantees that sendSlowPiece advances and reaches the end. The
    // new pace also applies to slow answers already under way, from their next piece or timer
    // start on.
    m_slowPiece = qMax(1, pieceBytes);
    m_slowInterval = qMax(0, intervalMs);
    m_slowDelay = qMax(0, initialDelayMs);
}

void CloudStandIn::clearRecords()
{
    // Faults, handlers and open connections are kept. A request stalled before this call therefore
    // still shows up in waitingRequests(), although heldRequests() starts again at 0.
    m_requests.clear();
    m_calls.clear();
    m_abandoned = 0;
    m_held = 0;
}

// ---------------------------------------------------------------------------

void CloudStandIn::acceptConnection(qintptr descriptor)
{
    // QSslSocket derives from QTcpSocket and reports decrypted data through the same signals, so
    // the code after this choice is the same for both kinds.
    QTcpSocket *socket = nullptr;
    if (m_tls) {
        auto *sslSocket = new QSslSocket(this);
        if (!sslSocket->setSocketDescriptor(descriptor)) {
            delete sslSocket;
            return;
        }
        // Certificate and key have to be set before startServerEncryption() begins the handshake.
        sslSocket->setLocalCertificate(m_certificate);
        sslSocket->setPrivateKey(m_privateKey);
        // The peer is the client here; it is not asked for a certificate of its own.
        sslSocket->setPeerVerifyMode(QSslSocket::VerifyNone);
        sslSocket->startServerEncryption();
        socket = sslSocket;
    } else {
        socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
    }

    auto *connection = new Connection;
    connection->socket = socket;
    // As a child of the socket the timer is deleted together with it. It is single-shot because
    // sendSlowPiece starts it again after each piece that is not the last.
    connection->slowTimer = new QTimer(socket);
    connection->slowTimer->setSingleShot(true);
    m_connections.append(connection);

    connect(socket, &QTcpSocket::readyRead, this, [this, connection] {
        // contains() compares the pointer without dereferencing it, which makes the test valid
        // even after the record has been deleted.
        if (m_connections.contains(connection))
            readFromConnection(connection);
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, connection] {
        // Closes by the client and closes that we asked for both end here; the waiting flag tells
        // them apart.
        if (m_connections.contains(connection))
            dropConnection(connection);
    });
    connect(connection->slowTimer, &QTimer::timeout, this, [this, connection] {
        if (m_connections.contains(connection))
            sendSlowPiece(connection);
    });
}

int CloudStandIn::waitingRequests() const
{
    // Counted from the open connections instead of being kept as a number, so dropped ones
    // disappear from it by themselves.
    return int(std::count_if(m_connections.cbegin(), m_connections.cend(),
                             [](const Connection *connection) { return connection->waiting; }));
}

void CloudStandIn::dropConnection(Connection *connection)
{
    // Leaves the list first, so that callbacks still to come no longer find the record. The
    // signals are cut next, since abort() could otherwise bring the disconnected handler back into
    // this function.
    m_connections.removeAll(connection);
    QTcpSocket *socket = connection->socket;
    disconnect(socket, nullptr, this, nullptr);
    disconnect(connection->slowTimer, nullptr, this, nullptr);
    connection->slowTimer->stop();
    // Both values are copied out because the record is deleted before they are used.
    const bool abandoned = connection->waiting;
    const QString path = connection->pendingPath;
    socket->abort();
    // This function can run inside a signal of this very socket, so the socket must not be deleted
    // at once.
    socket->deleteLater();
    delete connection;
    // Comes last, when nothing here depends on the connection any more, so a slot may stop the
    // server or clear the records.
    if (abandoned) {
        ++m_abandoned;
        emit requestAbandoned(path);
    }
}

void CloudStandIn::readFromConnection(Connection *connection)
{
    connection->buffer.append(connection->socket->readAll());

    // Handles several requests sent back to back. The list is checked on each round because
    // handling a request emits signals whose slots may drop the connection; a waiting answer ends
    // the loop so that answers keep the order of the requests.
    while (m_connections.contains(connection) && !connection->waiting) {
        QByteArray &buffer = connection->buffer;
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        // An incomplete request stays in the buffer and is parsed again from its start when more
        // data arrives; no parser state is kept between calls.
        if (headerEnd < 0) {
            if (buffer.size() > maxHeaderBytes) {
                Response response;
                response.status = 400;
                response.contentType = "text/plain";
                response.body = "header too long";
                // Set before send, which writes the Connection header from it and then closes.
                // Without the header's end there is no way to tell where a next request would
                // begin.
                connection->closeAfter = true;
                buffer.clear();
                send(connection, response, false);
            }
            return;
        }

        // Splitting at the line feed leaves a carriage return on each line, which trimmed()
        // removes. value() yields an empty array for a missing part of the request line.
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        HttpRequest request;
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const int colon = line.indexOf(':');
            // Skips lines without a colon or without a name in front of it.
            if (colon <= 0)
                continue;
            request.headers.append(
                    qMakePair(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()));
        }

        // Index of the first body byte, later moved to the end of the request. A header end at 100
        // puts the body at 104, and with a Content-Length of 20 the buffer must hold 124 bytes.
        int consumed = headerEnd + 4;
        // Chunked encoding takes precedence; Content-Length is not looked at in this case.
        if (request.header("transfer-encoding").toLower().contains("chunked")) {
            int position = consumed;
            bool complete = false;
            // Collects the chunks in the local request. Leaving the loop early discards that copy
            // while the buffer stays whole, so a second attempt does not duplicate any data.
            while (true) {
                const int lineEnd = buffer.indexOf("\r\n", position);
                if (lineEnd < 0)
                    break;
                QByteArray sizeText = buffer.mid(position, lineEnd - position);
                // Cuts off a chunk extension: "1a;name=x" is read as 1a, which is 26 bytes.
                const int extension = sizeText.indexOf(';');
                if (extension >= 0)
                    sizeText.truncate(extension);
                bool ok = false;
                const int size = sizeText.trimmed().toInt(&ok, 16);
                // Without a valid size the end of the request cannot be found, so the connection
                // is answered with 400 and closed instead of being read on.
                if (!ok || size < 0) {
                    connection->closeAfter = true;
                    Response response;
                    response.status = 400;
                    response.contentType = "text/plain";
                    response.body = "bad chunk";
                    buffer.clear();
                    send(connection, response, false);
                    return;
                }
                if (size == 0) {
                    // The search starts at the size line's own line break, so "0" followed
                    // directly by the blank line matches too. Trailer fields, if present, are
                    // skipped.
                    const int trailerEnd = buffer.indexOf("\r\n\r\n", lineEnd);
                    if (trailerEnd >= 0) {
                        consumed = trailerEnd + 4;
                        complete = true;
                    } else if (buffer.mid(lineEnd, 4) == "\r\n\r\n") {
                        consumed = lineEnd + 4;
                        complete = true;
                    }
                    break;
                }
                // The two extra pairs are the line breaks after the size and after the data. A
                // line "5" at position 104 has its break at 105, its data at 107 to 111, and the
                // next size line at 114.
                if (buffer.size() < lineEnd + 2 + size + 2)
                    break;
                request.body.append(buffer.mid(lineEnd + 2, size));
                position = lineEnd + 2 + size + 2;
            }
            if (!complete)
                return;
        } else {
            // A missing header counts as 0, which means a request without a body.
            const int length = request.header("content-length").toInt();
            if (buffer.size() < consumed + length)
                return;
            request.body = buffer.mid(consumed, length);
            consumed += length;
        }
        // Done before the request is handled, so what remains in the buffer is the beginning of
        // the next request.
        buffer.remove(0, consumed);

        const QUrl url(QString::fromLatin1(request.target));
        request.path = url.path();
        request.query = QUrlQuery(url);
        // Has to be set before handleRequest, because the answer may be sent from there at once.
        connection->closeAfter = request.header("connection").toLower() == "close";
        handleRequest(connection, request);
    }
}

CloudStandIn::Fault CloudStandIn::takeFault(const QString &path)
{
    for (int i = 0; i < m_faults.size(); ++i) {
        FaultEntry &entry = m_faults[i];
        // The first entry whose path fits is taken, so a general entry injected earlier goes
        // before a specific one injected later. Each request uses up one fault at most.
        if (!entry.path.isEmpty() && entry.path != path)
            continue;
        // Copied first, since removeAt() invalidates the reference to the entry.
        const Fault fault = entry.fault;
        if (entry.remaining > 0 && --entry.remaining == 0)
            m_faults.removeAt(i);
        return fault;
    }
    return Fault::None;
}

void CloudStandIn::handleRequest(Connection *connection, const HttpRequest &request)
{
    m_requests.append(request);
    // Emitted before the fault is looked up, so a directly connected slot can still inject one for
    // this same request.
    emit requestReceived(request.path);
    const Fault fault = takeFault(request.path);

    Response response;
    switch (fault) {
    case Fault::NotFoundHtml:
        response.status = 404;
        response.contentType = "text/html";
        response.body = "<html><head><title>404 Not Found</title></head>"
                        "<body><h1>Not Found</h1></body></html>";
        break;
    case Fault::EmptyBody:
        // Status 200 and the JSON content type remain from the defaults of Response.
        response.body.clear();
        break;
    case Fault::ArrayBody:
        response.body = "[]";
        break;
    case Fault::EmptyObjectBody:
        response.body = "{}";
        break;
    case Fault::Stall:
        response.stall = true;
        break;
    case Fault::Disconnect:
        response.disconnect = true;
        break;
    case Fault::ServerErrorRpc:
    case Fault::ServerErrorRpcWrongId: {
        // A body that is no JSON object gives an undefined id, which rpcError sends as null. For
        // the wrong-id variant an id of 7 becomes 1007, and one that is not a number becomes 1000.
        const QJsonObject sent = QJsonDocument::fromJson(request.body).object();
        const QJsonValue id = sent.value(QStringLiteral("id"));
        response.status = 500;
        response.body = compact(
                rpcError(-32000, QStringLiteral("internal service failure"),
                         fault == Fault::ServerErrorRpc ? id : QJsonValue(id.toInt() + 1000)));
        break;
    }
    // Also reached by the faults that alter a real answer, such as WrongId, Slow or CutShort; for
    // them the handler does run.
    default:
        if (request.path == rpcPath) {
            response = answerRpc(request, fault);
            if (fault == Fault::ServerErrorResult)
                response.status = 500;
        } else if (request.path == experimentPath)
            response = answerDownload(request, m_experiments, false);
        else if (request.path == reportPath)
            response = answerDownload(request, m_reports, true);
        else
            response = answerFile(request);
        response.cutShort = fault == Fault::CutShort;
        break;
    }

    // A call that met a fault still reached the service: record it.
    if (request.path == rpcPath && fault != Fault::None && fault != Fault::WrongId
        && fault != Fault::MissingId && fault != Fault::Slow && fault != Fault::CutShort
        && fault != Fault::ServerErrorResult && fault != Fault::KeyTwice) {
        // answerRpc records the calls it sees itself, so the condition excludes the faults that
        // pass through it; otherwise those calls would be listed twice. A new fault handled by the
        // default branch above must be added to the exclusions.
        const QJsonDocument document = QJsonDocument::fromJson(request.body);
        if (document.isObject()) {
            m_calls.append(makeCall(document.object()));
            emit callReceived(m_calls.last().method);
        }
    }

    connection->pendingPath = request.path;
    if (response.disconnect) {
        // We close the connection ourselves, so dropConnection must not count it as abandoned.
        connection->waiting = false;
        connection->socket->disconnectFromHost();
        return;
    }
    if (response.stall) {
        // Nothing else clears this flag for a stalled request: it lasts until the client closes or
        // stop() is called, and later data on the connection just collects in the buffer.
        connection->waiting = true;
        ++m_held;
        return;
    }
    send(connection, response, fault == Fault::Slow);
}

CloudStandIn::RpcCall CloudStandIn::makeCall(const QJsonObject &message) const
{
    RpcCall call;
    call.message = message;
    call.method = message.value(QStringLiteral("method")).toString();
    call.id = message.value(QStringLiteral("id"));
    call.params = message.value(QStringLiteral("params")).toObject();
    call.loginData = call.params.value(QStringLiteral("logindata")).toString();
    // Handlers find the login data in its own field, and their params hold what is left; message
    // still has the original object.
    call.params.remove(QStringLiteral("logindata"));

    QString plain;
    if (decipherLoginData(call.loginData, m_key, &plain)) {
        call.loginText = plain;
        const QString separator = QStringLiteral("|||");
        // Splitting from the right lets a login contain the separator. "a|||b|||d1|||ostrela" has
        // its last separator at 10 and the one before at 5, giving login "a|||b", digest "d1" and
        // edition "ostrela".
        const int editionStart = plain.lastIndexOf(separator);
        // The guard matters at position 0: a start index of -1 tells lastIndexOf to search from
        // the end, and it would find the same separator again.
        const int digestStart
                = editionStart > 0 ? plain.lastIndexOf(separator, editionStart - 1) : -1;
        if (digestStart >= 0) {
            call.login = plain.left(digestStart);
            call.passwordDigest = plain.mid(digestStart + separator.size(),
                                            editionStart - digestStart - separator.size());
            call.edition = plain.mid(editionStart + separator.size());
            // The fields above are filled even if this turns out false, so a test can look at the
            // login data that was rejected.
            call.loginValid = call.edition == QLatin1String("ostrela")
                              && credentialsValid(call.login, call.passwordDigest);
        }
    }
    return call;
}

bool CloudStandIn::credentialsValid(const QString &login, const QString &digest) const
{
    const auto found = m_accounts.constFind(login);
    if (found != m_accounts.constEnd() && found.value() == digest)
        return true;
    return m_mounted && m_mounted->credentialsValid(login, digest);
}

CloudStandIn::Response CloudStandIn::answerRpc(const HttpRequest &request, Fault fault)
{
    Response response;
    if (request.method != "POST") {
        response.status = 405;
        response.contentType = "text/plain";
        response.body = "POST only";
        return response;
    }

    const QJsonDocument document = QJsonDocument::fromJson(request.body);
    // A JSON array is refused here as well, so batches get -32700. Such protocol errors travel
    // with HTTP status 200.
    if (!document.isObject()) {
        response.body = compact(rpcError(-32700, QStringLiteral("Parse error"), QJsonValue()));
        return response;
    }
    const QJsonObject message = document.object();
    if (!message.value(QStringLiteral("method")).isString()) {
        response.body = compact(rpcError(-32600, QStringLiteral("Invalid Request"),
                                         message.value(QStringLiteral("id"))));
        return response;
    }

    // Messages without a method name have returned by now; they appear in requests() but not in
    // calls().
    m_calls.append(makeCall(message));
    // A copy, because a slot or a handler may call clearRecords() while the call is still in use.
    const RpcCall call = m_calls.last();
    emit callReceived(call.method);

    Answer answer;
    const auto handler = m_methods.constFind(call.method);
    // A handler of the test takes precedence over the mounted service. This branch also comes
    // before the login check below, which therefore does not apply to mounted methods.
    if (handler == m_methods.constEnd() && m_mounted && m_mounted->hasMethod(call.method)) {
        // The mounted service checks the login data itself.
        const LocalService::Reply reply = m_mounted->call(call.method, call.params, call.loginData);
        answer = reply.isError ? Answer::error(reply.errorCode, reply.errorMessage)
                               : Answer(reply.result);
    } else if (m_loginCheck && !call.loginValid) {
        // Decided before the method is looked up: with invalid login data an unknown method gets
        // this answer too, not -32601.
        answer = m_invalidLoginAnswer;
    } else {
        if (handler == m_methods.constEnd())
            answer = Answer::error(-32601, QStringLiteral("Method not found"));
        else
            answer = handler.value()(call);
    }

    // Tested before the id, so even a notification gets the 503.
    if (answer.isBusy()) {
        response.status = 503;
        response.contentType = "text/plain";
        response.body = "busy";
        response.headers.append({QByteArrayLiteral("Retry-After"), QByteArrayLiteral("0")});
        return response;
    }
    if (call.id.isUndefined()) { // a notification gets no reply
        response.status = 204;
        // With no content type and status 204, send writes neither Content-Type nor a length. The
        // handler has already run at this point; a null id is not undefined and does get a reply.
        response.contentType.clear();
        return response;
    }

    QJsonObject reply{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")}};
    if (answer.isError())
        reply.insert(QStringLiteral("error"), answer.errorObject());
    else
        reply.insert(QStringLiteral("result"), answer.result());
    if (fault == Fault::WrongId)
        reply.insert(QStringLiteral("id"), call.id.toInt() + 1000);
    else if (fault != Fault::MissingId)
        reply.insert(QStringLiteral("id"), call.id);
    response.status = answer.httpStatus();
    response.body = compact(reply);
    // Done on the text because a QJsonObject cannot hold a key twice.
    // {"id":7,"jsonrpc":"2.0","result":1} becomes
    // {"result":[0],"id":7,"jsonrpc":"2.0","result":1}.
    if (fault == Fault::KeyTwice) // the member first with an array, then as answered
        response.body = "{\"" + QByteArray(answer.isError() ? "error" : "result") + "\":[0],"
                        + response.body.mid(1);
    return response;
}

CloudStandIn::Response CloudStandIn::answerDownload(const HttpRequest &request,
                                                    const QHash<int, QByteArray> &files,
                                                    bool report)
{
    Response response;
    response.contentType = report ? "application/json" : "application/octet-stream";
    // Decoded fully, so a login with percent-encoded characters matches the account as it was
    // registered.
    const QString login = request.query.queryItemValue(QStringLiteral("login"), QUrl::FullyDecoded);
    const QString digest = request.query.queryItemValue(QStringLiteral("pass"), QUrl::FullyDecoded);
    bool idOk = false;
    const int expid = request.query.queryItemValue(QStringLiteral("expid")).toInt(&idOk);

    if (request.method != "GET") {
        response.status = 405;
        response.contentType = "text/plain";
        response.body = "GET only";
    } else if (m_loginCheck && !credentialsValid(login, digest)) {
        // Credentials are checked before the id, so a refused client does not learn whether the
        // experiment exists.
        response.status = 403;
        response.contentType = "text/plain";
        response.body = "access denied";
    } else if (m_mounted && idOk && !files.contains(expid)) {
        // Used for a numeric id that the test has not set itself. The service gets the whole query
        // and its status is passed on unchanged; an id that is no number ends in the 404 below.
        const LocalService::Download download = m_mounted->download(request.path, request.query);
        response.status = download.status;
        response.contentType = download.contentType;
        response.body = download.body;
    } else if (!idOk || !files.contains(expid)
               || (report && request.query.queryItemValue(QStringLiteral("type")) != "tz")) {
        response.status = 404;
        response.contentType = "text/plain";
        response.body = "no such experiment";
    } else {
        response.body = files.value(expid);
    }
    return response;
}

CloudStandIn::Response CloudStandIn::answerFile(const HttpRequest &request)
{
    Response response;
    const auto file = m_files.constFind(request.path);
    // A registered file hides the service's file of the same path. Other methods than GET get 405
    // for a registered path but 404 for an unregistered one.
    if (file == m_files.constEnd() && m_mounted && LocalService::servesPath(request.path)
        && request.method == "GET") {
        const LocalService::Download download = m_mounted->download(request.path, request.query);
        response.status = download.status;
        response.contentType = download.contentType;
        response.body = download.body;
    } else if (file == m_files.constEnd()) {
        response.status = 404;
        response.contentType = "text/plain";
        response.body = "not found";
    } else if (request.method != "GET") {
        response.status = 405;
        response.contentType = "text/plain";
        response.body = "GET only";
    } else {
        response.contentType = file->contentType;
        response.body = file->content;
        response.headers = file->headers;
    }
    return response;
}

void CloudStandIn::send(Connection *connection, const Response &response, bool slow)
{
    // A 204 answer has no body, so it goes out with neither chunked framing nor a length.
    const bool chunked = m_framing == Framing::Chunked && response.status != 204;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
                      + reasonPhrase(response.status) + "\r\n";
    if (!response.contentType.isEmpty())
        head += "Content-Type: " + response.contentType + "\r\n";
    for (const auto &header : response.headers)
        head += header.first + ": " + header.second + "\r\n";
    // Cut short: the body is announced as (at least) 5000 bytes.
    const int announced
            = response.cutShort ? qMax(5000, response.body.size() + 1) : response.body.size();
    if (chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else if (response.status != 204)
        head += "Content-Length: " + QByteArray::number(announced) + "\r\n";
    head += connection->closeAfter ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    head += "\r\n";

    // The head goes out at once and the timer delivers the body. The waiting flag makes the loop
    // in readFromConnection pause until the last piece is written.
    if (slow) {
        connection->waiting = true;
        ++m_held;
        connection->slowBody = response.body;
        connection->slowPosition = 0;
        connection->slowChunked = chunked;
        connection->socket->write(head);
        // Without an initial delay the first piece also waits for one normal interval.
        connection->slowTimer->start(m_slowDelay > 0 ? m_slowDelay : m_slowInterval);
        return;
    }

    QByteArray data = head;
    if (chunked && response.cutShort) {
        // One chunk with too large a size, such as 1388 for 5000 bytes, and no closing chunk, so
        // the client sees the body break off.
        data += QByteArray::number(announced, 16) + "\r\n" + response.body;
    } else if (chunked) {
        // A chunk of size 0 marks the end of the body, so an empty body must not be written as a
        // chunk of its own.
        if (!response.body.isEmpty())
            data += QByteArray::number(response.body.size(), 16) + "\r\n" + response.body + "\r\n";
        data += "0\r\n\r\n";
    } else {
        data += response.body;
    }
    connection->socket->write(data);
    connection->waiting = false;
    // disconnectFromHost() lets pending data go out before it closes, unlike abort(). A cut-short
    // answer closes even if its head announced keep-alive.
    if (connection->closeAfter || response.cutShort)
        connection->socket->disconnectFromHost();
}

void CloudStandIn::sendSlowPiece(Connection *connection)
{
    // mid() returns what is left at the end: 40 bytes in pieces of 16 go out as 16, 16 and 8.
    const QByteArray piece = connection->slowBody.mid(connection->slowPosition, m_slowPiece);
    connection->slowPosition += piece.size();
    QByteArray data;
    if (connection->slowChunked && !piece.isEmpty())
        data = QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
    else
        data = piece;

    // Also true on the first run for an empty body; then just the closing chunk is sent, or
    // nothing with Content-Length framing.
    const bool last = connection->slowPosition >= connection->slowBody.size();
    if (last && connection->slowChunked)
        data += "0\r\n\r\n";
    connection->socket->write(data);
    if (!last) {
        connection->slowTimer->start(m_slowInterval);
        return;
    }
    // Cleared before a possible close, so that a completed answer is not counted as abandoned.
    connection->waiting = false;
    if (connection->closeAfter) {
        connection->socket->disconnectFromHost();
        return;
    }
    // A request that arrived meanwhile on the same connection.
    if (!connection->buffer.isEmpty())
        QTimer::singleShot(0, this, [this, connection] {
            // readyRead does not fire again for data that is already in the buffer, so parsing has
            // to be resumed from here. The connection may have been dropped before the event loop
            // gets to this, hence the check.
            if (m_connections.contains(connection))
                readFromConnection(connection);
        });
}

bool CloudStandIn::startSignedIn(const QString &login, const QString &password)
{
    // Has to come first because the settings contain the port. When it fails, neither settings nor
    // accounts are changed; AppConfig must be loaded before this call.
    if (!start())
        return false;
    applyToSettings();
    NetworkManager::instance()->setRegion(QStringLiteral("en"));
    addAccount(login, password);
    // Passes the same digest that addAccount stores, so the program's calls pass the login check.
    ContentSourceManager::instance()->setLoginPassword(login, passwordDigest(password));
    return true;
}
