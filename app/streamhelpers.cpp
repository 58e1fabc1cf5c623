/*
 * Reads, checks and skips variants in a QDataStream without trusting the counts, lengths and type
 * ids stored there. Three walks share the same small helpers: readVariant() builds values of a
 * short list of plain types, skipStreamPlainVariantMap() passes over the same types without
 * building them, and checkSettingsVariant() steps through the wider set that settings may hold. A
 * stored count is compared with the bytes left before anything is reserved or looped over. Failure
 * is reported twice, as a false result and as the stream's status, so a caller must stop at the
 * first false: the stream then stands somewhere inside a value.
 */
#include "app/streamhelpers.h"

#include <QColor>
#include <QIODevice>

#include <algorithm>
#include <vector>

namespace {

// Bytes a QString takes at least in a stream: its length field.
constexpr qint64 minStringBytes = 4;
// A QVariant: its type and null flag.
constexpr qint64 minVariantBytes = 5;

// Declared ahead because maps and variants read each other recursively.
bool readVariant(QDataStream &stream, QVariant &value, int depth);

// Hands depth on to the elements unchanged; a caller that is itself inside a variant adds the
// level. On failure the map is left empty, never half filled.
bool readVariantMap(QDataStream &stream, QVariantMap &map, int depth)
{
    map.clear();
    quint32 count = 0;
    // An entry takes at least 4 + 5 = 9 bytes, so a count of 100 is refused when fewer than 900
    // bytes are left.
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
        // A repeated key replaces the earlier value, so the map can end up with fewer entries than
        // the count.
        map.insert(key, element);
    }
    return true;
}

// Keeps an error the stream already has, such as a read past the end, and returns false so that
// callers can fail in one statement.
bool corrupt(QDataStream &stream)
{
    if (stream.status() == QDataStream::Ok)
        stream.setStatus(QDataStream::ReadCorruptData);
    return false;
}

// Reads the type id itself instead of using QVariant's own stream operator, so that only the types
// listed here are ever built. On success the stream stands right behind the value; on failure the
// value is invalid.
bool readVariant(QDataStream &stream, QVariant &value, int depth)
{
    value = QVariant();
    // The outermost value has depth 0 and each list or map adds one. The limit bounds the
    // recursion, which the data would otherwise control.
    if (depth > maxStreamVariantDepth)
        return corrupt(stream);
    quint32 typeId = 0;
    qint8 isNull = 0;
    stream >> typeId;
    // The flag is read only to move past it; the value built below does not depend on it.
    if (stream.version() >= QDataStream::Qt_4_2)
        stream >> isNull;
    if (stream.status() != QDataStream::Ok)
        return false;

    switch (typeId) {
    case QMetaType::UnknownType:
        // The text must be consumed although it is unused, or the next value would be read from
        // the wrong place.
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
        // The element reader returns nothing, so a failed element can only be made known through
        // the stream's status.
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
    // The layout of another type is not known here, so the position of the next value could not be
    // found either.
    default:
        return corrupt(stream);
    }
    // The simple cases above do not check their reads; one cut short by the end of the data is
    // caught here and its default value discarded.
    if (stream.status() != QDataStream::Ok) {
        value = QVariant();
        return false;
    }
    return true;
}

// Moves the stream past count bytes, when that many remain.
bool skipStreamBytes(QDataStream &stream, qint64 count)
{
    if (stream.status() != QDataStream::Ok)
        return false;
    // Tested before skipping, so a length beyond the end is marked as corrupt data without moving
    // the stream.
    if (count < 0 || count > streamBytesLeft(stream))
        return corrupt(stream);
    if (count > 0 && stream.skipRawData(int(count)) != count)
        return corrupt(stream);
    return true;
}

// A length-prefixed block (QString, QByteArray): 0xFFFFFFFF is null.
bool skipStreamBlock(QDataStream &stream, bool evenLength)
{
    quint32 bytes = 0;
    stream >> bytes;
    if (stream.status() != QDataStream::Ok)
        return false;
    // The null marker is not a length: no bytes follow it.
    if (bytes == 0xFFFFFFFFu)
        return true;
    // QString is stored as UTF-16, two bytes a character, so an odd length cannot belong to a
    // text.
    if (evenLength && bytes % 2 != 0)
        return corrupt(stream);
    return skipStreamBytes(stream, bytes);
}

// A time zone name that names a zone file and nothing else: letters, digits,
// "_", "+", "-" and ":" (offset names such as "UTC+05:00") in parts joined by "/".
bool isTimeZoneName(const QString &name)
{
    if (name.isEmpty() || name.size() > 64)
        return false;
    // True while the current part has no character yet. "Europe/Berlin" passes; "/a", "a//b" and
    // "a/" fail because a part is empty. Dots are not allowed, so a part can never be "..".
    bool partStart = true;
    for (const QChar c : name) {
        if (c == QLatin1Char('/')) {
            if (partStart)
                return false;
            partStart = true;
            continue;
        }
        const ushort u = c.unicode();
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')
                             || (u >= '0' && u <= '9') || u == '_' || u == '+' || u == '-'
                             || u == ':';
        if (!allowed)
            return false;
        partStart = false;
    }
    return !partStart;
}

// Reads the name instead of skipping it because its characters decide whether the zone is
// accepted.
bool checkTimeZone(QDataStream &stream)
{
    // Qt reads texts in bounded steps, whatever length they announce.
    QString name;
    stream >> name;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (name == QLatin1String("OffsetFromUtc")) {
        // The zone's own name, its offset, names, country and comment.
        QString zone;
        stream >> zone;
        if (stream.status() != QDataStream::Ok || !isTimeZoneName(zone))
            return corrupt(stream);
        // The fields are skipped in stored order, and the first failure ends the chain.
        return skipStreamBytes(stream, 4) && skipStreamBlock(stream, true)
               && skipStreamBlock(stream, true) && skipStreamBytes(stream, 4)
               && skipStreamBlock(stream, true);
    }
    // When the name is refused, corrupt() marks the stream and supplies the false result.
    return isTimeZoneName(name) || corrupt(stream);
}

// The layout follows the stream's version, which must therefore be set before the check. Only the
// fields that decide what comes next are read; the rest is skipped.
bool checkDateTime(QDataStream &stream)
{
    const int version = stream.version();
    if (version >= QDataStream::Qt_5_2) {
        // Julian day, milliseconds, the kind of time (Qt::TimeSpec).
        qint8 timeKind = 0;
        if (!skipStreamBytes(stream, 8 + 4))
            return false;
        stream >> timeKind;
        if (stream.status() != QDataStream::Ok)
            return false;
        // The kind decides how much follows: nothing for local time and UTC, a 4-byte offset, or a
        // whole time zone.
        switch (timeKind) {
        case Qt::LocalTime:
        case Qt::UTC:
            return true;
        case Qt::OffsetFromUTC:
            return skipStreamBytes(stream, 4);
        case Qt::TimeZone:
            return checkTimeZone(stream);
        default:
            return corrupt(stream);
        }
    }
    if (version >= QDataStream::Qt_4_0 && version < QDataStream::Qt_5_0) {
        // Julian day (32 bits), milliseconds, Qt 4's kind of time from -1 to 4.
        qint8 timeKind = 0;
        if (!skipStreamBytes(stream, 4 + 4))
            return false;
        stream >> timeKind;
        if (stream.status() != QDataStream::Ok)
            return false;
        return (timeKind >= -1 && timeKind <= 4) || corrupt(stream);
    }
    // Reached for versions before 4.0 and for 5.0 and 5.1, whose date-times are refused.
    return corrupt(stream);
}

// Follows the layout of one variant without building it, and on success leaves the stream right
// behind it. Sizes depend on the stream's version, so a wrong version would misplace everything
// after the first difference.
bool checkSettingsVariant(QDataStream &stream, int depth, int maxDepth)
{
    if (depth > maxDepth)
        return corrupt(stream);
    const bool beforeQt5 = stream.version() < QDataStream::Qt_5_0;
    quint32 typeId = 0;
    stream >> typeId;
    if (beforeQt5) {
        // Qt 4's ids, mapped as QVariant's reader maps them.
        if (typeId == 127)
            return corrupt(stream); // a user type, read by whatever operator is registered
        // Ids from 128 on move down by 97, so 128 becomes 31, and 76 to 86 move down by one, so 76
        // becomes 75. The switch below can then use one set of ids for both generations.
        if (typeId >= 128)
            typeId -= 97;
        else if (typeId == 75)
            typeId = QMetaType::QSizePolicy;
        else if (typeId > 75 && typeId <= 86)
            typeId -= 1;
    }
    if (stream.version() >= QDataStream::Qt_4_2) {
        qint8 isNull = 0;
        stream >> isNull;
    }
    if (stream.status() != QDataStream::Ok)
        return false;

    switch (typeId) {
    case QMetaType::UnknownType:
        // Qt 4 wrote an empty text after an invalid value.
        return !beforeQt5 || skipStreamBlock(stream, true);
    case QMetaType::Bool:
        return skipStreamBytes(stream, 1);
    case QMetaType::QChar:
        return skipStreamBytes(stream, 2);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::QTime:
        return skipStreamBytes(stream, 4);
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QSize:
    case QMetaType::QPoint:
        return skipStreamBytes(stream, 8);
    // The day number grew from 32 to 64 bits with Qt 5.
    case QMetaType::QDate:
        return skipStreamBytes(stream, beforeQt5 ? 4 : 8);
    case QMetaType::QRect:
    case QMetaType::QLine:
    case QMetaType::QSizeF:
    case QMetaType::QPointF:
        return skipStreamBytes(stream, 16);
    case QMetaType::QRectF:
    case QMetaType::QLineF:
        return skipStreamBytes(stream, 32);
    case QMetaType::QColor: {
        // Qt 3's streams held one RGB value.
        if (stream.version() < QDataStream::Qt_4_0)
            return skipStreamBytes(stream, 4);
        // The model byte and five 16-bit values. Qt takes the byte as a
        // QColor::Spec whatever it holds, and a value outside the enumeration
        // makes every later use of the colour undefined.
        qint8 model = 0;
        stream >> model;
        if (stream.status() != QDataStream::Ok)
            return false;
        if (model < qint8(QColor::Invalid) || model > qint8(QColor::ExtendedRgb))
            return corrupt(stream);
        return skipStreamBytes(stream, 10);
    }
    case QMetaType::QDateTime:
        return checkDateTime(stream);
    case QMetaType::QString:
    case QMetaType::QLocale:
        return skipStreamBlock(stream, true);
    case QMetaType::QUrl:
        // A byte array before Qt 4.4, a text since.
        return skipStreamBlock(stream, stream.version() >= QDataStream::Qt_4_4);
    // Raw bytes may have an odd length, unlike the texts above.
    case QMetaType::QByteArray:
        return skipStreamBlock(stream, false);
    case QMetaType::QStringList: {
        quint32 count = 0;
        if (!readStreamCount(stream, count, minStringBytes))
            return false;
        // The count only had to be possible; each text's own length is still checked here.
        for (quint32 i = 0; i < count; ++i) {
            if (!skipStreamBlock(stream, true))
                return false;
        }
        return true;
    }
    case QMetaType::QVariantList: {
        quint32 count = 0;
        // A type id at least per element.
        if (!readStreamCount(stream, count, 4))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            if (!checkSettingsVariant(stream, depth + 1, maxDepth))
                return false;
        }
        return true;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        quint32 count = 0;
        // Key length and type id give the smallest entry, 8 bytes. Both map kinds are stored
        // alike, as key and value pairs.
        if (!readStreamCount(stream, count, minStringBytes + 4))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            if (!skipStreamBlock(stream, true)
                || !checkSettingsVariant(stream, depth + 1, maxDepth))
                return false;
        }
        return true;
    }
    // Every type without a case above is refused, as its stored size is not known here.
    default:
        return corrupt(stream);
    }
}

} // namespace

qint64 streamBytesLeft(const QDataStream &stream)
{
    QIODevice *device = stream.device();
    // Without a device nothing is left, so any count above zero is refused.
    if (!device)
        return 0;
    return device->bytesAvailable();
}

// Count is 0 unless the call succeeds. The test is a lower bound only: 3 texts of at least 4 bytes
// need 12 bytes, so 11 left fail, while 12 pass even if the texts turn out longer.
bool readStreamCount(QDataStream &stream, quint32 &count, qint64 minElementBytes)
{
    count = 0;
    quint32 stored = 0;
    stream >> stored;
    if (stream.status() != QDataStream::Ok)
        return false;
    // Multiplied in 64 bits, as a 32-bit product could wrap round to a small number. A minimum
    // below 1 counts as 1, so a count can never exceed the bytes left.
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

// The map has no type id of its own in the stream, and its values start at depth 0 like a single
// variant.
bool readStreamPlainVariantMap(QDataStream &stream, QVariantMap &map)
{
    return readVariantMap(stream, map, 0);
}

// Accepts the types and nesting that readVariant() accepts, so the two must change together. Empty
// lists and maps pass unless they are themselves too deep.
bool isStreamPlainVariant(const QVariant &value, int depth)
{
    if (depth > maxStreamVariantDepth)
        return false;
    switch (value.userType()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QStringList:
        return true;
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        return std::all_of(list.cbegin(), list.cend(), [depth](const QVariant &element) {
            return isStreamPlainVariant(element, depth + 1);
        });
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        return std::all_of(map.cbegin(), map.cend(), [depth](const QVariant &element) {
            return isStreamPlainVariant(element, depth + 1);
        });
    }
    default:
        return false;
    }
}

// Keeps its own stack instead of recursing, so nesting costs heap memory rather than call stack
// and maxStreamVariantDepth is not applied. For a map whose one value is a list of two ints, the
// map's level drops to 0, a list level of 2 is pushed and counted down, then both are popped.
bool skipStreamPlainVariantMap(QDataStream &stream)
{
    // The containers entered and not yet left, each with the values it has
    // left to pass over (a map's values come after their keys).
    struct Level
    {
        quint32 left;
        bool map;
    };
    std::vector<Level> levels;
    quint32 count = 0;
    if (!readStreamCount(stream, count, minStringBytes + minVariantBytes))
        return false;
    levels.push_back({count, true});
    while (!levels.empty()) {
        if (levels.back().left == 0) {
            levels.pop_back();
            continue;
        }
        // Counted before the value is read, because a container found there pushes a new level and
        // back() then means that one.
        --levels.back().left;
        if (levels.back().map && !skipStreamBlock(stream, true))
            return false;
        quint32 typeId = 0;
        qint8 isNull = 0;
        stream >> typeId;
        if (stream.version() >= QDataStream::Qt_4_2)
            stream >> isNull;
        if (stream.status() != QDataStream::Ok)
            return false;
        bool ok = true;
        switch (typeId) {
        case QMetaType::UnknownType:
            if (stream.version() < QDataStream::Qt_5_0)
                ok = skipStreamBlock(stream, true);
            break;
        case QMetaType::Nullptr:
            break;
        case QMetaType::Bool:
            ok = skipStreamBytes(stream, 1);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
            ok = skipStreamBytes(stream, 4);
            break;
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            ok = skipStreamBytes(stream, 8);
            break;
        case QMetaType::QString:
            ok = skipStreamBlock(stream, true);
            break;
        case QMetaType::QStringList:
            // Reusing count is harmless, since each level holds its own copy.
            ok = readStreamCount(stream, count, minStringBytes);
            for (quint32 i = 0; ok && i < count; ++i)
                ok = skipStreamBlock(stream, true);
            break;
        case QMetaType::QVariantList:
            ok = readStreamCount(stream, count, minVariantBytes);
            // An empty list is pushed too and popped on the next round.
            if (ok)
                levels.push_back({count, false});
            break;
        case QMetaType::QVariantMap:
            ok = readStreamCount(stream, count, minStringBytes + minVariantBytes);
            if (ok)
                levels.push_back({count, true});
            break;
        default:
            ok = corrupt(stream);
        }
        if (!ok)
            return false;
    }
    return true;
}

// Counting starts at 0: with a maxDepth of 0 a single number passes, but a list passes only when
// empty.
bool checkStreamSettingsVariant(QDataStream &stream, int maxDepth)
{
    return checkSettingsVariant(stream, 0, maxDepth);
}
