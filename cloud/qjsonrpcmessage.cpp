/*
 * Builds JSON-RPC messages, parses them and reads their members. The create functions start from
 * the same base object and, like parsed text, pass through fromObject(), which stores the object
 * and fixes its type at that moment. The getters read straight from the stored object, so a member
 * that is missing or of the wrong kind yields a default instead of a failure. Two helpers carry
 * the shared rules: integerOf() turns loosely typed ids and codes into an int, and classify()
 * decides the type.
 */
#include "cloud/qjsonrpcmessage.h"

#include "app/jsonhelpers.h"

#include <QAtomicInt>
#include <QtNumeric>

#include <limits>

namespace {

// The id last handed out; requests may be built from several threads, so it is atomic.
QAtomicInt lastRequestId(0);

const QLatin1String keyJsonRpc("jsonrpc");
const QLatin1String keyMethod("method");
const QLatin1String keyParams("params");
const QLatin1String keyId("id");
const QLatin1String keyResult("result");
const QLatin1String keyError("error");
const QLatin1String keyCode("code");
const QLatin1String keyMessage("message");
const QLatin1String keyData("data");

// Reads a number leniently: the text "12" gives 12, 2.9 is cut to 2 and 3e9 is held at 2147483647.
// Text that is no int, and any other kind of value, gives 0.
int integerOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString().toInt();
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (!qIsFinite(number))
            return 0;
        // The bounds are applied while the value is still a double, because casting a double
        // outside the int range is undefined.
        return int(qBound(double(std::numeric_limits<int>::min()), number,
                          double(std::numeric_limits<int>::max())));
    }
    return 0;
}

QJsonObject baseObject()
{
    QJsonObject object;
    object.insert(keyJsonRpc, QStringLiteral("2.0"));
    return object;
}

} // namespace

QJsonRpcMessage::Type QJsonRpcMessage::classify(const QJsonObject &object)
{
    // Tested first, so an object with both "method" and "result" counts as a request. A "method"
    // that is not a string is ignored and the remaining members decide.
    if (object.value(keyMethod).isString())
        return object.contains(keyId) ? Request : Notification;
    if (!object.contains(keyId))
        return Invalid;
    if (object.contains(keyError)) {
        // A non-null error wins over a "result" beside it. With {"id":1,"error":null} the object
        // is a response even without a "result", and result() then gives null.
        const QJsonValue error = object.value(keyError);
        return error.isNull() ? Response : Error;
    }
    if (object.contains(keyResult))
        return Response;
    return Invalid;
}

QJsonRpcMessage QJsonRpcMessage::fromObject(const QJsonObject &object)
{
    QJsonRpcMessage message;
    message.m_object = object;
    message.m_type = classify(object);
    return message;
}

QJsonRpcMessage QJsonRpcMessage::fromJson(const QByteArray &data)
{
    const QJsonDocument document = readOutsideJson(data).document;
    // A top-level array is refused as well, so a batch of messages comes out as one invalid
    // message.
    if (!document.isObject())
        return QJsonRpcMessage();
    return fromObject(document.object());
}

QByteArray QJsonRpcMessage::toJson(QJsonDocument::JsonFormat format) const
{
    return QJsonDocument(m_object).toJson(format);
}

int QJsonRpcMessage::id() const
{
    return integerOf(m_object.value(keyId));
}

QString QJsonRpcMessage::method() const
{
    return m_object.value(keyMethod).toString();
}

QJsonValue QJsonRpcMessage::params() const
{
    return m_object.value(keyParams);
}

QJsonValue QJsonRpcMessage::result() const
{
    const QJsonValue value = m_object.value(keyResult);
    return value.isUndefined() ? QJsonValue() : value;
}

int QJsonRpcMessage::errorCode() const
{
    return integerOf(m_object.value(keyError).toObject().value(keyCode));
}

QString QJsonRpcMessage::errorMessage() const
{
    return m_object.value(keyError).toObject().value(keyMessage).toString();
}

QJsonValue QJsonRpcMessage::errorData() const
{
    return m_object.value(keyError).toObject().value(keyData);
}

QJsonRpcMessage QJsonRpcMessage::createRequest(const QString &method, const QJsonArray &params)
{
    QJsonObject object = baseObject();
    object.insert(keyMethod, method);
    if (!params.isEmpty())
        object.insert(keyParams, params);
    // fetchAndAddOrdered() returns the value before the addition, hence the + 1: a counter at 0
    // gives id 1 and then stands at 1.
    object.insert(keyId, lastRequestId.fetchAndAddOrdered(1) + 1);
    return fromObject(object);
}

QJsonRpcMessage QJsonRpcMessage::createRequest(const QString &method,
                                               const QJsonObject &namedParameters)
{
    QJsonObject object = baseObject();
    object.insert(keyMethod, method);
    // Unlike an empty array, an empty object is still sent, as "params": {}.
    object.insert(keyParams, namedParameters);
    object.insert(keyId, lastRequestId.fetchAndAddOrdered(1) + 1);
    return fromObject(object);
}

QJsonRpcMessage QJsonRpcMessage::createNotification(const QString &method, const QJsonArray &params)
{
    QJsonObject object = baseObject();
    object.insert(keyMethod, method);
    if (!params.isEmpty())
        object.insert(keyParams, params);
    return fromObject(object);
}

QJsonRpcMessage QJsonRpcMessage::createNotification(const QString &method,
                                                    const QJsonObject &namedParameters)
{
    QJsonObject object = baseObject();
    object.insert(keyMethod, method);
    object.insert(keyParams, namedParameters);
    return fromObject(object);
}

QJsonRpcMessage QJsonRpcMessage::createResponse(const QJsonValue &result) const
{
    QJsonObject object = baseObject();
    object.insert(keyResult, result);
    // The raw value is copied rather than id(), so a text id such as "7" goes back as text.
    // Without an id the value is undefined, insert() adds nothing, and the result is classified as
    // invalid.
    object.insert(keyId, m_object.value(keyId));
    return fromObject(object);
}

QJsonRpcMessage QJsonRpcMessage::createErrorResponse(int code, const QString &message,
                                                     const QJsonValue &data) const
{
    QJsonObject error;
    error.insert(keyCode, code);
    error.insert(keyMessage, message);
    // Null is a value of its own and is written as "data": null.
    if (!data.isUndefined())
        error.insert(keyData, data);
    QJsonObject object = baseObject();
    object.insert(keyError, error);
    object.insert(keyId, m_object.value(keyId));
    return fromObject(object);
}
