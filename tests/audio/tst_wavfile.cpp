/*
 * Builds WAV files byte by byte, reads them back through WavInFile, and checks the bytes that
 * WavOutFile produces. The helpers nest: a format body goes into a chunk, chunks go into a RIFF
 * wrapper, and the result is written to a temporary directory whose path the reader opens. Errors
 * travel as std::runtime_error and are turned into text, so one table can hold good and bad inputs
 * side by side. Writers stand in inner blocks because their output is complete only once they are
 * destroyed.
 */
#include "tests/support/testmain.h"

#include "audio/wavfile.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <stdexcept>

namespace {

// Stores the value low byte first on hosts of either byte order, as the length and rate fields of
// a WAV header need.
QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, reinterpret_cast<uchar *>(bytes.data()));
    return bytes;
}

QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, reinterpret_cast<uchar *>(bytes.data()));
    return bytes;
}

// The length counts the body alone, without the eight bytes of id and length. No pad byte is added
// after an odd body, so the bodies of odd length used below come last in their file. The id must
// be four bytes long, which is why "fmt " ends in a space.
QByteArray chunk(const QByteArray &id, const QByteArray &body)
{
    return id + le32(quint32(body.size())) + body;
}

// Makes the 16-byte form of the format chunk. The byte rate and the frame size are derived from
// the other values: 16 bits, one channel and 8000 Hz give an align of 2 and a byte rate of 16000.
QByteArray formatBody(int bits, int channels = 1, int rate = 8000, int format = 1)
{
    const int align = bits * channels / 8;
    return le16(quint16(format)) + le16(quint16(channels)) + le32(quint32(rate))
           + le32(quint32(rate * align)) + le16(quint16(align)) + le16(quint16(bits));
}

// The outer length also covers the four letters "WAVE", hence the 4 on top of the chunks.
QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + le32(quint32(chunks.size() + 4)) + "WAVE" + chunks;
}

// Negative values pass through quint16 and keep their two's complement bits: -5 becomes 0xFFFB and
// is stored as FB FF.
QByteArray samples16(std::initializer_list<qint16> values)
{
    QByteArray bytes;
    for (qint16 v : values)
        bytes += le16(quint16(v));
    return bytes;
}

QString writeWav(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    TestSupport::writeFile(path, bytes);
    return path;
}

// Runs act and returns the text of the runtime_error it threw, or a null string when it threw
// none; a null string compares equal to an empty expected text. Exceptions of other types pass
// through. A QCOMPARE that fails inside act returns from the lambda alone, so the calling test
// still goes on to its next line.
QString errorOf(const std::function<void()> &act)
{
    try {
        act();
    } catch (const std::runtime_error &error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

// Reads four bytes at the offset without a range check, so the caller must know that the header is
// there. In the 44-byte header, offset 4 holds the RIFF length, 24 the sample rate, 28 the byte
// rate and 40 the data length.
quint32 headerField(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData() + offset));
}

} // namespace

// Qt Test runs the private slots, and a slot ending in _data fills the table for the slot of the
// same name. Since the class has Q_OBJECT and lives in a source file, the moc output has to be
// included at the end.
class TestWavFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void headers_data();
    void headers();
    void readsStopAtTheDataLength();
    void eightBitValues();
    void floatValues();
    void seekToStartReadsAgain();
    void lengths();
    void lengthsOfHugeHeaders_data();
    void lengthsOfHugeHeaders();
    void writerLengths();
    void writerTargets();
    void failures_data();
    void failures();
    void compiledInSamples_data();
    void compiledInSamples();

private:
    // Owns the directory of the running test; replacing it removes the earlier directory with its
    // files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function and again before each row of a table, so file names
// may repeat between rows without one row seeing another's file.
void TestWavFile::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// An empty error means that the file must open and give firstValue as its first sample. In the
// rows with an error the 0 is a filler, as the exception comes before the value is compared.
void TestWavFile::headers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("firstValue");

    const QByteArray fmt16 = chunk("fmt ", formatBody(16));
    const QByteArray data = chunk("data", samples16({1234, -5}));
    QTest::newRow("plain") << riff(fmt16 + data) << QString() << 1234;
    // Two more bytes follow the usual 16 of the format body; the reader has to step over them to
    // find the data chunk.
    QTest::newRow("format chunk of 18 bytes")
            << riff(chunk("fmt ", formatBody(16) + le16(0)) + data) << QString() << 1234;
    QTest::newRow("other chunk skipped")
            << riff(fmt16 + chunk("LIST", "INFOabcd") + data) << QString() << 1234;
    const QString corrupt = QStringLiteral("Input file is corrupt or not a WAV file");
    // The chunk claims 4000 bytes but only four follow, so skipping it runs off the end of the
    // file.
    QTest::newRow("other chunk past the end")
            << riff(fmt16 + "LIST" + le32(4000) + "INFO") << corrupt << 0;
    // The first byte of the id is 0x80, beyond 'z' at 0x7A. The explicit length 4 keeps the id at
    // four bytes.
    QTest::newRow("chunk id above z")
            << riff(fmt16 + chunk(QByteArray("\x80xyz", 4), "ab") + data) << corrupt << 0;
    // Both chunks are valid here; only their order is wrong, since samples can't be interpreted
    // before their format is known.
    QTest::newRow("data before the format") << riff(data + fmt16) << corrupt << 0;
    // mid(4) drops the good tag, so the file differs from the plain row in its first four bytes
    // alone.
    QTest::newRow("no RIFF") << QByteArray("RIFX") + riff(fmt16 + data).mid(4) << corrupt << 0;
    QTest::newRow("too short") << QByteArray("RIFF\0\0") << corrupt << 0;
    QTest::newRow("float encoding") << riff(chunk("fmt ", formatBody(32, 1, 8000, 3)) + data)
                                    << QStringLiteral("Input file uses unsupported encoding.") << 0;
}

void TestWavFile::headers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QFETCH(int, firstValue);
    const QString path = writeWav(*m_dir, QStringLiteral("h.wav"), bytes);

    // Both sources read alike: a C stream and a Qt file.
    const QString cError = errorOf([&] {
        WavInFile in(path.toLocal8Bit().constData());
        short value = 0;
        QCOMPARE(in.read(&value, 1), 1);
        QCOMPARE(int(value), firstValue);
    });
    // For a good row both sides are empty; an unexpected exception shows up here with its text.
    QCOMPARE(cError, error);
    const QString qtError = errorOf([&] {
        WavInFile in(path);
        short value = 0;
        QCOMPARE(in.read(&value, 1), 1);
        QCOMPARE(int(value), firstValue);
    });
    QCOMPARE(qtError, error);
}

// Ten values are asked for and three exist. The trailing LIST chunk has enough bytes to fill the
// other seven, so a reader that went by the file's end instead of the data length would return
// ten. A read at the end gives 0 and does not throw.
void TestWavFile::readsStopAtTheDataLength()
{
    const QString path
            = writeWav(*m_dir, QStringLiteral("t.wav"),
                       riff(chunk("fmt ", formatBody(16)) + chunk("data", samples16({1, 2, 3}))
                            + chunk("LIST", "INFOtrailing bytes")));
    WavInFile in(path);
    short values[10] = {};
    QCOMPARE(in.read(values, 10), 3);
    QCOMPARE(values[2], short(3));
    QVERIFY(in.atEnd());
    QCOMPARE(in.read(values, 10), 0);
}

// Eight-bit samples are unsigned with 0x80 as silence, and the expected values fit (byte - 128) *
// 256: 0x80 gives 0, 0xff gives 127 * 256 = 32512, and 0x00 gives -32768. Writing those shorts as
// 8 bits must bring back the same bytes.
void TestWavFile::eightBitValues()
{
    const QString path = writeWav(
            *m_dir, QStringLiteral("8.wav"),
            riff(chunk("fmt ", formatBody(8)) + chunk("data", QByteArray("\x80\xff\x00", 3))));
    WavInFile in(path);
    short values[3] = {};
    QCOMPARE(in.read(values, 3), 3);
    QCOMPARE(values[0], short(0));
    QCOMPARE(values[1], short(32512));
    QCOMPARE(values[2], short(-32768));

    QByteArray out;
    {
        WavOutFile writer(&out, 8000, 8, 1);
        writer.write(values, 3);
    }
    // The samples start after the 44 bytes of header.
    QCOMPARE(out.mid(44), QByteArray("\x80\xff\x00", 3));
}

void TestWavFile::floatValues()
{
    QByteArray out;
    {
        WavOutFile writer(&out, 8000, 16, 1);
        const float values[] = {1.0f, -1.0f, 0.99999f, -0.00001f, 0.5f};
        writer.write(values, 5);
    }
    // The values fit a scale of 32768 with a clamp at the top: 1.0 would be 32768 and is held at
    // 32767, while 0.99999 gives 32767.67 and loses its fraction. -0.00001 gives about -0.33,
    // which must become 0 and not -1.
    QCOMPARE(out.mid(44), samples16({32767, -32768, 32767, 0, 16384}));

    const QString path = writeWav(*m_dir, QStringLiteral("f.wav"), out);
    WavInFile in(path);
    float read[5] = {};
    QCOMPARE(in.read(read, 5), 5);
    // -1.0 and 0.5 are exact multiples of 1/32768 and come back unchanged; 1.0 was clamped on
    // writing, so it isn't compared.
    QCOMPARE(read[1], -1.0f);
    QCOMPARE(read[4], 0.5f);
}

void TestWavFile::seekToStartReadsAgain()
{
    const QString path
            = writeWav(*m_dir, QStringLiteral("s.wav"),
                       riff(chunk("fmt ", formatBody(16)) + chunk("data", samples16({7, 8}))));
    WavInFile in(path);
    short values[2] = {};
    QCOMPARE(in.read(values, 2), 2);
    QVERIFY(in.atEnd());
    // The start is the first sample and not the header: the next value read is 7 again, and the
    // end state is cleared as well.
    in.seekToStart();
    QVERIFY(!in.atEnd());
    QCOMPARE(in.read(values, 1), 1);
    QCOMPARE(values[0], short(7));
}

void TestWavFile::lengths()
{
    // 3 frames of stereo 16 bits at 8000 Hz: 0.375 ms rounds to 0, 12 frames
    // make 1.5 ms and round up.
    QByteArray data(12 * 4, '\0');
    const QString path = writeWav(*m_dir, QStringLiteral("l.wav"),
                                  riff(chunk("fmt ", formatBody(16, 2)) + chunk("data", data)));
    WavInFile in(path);
    QCOMPARE(in.channels(), 2);
    QCOMPARE(in.sampleRate(), 8000);
    QCOMPARE(in.bitsPerSample(), 16);
    // Two channels of two bytes each; 48 bytes of data divided by 4 give the 12 frames.
    QCOMPARE(in.frameBytes(), 4);
    QCOMPARE(in.dataSize(), 48u);
    QCOMPARE(in.frameCount(), 12u);
    QCOMPARE(in.lengthMs(), 2u);
}

void TestWavFile::lengthsOfHugeHeaders_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("channels");
    QTest::addColumn<quint32>("rate");
    QTest::addColumn<quint32>("dataLength");
    QTest::addColumn<uint>("frames");
    QTest::addColumn<uint>("ms");
    // 2^32 - 1 seconds do not fit 32 bits of milliseconds.
    QTest::newRow("2^32-1 bytes at 1 Hz")
            << 8 << 1 << 1u << 0xFFFFFFFFu << 0xFFFFFFFFu << 0xFFFFFFFFu;
    // At 1000 Hz one frame is one millisecond, so the largest frame count is just the largest
    // length that fits.
    QTest::newRow("2^32-1 bytes at 1000 Hz")
            << 8 << 1 << 1000u << 0xFFFFFFFFu << 0xFFFFFFFFu << 0xFFFFFFFFu;
    // 4294967295 * 1000 / 1001 is 4290676618.38. The result fits 32 bits but the product before
    // the division does not, so the calculation needs a wider type.
    QTest::newRow("2^32-1 bytes at 1001 Hz")
            << 8 << 1 << 1001u << 0xFFFFFFFFu << 0xFFFFFFFFu << 4290676618u;
    // 4294967295 / 4 is 1073741823.75; the incomplete last frame isn't counted.
    QTest::newRow("2^32-1 bytes stereo at 44100 Hz")
            << 16 << 2 << 44100u << 0xFFFFFFFFu << 1073741823u << 24347887u;
    QTest::newRow("one frame at 2^31-1 Hz") << 16 << 1 << 0x7FFFFFFFu << 2u << 1u << 0u;
    // As a signed 32-bit number this rate is negative; the length must still come out as 0.
    QTest::newRow("rate below zero") << 16 << 1 << 0x80000000u << 2u << 1u << 0u;
}

void TestWavFile::lengthsOfHugeHeaders()
{
    QFETCH(int, bits);
    QFETCH(int, channels);
    QFETCH(quint32, rate);
    QFETCH(quint32, dataLength);
    QFETCH(uint, frames);
    QFETCH(uint, ms);
    // The header alone: the lengths come from it, not from the bytes that follow.
    const int align = bits * channels / 8;
    // Put together by hand because formatBody() takes the rate as an int, which can't hold
    // 0x80000000. The byte rate is multiplied unsigned, so for that rate it wraps to 0 without
    // undefined behaviour.
    const QByteArray format = le16(1) + le16(quint16(channels)) + le32(rate)
                              + le32(rate * quint32(align)) + le16(quint16(align))
                              + le16(quint16(bits));
    const QString path = writeWav(*m_dir, QStringLiteral("huge.wav"),
                                  riff(chunk("fmt ", format) + "data" + le32(dataLength)));
    WavInFile in(path);
    QCOMPARE(in.dataSize(), dataLength);
    QCOMPARE(in.frameCount(), frames);
    QCOMPARE(in.lengthMs(), ms);
}

// The RIFF length is the file size less the first eight bytes: 44 - 8 = 36 for the empty file. The
// count given to write() is in values, not frames, so 1000 shorts are 500 stereo frames and 2000
// bytes, which makes 2044 bytes in the file and 2036 in its RIFF length.
void TestWavFile::writerLengths()
{
    const QString empty = m_dir->filePath(QStringLiteral("empty.wav"));
    {
        WavOutFile writer(empty.toLocal8Bit().constData(), 44100, 16, 2);
    }
    const QByteArray emptyBytes = TestSupport::fileBytes(empty);
    QCOMPARE(emptyBytes.size(), 44);
    QCOMPARE(headerField(emptyBytes, 4), 36u);
    QCOMPARE(headerField(emptyBytes, 40), 0u);

    const QString full = m_dir->filePath(QStringLiteral("full.wav"));
    {
        WavOutFile writer(full.toLocal8Bit().constData(), 44100, 16, 2);
        const std::vector<short> values(1000, 5);
        writer.write(values.data(), 1000);
    }
    const QByteArray fullBytes = TestSupport::fileBytes(full);
    QCOMPARE(fullBytes.size(), 2044);
    QCOMPARE(headerField(fullBytes, 4), 2036u);
    QCOMPARE(headerField(fullBytes, 40), 2000u);
    QCOMPARE(headerField(fullBytes, 24), 44100u);
    QCOMPARE(headerField(fullBytes, 28), 44100u * 4);
}

void TestWavFile::writerTargets()
{
    // The buffer form clears what the buffer held; the C stream form writes
    // where the stream stands and finishes its header on destruction.
    QByteArray buffer("old content");
    {
        WavOutFile writer(&buffer, 22050, 16, 1);
    }
    QCOMPARE(buffer.size(), 44);
    QCOMPARE(buffer.left(4), QByteArray("RIFF"));

    const QString path = m_dir->filePath(QStringLiteral("stream.wav"));
    FILE *file = std::fopen(path.toLocal8Bit().constData(), "wb");
    QVERIFY(file);
    {
        WavOutFile writer(file, 22050, 16, 1);
        const short values[] = {1, 2};
        writer.writeRaw(values, 2);
    }
    // Read straight after the writer's block, so its destructor must have brought everything out
    // of the C stream's buffer: 44 bytes of header and 4 for the two samples.
    const QByteArray bytes = TestSupport::fileBytes(path);
    QCOMPARE(bytes.size(), 48);
    QCOMPARE(headerField(bytes, 40), 4u);
}

// The kind is the case label in failures(), so the two must be changed together. Where a text has
// %1, the path of the missing file takes its place.
void TestWavFile::failures_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing file, C") << 0 << "Error : Unable to open file \"%1\" for reading.";
    QTest::newRow("missing file, Qt") << 1 << "Error : Unable to open file \"%1\" for reading.";
    QTest::newRow("null input stream") << 2 << "Error : Unable to access input stream for reading";
    QTest::newRow("8-bit read of 16 bits")
            << 3 << "Error: WavInFile::read(char*, int) works only with 8bit samples.";
    QTest::newRow("24-bit read")
            << 4
            << "\nOnly 8/16 bit sample WAV files supported. Can't open WAV file with 24 bit sample "
               "format. ";
    QTest::newRow("unwritable output") << 5 << "Error : Unable to open file \"%1\" for writing.";
    QTest::newRow("null output stream") << 6 << "Error : Unable to access output file stream.";
    QTest::newRow("8-bit write of 16 bits")
            << 7 << "Error: WavOutFile::write(const char*, int) accepts only 8bit samples.";
    QTest::newRow("raw write of 8 bits")
            << 8
            << "\nOnly 8/16 bit sample WAV files supported. Can't open WAV file with 8 bit sample "
               "format. ";
}

void TestWavFile::failures()
{
    QFETCH(int, kind);
    QFETCH(QString, error);
    // The directory "no" is never created, so this one path can be opened neither for reading nor
    // for writing.
    const QString missing = m_dir->filePath(QStringLiteral("no/such.wav"));
    const QString path16 = writeWav(*m_dir, QStringLiteral("16.wav"),
                                    riff(chunk("fmt ", formatBody(16)) + chunk("data", "ab")));
    const QString path24 = writeWav(*m_dir, QStringLiteral("24.wav"),
                                    riff(chunk("fmt ", formatBody(24)) + chunk("data", "abc")));
    QByteArray buffer;
    const QString text = errorOf([&] {
        char bytes[4];
        short values[4];
        switch (kind) {
        case 0:
            WavInFile(missing.toLocal8Bit().constData());
            break;
        case 1:
            // The braces matter: WavInFile(missing); would declare a new variable named missing
            // instead of constructing a reader from the path.
            WavInFile{missing};
            break;
        case 2:
            // The cast selects the FILE overload; a bare nullptr would fit the const char pointer
            // just as well and be ambiguous.
            WavInFile(static_cast<FILE *>(nullptr));
            break;
        case 3:
            WavInFile(path16).read(bytes, 2);
            break;
        case 4:
            WavInFile(path24).read(values, 1);
            break;
        case 5:
            WavOutFile(missing.toLocal8Bit().constData(), 44100, 16, 2);
            break;
        case 6:
            WavOutFile(static_cast<FILE *>(nullptr), 44100, 16, 2);
            break;
        case 7:
            WavOutFile(&buffer, 44100, 16, 2).write(bytes, 2);
            break;
        case 8:
            WavOutFile(&buffer, 44100, 8, 2).writeRaw(values, 2);
            break;
        }
    });
    // arg() is called only when there is a placeholder, as Qt prints a warning for a string
    // without one.
    QCOMPARE(text, error.contains(QLatin1String("%1")) ? error.arg(missing) : error);
}

void TestWavFile::compiledInSamples_data()
{
    QTest::addColumn<int>("sample");
    QTest::addColumn<uint>("lengthMs");
    for (int n = 1; n <= 7; ++n)
        QTest::addRow("sample %d", n) << n << uint(n == 3 || n == 6 ? 24000 : 32000);
}

// The ":/" prefix names a Qt resource inside the program, which a C stream can't open, so the
// QString constructor is the one used here.
void TestWavFile::compiledInSamples()
{
    QFETCH(int, sample);
    QFETCH(uint, lengthMs);
    WavInFile in(QStringLiteral(":/music/chakra_sample%1.wav").arg(sample));
    QCOMPARE(in.sampleRate(), 44100);
    QCOMPARE(in.channels(), 2);
    QCOMPARE(in.bitsPerSample(), 16);
    QCOMPARE(in.lengthMs(), lengthMs);
}

VELMORA_TEST_MAIN(TestWavFile)
#include "tst_wavfile.moc"
