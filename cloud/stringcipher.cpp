/*
 * Packs bytes into a keyed block and unpacks them again. Packing optionally compresses the data,
 * adds an integrity value over the result, puts a random byte in front and masks everything in a
 * chained XOR; unpacking undoes these steps in reverse. Two unmasked bytes lead the output, a
 * version and flags, and the flags tell the reader which steps to undo, so it needs the same key
 * but not the same settings. The key must be set before either direction is used. Failures return
 * empty data, so the last error is what separates them from an empty text.
 */
#include "cloud/stringcipher.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtGlobal>

#include <zlib.h>

namespace {

// Written as the first byte and compared on reading: after a change of this number, blocks written
// before it are refused with BadVersion.
const quint8 cipherVersion = 3;
const quint8 flagCompressed = 0x01;
const quint8 flagChecksum = 0x02;
const quint8 flagDigest = 0x04;

// The key shipped with the program; a deployment may replace it by the setting.
const quint64 shippedLoginDataKey = Q_UINT64_C(0x6d2b79f5a1c3e847);

quint16 checksumOf(const QByteArray &data)
{
    return qChecksum(data.constData(), uint(data.size()), Qt::ChecksumIso3309);
}

// Reads Qt's qCompress form (4-byte big-endian length, then a zlib stream). Unlike
// qUncompress it tells a damaged stream from empty data.
bool uncompressPayload(const QByteArray &data, QByteArray *out)
{
    out->clear();
    if (data.size() < 4)
        return false;
    // The announced length serves twice: as a limit while unpacking and as the exact size the
    // result must have.
    const quint32 expected = qFromBigEndian<quint32>(data.constData());
    if (data.size() == 4)
        return expected == 0; // qCompress writes empty data as a bare zero length

    // The zeroed structure leaves the allocator pointers null, which makes zlib use its own.
    z_stream stream = {};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData() + 4));
    stream.avail_in = uInt(data.size() - 4);
    char buffer[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof(buffer);
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        out->append(buffer, int(sizeof(buffer) - stream.avail_out));
        // Checked after each piece, so a stream that holds more than it announced is stopped at
        // most one buffer past the limit.
        if (quint64(out->size()) > expected) {
            status = Z_DATA_ERROR;
            break;
        }
        // Input used up with room left in the buffer means that nothing more can come. A
        // completely full buffer proves nothing, as zlib may still hold output, so the loop then
        // goes round again.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            status = Z_BUF_ERROR; // the stream ends early
            break;
        }
    }
    inflateEnd(&stream);
    // Both tests are needed: a stream can end properly and still be shorter than announced.
    if (status != Z_STREAM_END || quint64(out->size()) != expected) {
        out->clear();
        return false;
    }
    return true;
}

} // namespace

StringCipher::StringCipher() = default;

StringCipher::StringCipher(quint64 key)
{
    setKey(key);
}

// The bytes are stored lowest first, whatever the machine's byte order: 0x0102030405060708 gives
// 0x08 at index 0 and 0x01 at index 7.
void StringCipher::setKey(quint64 key)
{
    m_key = key;
    for (int j = 0; j < 8; ++j)
        m_keyBytes[j] = char((key >> (8 * j)) & 0xff);
    m_hasKey = true;
}

// Takes exactly eight bytes in the order in which they are applied; zero bytes are allowed, as
// this is not a terminated string.
void StringCipher::setKeyParts(const char *bytes)
{
    for (int j = 0; j < 8; ++j)
        m_keyBytes[j] = bytes[j];
    m_hasKey = true;
}

QByteArray StringCipher::encryptToByteArray(const QByteArray &plain)
{
    if (!m_hasKey) {
        qWarning("No key set.");
        m_lastError = NoKey;
        return QByteArray();
    }

    QByteArray payload = plain;
    quint8 flags = 0;
    switch (m_compression) {
    case Always:
        payload = qCompress(plain, 9);
        flags |= flagCompressed;
        break;
    case WhenSmaller: {
        const QByteArray compressed = qCompress(plain, 9);
        // Short texts often grow, because the length prefix and the zlib framing are added. On
        // equal size the plain form is kept and the flag stays clear.
        if (compressed.size() < plain.size()) {
            payload = compressed;
            flags |= flagCompressed;
        }
        break;
    }
    default:
        break;
    }

    QByteArray integrity;
    switch (m_integrity) {
    // Computed over the payload as it will be stored, after any compression. The high byte goes
    // first: 0x1A2B is stored as 0x1A, 0x2B.
    case Checksum: {
        flags |= flagChecksum;
        const quint16 sum = checksumOf(payload);
        integrity.append(char(sum >> 8));
        integrity.append(char(sum & 0xff));
        break;
    }
    case Sha1Digest:
        flags |= flagDigest;
        integrity = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
        break;
    default:
        break;
    }

    // It leads the chain below, so its value affects each byte after it, and the same text need
    // not give the same output twice.
    const char randomByte = char(QRandomGenerator::global()->generate() >> 24);
    QByteArray block;
    block.reserve(1 + integrity.size() + payload.size());
    block.append(randomByte);
    block.append(integrity);
    block.append(payload);

    // Each byte is mixed with its key byte and the output byte before it. With key bytes 0x10,
    // 0x20 and block 0x01, 0x02 the output is 0x11, then 0x02 ^ 0x20 ^ 0x11 = 0x33.
    char previous = 0;
    for (int i = 0; i < block.size(); ++i) {
        block[i] = char(block.at(i) ^ m_keyBytes[i % 8] ^ previous);
        previous = block.at(i);
    }

    QByteArray result;
    result.reserve(2 + block.size());
    result.append(char(cipherVersion));
    result.append(char(flags));
    result.append(block);
    m_lastError = NoError;
    return result;
}

QByteArray StringCipher::encryptToByteArray(const QString &plain)
{
    return encryptToByteArray(plain.toUtf8());
}

QString StringCipher::encryptToString(const QString &plain)
{
    return encryptToString(plain.toUtf8());
}

QString StringCipher::encryptToString(const QByteArray &plain)
{
    const QByteArray cipher = encryptToByteArray(plain);
    // A successful result has at least the version, the flags and the random byte, so empty can
    // only mean failure.
    if (cipher.isEmpty())
        return QString();
    return QString::fromLatin1(cipher.toBase64());
}

QByteArray StringCipher::decryptToByteArray(const QByteArray &cipher)
{
    if (!m_hasKey) {
        qWarning("No key set.");
        m_lastError = NoKey;
        return QByteArray();
    }
    if (cipher.isEmpty() || quint8(cipher.at(0)) != cipherVersion) {
        qWarning("Invalid version or not a cyphertext.");
        m_lastError = BadVersion;
        return QByteArray();
    }

    const quint8 flags = cipher.size() > 1 ? quint8(cipher.at(1)) : 0;
    QByteArray block = cipher.mid(2);
    char previous = 0;
    for (int i = 0; i < block.size(); ++i) {
        // The chain runs over the masked bytes, so the old value is kept before it is overwritten:
        // 0x33 ^ 0x20 ^ 0x11 gives 0x02 back.
        const char current = block.at(i);
        block[i] = char(current ^ m_keyBytes[i % 8] ^ previous);
        previous = current;
    }
    block.remove(0, 1); // the random byte

    if (flags & flagChecksum) {
        if (block.size() < 2) {
            m_lastError = IntegrityFailed;
            return QByteArray();
        }
        const quint16 stored = quint16((quint8(block.at(0)) << 8) | quint8(block.at(1)));
        // Taken off before the comparison, because the sum covers the payload alone.
        block.remove(0, 2);
        if (stored != checksumOf(block)) {
            m_lastError = IntegrityFailed;
            return QByteArray();
        }
    } else if (flags & flagDigest) {
        // 20 bytes is the length of a SHA-1 digest.
        if (block.size() < 20) {
            m_lastError = IntegrityFailed;
            return QByteArray();
        }
        const QByteArray stored = block.left(20);
        block.remove(0, 20);
        if (stored != QCryptographicHash::hash(block, QCryptographicHash::Sha1)) {
            m_lastError = IntegrityFailed;
            return QByteArray();
        }
    }

    // Comes after the integrity test, so when a check value is present, damaged data is turned
    // away before it reaches zlib. A stream that cannot be unpacked is reported as IntegrityFailed
    // too.
    if (flags & flagCompressed) {
        QByteArray plain;
        if (!uncompressPayload(block, &plain)) {
            m_lastError = IntegrityFailed;
            return QByteArray();
        }
        m_lastError = NoError;
        return plain;
    }
    m_lastError = NoError;
    return block;
}

QByteArray StringCipher::decryptToByteArray(const QString &cipherText)
{
    // Characters outside the Base64 alphabet are skipped in decoding, so a wrong text is not
    // noticed here but by the checks of the overload called.
    return decryptToByteArray(QByteArray::fromBase64(cipherText.toLatin1()));
}

QString StringCipher::decryptToString(const QString &cipherText)
{
    return QString::fromUtf8(decryptToByteArray(cipherText));
}

QString StringCipher::decryptToString(const QByteArray &cipher)
{
    return QString::fromUtf8(decryptToByteArray(cipher));
}

const char *StringCipher::loginDataKeySetting()
{
    return "service/logindatakey";
}

// Reads the setting as hexadecimal, with or without "0x": "0x1F" gives 31. An empty setting
// selects the built-in key and counts as valid. A malformed one returns that same key but sets
// valid to false, so callers must look at valid before using the result; a null valid is allowed.
quint64 StringCipher::loginDataKey(bool *valid)
{
    if (valid)
        *valid = true;
    QString text = AppConfig::instance()
                           ->stringValue(QLatin1String(loginDataKeySetting()), QString())
                           .trimmed();
    if (text.isEmpty())
        return shippedLoginDataKey;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text.remove(0, 2);
    bool ok = false;
    const quint64 key = text.toULongLong(&ok, 16);
    // The length test also refuses numbers that would fit but are padded with zeros beyond 16
    // digits.
    if (!ok || text.size() > 16) {
        DebugLogger::instance()->write(QStringLiteral(
                "The setting service/logindatakey is not a 64-bit hexadecimal number; signing "
                "in is refused."));
        if (valid)
            *valid = false;
        return shippedLoginDataKey;
    }
    return key;
}
