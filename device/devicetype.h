#pragma once

#include <QMetaType>
#include <QObject>

#include <string>

// The generation of the device that took an image. A plain value: it holds
// one code that indexes the fixed table of device names.
class DeviceType
{
    Q_GADGET

public:
    enum Type {
        UNKNOWN = 0,
        VELMORA = 1,
        VELMORA2 = 2,
        VELMORA3 = 3,
        EMULATOR = 4,
        OSTRELA = 5,
        BREVO = 6,
        VINTARO = 7
    };
    Q_ENUM(Type)

    static constexpr int Count = 8;

    DeviceType() = default;

    Type type() const { return m_type; }
    // Stores the code as given; only the eight codes above may be passed.
    void setType(Type type) { m_type = type; }

    // The table name of the held type.
    std::string name() const { return name(m_type); }
    // The table name of a type; an empty string for a code outside the table.
    static std::string name(Type type);

    // VELMORA2 and every later generation.
    bool isVM2() const { return m_type > VELMORA; }
    // VELMORA3 and every later generation (EMULATOR, OSTRELA, BREVO, VINTARO).
    bool isVM3() const { return m_type > VELMORA2; }

    // Sets the type whose table name equals the text exactly (case-sensitive);
    // UNKNOWN when no name matches.
    void fromName(const std::string &text);
    void fromName(const char *text);

    bool operator==(const DeviceType &other) const { return m_type == other.m_type; }
    bool operator!=(const DeviceType &other) const { return m_type != other.m_type; }

private:
    Type m_type = UNKNOWN;
};

Q_DECLARE_METATYPE(DeviceType)
