/*
 * Renders seven voices into one track and checks the result at three points: the blocks handed to
 * a writer, the finished buffer or file, and the messages shown and logged on failure. Helpers
 * build the voices on the bundled samples or on small WAV files made for a test. Then generate()
 * feeds a RecordingWriter, or save() makes a file that ffprobe and sox measure from outside. A
 * failing save opens a message box, so those tests set up whenModalShown() before the call and
 * read the captured text afterwards. Files the tests make go into m_dir, which init() replaces
 * before each test function and data row.
 */
#include "tests/support/cataloguelanguage.h"
#include "tests/support/testmain.h"

#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "audio/chakramusic.h"
#include "audio/chakramusicwriter.h"
#include "audio/chakrasample.h"
#include "audio/wavfile.h"
#include "tests/app/modaldialog.h"
#include "tests/support/failedwrite.h"
#include "tests/support/unwritablefolder.h"

#include <QJsonObject>
#include <QMessageBox>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// The tone of each chakra's sample, from the root up.
const int chakraHertz[7] = {256, 288, 320, 342, 384, 427, 480};

// Voices count from 0 and the resource files from 1, so index 6 gives chakra_sample7.wav.
QString samplePath(int i)
{
    return QStringLiteral(":/music/chakra_sample%1.wav").arg(i + 1);
}

// Seven voices that differ in every field, so that a mix-up between them shows. The values run
// from 1.0 to 1.6, the asymmetries from -0.15 to 0.15, and the starts lie 10 s apart, the last at
// 60 s. A phase has to last longer than 60 s for the last voice to start within it.
ChakraVoices realVoices()
{
    ChakraVoices voices;
    for (int i = 0; i < 7; ++i) {
        voices[size_t(i)].value = 1.0 + 0.1 * i;
        voices[size_t(i)].asymmetry = 0.05 * (i - 3);
        voices[size_t(i)].startSeconds = 10.0f * i;
        voices[size_t(i)].fileName = samplePath(i);
    }
    return voices;
}

// Seven voices that all play one WAV file from the start.
ChakraVoices voicesOf(const QString &fileName, double value = 1.0)
{
    ChakraVoices voices;
    for (ChakraVoice &voice : voices) {
        voice.value = value;
        voice.fileName = fileName;
    }
    return voices;
}

// A stereo 44100 Hz 16-bit file of one repeated value.
QString constantWav(const QTemporaryDir &dir, const QString &name, short value, int frames)
{
    const QString path = dir.filePath(name);
    // The file object is destroyed when the function returns, so the caller gets the path only
    // after writing has ended.
    WavOutFile out(path.toLocal8Bit().constData(), 44100, 16, 2);
    // Two values per frame, one for each channel: 100 frames make 200 values, and writeRaw() is
    // given that count, not the frames.
    const std::vector<short> values(static_cast<size_t>(frames) * 2, value);
    out.writeRaw(values.data(), int(values.size()));
    return path;
}

// A 16-bit file of the given form holding frames frames of one value.
QString formWav(const QTemporaryDir &dir, const QString &name, int rate, int channels, int frames)
{
    const QString path = dir.filePath(name);
    WavOutFile out(path.toLocal8Bit().constData(), rate, 16, channels);
    // The count is raised to at least one channel because the forms under test include 0 and -1.
    // With -1 the product would be negative and turn into a huge size_t; this way 4000 frames
    // still give 4000 values to write.
    const std::vector<short> values(static_cast<size_t>(frames * qMax(channels, 1)), short(1000));
    out.writeRaw(values.data(), int(values.size()));
    return path;
}

// What a rendering handed to its writer.
class RecordingWriter : public ChakraMusicWriter
{
public:
    // Copies the block instead of keeping the pointer, so the values can be read after generate()
    // has gone on or returned. One entry in calls stands for one block, and the entries add up to
    // the size of values.
    void write(const short *samples, int count) override
    {
        calls.append(count);
        values.insert(values.end(), samples, samples + count);
    }
    QList<int> calls;
    std::vector<short> values;
};

// Each entry of the spy is the argument list of one emission, and progress(int) has its percentage
// at index 0. The order of the reports is kept.
QList<int> percents(const QSignalSpy &spy)
{
    QList<int> result;
    for (const QList<QVariant> &arguments : spy)
        result.append(arguments.at(0).toInt());
    return result;
}

// Equal neighbours count as a failure, so a percentage reported twice is caught. A list with no
// value or just one passes, so callers check the ends or the length as well.
bool strictlyRising(const QList<int> &values)
{
    for (int i = 1; i < values.size(); ++i) {
        if (values.at(i) <= values.at(i - 1))
            return false;
    }
    return true;
}

// Runs ffprobe and returns the first stream's fields with the container's duration added to them.
// If the tool fails, does not start or takes over a minute, the object is empty; its fields then
// read as "" or 0, and the caller's comparisons fail. ffprobe writes sample_rate, bit_rate and
// duration as JSON strings but channels as a number, so callers need toString() for the first
// three and toInt() for the last.
QJsonObject probe(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"),
                  {"-v", "error", "-show_entries",
                   "stream=codec_name,sample_rate,channels,bit_rate:format=duration", "-of", "json",
                   path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QJsonObject();
    const QJsonObject all = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    QJsonObject stream = all.value("streams").toArray().first().toObject();
    stream.insert("duration", all.value("format").toObject().value("duration"));
    return stream;
}

// sox's statistics of the left channel: "Maximum amplitude" and the like.
QMap<QString, double> soxStat(const QString &path)
{
    QProcess process;
    // The -n stands for no output file: sox only measures. The remix 1 keeps the first channel
    // alone.
    process.start(QStringLiteral("sox"), {path, "-n", "remix", "1", "stat"});
    QMap<QString, double> values;
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return values;
    // sox prints the figures of stat to standard error, so standard output would be empty here.
    const QStringList lines = QString::fromUtf8(process.readAllStandardError()).split('\n');
    for (const QString &line : lines) {
        // A line is cut at its first colon, and simplified() reduces the padding inside the name
        // to single spaces, which is why callers can ask for "Rough frequency". Lines without a
        // colon are skipped. A missing name reads as 0.0, so a check needs a bound that 0 does not
        // meet.
        const int colon = line.indexOf(':');
        if (colon > 0)
            values.insert(line.left(colon).simplified(), line.mid(colon + 1).toDouble());
    }
    return values;
}

// The files of the folder that a rendering may have left: music and hidden
// files, none of the samples the tests made.
QStringList musicFilesIn(const QTemporaryDir &dir)
{
    QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    // A target that is to be checked with this helper must have a name starting with one of these
    // words, otherwise a file left behind goes unnoticed. The leading dot catches hidden files,
    // which entryList() lists only because of QDir::Hidden.
    names = names.filter(QRegularExpression(QStringLiteral("^(music|cancelled|next)|^\\.")));
    return names;
}

// ffprobe and sox cannot open a path inside the Qt resources, so the sample is copied to a real
// file first. Returns an empty string when the copy fails.
QString extracted(const QTemporaryDir &dir, int i)
{
    const QString path = dir.filePath(QStringLiteral("sample%1.wav").arg(i + 1));
    // QFile::copy() refuses to overwrite, so an earlier copy has to go first.
    QFile::remove(path);
    return QFile::copy(samplePath(i), path) ? path : QString();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. It calls initTestCase() once,
// init() before each run, and a slot ending in _data to supply the rows of the test of that name;
// a renamed test needs its _data slot renamed too.
class TestChakraMusic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void publishesOneSignal();
    void samples_data();
    void samples();
    void shortTrackIsOneBlock();
    void progressRisesToHundred();
    void emptyTrack();
    void negativeFirstPhase();
    void sumsAreClamped();
    void emptySampleIsSilence();
    void unopenableTarget_data();
    void unopenableTarget();
    void failureInTheUsersLanguage_data();
    void failureInTheUsersLanguage();
    void pathsInArabicKeepTheirOrder_data();
    void pathsInArabicKeepTheirOrder();
    void missingSampleFailsTheRendering();
    void sampleForms_data();
    void sampleForms();
    void startOfAFastSample();
    void unsupportedSampleFailsTheRendering();
    void fullDisk_data();
    void fullDisk();
    void readOnlyFolder_data();
    void readOnlyFolder();
    void cancelledRendering_data();
    void cancelledRendering();
    void mp3Output();
    void wholeTrack();

private:
    // Replacing or destroying the QTemporaryDir deletes the folder with all its files, so paths
    // from one run must not be used in the next.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// A failed check here keeps Qt Test from running the tests at all, so a missing tool is reported
// once by name instead of as many puzzling failures. The logger is started here because later
// tests search the log for the reason of a failure.
void TestChakraMusic::initTestCase()
{
    DebugLogger::instance()->init(QStringLiteral("logs"));
    QVERIFY2(!QStandardPaths::findExecutable("ffprobe").isEmpty(), "ffprobe is needed");
    QVERIFY2(!QStandardPaths::findExecutable("sox").isEmpty(), "sox is needed");
}

// Runs for each data row too, so both the MP3 and the WAV row of a test start with an empty
// folder.
void TestChakraMusic::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestChakraMusic::publishesOneSignal()
{
    const QMetaObject &meta = ChakraMusic::staticMetaObject;
    QCOMPARE(meta.className(), "ChakraMusic");
    // methodCount() includes what is inherited and methodOffset() is where the class's own methods
    // begin, so the difference counts its own alone. Equal count and offset, as for properties and
    // enumerators below, mean that the class adds none. A new slot or invokable method also breaks
    // this check.
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 1);
    QCOMPARE(meta.method(meta.methodOffset()).methodSignature(), QByteArray("progress(int)"));
    QCOMPARE(meta.method(meta.methodOffset()).methodType(), QMetaMethod::Signal);
    QCOMPARE(meta.propertyCount(), meta.propertyOffset());
    QCOMPARE(meta.enumeratorCount(), meta.enumeratorOffset());
}

void TestChakraMusic::samples_data()
{
    QTest::addColumn<int>("chakra");
    for (int i = 0; i < 7; ++i)
        QTest::addRow("chakra %d", i + 1) << i;
}

void TestChakraMusic::samples()
{
    QFETCH(int, chakra);
    const QString path = extracted(*m_dir, chakra);
    QVERIFY(!path.isEmpty());
    const QJsonObject stream = probe(path);
    QCOMPARE(stream.value("codec_name").toString(), QStringLiteral("pcm_s16le"));
    QCOMPARE(stream.value("sample_rate").toString(), QStringLiteral("44100"));
    QCOMPARE(stream.value("channels").toInt(), 2);
    // Samples 3 and 6, at indexes 2 and 5, last 24 s and the others 32 s.
    const double seconds = chakra == 2 || chakra == 5 ? 24.0 : 32.0;
    QCOMPARE(stream.value("duration").toString().toDouble(), seconds);

    // Near -24 dBFS at the peak; the chord's overtones lift sox's rough
    // frequency about 13 % above the chakra's tone.
    const QMap<QString, double> stat = soxStat(path);
    // -24 dBFS is 10^(-24/20), about 0.0631 of full scale. An empty map from soxStat() fails here,
    // as 0 is further off than 0.003.
    QVERIFY(std::fabs(stat.value("Maximum amplitude") - 0.0631) < 0.003);
    QVERIFY(std::fabs(stat.value("Minimum amplitude") + 0.0631) < 0.003);
    const double rough = stat.value("Rough frequency");
    // For the root the expected figure is 1.127 * 256, about 288.5 Hz. The 3 % is narrow enough to
    // tell neighbours apart: the closest pair is 320 and 342, and 320 * 1.03 = 329.6 stays below
    // 342 * 0.97 = 331.7. Samples in the wrong order would therefore fail.
    QVERIFY2(std::fabs(rough / (1.127 * chakraHertz[chakra]) - 1.0) < 0.03,
             qPrintable(QString::number(rough)));
}

void TestChakraMusic::shortTrackIsOneBlock()
{
    // 100 frames of a sample and phases just past the start: the track is
    // the 200 values of one loop of each phase, one block for the writer.
    const QString tiny = constantWav(*m_dir, "tiny.wav", 1000, 100);
    ChakraVoices voices = voicesOf(tiny);
    ChakraMusic music;
    QSignalSpy progress(&music, &ChakraMusic::progress);
    RecordingWriter writer;
    // A second holds 88200 values, 44100 for each of two channels, so each phase is about 300
    // values long: room for one loop of 200, not for two.
    music.generate(&writer, voices, 0.0, 0.0, 300.0f / 88200, 300.0f / 88200);
    QCOMPARE(percents(progress), (QList<int>{0, 100}));
    QCOMPARE(writer.calls.size(), 1);
    QVERIFY(writer.calls.first() <= 1024);
}

void TestChakraMusic::progressRisesToHundred()
{
    ChakraVoices voices = realVoices();
    ChakraMusic music;
    QSignalSpy progress(&music, &ChakraMusic::progress);
    RecordingWriter writer;
    // Both phases are just longer than the 60 s at which the last voice starts, so all seven
    // voices take part while the track stays short.
    music.generate(&writer, voices, 5.0, 0.1, 61.0f, 62.0f);
    const QList<int> seen = percents(progress);
    QCOMPARE(seen.first(), 0);
    QCOMPARE(seen.last(), 100);
    QVERIFY(strictlyRising(seen));
    // Whole percentages from 0 to 100 allow 101 different reports at most.
    QVERIFY(seen.size() <= 101);
    // Every block is full but the last, which is never empty.
    for (int i = 0; i + 1 < writer.calls.size(); ++i)
        QCOMPARE(writer.calls.at(i), 1024);
    QVERIFY(writer.calls.last() >= 1 && writer.calls.last() <= 1024);
    // generate() writes startOffset into the caller's voices, which is why they are not const. It
    // counts values, not frames: voice 6 starts at 60 s, so its offset is 60 * 88200 = 5292000.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(voices[size_t(i)].startOffset, 10 * i * 88200);
}

void TestChakraMusic::emptyTrack()
{
    const QString tiny = constantWav(*m_dir, "tiny.wav", 1000, 100);
    ChakraVoices voices = voicesOf(tiny);
    ChakraMusic music;
    QSignalSpy progress(&music, &ChakraMusic::progress);
    // Filled beforehand to see that old content is replaced, not appended to: the size has to be
    // 44, not 49.
    QByteArray buffer("kept?");
    QVERIFY(music.saveToBuffer(voices, 0.0, 0.0, 0.0f, 0.0f, &buffer, false));
    // A track of no length still reports its beginning and its end, so a listener waiting for 100
    // is not left hanging.
    QCOMPARE(percents(progress), (QList<int>{0, 100}));
    // 44 bytes are a plain WAV header with no sample data after it.
    QCOMPARE(buffer.size(), 44);
}

void TestChakraMusic::negativeFirstPhase()
{
    // The altered samples are eleven times as loud as the plain ones. One
    // voice starts 1 s in, so a first phase of 0.5 s is shorter than nothing:
    // no altered sample sounds at all, only the plain loops. A first phase of
    // 1.5 s lets them sound.
    const short level = 1000;
    const QString tone = constantWav(*m_dir, "tone.wav", level, 4410);
    for (const float phase1 : {0.5f, 1.5f}) {
        ChakraVoices voices = voicesOf(tone, 11.0);
        // One late voice is enough: the other six start at 0 and would leave room for altered
        // samples in a first phase of 0.5 s.
        voices[6].startSeconds = 1.0f;
        ChakraMusic music;
        RecordingWriter writer;
        music.generate(&writer, voices, 0.0, 1.0, phase1, 2.0f);
        // max_element() returns the end iterator for an empty range, which must not be
        // dereferenced.
        QVERIFY(!writer.values.empty());
        const short loudest = *std::max_element(writer.values.begin(), writer.values.end());
        // Seven plain voices add up to at most 7 * 1000 = 7000, and 5 % on top makes 7350. A
        // single altered voice alone reaches 11 * 1000 = 11000, above the 10450 asked for below,
        // so the two cases cannot be confused.
        if (phase1 < 1.0f)
            QVERIFY2(loudest <= 7 * level * 1.05, qPrintable(QString::number(loudest)));
        else
            QVERIFY2(loudest >= 11 * level * 0.95, qPrintable(QString::number(loudest)));
    }
}

void TestChakraMusic::sumsAreClamped()
{
    // Loud enough that the mix runs far past the 16-bit range either way: the
    // values stay at the limit instead of wrapping around.
    for (const short level : {short(16000), short(-16000)}) {
        const QString loud
                = constantWav(*m_dir, QStringLiteral("loud%1.wav").arg(level), level, 22050);
        // Seven voices at 16000 already sum to 112000 without the factor of 3, over three times
        // the 16-bit limit.
        ChakraVoices voices = voicesOf(loud, 3.0);
        ChakraMusic music;
        RecordingWriter writer;
        music.generate(&writer, voices, 0.0, 1.0, 1.0f, 1.0f);
        QVERIFY(!writer.values.empty());
        const auto [low, high] = std::minmax_element(writer.values.begin(), writer.values.end());
        if (level > 0) {
            QCOMPARE(int(*high), 32767);
            // A sum that wrapped around would show up with the opposite sign, so the other end of
            // the range is checked as well.
            QVERIFY(*low >= 0);
        } else {
            QCOMPARE(int(*low), -32768);
            QVERIFY(*high <= 0);
        }
    }
}

void TestChakraMusic::emptySampleIsSilence()
{
    const QString empty = m_dir->filePath(QStringLiteral("empty.wav"));
    {
        // Nothing is written, and the braces end the file object before the sample is read.
        WavOutFile out(empty.toLocal8Bit().constData(), 44100, 16, 2);
    }
    ChakraVoices voices = voicesOf(empty);
    ChakraMusic music;
    RecordingWriter writer;
    music.generate(&writer, voices, 5.0, 0.1, 0.01f, 0.01f);
    // Both phases keep their whole length, silent.
    const int phase = int(2.0 * 44100.0 * double(0.01f));
    QCOMPARE(writer.values.size(), size_t(2 * phase));
    QVERIFY(std::all_of(writer.values.begin(), writer.values.end(),
                        [](short v) { return v == 0; }));
}

void TestChakraMusic::unopenableTarget_data()
{
    QTest::addColumn<bool>("mp3");
    QTest::newRow("MP3") << true;
    QTest::newRow("WAV") << false;
}

void TestChakraMusic::unopenableTarget()
{
    QFETCH(bool, mp3);
    // The parent folders do not exist, so the target cannot be created. The name is the same in
    // both rows; only the flag differs.
    const QString target = m_dir->filePath(QStringLiteral("no/such/folder/music.mp3"));
    ChakraVoices voices = realVoices();
    ChakraMusic music;
    QSignalSpy progress(&music, &ChakraMusic::progress);
    QString shown;
    QString title;
    // Has to be set up before save(), because a modal box holds up the call until it is closed.
    // The box is gone afterwards, so its texts are copied out first.
    whenModalShown<QMessageBox>([&](QMessageBox *box) {
        shown = box->text();
        title = box->windowTitle();
        box->accept();
    });
    QVERIFY(!music.save(voices, 5.0, 0.1, 240.0f, 360.0f, target, mp3));
    // The user reads what failed in the program's words and language; the
    // log keeps the reason.
    QCOMPARE(shown, QStringLiteral("The music could not be written to %1.").arg(target));
    QCOMPARE(title, QStringLiteral("Save music"));
    // It fails before anything is rendered.
    QCOMPARE(progress.count(), 0);
    // The log line goes on after the path with a colon and the reason, where the box ends its
    // sentence with a full stop.
    QVERIFY(TestSupport::logText().contains(
            QStringLiteral("The music could not be written to %1: ").arg(target)));
}

void TestChakraMusic::failureInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("start");
    QTest::newRow("de") << "de" << QStringLiteral("Musik speichern")
                        << QStringLiteral("Die Musik konnte nicht in ");
    QTest::newRow("fr") << "fr" << QStringLiteral("Enregistrer la musique")
                        << QStringLiteral("La musique n'a pas pu être écrite dans ");
}

// The failure is told in the user's language, under the title of the action
// that failed.
void TestChakraMusic::failureInTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, start);
    const TestSupport::CatalogueLanguage catalogue(language);
    // Checked first so that a missing catalogue is not mistaken for a wrong translation.
    QVERIFY(catalogue.isInstalled());
    const QString target = m_dir->filePath(QStringLiteral("no/such/folder/music.mp3"));
    ChakraVoices voices = realVoices();
    ChakraMusic music;
    QString shown;
    QString shownTitle;
    whenModalShown<QMessageBox>([&](QMessageBox *box) {
        shown = box->text();
        shownTitle = box->windowTitle();
        box->accept();
    });
    QVERIFY(!music.save(voices, 5.0, 0.1, 240.0f, 360.0f, target, true));
    QCOMPARE(shownTitle, title);
    // Only the words before the path are compared; the path is looked for on its own below.
    QVERIFY2(shown.startsWith(start), qPrintable(shown));
    QVERIFY2(shown.contains(target), qPrintable(shown));
}

void TestChakraMusic::pathsInArabicKeepTheirOrder_data()
{
    QTest::addColumn<bool>("sampleMissing");
    QTest::newRow("music not written") << false;
    QTest::newRow("sound sample not read") << true;
}

// In Arabic the path in a failure is one left-to-right piece: its slashes
// and Latin names keep their order inside the sentence.
void TestChakraMusic::pathsInArabicKeepTheirOrder()
{
    QFETCH(bool, sampleMissing);
    const TestSupport::CatalogueLanguage catalogue(QStringLiteral("ar"));
    QVERIFY(catalogue.isInstalled());
    // The two rows take different ways to a failure: an unreadable sample with a target that could
    // be written, or good samples with a target in a folder that does not exist. The variable path
    // holds the file the message has to name.
    ChakraVoices voices = realVoices();
    QString target = m_dir->filePath(QStringLiteral("music.wav"));
    QString path = target;
    if (sampleMissing) {
        path = m_dir->filePath(QStringLiteral("gone.wav"));
        voices[3].fileName = path;
    } else {
        target = m_dir->filePath(QStringLiteral("no/such/folder/music.wav"));
        path = target;
    }
    ChakraMusic music;
    QString shown;
    whenModalShown<QMessageBox>([&](QMessageBox *box) {
        shown = box->text();
        box->accept();
    });
    QVERIFY(!music.save(voices, 5.0, 0.1, 240.0f, 360.0f, target, false));
    // U+2066 opens a left-to-right isolate and U+2069 closes it. Both must touch the path
    // directly, so a mark placed around more of the sentence fails.
    QVERIFY2(shown.contains(QChar(0x2066) + path + QChar(0x2069)), qPrintable(shown));
}

void TestChakraMusic::missingSampleFailsTheRendering()
{
    ChakraVoices voices = realVoices();
    const QString missing = m_dir->filePath(QStringLiteral("gone.wav"));
    // One bad voice out of seven is enough to fail the whole track.
    voices[3].fileName = missing;
    ChakraMusic music;
    QSignalSpy progress(&music, &ChakraMusic::progress);
    QString shown;
    whenModalShown<QMessageBox>([&](QMessageBox *box) {
        shown = box->text();
        box->accept();
    });
    const QString target = m_dir->filePath(QStringLiteral("music.wav"));
    QVERIFY(!music.save(voices, 5.0, 0.1, 240.0f, 360.0f, target, false));
    QCOMPARE(shown,
             QStringLiteral("The music could not be made because the sound sample %1 could not "
                            "be read.")
                     .arg(missing));
    QVERIFY(TestSupport::logText().contains(
            QStringLiteral("Error : Unable to open file \"%1\" for reading.").arg(missing)));
    // The single 0 shows that rendering had begun when the sample failed, unlike a target that
    // cannot be opened, where no progress is reported.
    QCOMPARE(percents(progress), QList<int>{0});
    // The file that was started is not left as if it were the music.
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(musicFilesIn(*m_dir), QStringList());
}

void TestChakraMusic::sampleForms_data()
{
    // The rows sit on both sides of each limit: 15 and 16 channels, 192000 and 192001 Hz. The rate
    // 2^31-1 is the largest int, so its product with two channels no longer fits into an int.
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("taken");
    // The pitch shifter handles 1 to 15 channels at up to 192 kHz.
    QTest::newRow("stereo at 44100 Hz") << 44100 << 2 << true;
    QTest::newRow("mono at 1 Hz") << 1 << 1 << true;
    QTest::newRow("15 channels at 192 kHz") << 192000 << 15 << true;
    QTest::newRow("16 channels") << 44100 << 16 << false;
    QTest::newRow("no channels") << 44100 << 0 << false;
    QTest::newRow("-1 channels") << 44100 << -1 << false;
    QTest::newRow("192001 Hz") << 192001 << 2 << false;
    QTest::newRow("2^31-1 Hz") << 2147483647 << 2 << false;
    QTest::newRow("0 Hz") << 0 << 2 << false;
}

void TestChakraMusic::sampleForms()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(bool, taken);
    const QString path = formWav(*m_dir, QStringLiteral("form.wav"), rate, channels, 4000);
    ChakraSample sample;
    sample.load(path, 5.0, 1.0f);
    if (taken) {
        QCOMPARE(sample.errorText(), QString());
        QCOMPARE(sample.channels(), channels);
        QCOMPARE(sample.sampleRate(), rate);
        QVERIFY(sample.size() > 0);
        // The size counts values, so it has to be whole frames: a remainder would shift the
        // channels against each other when the sample loops.
        QCOMPARE(sample.size() % channels, 0);
    } else {
        QCOMPARE(sample.errorText(),
                 QStringLiteral("Input file uses an unsupported sample rate or channel count."));
        // A refused file leaves the sample empty, and times then convert to 0, so nothing is
        // computed from the unsupported form.
        QCOMPARE(sample.size(), 0);
        QCOMPARE(sample.samplesForSeconds(10.0f), 0);
    }
}

void TestChakraMusic::startOfAFastSample()
{
    const QString path = formWav(*m_dir, QStringLiteral("fast.wav"), 192000, 15, 10);
    ChakraSample sample;
    // Opening the file is enough for the conversion, which depends on rate and channels, not on
    // length: 10 s become 10 * 192000 * 15 = 28800000 values although the file holds 10 frames.
    sample.open(path);
    QCOMPARE(sample.samplesForSeconds(10.0f), 28800000);
    QCOMPARE(sample.samplesForSeconds(0.5f), 1440000);
    // Beyond the range of int: the nearest end of it.
    QCOMPARE(sample.samplesForSeconds(1.0e6f), INT_MAX);
    QCOMPARE(sample.samplesForSeconds(-1.0e6f), INT_MIN);
    QCOMPARE(sample.samplesForSeconds(std::numeric_limits<float>::infinity()), INT_MAX);
    QCOMPARE(sample.samplesForSeconds(std::numeric_limits<float>::quiet_NaN()), 0);
}

void TestChakraMusic::unsupportedSampleFailsTheRendering()
{
    ChakraVoices voices = realVoices();
    // The file exists and is readable, so it is its 16 channels that make the rendering fail, not
    // a missing file.
    voices[2].fileName = formWav(*m_dir, QStringLiteral("sixteen.wav"), 44100, 16, 4000);
    ChakraMusic music;
    QSignalSpy progress(&music, &ChakraMusic::progress);
    QString shown;
    whenModalShown<QMessageBox>([&](QMessageBox *box) {
        shown = box->text();
        box->accept();
    });
    const QString target = m_dir->filePath(QStringLiteral("music.wav"));
    QVERIFY(!music.save(voices, 5.0, 0.1, 240.0f, 360.0f, target, false));
    QVERIFY2(shown.startsWith(QStringLiteral("The music could not be made because the sound "
                                             "sample ")),
             qPrintable(shown));
    QVERIFY(TestSupport::logText().contains(
            QStringLiteral("Input file uses an unsupported sample rate or channel count.")));
    QCOMPARE(percents(progress), QList<int>{0});
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(musicFilesIn(*m_dir), QStringList());
}

void TestChakraMusic::fullDisk_data()
{
    // Both formats meet both kinds of failure. The error text is the one the writer logs when the
    // track itself cannot be written; the device rows do not require it.
    QTest::addColumn<bool>("mp3");
    QTest::addColumn<bool>("device");
    QTest::addColumn<QString>("error");
    const QString mp3Error = QStringLiteral("Error while writing to an mp3 file.");
    const QString wavError = QStringLiteral("Error while writing to a wav file.");
    QTest::newRow("MP3, full device") << true << true << mp3Error;
    QTest::newRow("WAV, full device") << false << true << wavError;
    QTest::newRow("MP3, disk filling up") << true << false << mp3Error;
    QTest::newRow("WAV, disk filling up") << false << false << wavError;
}

void TestChakraMusic::fullDisk()
{
    // A device that takes no byte (the track is made aside and then refused
    // by the device), or a disk that fills up while the track is written: the
    // user is told, the progress never reached 100, and an old file of the
    // name stays as it was.
    QFETCH(bool, mp3);
    QFETCH(bool, device);
    QFETCH(QString, error);
    QVERIFY2(QFileInfo::exists(QStringLiteral("/dev/full")), "/dev/full is needed");
    const QString target = device ? QStringLiteral("/dev/full")
                                  : m_dir->filePath(mp3 ? QStringLiteral("music.mp3")
                                                        : QStringLiteral("music.wav"));
    // Only the rows on a real disk have an old file to protect.
    if (!device)
        QVERIFY(writeFileBytes(target, "an old track"));
    ChakraVoices voices = realVoices();
    ChakraMusic music;
    QSignalSpy progress(&music, &ChakraMusic::progress);
    QString shown;
    whenModalShown<QMessageBox>([&](QMessageBox *box) {
        shown = box->text();
        box->accept();
    });
    {
        // Held by a pointer because only some rows need the limit, and in a block so that it ends
        // before the log and the folder are read.
        std::unique_ptr<FileSizeLimit> limit;
        if (!device) {
            // 64 KiB are reached early in a track of over 60 s: WAV takes 176400 bytes a second,
            // so about 0.4 s fit, and MP3 at 256 kbit/s takes 32000, so about 2 s.
            limit.reset(new FileSizeLimit(64 * 1024));
            QVERIFY(limit->refusesWritesIn(m_dir->path()));
        }
        QVERIFY(!music.save(voices, 5.0, 0.1, 62.0f, 63.0f, target, mp3));
    }
    QCOMPARE(shown, QStringLiteral("The music could not be written to %1.").arg(target));
    // The track itself failed, or the device refused it when it was made.
    const QString logged = TestSupport::logText();
    QVERIFY(logged.contains(QStringLiteral("The music could not be written to %1: ").arg(target)));
    QVERIFY(device || logged.contains(error));
    const QList<int> seen = percents(progress);
    QVERIFY(!seen.isEmpty());
    QVERIFY2(!seen.contains(100), qPrintable(QString::number(seen.last())));
    if (device) {
        QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists());
        // The device must not have been replaced by an ordinary file, as moving a finished track
        // over the target would do.
        QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
    } else {
        QCOMPARE(readFileBytes(target), QByteArray("an old track"));
        // The old file is the only one left, so no partial track remains, not even a hidden one.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList(QFileInfo(target).fileName()));
    }
}

void TestChakraMusic::readOnlyFolder_data()
{
    QTest::addColumn<bool>("mp3");
    QTest::newRow("MP3") << true;
    QTest::newRow("WAV") << false;
}

void TestChakraMusic::readOnlyFolder()
{
    // A folder that even root cannot write into: the save fails before the
    // track is made, and an old file of the name stays as it was.
    QFETCH(bool, mp3);
    const QString folderPath = m_dir->filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folderPath));
    const QString target = folderPath + QStringLiteral("/music.mp3");
    TestSupport::writeFile(target, "old music");
    ChakraVoices voices = realVoices();
    ChakraMusic music;
    QSignalSpy progress(&music, &ChakraMusic::progress);
    QString shown;
    whenModalShown<QMessageBox>([&](QMessageBox *box) {
        shown = box->text();
        box->accept();
    });
    {
        UnwritableFolder locked(folderPath);
        // Makes sure that the lock really works for the user running the tests; otherwise the save
        // could succeed for a reason unrelated to the code.
        QVERIFY(locked.refusesWrites());
        QVERIFY(!music.save(voices, 5.0, 0.1, 240.0f, 360.0f, target, mp3));
    }
    QCOMPARE(shown, QStringLiteral("The music could not be written to %1.").arg(target));
    // No report at all, not even 0: the folder is found unwritable before rendering begins, so the
    // user does not wait for a track that cannot be kept.
    QCOMPARE(progress.count(), 0);
    QCOMPARE(TestSupport::fileBytes(target), QByteArray("old music"));
    QCOMPARE(QDir(folderPath).entryList(QDir::Files | QDir::Hidden), QStringList("music.mp3"));
}

void TestChakraMusic::cancelledRendering_data()
{
    QTest::addColumn<bool>("mp3");
    QTest::newRow("MP3") << true;
    QTest::newRow("WAV") << false;
}

void TestChakraMusic::cancelledRendering()
{
    // Cancelled from a progress report: the rendering stops there, nothing
    // is said, no file of the name is made and an old one stays.
    QFETCH(bool, mp3);
    ChakraVoices voices = realVoices();
    ChakraMusic music;
    QList<int> seen;
    // The slot runs inside save(), as sender and receiver live in the same thread, so cancel()
    // arrives in the middle of the rendering. Passing music as the context object is what lets the
    // disconnect() below find this connection.
    connect(&music, &ChakraMusic::progress, &music, [&music, &seen](int percent) {
        seen.append(percent);
        if (percent >= 5)
            music.cancel();
    });
    // No box is expected, but if one came up it would be accepted, so the test would fail rather
    // than hang.
    QTimer *noBox = whenModalShown<QMessageBox>([](QMessageBox *box) { box->accept(); });
    const QString target = m_dir->filePath(QStringLiteral("cancelled.wav"));
    QVERIFY(!music.save(voices, 5.0, 0.1, 240.0f, 360.0f, target, mp3));
    QVERIFY(music.wasCancelled());
    // The timer is still waiting, so it has met no message box. It is deleted to end the watch
    // before the second rendering.
    QVERIFY(noBox->isActive());
    delete noBox;
    // The last report is the one that asked for the cancel; a further one would mean that
    // rendering went on after it.
    QCOMPARE(seen.last(), 5);
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(musicFilesIn(*m_dir), QStringList());

    // The next rendering runs to its end again.
    const QString next = m_dir->filePath(QStringLiteral("next.wav"));
    seen.clear();
    // Without this the slot would cancel the second rendering at 5 % as well.
    disconnect(&music, &ChakraMusic::progress, &music, nullptr);
    QVERIFY(music.save(voices, 5.0, 0.1, 62.0f, 63.0f, next, mp3));
    // The same object is used again, so an earlier cancel must not stick to it.
    QVERIFY(!music.wasCancelled());
    // More than the 44 bytes of a bare WAV header, so the file holds sound.
    QVERIFY(TestSupport::fileBytes(next).size() > 44);
    QVERIFY(QFile::remove(next));
}

void TestChakraMusic::mp3Output()
{
    ChakraVoices voices = realVoices();
    ChakraMusic music;
    const QString target = m_dir->filePath(QStringLiteral("music.mp3"));
    QVERIFY(music.save(voices, 5.0, 0.1, 62.0f, 63.0f, target, true));
    const QJsonObject stream = probe(target);
    QCOMPARE(stream.value("codec_name").toString(), QStringLiteral("mp3"));
    QCOMPARE(stream.value("sample_rate").toString(), QStringLiteral("44100"));
    QCOMPARE(stream.value("channels").toInt(), 2);
    QCOMPARE(stream.value("bit_rate").toString(), QStringLiteral("256000"));
    // The last voice starts at 60 s and plays a loop of each phase.
    const double seconds = stream.value("duration").toString().toDouble();
    // The last sample lasts 32 s, so the upper bound leaves room for 60 + 32 + 32 = 124 s.
    QVERIFY2(seconds > 60.0 && seconds < 130.0, qPrintable(QString::number(seconds)));
}

void TestChakraMusic::wholeTrack()
{
    // The energy window's rendering, as WAV: about 508 s, no value clipped.
    ChakraVoices voices = realVoices();
    ChakraMusic music;
    QSignalSpy progress(&music, &ChakraMusic::progress);
    const QString target = m_dir->filePath(QStringLiteral("music.wav"));
    // The longest rendering here: 508 s of stereo 16-bit sound are about 90 MB in the temporary
    // folder. The failing tests use the same phases but stop early.
    QVERIFY(music.save(voices, 5.0, 0.1, 240.0f, 360.0f, target, false));
    const QList<int> seen = percents(progress);
    QVERIFY(strictlyRising(seen));
    // Together with the rising order, 101 reports mean that no step from 0 to 100 was left out.
    QCOMPARE(seen.size(), 101);
    const double seconds = probe(target).value("duration").toString().toDouble();
    QVERIFY2(std::fabs(seconds - 508.0) < 1.0, qPrintable(QString::number(seconds)));
    const QMap<QString, double> stat = soxStat(target);
    QVERIFY(stat.value("Maximum amplitude") < 0.9);
    // The lower bound rules out a silent track and an empty map from soxStat(), which would pass
    // the check above with 0. It also lies above the 0.063 peak of a single sample, so voices must
    // have been added up.
    QVERIFY(stat.value("Maximum amplitude") > 0.1);
}

// The test class is declared in a .cpp file, so the code that moc generates for its Q_OBJECT has
// to be included here, after the class.
VELMORA_TEST_MAIN(TestChakraMusic)
#include "tst_chakramusic.moc"
