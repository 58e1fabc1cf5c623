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
