#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>

class LocalService;
class QTcpServer;
class QTcpSocket;

// The HTTP/1.1 front of the local service: listens on 127.0.0.1 only and
// hands JSON-RPC posts and downloads to the service. Keep-alive and
// Content-Length bodies; nothing else of HTTP is needed by the program.
class ServiceHttpServer : public QObject
{
    Q_OBJECT
public:
    explicit ServiceHttpServer(LocalService *service, QObject *parent = nullptr);
    ~ServiceHttpServer() override;

    // Listens on 127.0.0.1 at port (0: a free one); false when that fails.
    bool listen(quint16 port);
    quint16 port() const;
    QString errorString() const;

private:
    void accept();
    void read(QTcpSocket *socket);
    void answer(QTcpSocket *socket, int status, const QByteArray &contentType,
                const QByteArray &body, bool close);

    LocalService *m_service;
    QTcpServer *m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
