/*
 * Turns grey frames into video files and checks their size, rate and frame count, the pictures
 * taken out of them again, and that a failed recording leaves no file. The helpers make frames of
 * known content and pass them to VideoEncoder; the results are judged by ffprobe, which has to be
 * installed, or read back through VideoFrameExtractor. The tests run in the order of their
 * declaration, and the first one needs a process that has not loaded the video libraries yet. The
 * last two run a whole Scanner series on the emulated device.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "calibration/capturetimes.h"
#include "cloud/contentsourcemanager.h"
#include "device/devicecontroller.h"
#include "device/deviceparametersmodel.h"
#include "scan/scanner.h"
#include "scan/videoencoder.h"
#include "tests/support/failedwrite.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

// What ffprobe reports of the video stream: "key=value" lines.
QMap<QString, QString> videoProbe(const QString &path)
{
    QProcess probe;
    // With -count_frames ffprobe decodes the stream, so nb_read_frames is the number of frames
    // that can really be read, not a figure from the file's header.
    probe.start("ffprobe",
                {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                 "stream=codec_name,width,height,r_frame_rate,"
                 "nb_read_frames",
                 "-of", "default=nw=1", path});
    QMap<QString, QString> values;
    // A missing ffprobe, a run of more than 30 s or an unreadable file gives an empty map, and the
    // callers' comparisons then fail on an empty value.
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return values;
    for (const QString &line : QString::fromUtf8(probe.readAllStandardOutput()).split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            values.insert(line.left(eq), line.mid(eq + 1).trimmed());
    }
    return values;
}

// The presentation times of the video packets, in seconds.
QStringList videoPacketTimes(const QString &path)
{
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                            "packet=pts_time", "-of", "csv=p=0", path});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return {};
    return QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// One byte per pixel, rows without padding. The cast to char keeps the bits and the encoder gets
// them as unsigned char, so 160 stays 160 even where char is signed.
QByteArray videoGreyFrame(int width, int height, int value)
{
    return QByteArray(width * height, char(value));
}

// One frame per five seconds, with grey levels 40, 80, 120, 160 and so on; a seventh frame would
// need 280, which does not fit into a byte. The file is left open, so that the caller decides how
// it is finished.
bool videoWrite(VideoEncoder &encoder, const QString &path, int frames, int width, int height)
{
    if (!encoder.start(path, 1, 5, width, height))
        return false;
    for (int i = 0; i < frames; ++i) {
        const QByteArray frame = videoGreyFrame(width, height, 40 + 40 * i);
        if (!encoder.addFrame(reinterpret_cast<const unsigned char *>(frame.constData())))
            return false;
    }
    return true;
}

// Frames that the encoder cannot make small: a pattern of its own per frame.
QByteArray videoNoiseFrame(int width, int height, int seed)
{
    QByteArray frame(width * height, Qt::Uninitialized);
    quint32 state = quint32(seed) * 2654435761u + 1;
    for (char &value : frame) {
        // The arithmetic wraps at 32 bits, so a seed gives the same frame every time and a size
        // measured once holds for the next recording. The top byte is used because the low bits of
        // such a generator repeat soon. Seed 0 starts with state 1, which becomes 1015568748, top
        // byte 60.
        state = state * 1664525u + 1013904223u;
        value = char(state >> 24);
    }
    return frame;
}

// Records frames of noise and finishes the file: whether every step succeeded.
bool videoRecordNoise(VideoEncoder &encoder, const QString &path, int frames)
{
    // A failed start or frame returns at once without stop(), so finishing what is still open is
    // left to the caller.
    if (!encoder.start(path, 1, 5, 160, 120))
        return false;
    for (int i = 0; i < frames; ++i) {
        const QByteArray frame = videoNoiseFrame(160, 120, i);
        if (!encoder.addFrame(reinterpret_cast<const unsigned char *>(frame.constData())))
            return false;
    }
    return encoder.stop();
}

// The mean is rounded down. The image must have pixels, as a picture that failed to load would
// lead to a division by zero; the caller therefore compares the size first.
int videoMeanGrey(const QImage &image)
{
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return int(sum / (qint64(image.width()) * image.height()));
}

} // namespace

class TestVideoEncoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // First: no video was written or read in this process before.
    void videoLibrariesComeWithTheFirstVideo();
    void framesAtTheGivenRateAndPaddedSize();
    void refusedWithoutARecording();
    void secondStartAndDestructorFinishTheFile();
    void framesBackAsPictures();
    void extractionOfAMissingFile();
    void failedRecordingLeavesNoFile_data();
    void failedRecordingLeavesNoFile();
    void environmentSeriesIsRecorded();
    void failedSeriesRecordingIsToldAndRemoved();

private:
    // Kept for all tests and removed with the object. Two tests write first.wmv, and the later
    // recording replaces the earlier one.
    QTemporaryDir m_dir;
};

void TestVideoEncoder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

namespace {

// Whether the process has mapped the video encoder library.
bool videoCodecLibraryLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libavcodec.so");
}

} // namespace

// The program starts without the video libraries: they come with the first
// video written.
void TestVideoEncoder::videoLibrariesComeWithTheFirstVideo()
{
    QVERIFY(!videoCodecLibraryLoaded());
    VideoEncoder encoder;
    // A rate of 0 frames is refused before the libraries are needed, so the check after it still
    // finds none of them loaded.
    QVERIFY(!encoder.start(m_dir.filePath("refused.wmv"), 0, 1, 8, 8));
    QVERIFY(!videoCodecLibraryLoaded());
    QVERIFY(encoder.start(m_dir.filePath("first.wmv"), 1, 1, 8, 8));
    QVERIFY(videoCodecLibraryLoaded());
    QVERIFY(encoder.stop());
}

// Both sides are chosen to need padding to a multiple of 4: (301 + 3) / 4 * 4 = 304, and 302 gives
// 304 as well.
void TestVideoEncoder::framesAtTheGivenRateAndPaddedSize()
{
    VideoEncoder encoder;
    QCOMPARE(VideoEncoder::fileExtension(), QString("wmv"));
    const QString path = m_dir.filePath("size.wmv");
    QVERIFY(encoder.start(path, 1, 5, 301, 302));
    QVERIFY(encoder.isRecording());
    // Times are in units of 100 ns, so 5 s are 50000000. nextSampleTime() belongs to the frame
    // about to be added: 0 before the first, 150000000 before the fourth.
    QCOMPARE(encoder.frameDuration(), Q_INT64_C(50000000));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(encoder.nextSampleTime(), i * Q_INT64_C(50000000));
        const QByteArray frame = videoGreyFrame(301, 302, 100);
        QVERIFY(encoder.addFrame(reinterpret_cast<const unsigned char *>(frame.constData())));
    }
    QVERIFY(encoder.stop());
    QVERIFY(!encoder.isRecording());
    const QMap<QString, QString> probe = videoProbe(path);
    QCOMPARE(probe.value("codec_name"), QString("wmv2"));
    QCOMPARE(probe.value("width"), QString("304"));
    QCOMPARE(probe.value("height"), QString("304"));
    QCOMPARE(probe.value("nb_read_frames"), QString("4"));
    // A frame every five seconds.
    QCOMPARE(videoPacketTimes(path),
             (QStringList{"0.000000", "5.000000", "10.000000", "15.000000"}));
}

// Outside a recording addFrame() returns false, while stop() with nothing to finish counts as
// success. A start in a folder that does not exist fails without spoiling the encoder, as the
// short recording made with the same object shows.
void TestVideoEncoder::refusedWithoutARecording()
{
    VideoEncoder encoder;
    const QByteArray frame = videoGreyFrame(8, 8, 10);
    const auto *data = reinterpret_cast<const unsigned char *>(frame.constData());
    QVERIFY(!encoder.addFrame(data));
    QVERIFY(encoder.stop());
    QVERIFY(!encoder.start(m_dir.filePath("nofolder/x.wmv"), 1, 5, 8, 8));
    QVERIFY(!encoder.addFrame(data));
    QVERIFY(!QFileInfo::exists(m_dir.filePath("nofolder/x.wmv")));
    QVERIFY(videoWrite(encoder, m_dir.filePath("short.wmv"), 1, 8, 8));
    QVERIFY(encoder.stop());
    QVERIFY(!encoder.addFrame(data));
}

// Two ways to finish a file without stop(): the second start() closes the first file and the
// destructor closes the second. Both are probed after the block, because only then is the second
// one complete.
void TestVideoEncoder::secondStartAndDestructorFinishTheFile()
{
    const QString first = m_dir.filePath("first.wmv");
    const QString second = m_dir.filePath("second.wmv");
    {
        VideoEncoder encoder;
        QVERIFY(videoWrite(encoder, first, 3, 64, 48));
        QVERIFY(videoWrite(encoder, second, 2, 64, 48));
        // The encoder goes with the second file still open.
    }
    QCOMPARE(videoProbe(first).value("nb_read_frames"), QString("3"));
    QCOMPARE(videoProbe(second).value("nb_read_frames"), QString("2"));
}

void TestVideoEncoder::framesBackAsPictures()
{
    const QString path = m_dir.filePath("2024-03-01-10-15_Dynamic_1709288100.wmv");
    {
        VideoEncoder encoder;
        QVERIFY(videoWrite(encoder, path, 4, 64, 48));
        QVERIFY(encoder.stop());
    }
    QTemporaryDir out;
    QVERIFY(out.isValid());
    VideoFrameExtractor extractor;
    QVERIFY(extractor.extract(path, out.path() + "/"));
    QCOMPARE(extractor.width(), 64u);
    QCOMPARE(extractor.height(), 48u);
    // Sorting by name equals the order of the frames only while the numbers have one digit; _10
    // would come before _2.
    const QStringList pictures = QDir(out.path()).entryList(QDir::Files, QDir::Name);
    // Positions 0, 5, 10, 15 and 20 s; the last lies beyond the last frame.
    QCOMPARE(pictures, (QStringList{"2024-03-01-10-15_Dynamic_1709288100_1.jpg",
                                    "2024-03-01-10-15_Dynamic_1709288100_2.jpg",
                                    "2024-03-01-10-15_Dynamic_1709288100_3.jpg",
                                    "2024-03-01-10-15_Dynamic_1709288100_4.jpg"}));
    QCOMPARE(extractor.duration(), Q_INT64_C(200000000));
    // One picture per frame position, in order: the grey levels of the frames.
    for (int k = 0; k < 4; ++k) {
        QImage picture(out.filePath(pictures.at(k)));
        QCOMPARE(picture.size(), QSize(64, 48));
        // Lossy compression shifts the grey a little. The tolerance of 8 is far below the step of
        // 40 between two frames, so a picture taken from a neighbouring frame still fails.
        QVERIFY2(qAbs(videoMeanGrey(picture) - (40 + 40 * k)) <= 8,
                 qPrintable(QString::number(videoMeanGrey(picture))));
    }
}

void TestVideoEncoder::extractionOfAMissingFile()
{
    QTemporaryDir out;
    VideoFrameExtractor extractor;
    QVERIFY(!extractor.extract(m_dir.filePath("missing.wmv"), out.path() + "/"));
    TestSupport::writeFile(m_dir.filePath("broken.wmv"), "not a video");
    QVERIFY(!extractor.extract(m_dir.filePath("broken.wmv"), out.path() + "/"));
    QVERIFY(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

// A recording whose frames, end or close cannot be written (a full disk, one
// that fills up with the last bytes, a folder that takes no file) is
// refused, says why, and leaves nothing in the folder: no file of its name
// that looks whole, no hidden part.
void TestVideoEncoder::failedRecordingLeavesNoFile_data()
{
    QTest::addColumn<int>("failedWrite");
    QTest::newRow("full file system") << int(FailedWrite::FullFileSystem);
    QTest::newRow("full near the end") << int(FailedWrite::FullNearTheEnd);
    QTest::newRow("read-only folder") << int(FailedWrite::ReadOnlyFolder);
}

void TestVideoEncoder::failedRecordingLeavesNoFile()
{
    QFETCH(int, failedWrite);
    const int frames = 8;
    // A folder for each case, so that the listing further down can demand that it is empty.
    const QString folder = m_dir.filePath(QStringLiteral("failed-%1").arg(failedWrite));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("recording.wmv"));
    VideoEncoder encoder;
    bool recorded = true;
    if (failedWrite == int(FailedWrite::ReadOnlyFolder)) {
        UnwritableFolder locked(folder);
        QVERIFY(locked.refusesWrites());
        recorded = videoRecordNoise(encoder, path, frames);
    } else {
        rlim_t limit = failedWriteSizeLimit;
        if (failedWrite == int(FailedWrite::FullNearTheEnd)) {
            // The whole video, measured beside: all of it fits but its last
            // kilobytes.
            const QString whole = m_dir.filePath(QStringLiteral("measured.wmv"));
            // Measured outside the folder under test and before any limit applies. The same noise
            // is recorded again below, so its size is known in advance and the limit can be placed
            // just short of it.
            QVERIFY(videoRecordNoise(encoder, whole, frames));
            const qint64 size = QFileInfo(whole).size();
            // With more than four times the missing part, over three quarters of the video still
            // fit and the failure comes late.
            QVERIFY2(size > 4 * failedWriteShortBy, qPrintable(QString::number(size)));
            QFile::remove(whole);
            limit = rlim_t(size - failedWriteShortBy);
        }
        FileSizeLimit full(limit);
        QVERIFY(full.refusesWritesIn(folder));
        // After a failed frame this returns with the recording perhaps still open, so stop()
        // follows while the limit is in force. It stands to the left of the && because it has to
        // run even when recorded is already false.
        recorded = videoRecordNoise(encoder, path, frames);
        // The encoder, if it had not given up, finishes here.
        recorded = encoder.stop() && recorded;
    }
    QVERIFY(!recorded);
    QVERIFY(!encoder.isRecording());
    QVERIFY(!encoder.errorString().isEmpty());
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    // The next recording is whole again.
    QVERIFY(videoRecordNoise(encoder, path, 2));
    QVERIFY(encoder.errorString().isEmpty());
    QCOMPARE(videoProbe(path).value("nb_read_frames"), QString("2"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList("recording.wmv"));
}

void TestVideoEncoder::environmentSeriesIsRecorded()
{
    ContentSourceManager::instance()->createDownloadSource(
            TestSupport::testDataDir() + "cache", ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    AppConfig::instance()->setValue("device/hardware", "Emulator");
    AppConfig::instance()->setValue("device/hardwarename", QString());
    DeviceController *controller = DeviceController::instance();
    // The device connects while events are handled, so the test waits up to 10 s for the
    // connection and the three parameters before it starts a series.
    QVERIFY(QTest::qWaitFor(
            [controller] {
                return controller->connected() && controller->parameters()->count() == 3;
            },
            10000));
    {
        Scanner scanner;
        scanner.setOffline(true);
        scanner.setRecordVideo(true);
        scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        scanner.captureTimes()->setNumSkipPoints(1);
        // Both spies exist before the series starts, so that the count misses no image.
        QSignalSpy end(&scanner, &Scanner::endCalculate);
        QSignalSpy received(&scanner, &Scanner::imageReceived);
        scanner.startSerie(100, 4);
        QVERIFY(scanner.isVideoRecording());
        // Named by the start of the recording, which the first series sets.
        const QString path = scanner.videoFilePath();
        QVERIFY(path.startsWith(dataSubDirPath("video")));
        QVERIFY(QFileInfo(path).fileName().contains("_Dynamic_"));
        QVERIFY(path.endsWith(".wmv"));
        QVERIFY(end.wait(30000));
        QVERIFY(!scanner.isVideoRecording());
        const QMap<QString, QString> probe = videoProbe(path);
        QCOMPARE(probe.value("nb_read_frames"), QString::number(received.count()));
        const QSize size = controller->imageSize();
        // Rounded up to a multiple of 4, as the encoder pads: 640 stays 640, 641 becomes 644.
        QCOMPARE(probe.value("width").toInt(), (size.width() + 3) / 4 * 4);
        QCOMPARE(probe.value("height").toInt(), (size.height() + 3) / 4 * 4);
        QVERIFY(!TestSupport::logText().contains("Can't add frame to video."));
    }
    // Outside the block, so that the scanner is destroyed before the controller it works with is
    // released.
    DeviceController::release();
    ContentSourceManager::destroyInstance();
}

// An environment series whose video cannot be written on a full disk: the
// scan goes on, the user is told, and the video list holds no file of the
// recording's name, nor a hidden part of it.
void TestVideoEncoder::failedSeriesRecordingIsToldAndRemoved()
{
    ContentSourceManager::instance()->createDownloadSource(
            TestSupport::testDataDir() + "cache", ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    AppConfig::instance()->setValue("device/hardware", "Emulator");
    AppConfig::instance()->setValue("device/hardwarename", QString());
    DeviceController *controller = DeviceController::instance();
    QVERIFY(QTest::qWaitFor(
            [controller] {
                return controller->connected() && controller->parameters()->count() == 3;
            },
            10000));
    // The video list empty: the series above may have recorded within the
    // same second, under the same name.
    const QString videos = dataSubDirPath("video");
    for (const QString &name : QDir(videos).entryList(QDir::Files | QDir::Hidden | QDir::System))
        QVERIFY(QFile::remove(QDir(videos).filePath(name)));
    {
        Scanner scanner;
        scanner.setOffline(true);
        scanner.setRecordVideo(true);
        scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        scanner.captureTimes()->setNumSkipPoints(1);
        QSignalSpy end(&scanner, &Scanner::endCalculate);
        QSignalSpy received(&scanner, &Scanner::imageReceived);
        QString path;
        {
            // The limit lasts from the start of the series until endCalculate, so that the
            // beginning and the end of the recording both meet it. It is lifted before the results
            // are examined.
            FileSizeLimit full;
            QVERIFY(full.refusesWritesIn(videos));
            scanner.startSerie(100, 4);
            path = scanner.videoFilePath();
            QVERIFY(end.wait(30000));
        }
        // All 4 images arrive although the video fails: a lost recording must not stop the scan.
        QCOMPARE(received.count(), 4);
        QVERIFY(!scanner.isVideoRecording());
        QVERIFY(scanner.isError());
        QCOMPARE(scanner.errorString(),
                 QString("The video of this scan could not be written and is not kept."));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(QDir(videos).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    }
    DeviceController::release();
    ContentSourceManager::destroyInstance();
}

VELMORA_TEST_MAIN(TestVideoEncoder)
#include "tst_videoencoder.moc"
