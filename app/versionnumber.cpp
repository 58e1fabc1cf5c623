#include "app/versionnumber.h"

#include <QStringList>

bool VersionNumber::parse(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'), Qt::KeepEmptyParts);
    int *const fields[] = {&major, &minor, &patch, &build};

    for (int i = 0; i < 4; ++i) {
        if (i >= parts.size()) {
            // A shorter text names a shorter version: "7.0" is 7.0.0.0, also
            // when this value held a longer one before.
            for (int rest = i; rest < 4; ++rest)
                *fields[rest] = 0;
            return true;
        }
        bool ok = false;
        const int value = parts.at(i).toInt(&ok, 10);
        if (!ok)
            return false;
        *fields[i] = value;
    }
    return true;
}
