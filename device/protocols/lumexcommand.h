#pragma once

#include <QString>
#include <QtGlobal>

// One request/response exchange of the first two device generations: builds
// the 4-byte request (opcode, two arguments, XOR checksum), knows the length
// of the device's answer, checks and decodes it, and describes itself for the
// log. Command objects are plain values used inside one exchange.
class LumexCommand
{
public:
    static constexpr int RequestLength = 4;

    virtual ~LumexCommand();

    // The decoded fields as one line for the log.
    virtual QString describe() const = 0;
    // Writes the request into `buffer` (room for 4 bytes) and sets `length` to 4.
    virtual void build(quint8 *buffer, int &length) const = 0;
    // Bytes of the response including its checksum; 0 when the acknowledgement
    // ends the exchange.
    virtual int responseLength() const = 0;
    // Checks the response and stores the decoded fields; false leaves the
    // fields as they were.
    virtual bool parse(const quint8 *buffer, int count) = 0;
    // Sets the decoded fields back to their initial values.
    virtual void reset() = 0;

    QString name() const { return m_name; }

    // Writes opcode, arguments and their XOR into buffer[0..3]; returns 4.
    static int buildFrame(quint8 *buffer, quint8 opcode, quint8 arg1, quint8 arg2);

    // True when at least responseLength() bytes came and the last of them is
    // the XOR of the bytes before it.
    bool checkResponse(const quint8 *buffer, int count) const;

protected:
    explicit LumexCommand(const QString &name);

    static int bigEndian16(const quint8 *bytes) { return (int(bytes[0]) << 8) | bytes[1]; }
    static int littleEndian16(const quint8 *bytes) { return (int(bytes[1]) << 8) | bytes[0]; }

private:
    QString m_name;
};
