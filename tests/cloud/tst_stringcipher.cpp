/*
 * Checks StringCipher against cipher texts with known bytes, through round trips and with damaged
 * or keyless input. A test with a matching _data slot takes its rows from there. Deciphering
 * compares the plain bytes and lastError(); enciphering compares the header and the XOR of
 * neighbouring cipher bytes, since the random first byte makes the rest differ from call to call.
 * The tests build their own cipher objects and share only AppConfig, which is loaded once before
 * them; the login key test changes one setting there and clears it again.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "cloud/stringcipher.h"

// The vectors below were worked out by hand from the cipher's definition with the
// key 0x0123456789ABCDEF, whose key bytes (least significant first) are
//   ef cd ab 89 67 45 23 01.
// Example, "abc" with the 16-bit checksum and the random byte a5:
//   CRC-16 (ISO 3309) of "abc" = 0x9e25
//   block p      = a5 9e 25 61 62 63
//   c[i] = p[i] ^ k[i % 8] ^ c[i-1]:
//     c0 = a5^ef = 4a, c1 = 9e^cd^4a = 19, c2 = 25^ab^19 = 97,
//     c3 = 61^89^97 = 7f, c4 = 62^67^7f = 7a, c5 = 63^45^7a = 5c
//   cipher text  = 03 02 4a 19 97 7f 7a 5c = "AwJKGZd/elw="
// Because each cipher byte is chained to the previous one, c[i] ^ c[i-1] equals
// p[i] ^ k[i % 8] for i >= 1 whatever the random byte p[0] was; the enciphering
// tests compare exactly those bytes.

namespace {

const quint64 vectorKey = Q_UINT64_C(0x0123456789ABCDEF);

// Spaces in the text are only for reading; two digits make one byte, so "53 8e" gives 2 bytes.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// c[i] ^ c[i-1] of the enciphered block (i >= 1).
QByteArray chainDifferences(const QByteArray &cipher)
{
    QByteArray differences;
    // Bytes 0 and 1 are the version and the flags and byte 2 is c[0], so i = 3 gives c[1] ^ c[0].
    // In the example at the top that is 19 ^ 4a = 53, the same as p[1] ^ k[1] = 9e ^ cd. Fewer
    // than 4 bytes give an empty result.
    for (int i = 3; i < cipher.size(); ++i)
        differences.append(char(cipher.at(i) ^ cipher.at(i - 1)));
    return differences;
}

} // namespace

class TestStringCipher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void decryptsHandMadeVectors_data();
    void decryptsHandMadeVectors();
    void keyPartsAreTheKeyBytes();
    void encryptsTheDefinedBytes_data();
    void encryptsTheDefinedBytes();
    void randomByteChangesEveryCipherText();
    void compressionModes_data();
    void compressionModes();
    void everyFlippedBitFailsTheChecksum();
    void withoutKeyEverythingFails();
    void loginDataKeyComesFromTheSetting_data();
    void loginDataKeyComesFromTheSetting();
};

void TestStringCipher::initTestCase()
{
    // The path is joined without a separator, so testDataDir() has to end in a slash.
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
}

void TestStringCipher::decryptsHandMadeVectors_data()
{
    QTest::addColumn<quint64>("key");
    QTest::addColumn<QString>("cipherText");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<int>("error");

    const int ok = StringCipher::NoError;
    QTest::newRow("checksum, abc") << vectorKey << "AwJKGZd/elw=" << QByteArray("abc") << ok;
    QTest::newRow("checksum, UTF-8 text longer than the key")
            << vectorKey << "AwJKi+YoPbsk5pY+uRAgAE869A==" << QString("Grüße, Welt!").toUtf8()
            << ok;
    QTest::newRow("lenient Base64 with a line break")
            << vectorKey << "AwJKGZd/\nelw=" << QByteArray("abc") << ok;
    QTest::newRow("SHA-1 digest") << vectorKey
                                  << "AwTTt4UyY2FExEE2ow8ZJFeUF0Y9bJay85E=" << QByteArray("abc")
                                  << ok;
    // Flags 0x06: only the checksum is compared, no digest is taken off.
    QTest::newRow("checksum and digest flags")
            << vectorKey << "AwbvSc4lLRxX" << QByteArray("both") << ok;
    QTest::newRow("no integrity field") << vectorKey << "AwB2ywzk6sE=" << QByteArray("plain") << ok;
    // Payload 00 00 00 50 78 da 4b 4c 4a a4 2a 04 00 d2 74 1e 79 = qCompress("ab" x 40, 9).
    QTest::newRow("compressed") << vectorKey << "AwORc1/WsfSH/stNqmmqxeLj3mfSIg=="
                                << QByteArray("ab").repeated(40) << ok;
    // Payload 00 00 00 00: qCompress's form of empty data.
    QTest::newRow("compressed empty data") << vectorKey << "AwPN/IkAZyIB" << QByteArray() << ok;
    // Payload 00 00 00 10 "not a zlib stream" with a correct checksum.
    QTest::newRow("compressed payload that does not uncompress")
            << vectorKey << "AwP+0pMafTgLZORd1j55Rglh7AHZJDERUz8=" << QByteArray()
            << int(StringCipher::IntegrityFailed);
    // Only the second key byte differs, cc for cd. p[1] then becomes 19 ^ 4a ^ cc = 9f, so the
    // stored checksum reads 0x9f25 while the data is still "abc" with 0x9e25.
    QTest::newRow("another key") << Q_UINT64_C(0x0123456789ABCCEF) << "AwJKGZd/elw=" << QByteArray()
                                 << int(StringCipher::IntegrityFailed);
    QTest::newRow("bytes 1 2 3") << vectorKey << "AQID" << QByteArray()
                                 << int(StringCipher::BadVersion);
    QTest::newRow("empty text") << vectorKey << "" << QByteArray() << int(StringCipher::BadVersion);
    // Version and flags 0x02 but no block: the checksum cannot be read.
    QTest::newRow("header only") << vectorKey << "AwI=" << QByteArray()
                                 << int(StringCipher::IntegrityFailed);
}

void TestStringCipher::decryptsHandMadeVectors()
{
    QFETCH(quint64, key);
    QFETCH(QString, cipherText);
    QFETCH(QByteArray, plain);
    QFETCH(int, error);

    // ignoreMessage() expects one message, and the test fails if it does not come. Both decipher
    // calls below warn about a bad version, so the expectation is set before each.
    if (error == StringCipher::BadVersion)
        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
    StringCipher cipher(key);
    QCOMPARE(cipher.decryptToByteArray(cipherText), plain);
    QCOMPARE(int(cipher.lastError()), error);

    if (error == StringCipher::BadVersion)
        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
    QCOMPARE(cipher.decryptToString(cipherText), QString::fromUtf8(plain));
    QCOMPARE(int(cipher.lastError()), error);
}

void TestStringCipher::keyPartsAreTheKeyBytes()
{
    StringCipher cipher;
    // The bytes go in least significant first, the order of k[0] to k[7], and so equal vectorKey.
    // A hex escape runs on for as long as hex digits follow, so each one here has to be ended by
    // the next backslash or the closing quote.
    cipher.setKeyParts("\xef\xcd\xab\x89\x67\x45\x23\x01");
    QCOMPARE(cipher.decryptToString(QStringLiteral("AwJKGZd/elw=")), QStringLiteral("abc"));
    QCOMPARE(cipher.lastError(), StringCipher::NoError);

    // setKey replaces the key bytes again.
    cipher.setKey(Q_UINT64_C(0x1111111111111111));
    QCOMPARE(cipher.decryptToString(QStringLiteral("AwJKGZd/elw=")), QString());
    QCOMPARE(cipher.lastError(), StringCipher::IntegrityFailed);
}

void TestStringCipher::encryptsTheDefinedBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("integrity");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QByteArray>("differences");

    // Version, flags, random byte, two checksum bytes, then the data: n + 5 bytes.
    QTest::newRow("checksum, abc")
            << "abc" << int(StringCipher::Checksum) << 0x02 << hex("53 8e e8 05 26");
    // The text is 14 bytes in UTF-8, ü and ß taking 2 each, and 16 with the checksum. The block is
    // longer than the key, so the index wraps: p[8] is 9f, the second byte of ß, and meets k[0]
    // again, 9f ^ ef = 70, the eighth value.
    QTest::newRow("checksum, text wraps the key")
            << "Grüße, Welt!" << int(StringCipher::Checksum) << 0x02
            << hex("c1 6d ce 15 86 9f c2 70 a8 87 a9 30 20 4f 75 ce");
    QTest::newRow("SHA-1 digest, abc")
            << "abc" << int(StringCipher::Sha1Digest) << 0x04
            << hex("64 32 b7 51 02 25 80 85 77 95 ac 16 3d 73 c3 83 51 7b 51 fa 24 41 62");
    // p = r "plain": differences = "plain" ^ cd ab 89 67 45.
    QTest::newRow("no integrity") << "plain" << int(StringCipher::None) << 0x00
                                  << hex("bd c7 e8 0e 2b");
    QTest::newRow("unknown integrity mode acts as none")
            << "plain" << 7 << 0x00 << hex("bd c7 e8 0e 2b");
}

void TestStringCipher::encryptsTheDefinedBytes()
{
    QFETCH(QString, text);
    QFETCH(int, integrity);
    QFETCH(int, flags);
    QFETCH(QByteArray, differences);

    StringCipher cipher(vectorKey);
    // Compression off keeps bit 0x01 out of the flags and the payload equal to the UTF-8 text,
    // which the expected differences assume.
    cipher.setCompressionMode(StringCipher::Never);
    cipher.setIntegrityMode(StringCipher::Integrity(integrity));

    const QByteArray out = cipher.encryptToByteArray(text);
    QCOMPARE(cipher.lastError(), StringCipher::NoError);
    QCOMPARE(out.size(), 3 + differences.size());
    QCOMPARE(quint8(out.at(0)), quint8(3));
    QCOMPARE(quint8(out.at(1)), quint8(flags));
    QCOMPARE(chainDifferences(out), differences);

    // The text form is the Base64 of the same layout and deciphers back.
    const QString textForm = cipher.encryptToString(text);
    // This second call draws its own random byte, so its text cannot be compared with out; the
    // differences are the part both share. Encoding the bytes again proves that the text is plain
    // padded Base64.
    const QByteArray decoded = QByteArray::fromBase64(textForm.toLatin1());
    QCOMPARE(decoded.toBase64(), textForm.toLatin1());
    QCOMPARE(chainDifferences(decoded), differences);
    QCOMPARE(cipher.decryptToString(textForm), text);
    QCOMPARE(cipher.lastError(), StringCipher::NoError);
}

void TestStringCipher::randomByteChangesEveryCipherText()
{
    StringCipher cipher(vectorKey);
    cipher.setCompressionMode(StringCipher::Never);
    QSet<QString> seen;
    // One random byte has 256 values, so 16 texts may well contain a repeat; if the values are
    // equally likely, that happens in more than a third of runs. The check below therefore asks
    // only for two different texts.
    for (int i = 0; i < 16; ++i) {
        const QString cipherText =
                cipher.encryptToString(QStringLiteral("anna|||digest|||ostrela"));
        QCOMPARE(cipher.decryptToString(cipherText), QStringLiteral("anna|||digest|||ostrela"));
        seen.insert(cipherText);
    }
    QVERIFY(seen.size() > 1);
}

void TestStringCipher::compressionModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<bool>("compressed");

    const QByteArray longText = QByteArray("login|||digest|||").repeated(40);
    QTest::newRow("when smaller, short text")
            << int(StringCipher::WhenSmaller) << QByteArray("short") << false;
    QTest::newRow("when smaller, long repetitive text")
            << int(StringCipher::WhenSmaller) << longText << true;
    QTest::newRow("always, short text") << int(StringCipher::Always) << QByteArray("short") << true;
    QTest::newRow("always, empty text") << int(StringCipher::Always) << QByteArray() << true;
    QTest::newRow("never, long text") << int(StringCipher::Never) << longText << false;
    QTest::newRow("unknown mode acts as never") << 9 << longText << false;
}

void TestStringCipher::compressionModes()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, plain);
    QFETCH(bool, compressed);

    StringCipher cipher(vectorKey);
    cipher.setCompressionMode(StringCipher::Compression(mode));
    const QByteArray out = cipher.encryptToByteArray(plain);
    QCOMPARE(bool(quint8(out.at(1)) & 0x01), compressed);
    // No integrity mode is set here, so this pins the checksum as the default.
    QCOMPARE(bool(quint8(out.at(1)) & 0x02), true);
    // Tiny input grows under compression, by the 4-byte length and zlib's own header and checksum,
    // so only the long text has to shrink.
    if (compressed && !plain.isEmpty() && plain.size() > 100)
        QVERIFY(out.size() < plain.size());
    // One version, one flags, one random and two checksum bytes are added: "short" gives 10 bytes.
    if (!compressed)
        QCOMPARE(out.size(), plain.size() + 5);

    QCOMPARE(cipher.decryptToByteArray(out), plain);
    QCOMPARE(cipher.lastError(), StringCipher::NoError);
}

void TestStringCipher::everyFlippedBitFailsTheChecksum()
{
    StringCipher cipher(vectorKey);
    cipher.setCompressionMode(StringCipher::Never);
    const QByteArray out = cipher.encryptToByteArray(QByteArray("anna|||0cc175b9c0f1b6a8"));
    // The loop starts after the version and the flags, which the checksum does not cover. A flip
    // in c[i] also flips the same bit of p[i + 1], as c[i] is chained into the next byte. In the
    // example at the top, byte 2 changed from 4a to 4b turns p[1] into 19 ^ 4b ^ cd = 9f, so even
    // damage to the random byte reaches the checksum field.
    for (int byte = 2; byte < out.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray damaged = out;
            damaged[byte] = char(damaged.at(byte) ^ (1 << bit));
            QVERIFY2(cipher.decryptToByteArray(damaged).isEmpty(),
                     qPrintable(QStringLiteral("byte %1 bit %2").arg(byte).arg(bit)));
            QCOMPARE(cipher.lastError(), StringCipher::IntegrityFailed);
        }
    }
}

void TestStringCipher::withoutKeyEverythingFails()
{
    StringCipher cipher;
    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    QCOMPARE(cipher.encryptToString(QStringLiteral("abc")), QString());
    QCOMPARE(cipher.lastError(), StringCipher::NoKey);

    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    QCOMPARE(cipher.decryptToString(QStringLiteral("AwJKGZd/elw=")), QString());
    QCOMPARE(cipher.lastError(), StringCipher::NoKey);

    // A later key makes it usable.
    cipher.setKey(vectorKey);
    QCOMPARE(cipher.decryptToString(QStringLiteral("AwJKGZd/elw=")), QStringLiteral("abc"));
}

void TestStringCipher::loginDataKeyComesFromTheSetting_data()
{
    QTest::addColumn<QVariant>("setting");
    // Rows marked shipped expect the built-in key, whatever it is; their key column is a filler
    // that is not compared.
    QTest::addColumn<bool>("shipped");
    QTest::addColumn<quint64>("key");

    QTest::newRow("absent") << QVariant() << true << quint64(0);
    QTest::newRow("empty") << QVariant(QString()) << true << quint64(0);
    QTest::newRow("hexadecimal with 0x") << QVariant("0x0123456789abcdef") << false << vectorKey;
    QTest::newRow("hexadecimal in capitals, no prefix")
            << QVariant(" 0123456789ABCDEF ") << false << vectorKey;
    QTest::newRow("short hexadecimal") << QVariant("ff") << false << quint64(0xff);
    QTest::newRow("not a number") << QVariant("secret") << true << quint64(0);
    // This value needs 65 bits. It is refused as a whole and not cut to its low 64 bits, which
    // would equal vectorKey.
    QTest::newRow("more than 64 bits") << QVariant("0x10123456789abcdef") << true << quint64(0);
}

void TestStringCipher::loginDataKeyComesFromTheSetting()
{
    QFETCH(QVariant, setting);
    QFETCH(bool, shipped);
    QFETCH(quint64, key);

    AppConfig *config = AppConfig::instance();
    config->setValue(QStringLiteral("service/logindatakey"), QVariant());
    // Read with the setting cleared, this is the fallback key for the rows marked shipped.
    // Clearing first also undoes what a failed earlier row left behind, for a failing QCOMPARE
    // returns before the last line.
    const quint64 shippedKey = StringCipher::loginDataKey();
    QVERIFY(shippedKey != 0);

    if (setting.isValid())
        config->setValue(QStringLiteral("service/logindatakey"), setting);
    QCOMPARE(StringCipher::loginDataKey(), shipped ? shippedKey : key);
    config->setValue(QStringLiteral("service/logindatakey"), QVariant());
}

VELMORA_TEST_MAIN(TestStringCipher)
#include "tst_stringcipher.moc"
