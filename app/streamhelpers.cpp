#include "app/streamhelpers.h"

#include <QIODevice>

namespace {

// Bytes a QString takes at least in a stream: its length field.
constexpr qint64 minStringBytes = 4;
// A QVariant: its type and null flag.
constexpr qint64 minVariantBytes = 5;
// Lists inside lists inside maps are as deep as plain service values go.
constexpr int maxVariantDepth = 8;

bool readVariant(QDataStream &stream, QVariant &value, int depth);

bool readVariantMap(QDataStream &stream, QVariantMap &map, int depth)
{
    map.clear();
    quint32 count = 0;
    if (!readStreamCount(stream, count, minStringBytes + minVariantBytes))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        QVariant element;
        stream >> key;
        if (stream.status() != QDataStream::Ok || !readVariant(stream, element, depth)) {
            map.clear();
            return false;
        }
        map.insert(key, element);
    }
    return true;
}

bool corrupt(QDataStream &stream)
{
    if (stream.status() == QDataStream::Ok)
        stream.setStatus(QDataStream::ReadCorruptData);
    return false;
}

bool readVariant(QDataStream &stream, QVariant &value, int depth)
{
    value = QVariant();
    if (depth > maxVariantDepth)
        return corrupt(stream);
    quint32 typeId = 0;
    qint8 isNull = 0;
    stream >> typeId;
    if (stream.version() >= QDataStream::Qt_4_2)
        stream >> isNull;
    if (stream.status() != QDataStream::Ok)
        return false;

    switch (typeId) {
    case QMetaType::UnknownType:
        if (stream.version() < QDataStream::Qt_5_0) {
            QString ignored;
            stream >> ignored;
        }
        break;
    case QMetaType::Nullptr:
        value = QVariant::fromValue(nullptr);
        break;
    case QMetaType::Bool: {
        bool v = false;
        stream >> v;
        value = v;
        break;
    }
    case QMetaType::Int: {
        qint32 v = 0;
        stream >> v;
        value = int(v);
        break;
    }
    case QMetaType::UInt: {
        quint32 v = 0;
        stream >> v;
        value = uint(v);
        break;
    }
    case QMetaType::LongLong: {
        qint64 v = 0;
        stream >> v;
        value = qlonglong(v);
        break;
    }
    case QMetaType::ULongLong: {
        quint64 v = 0;
        stream >> v;
        value = qulonglong(v);
        break;
    }
    case QMetaType::Double: {
        double v = 0;
        stream >> v;
        value = v;
        break;
    }
    case QMetaType::QString: {
        QString v;
        stream >> v;
        value = v;
        break;
    }
    case QMetaType::QStringList: {
        QStringList v;
        if (!readStreamStringList(stream, v))
            return false;
        value = v;
        break;
    }
    case QMetaType::QVariantList: {
        QVariantList v;
        if (!readStreamList(stream, v, minVariantBytes, [depth](QDataStream &s, QVariant &e) {
                if (!readVariant(s, e, depth + 1))
                    corrupt(s);
            }))
            return false;
        value = v;
        break;
    }
    case QMetaType::QVariantMap: {
        QVariantMap v;
        if (!readVariantMap(stream, v, depth + 1))
            return false;
        value = v;
        break;
    }
    default:
        return corrupt(stream);
    }
    if (stream.status() != QDataStream::Ok) {
        value = QVariant();
        return false;
    }
    return true;
}

} // namespace

qint64 streamBytesLeft(const QDataStream &stream)
{
    QIODevice *device = stream.device();
    if (!device)
        return 0;
    return device->bytesAvailable();
}

bool readStreamCount(QDataStream &stream, quint32 &count, qint64 minElementBytes)
{
    count = 0;
    quint32 stored = 0;
    stream >> stored;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (qint64(stored) * qMax<qint64>(minElementBytes, 1) > streamBytesLeft(stream))
        return corrupt(stream);
    count = stored;
    return true;
}

bool readStreamStringList(QDataStream &stream, QStringList &list)
{
    return readStreamList(stream, list, minStringBytes,
                          [](QDataStream &s, QString &element) { s >> element; });
}

bool readStreamPlainVariant(QDataStream &stream, QVariant &value)
{
    return readVariant(stream, value, 0);
}

bool readStreamPlainVariantMap(QDataStream &stream, QVariantMap &map)
{
    return readVariantMap(stream, map, 0);
}
