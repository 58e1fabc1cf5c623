#pragma once

// Cameras of the three wire protocol generations, simulated byte by byte
// behind a transport: every write is answered with the bytes the device
// would send, and reads take what is there without waiting.

#include "device/lumexhardware.h"
#include "device/xorchecksum.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDataStream>
#include <QList>
#include <QSet>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <cstring>
#include <functional>

class SimulatedTransport : public LumexHardware
{
public:
    using Responder = std::function<QByteArray(const QByteArray &written)>;

    explicit SimulatedTransport(Responder responder, const QString &name = QStringLiteral("FTDI"))
        : m_responder(std::move(responder))
        , m_name(name)
    {
        open(QIODevice::ReadWrite);
    }
    ~SimulatedTransport() override { close(); }

    QString name() const override { return m_name; }
    bool autoDetect() const override { return true; }
    bool isAlive() override { return true; }
    bool listDevices() override
    {
        LumexHardware::listDevices();
        appendItem({QStringLiteral("Simulated"), QStringLiteral("sim"), QStringLiteral("sim"),
                    QStringLiteral("Simulated camera")});
        return true;
    }
    bool openDevice() override
    {
        setSerialNumber(serial);
        setChipId(chip);
        return true;
    }
    bool setTimeout(int msecs) override
    {
        timeouts.append(msecs);
        return LumexHardware::setTimeout(msecs);
    }
    qint64 bytesAvailable() const override { return m_pending.size(); }

    // Bytes the device sends without being asked.
    void push(const QByteArray &bytes) { m_pending.append(bytes); }
    QByteArray pending() const { return m_pending; }

    // Every write call, as it came.
    QByteArrayList writes;
    QList<int> timeouts;
    // What the link reports for the open device.
    QString serial = QStringLiteral("SIM-SERIAL");
    QString chip;
    int reads = 0;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        ++reads;
        const qint64 n = std::min<qint64>(maxSize, m_pending.size());
        std::memcpy(data, m_pending.constData(), size_t(n));
        m_pending.remove(0, int(n));
        return n;
    }
    qint64 writeData(const char *data, qint64 len) override
    {
        // As the hardware links do, a write drops what was not read.
        const QByteArray bytes(data, int(len));
        writes.append(bytes);
        m_pending = m_responder(bytes);
        return len;
    }

private:
    Responder m_responder;
    QString m_name;
    QByteArray m_pending;
};

// A payload followed by the XOR of its bytes: a fixed-length response.
inline QByteArray withChecksum(const QByteArray &payload)
{
    QByteArray bytes = payload;
    bytes.append(char(xorChecksum(payload.constData(), payload.size())));
    return bytes;
}

inline QByteArray identificationAnswer(const QByteArray &typeId)
{
    QByteArray reply = QByteArray::fromHex("450045") + typeId;
    reply.append(char(xorChecksum(typeId.constData(), typeId.size())));
    return reply;
}

// A first or second generation camera: 4-byte requests, each acknowledged,
// some answered with a fixed-length response.
class Velmora12Camera
{
public:
    explicit Velmora12Camera(const QByteArray &typeId)
        : typeId(typeId)
    {}

    SimulatedTransport::Responder responder()
    {
        return [this](const QByteArray &request) { return answer(request); };
    }

    void setGeometry(int inW, int inH, int outW, int outH, int border)
    {
        QByteArray g;
        for (int v : {inW, inH, outW, outH}) {
            g.append(char((v >> 8) & 0xFF));
            g.append(char(v & 0xFF));
        }
        g.append(char(border));
        geometry = g;
    }

    QByteArray typeId;
    // Payloads of the responses (without their checksum).
    QByteArray geometry = QByteArray::fromHex("000800040006000201");
    quint8 stateBits = 0x04; // camera on
    quint8 voltage = 40;
    quint8 impulse = 7;
    quint8 gain = 20;
    quint8 blackLevel = 10;
    quint8 pulseWidth = 99;
    QByteArray controllerId = QByteArray::fromHex("0123456789ABCDEF00112233");
    QByteArray image;
    // Bytes that come before the next acknowledgement.
    QByteArray noise;
    // Requests (by opcode) that the camera leaves unacknowledged.
    QSet<quint8> refused;
    // Device messages after the exposure start (normally two).
    int exposureMessages = 2;
    // Every 4-byte request received.
    QList<QByteArray> requests;

    int count(quint8 opcode, int arg1 = -1) const
    {
        return int(std::count_if(requests.cbegin(), requests.cend(), [&](const QByteArray &r) {
            return quint8(r.at(0)) == opcode && (arg1 < 0 || quint8(r.at(1)) == arg1);
        }));
    }

private:
    static QByteArray message(quint8 code)
    {
        QByteArray m;
        m.append(char(0x45));
        m.append(char(code));
        m.append(char(0x45 ^ code));
        return m;
    }

    QByteArray answer(const QByteArray &request)
    {
        if (request.size() != 4)
            return {};
        requests.append(request);
        const quint8 op = quint8(request.at(0));
        const quint8 a1 = quint8(request.at(1));
        const quint8 a2 = quint8(request.at(2));
        if (op == 0xC0 && a1 == 0 && a2 == 0)
            return identificationAnswer(typeId);
        if (refused.contains(op))
            return {};
        QByteArray out = noise + message(op);
        noise.clear();
        switch (op) {
        case 0xCF:
            out += withChecksum(geometry);
            break;
        case 0xC1:
            if (a1 == 0) {
                QByteArray state;
                state.append(char(stateBits));
                state.append(char(2));
                state.append(char(voltage));
                state.append(char(impulse));
                state.append(char(gain));
                state.append(char(blackLevel));
                out += withChecksum(state);
            } else {
                out += withChecksum(QByteArray(1, char(pulseWidth)) + QByteArray(4, '\0'));
            }
            break;
        case 0xC0:
            if (a1 == 1)
                out += withChecksum(QByteArray(1, char(2)));
            else if (a1 == 2)
                out += withChecksum(QByteArray("\0\x01\x02\x03\x00\x04\x00\x05\x06SIMCAM!", 16));
            else if (a1 == 3)
                out += withChecksum(controllerId);
            break;
        case 0xC2:
            if (a2 == 2) {
                out += message(0x60);
                stateBits |= 0x04;
            } else if (a2 == 3) {
                if (exposureMessages > 0)
                    out += message(0x60);
                if (exposureMessages > 1)
                    out += message(0x33);
            } else if (a2 == 4) {
                out += image;
            }
            break;
        default:
            break; // settings: the acknowledgement alone
        }
        return out;
    }
};

// One record of a parameter block as the third generation sends it.
struct BlockRecord
{
    QByteArray name;
    int type;
    QVariant value;
};

Q_DECLARE_METATYPE(BlockRecord)

inline QByteArray parameterBlock(const QList<BlockRecord> &records)
{
    QByteArray block;
    QDataStream stream(&block, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
    for (const BlockRecord &r : records) {
        stream << quint8(r.name.size());
        stream.writeRawData(r.name.constData(), r.name.size());
        stream << quint8(r.type);
        if (r.type == 1) {
            stream << qint32(r.value.toInt());
        } else if (r.type == 2) {
            stream << r.value.toDouble();
        } else {
            const QByteArray text = r.value.toByteArray();
            stream.writeRawData(text.constData(), text.size());
            stream << quint8(0);
        }
    }
    stream << quint8(0);
    return block;
}

// A third generation camera: single opcodes, parameter blocks with a
// checksum byte, and exposures answered from a queue of prepared replies.
class Velmora3Camera
{
public:
    SimulatedTransport::Responder responder()
    {
        return [this](const QByteArray &bytes) { return answer(bytes); };
    }

    void setRecords(const QList<BlockRecord> &list)
    {
        records = list;
        block = parameterBlock(list);
    }

    QList<BlockRecord> records;
    QByteArray block = QByteArray(1, '\0');
    // Replaces the checksum byte after a block; -1 sends the right one, -2 none.
    int checksumOverride = -1;
    // One reply per exposure; an exposure beyond the list gets no answer.
    QByteArrayList exposures;
    bool answerIdentification = true;

    // What the program sent.
    int paramReads = 0;
    int identificationRequests = 0;
    QByteArrayList exposureRequests;
    QByteArrayList writtenBlocks;
    QByteArrayList writtenChecksums;

private:
    QByteArray answer(const QByteArray &bytes)
    {
        if (m_expect == ExpectBlock) {
            writtenBlocks.append(bytes);
            m_expect = ExpectChecksum;
            return {};
        }
        if (m_expect == ExpectChecksum) {
            writtenChecksums.append(bytes);
            m_expect = ExpectCommand;
            return {};
        }
        const quint8 op = quint8(bytes.at(0));
        if (bytes == QByteArray::fromHex("C00000C0")) {
            ++identificationRequests;
            return answerIdentification ? identificationAnswer("velmora3") : QByteArray();
        }
        if (op == 0xC1) {
            ++paramReads;
            QByteArray out = block;
            if (checksumOverride == -1)
                out.append(char(xorChecksum(block.constData(), block.size())));
            else if (checksumOverride >= 0)
                out.append(char(checksumOverride));
            return out;
        }
        if (op == 0xCE) {
            m_expect = ExpectBlock;
            return {};
        }
        if (op == 0xC2 || op == 0xC3) {
            exposureRequests.append(bytes);
            return exposures.isEmpty() ? QByteArray() : exposures.takeFirst();
        }
        return {};
    }

    enum Expect { ExpectCommand, ExpectBlock, ExpectChecksum };
    Expect m_expect = ExpectCommand;
};
