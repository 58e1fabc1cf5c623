#pragma once

#include "glow/export/initable.h"

#include <QByteArray>
#include <QString>

#include <cstdio>

// Opens a C stream by its Unicode path (the file name encoded for the file
// system) with a C mode text ("r", "w", "rb", ...); null when it fails.
std::FILE *openFileUtf16(const QString &path, const char *mode);

// The INI reader and writer of the analysis result files, independent of the
// application's settings.
//
// Writing puts each piece of text at the end of the file as it is asked for:
// sections, strings, numbers and "|"-separated lists in double quotes; doubles
// always as "%.15f" with a decimal point. Reading loads the whole file into a
// table sorted by section and key that answers lookups with defaults. A file
// that cannot be opened writes nothing and reads only defaults.
class IniFile
{
public:
    // Opens path for reading (read true) or for writing, truncated.
    IniFile(const QString &path, bool read);
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    bool isOpen() const { return m_file != nullptr; }

    // Releases the table and closes the stream.
    void close();

    void writeSection(const QByteArray &name);
    void writeString(const QByteArray &key, const QByteArray &value, bool quoted);
    void writeInt(const QByteArray &key, int value);
    void writeDouble(const QByteArray &key, double value);
    void writeIntList(const QByteArray &key, const int *values, int n);
    void writeDoubleList(const QByteArray &key, const double *values, int n);

    // Reads the whole file into the table.
    void load();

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
    IniEntry *findEntry(const QByteArray &section, const QByteArray &key);
    void write(const QByteArray &text);
    template <typename T, typename Convert>
    void getList(const QByteArray &section, const QByteArray &key, T *values, int n,
                 Convert convert);

    std::FILE *m_file = nullptr;
    IniSectionList m_sections;
};
