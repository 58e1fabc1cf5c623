#pragma once

#include "cloud/qjsonrpcmessage.h"

#include <QObject>

// The pending outcome of one sent request: the request, and the response once the
// transfer has ended. finished() is emitted exactly once, when response() holds the
// outcome (a reply of the service or an error that stands in for it). A reply has
// no parent; its receiver deletes it.
class QJsonRpcServiceReply : public QObject
{
    Q_OBJECT
public:
    explicit QJsonRpcServiceReply(QObject *parent = nullptr);
    ~QJsonRpcServiceReply() override;

    QJsonRpcMessage request() const { return m_request; }
    QJsonRpcMessage response() const { return m_response; }
    bool isFinished() const { return m_finished; }

signals:
    void finished();

protected:
    void setRequest(const QJsonRpcMessage &request) { m_request = request; }
    void setResponse(const QJsonRpcMessage &response) { m_response = response; }
    // Marks the reply as ended and emits finished(); does nothing the second time.
    void finish();

private:
    QJsonRpcMessage m_request;
    QJsonRpcMessage m_response;
    bool m_finished = false;
};
