#pragma once

#include <QByteArray>
#include <QJsonDocument>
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

// JSON text from outside the program (a service's answer, a relay peer's
// message, a setting) read in one step: the check above, then Qt's parser.
// Every such text goes through here and never straight to
// QJsonDocument::fromJson.
struct OutsideJson
{
    // The object or array the text holds; null when it holds neither.
    QJsonDocument document;
    // Why the text is not JSON; empty when it is, also when it is one value
    // that is neither an object nor an array (a number, a string, null).
    QString error;

    bool isJson() const { return error.isEmpty(); }
};

OutsideJson readOutsideJson(const QByteArray &text);
