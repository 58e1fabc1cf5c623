#pragma once

#include <QByteArray>
#include <QStringList>

// Takes out of an INI settings file the entries that QSettings cannot read
// safely, before QSettings sees the file. QSettings decodes a value written as
// "@Variant(...)" or "@DateTime(...)", alone or in a comma-separated list,
// through Qt's data stream, whose container readers reserve what a stored count
// says and nest as deep as the bytes go: one damaged value of a section ends
// the program as soon as anything reads that section or the store is written.
// Every other form ("@ByteArray(", "@Rect(", "@Size(", "@Point(", texts,
// numbers) QSettings reads without such risk, and it stays as it is.
class SettingsFileMender
{
public:
    // Nesting of lists and maps in one value, deeper than anything the program
    // stores and well within what Qt's recursive reader can take.
    static constexpr int MaxValueDepth = 64;

    // The file's bytes without the lines of the unreadable entries (each with
    // its line break); everything else stays byte for byte. The keys of the
    // dropped entries, as the file spells them, are appended to dropped.
    static QByteArray mended(const QByteArray &data, QStringList *dropped = nullptr);

    // Whether QSettings can read the value part of an INI line (the bytes after
    // "="; utf8 when the file starts with a UTF-8 byte-order mark).
    static bool isReadableValue(const QByteArray &data, int from, int to, bool utf8);
};
