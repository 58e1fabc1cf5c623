#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QString>

namespace QJsonRpc {

// Error codes of JSON-RPC 2.0, plus the time-out code of this client.
enum ErrorCode {
    NoError = 0,
    ParseError = -32700,
    InvalidRequest = -32600,
    MethodNotFound = -32601,
    InvalidParams = -32602,
    InternalError = -32603,
    ServerErrorBase = -32000,
    TimeoutError = -32100,
};

} // namespace QJsonRpc

// One JSON-RPC 2.0 message (request, notification, response or error), held as
// its JSON object. Copies are cheap (the object is implicitly shared).
//
// Classification of an object:
// - a string member "method": a request when it also has "id", else a notification;
// - otherwise, with an "id" member: an error when "error" is present and not null,
//   a response when "result" is present or "error" is null;
// - anything else is not a valid message.
class QJsonRpcMessage
{
public:
    enum Type { Invalid, Request, Response, Notification, Error };

    QJsonRpcMessage() = default;

    static QJsonRpcMessage fromObject(const QJsonObject &object);
    // Parses the text; anything that is not a JSON object gives an invalid message.
    static QJsonRpcMessage fromJson(const QByteArray &data);

    QJsonObject toObject() const { return m_object; }
    QByteArray toJson(QJsonDocument::JsonFormat format = QJsonDocument::Indented) const;

    Type type() const { return m_type; }
    bool isValid() const { return m_type != Invalid; }

    // The "id" read as an integer (a string of digits is converted); 0 when absent.
    int id() const;
    bool hasId() const { return m_object.contains(QLatin1String("id")); }

    // Request and notification members.
    QString method() const;
    QJsonValue params() const;

    // Response member; null when absent.
    QJsonValue result() const;

    // Error members; 0, an empty text and an undefined value when absent.
    int errorCode() const;
    QString errorMessage() const;
    QJsonValue errorData() const;

    // A request with positional parameters ("params" is left out when the array is
    // empty) or with named parameters. Each request draws the next id from one
    // process-wide counter: the first request built gets 1.
    static QJsonRpcMessage createRequest(const QString &method,
                                         const QJsonArray &params = QJsonArray());
    static QJsonRpcMessage createRequest(const QString &method, const QJsonObject &namedParameters);
    static QJsonRpcMessage createNotification(const QString &method,
                                              const QJsonArray &params = QJsonArray());
    static QJsonRpcMessage createNotification(const QString &method,
                                              const QJsonObject &namedParameters);

    // A response or an error for this message, carrying its "id".
    QJsonRpcMessage createResponse(const QJsonValue &result) const;
    QJsonRpcMessage
    createErrorResponse(int code, const QString &message,
                        const QJsonValue &data = QJsonValue(QJsonValue::Undefined)) const;

    bool operator==(const QJsonRpcMessage &other) const { return m_object == other.m_object; }
    bool operator!=(const QJsonRpcMessage &other) const { return !(*this == other); }

private:
    static Type classify(const QJsonObject &object);

    QJsonObject m_object;
    Type m_type = Invalid;
};

Q_DECLARE_METATYPE(QJsonRpcMessage)
