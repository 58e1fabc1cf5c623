#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// A member as a 32-bit integer: 0 when it is missing, not a whole number or
// outside the 32-bit range (what the service's replies and the relay's
// messages count as no value).
int jsonInt32(const QJsonObject &object, const char *key);

// Whether JSON text from outside may be given to QJsonDocument::fromJson:
// true when it is one JSON value (RFC 8259: UTF-8, nesting as deep as Qt's
// parser takes it) in which no object names a key twice. Qt's parser leaks
// the earlier value of a key that comes again when that value is an object
// or an array, so text that fails here is refused without being parsed.
// Keys count as the same when they are equal once their escapes are decoded
// ("a" and "\u0061"). error, when given, says what was found.
bool jsonTextParsesSafely(const QByteArray &text, QString *error = nullptr);
