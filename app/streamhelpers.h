#pragma once

#include <QDataStream>
#include <QList>
#include <QStringList>
#include <QVariant>

// Bounded reading of Qt data streams whose bytes come from a file or a setting.
// Qt's own container operators reserve the stored element count before reading
// any element, so a few damaged bytes can ask for gigabytes. These read the
// count, check it against the bytes that remain (an element takes at least
// minElementBytes), then read the elements one by one. On any fault the stream
// is marked ReadCorruptData (or ReadPastEnd) and the result is empty.

// The number of bytes left to read in the stream's device.
qint64 streamBytesLeft(const QDataStream &stream);

// Reads a quint32 element count; false (stream corrupt) when the bytes left
// cannot hold that many elements of at least minElementBytes each.
bool readStreamCount(QDataStream &stream, quint32 &count, qint64 minElementBytes);

// Reads a list written by Qt's operator<< for QList/QVector: the count, then
// the elements, each read by readElement(stream, element).
template <typename T, typename ReadElement>
bool readStreamList(QDataStream &stream, QList<T> &list, qint64 minElementBytes,
                    ReadElement readElement)
{
    list.clear();
    quint32 count = 0;
    if (!readStreamCount(stream, count, minElementBytes))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        T element;
        readElement(stream, element);
        if (stream.status() != QDataStream::Ok) {
            list.clear();
            return false;
        }
        list.append(element);
    }
    return true;
}

// A QStringList as Qt writes it.
bool readStreamStringList(QDataStream &stream, QStringList &list);

// A QVariant as Qt writes it, limited to plain data: invalid or null values,
// bools, numbers, strings, string lists and lists and maps of these (nested up
// to a few levels). Any other type marks the stream corrupt.
bool readStreamPlainVariant(QDataStream &stream, QVariant &value);

// A QVariantMap of plain data as Qt writes it.
bool readStreamPlainVariantMap(QDataStream &stream, QVariantMap &map);

// How deep readStreamPlainVariant nests: a value at the top is at depth 0, the
// elements of a list or map one deeper; nothing below maxStreamVariantDepth.
constexpr int maxStreamVariantDepth = 8;

// Whether readStreamPlainVariant would take the value as it is: only the plain
// types it reads, nested no deeper than maxStreamVariantDepth below depth.
bool isStreamPlainVariant(const QVariant &value, int depth = 0);

// Moves the stream past a QVariantMap of the plain data readStreamPlainVariant
// takes, however deep it nests (without recursion): for passing over an entry
// that readStreamPlainVariantMap refused for its depth. False when the stream
// holds anything else there, or ends.
bool skipStreamPlainVariantMap(QDataStream &stream);

// Walks a QVariant in the stream without building it, and tells whether Qt's
// own operator>> can read it with bounded work: invalid values, bools,
// numbers, characters, texts, byte arrays, dates and times, geometry (points,
// sizes, rectangles, lines), colours, string lists, and lists and maps of these
// nested at most maxDepth levels, every count and length within the bytes that
// remain. The type ids of streams older than Qt 5 are mapped as Qt maps them.
// Anything else (user types, pictures, polygons, regions, ...) is refused: Qt
// reserves what their counts say before it reads, or nests without end.
bool checkStreamSettingsVariant(QDataStream &stream, int maxDepth);
