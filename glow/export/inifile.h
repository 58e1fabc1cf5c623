#pragma once

#include "glow/export/initable.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <memory>

class QFile;

// Opens a C stream for reading by its Unicode path (the file name encoded for
// the file system) with a C mode text ("r", "rb"); null when it fails. A mode
// that writes ("w", "a", "+") is refused: files are stored whole through the
// checked writer (app/filehelpers.h), as IniFile stores its text.
std::FILE *openFileUtf16(const QString &path, const char *mode);

// The INI reader and writer of the analysis result files, independent of the
// application's settings.
//
// Writing puts each piece of text at the end of the file's text as it is
// asked for: sections, strings, numbers and "|"-separated lists in double
// quotes; doubles always as "%.15f" with a decimal point. The text goes to the
// disk when the file is closed, through the checked writer: the file is then
// whole, or an old file of the name is left as it was and close says why.
// Reading loads the whole file into a table sorted by section and key that
// answers lookups with defaults; load tells a file that could not be read
// (not there, or a read that failed) from one that was read to its end.
class IniFile
{
public:
    // Opens path for reading (read true) or for writing (the file is
    // replaced when it is closed).
    IniFile(const QString &path, bool read);
    // Closes the file as close does (a written file is stored), without a
    // word of a failure: writers call close and look at its result.
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    // Reading: the stream is open. Writing: there is a folder to write the
    // file into.
    bool isOpen() const { return m_writing ? m_error.isEmpty() : m_reader != nullptr; }

    // Releases the table and closes the stream; a file opened for writing is
    // stored whole or not at all. False when it could not be stored (or,
    // for reading, when the file could not be opened or read); error gets the
    // reason.
    bool close(QString *error = nullptr);
    // The reason of the last failure to open, read or store; empty when none.
    QString errorString() const { return m_error; }

    void writeSection(const QByteArray &name);
    void writeString(const QByteArray &key, const QByteArray &value, bool quoted);
    void writeInt(const QByteArray &key, int value);
    void writeDouble(const QByteArray &key, double value);
    void writeIntList(const QByteArray &key, const int *values, int n);
    void writeDoubleList(const QByteArray &key, const double *values, int n);

    // Reads the whole file into the table. False when the file could not be
    // opened or a read failed (the table then holds what came before).
    bool load();

    // The stored value, or defaultValue when the section or key is absent.
    // With unquote, a value of two or more characters in double quotes loses
    // them (in the table too) before it is returned.
    QByteArray getString(const QByteArray &section, const QByteArray &key,
                         const QByteArray &defaultValue, bool unquote);
    // atoi / atof of the value (C locale); an absent or empty value gives the default.
    int getInt(const QByteArray &section, const QByteArray &key, int defaultValue);
    double getDouble(const QByteArray &section, const QByteArray &key, double defaultValue);
    // Fills values from the unquoted "|"-separated list; empty pieces use no
    // slot, slots without a piece keep what they held, extra pieces are ignored.
    void getIntList(const QByteArray &section, const QByteArray &key, int *values, int n);
    void getDoubleList(const QByteArray &section, const QByteArray &key, double *values, int n);

    // Appends a value to a section (created when absent) without sorting the
    // section's entries; load sorts them when it ends.
    void addValue(const QByteArray &section, const QByteArray &key, const QByteArray &value);

    const IniSectionList &sections() const { return m_sections; }

private:
    static void appendEntry(IniSection &section, const QByteArray &key, const QByteArray &value);
    IniEntry *findEntry(const QByteArray &section, const QByteArray &key);
    void write(const QByteArray &text);
    template <typename T, typename Convert>
    void getList(const QByteArray &section, const QByteArray &key, T *values, int n,
                 Convert convert);

    QString m_path;
    bool m_writing = false;
    bool m_closed = false;
    // The text written so far, stored by close.
    QByteArray m_text;
    QString m_error;
    // The file read, whole, by load.
    std::unique_ptr<QFile> m_reader;
    IniSectionList m_sections;
};
