#include "localservice/servicehttpserver.h"

#include "localservice/localservice.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

namespace {

const int maxHeaderSize = 64 * 1024;
const int maxBodySize = 64 * 1024 * 1024;

QByteArray statusText(int status)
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
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    default:
        return "Status";
    }
}

} // namespace

ServiceHttpServer::ServiceHttpServer(LocalService *service, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &ServiceHttpServer::accept);
}

ServiceHttpServer::~ServiceHttpServer() = default;

bool ServiceHttpServer::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 ServiceHttpServer::port() const
{
    return m_server->serverPort();
}

QString ServiceHttpServer::errorString() const
{
    return m_server->errorString();
}

void ServiceHttpServer::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void ServiceHttpServer::read(QTcpSocket *socket)
{
    if (!m_buffers.contains(socket))
        return;
    QByteArray &buffer = m_buffers[socket];
    buffer.append(socket->readAll());
    while (true) {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            if (buffer.size() > maxHeaderSize) {
                buffer.clear();
                answer(socket, 400, "text/plain", "header too long", true);
            }
            return;
        }
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        const QByteArray method = requestLine.value(0);
        const QByteArray target = requestLine.value(1);
        int length = 0;
        bool close = false;
        bool chunked = false;
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const int colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toInt();
            else if (name == "connection")
                close = value.toLower() == "close";
            else if (name == "transfer-encoding")
                chunked = value.toLower().contains("chunked");
        }
        if (chunked) {
            buffer.clear();
            answer(socket, 411, "text/plain", "length required", true);
            return;
        }
        if (length < 0 || length > maxBodySize) {
            buffer.clear();
            answer(socket, 413, "text/plain", "too large", true);
            return;
        }
        if (buffer.size() < headerEnd + 4 + length)
            return;
        const QByteArray body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);

        const QUrl url(QString::fromLatin1(target));
        const QString path = url.path();
        if (path == QLatin1String("/svc/rpc.php")) {
            if (method != "POST") {
                answer(socket, 405, "text/plain", "POST only", close);
            } else {
                const QByteArray reply = m_service->handleRpcBody(body);
                if (reply.isEmpty())
                    answer(socket, 204, QByteArray(), QByteArray(), close);
                else
                    answer(socket, 200, "application/json", reply, close);
            }
        } else if (method != "GET") {
            answer(socket, 405, "text/plain", "GET only", close);
        } else {
            const LocalService::Download download = m_service->download(path, QUrlQuery(url));
            answer(socket, download.status, download.contentType, download.body, close);
        }
        if (close || !m_buffers.contains(socket))
            return;
    }
}

void ServiceHttpServer::answer(QTcpSocket *socket, int status, const QByteArray &contentType,
                               const QByteArray &body, bool close)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + statusText(status) + "\r\n";
    if (!contentType.isEmpty())
        head += "Content-Type: " + contentType + "\r\n";
    if (status != 204)
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += close ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    socket->write(head + body);
    if (close)
        socket->disconnectFromHost();
}
