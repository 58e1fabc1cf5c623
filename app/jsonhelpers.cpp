#include "app/jsonhelpers.h"

#include <QJsonValue>

#include <climits>

int jsonInt32(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (number < INT_MIN || number > INT_MAX || number != double(qint64(number)))
        return 0;
    return int(number);
}
