#pragma once

#include <QList>
#include <QString>

// One device that a transport can reach.
struct DeviceListEntry
{
    QString title;       // transport-specific label
    QString name;        // identifies the device on its transport
    QString id;          // transport-specific identifier
    QString description; // multi-line details
};

using DeviceList = QList<DeviceListEntry>;
