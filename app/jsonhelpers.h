#pragma once

#include <QJsonObject>

// A member as a 32-bit integer: 0 when it is missing, not a whole number or
// outside the 32-bit range (what the service's replies and the relay's
// messages count as no value).
int jsonInt32(const QJsonObject &object, const char *key);
