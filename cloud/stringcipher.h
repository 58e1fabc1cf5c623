#pragma once

#include <QByteArray>
#include <QString>

// A small keyed cipher for short texts (the login data of every remote call and
// the remembered password).
//
// Cipher text, before its Base64 form:
//   byte 0   version, always 3
//   byte 1   flags: 0x01 payload compressed (qCompress form, level 9),
//                   0x02 16-bit checksum present, 0x04 SHA-1 digest present
//   byte 2.. the enciphered block: one random byte, the integrity field (CRC-16 of
//            ISO 3309 over the payload, big-endian; or the 20-byte SHA-1 digest;
//            or nothing), then the payload.
// Each block byte is chained to the previous cipher byte:
//   c[i] = p[i] ^ keybyte[i % 8] ^ c[i-1], with c[-1] = 0,
// where keybyte[j] is bits 8j..8j+7 of the 64-bit key.
//
// A plain value class; failures return empty data and set lastError().
class StringCipher
{
public:
    enum Compression { WhenSmaller = 0, Always = 1, Never = 2 };
    enum Integrity { None = 0, Checksum = 1, Sha1Digest = 2 };
    enum CipherError { NoError = 0, NoKey = 1, BadVersion = 2, IntegrityFailed = 3 };

    // Without key bytes every operation fails with NoKey.
    StringCipher();
    explicit StringCipher(quint64 key);

    void setKey(quint64 key);
    // Takes eight bytes directly as the key bytes (byte 0 first); the stored 64-bit
    // key is left as it was.
    void setKeyParts(const char *bytes);

    Compression compressionMode() const { return m_compression; }
    void setCompressionMode(Compression mode) { m_compression = mode; }
    Integrity integrityMode() const { return m_integrity; }
    void setIntegrityMode(Integrity mode) { m_integrity = mode; }
    CipherError lastError() const { return m_lastError; }

    QByteArray encryptToByteArray(const QByteArray &plain);
    QByteArray encryptToByteArray(const QString &plain);
    QString encryptToString(const QString &plain);
    QString encryptToString(const QByteArray &plain);

    QByteArray decryptToByteArray(const QByteArray &cipher);
    // The text is Base64 (its Latin-1 bytes, decoded leniently).
    QByteArray decryptToByteArray(const QString &cipherText);
    QString decryptToString(const QString &cipherText);
    QString decryptToString(const QByteArray &cipher);

    // The key of the login data and of the remembered password, shared with the
    // cloud service: the setting "service/logindatakey" (16 hexadecimal digits,
    // "0x" optional), or the shipped key when the setting is absent. A setting
    // that is no such number is logged and sets valid to false (the shipped
    // key is returned then; signing in refuses it). The key is never logged.
    static quint64 loginDataKey(bool *valid = nullptr);
    static const char *loginDataKeySetting();

private:
    quint64 m_key = 0;
    char m_keyBytes[8] = {};
    bool m_hasKey = false;
    Compression m_compression = WhenSmaller;
    Integrity m_integrity = Checksum;
    CipherError m_lastError = NoError;
};
