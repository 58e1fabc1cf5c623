// The ellipse a client gives with a picture: the service takes exactly the
// texts that the analysis reads as they are written, and answers any other
// as if no ellipse had been given.

#include "tests/localservice/localservicefixture.h"
#include "tests/support/lowdepthpng.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "cloud/userdata.h"
#include "document/experimenttypes.h"
#include "glow/export/imageanalysisrun.h"
#include "glow/glowresult.h"
#include "localservice/experimentbuilder.h"

#include <QBuffer>
#include <QImage>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

namespace {

using LocalServiceFixture::Mounted;

// A picture in another form, as PNG bytes.
QByteArray ellipseTextPng(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A camera's picture in one of the forms a picture may come in: "grey",
// "colour", "palette" (colours in the reverse order of their indices: index
// i shows the grey 255 - i) or "alpha".
QImage pictureInForm(const QImage &image, const QString &form)
{
    if (form == "grey")
        return image.convertToFormat(QImage::Format_Grayscale8);
    if (form == "colour")
        return image.convertToFormat(QImage::Format_RGB32);
    if (form == "palette") {
        const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
        QImage indexed(grey.size(), QImage::Format_Indexed8);
        QVector<QRgb> colours;
        for (int k = 0; k < 256; ++k)
            colours << qRgb(255 - k, 255 - k, 255 - k);
        indexed.setColorTable(colours);
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x)
                indexed.scanLine(y)[x] = uchar(255 - grey.constScanLine(y)[x]);
        return indexed;
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The camera's picture as a PNG file of a form: those above, or "4-bit grey"
// (sixteen levels, which Qt loads as an indexed picture).
QByteArray pngInForm(const QImage &image, const QString &form)
{
    if (form == "4-bit grey")
        return TestSupport::lowDepthGreyPng(image, 4);
    return ellipseTextPng(pictureInForm(image, form));
}

// The greys that a picture of the form shows, as an 8-bit grey picture: the
// analysis reads these, whatever the form (a palette's colours, not its
// indices).
QImage pixelsRead(const QImage &image, const QString &form)
{
    if (form == "4-bit grey")
        return TestSupport::lowDepthGreyLevels(image, 4);
    if (form == "palette")
        return image.convertToFormat(QImage::Format_Grayscale8);
    return pictureInForm(image, form).convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

class TestLocalServiceEllipseText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void postedEllipseTextReadOneWay_data();
    void postedEllipseTextReadOneWay();
    void fittedEllipseAsTheStoredPictureRun_data();
    void fittedEllipseAsTheStoredPictureRun();
    void fullScanReadsThePicturesPixels_data();
    void fullScanReadsThePicturesPixels();

private:
    std::unique_ptr<Mounted> m_mounted;
};

void TestLocalServiceEllipseText::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

void TestLocalServiceEllipseText::init()
{
    m_mounted = std::make_unique<Mounted>();
    QVERIFY(m_mounted->start());
}

void TestLocalServiceEllipseText::cleanup()
{
    m_mounted.reset();
    ContentSourceManager::destroyInstance();
    UserData::destroyInstance();
}

void TestLocalServiceEllipseText::postedEllipseTextReadOneWay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::newRow("valid") << "185.5|142|60|45|4.7" << true;
    QTest::newRow("blank after a number") << "80|80 |30|40|0" << false;
    QTest::newRow("blank after the first") << "185 |142|60|45|0" << false;
    QTest::newRow("inf") << "185|142|inf|45|0" << false;
    QTest::newRow("nan") << "nan|142|60|45|0" << false;
}

void TestLocalServiceEllipseText::postedEllipseTextReadOneWay()
{
    QFETCH(QString, text);
    QFETCH(bool, taken);
    const int card = m_mounted->service().addCard(LocalServiceFixture::userLogin, "Ellipse", 0,
                                                  "1970-01-01");
    QVERIFY(card > 0);
    const int expid
            = m_mounted
                      ->callObject("exp_startExperiment", {{"cardid", card},
                                                           {"exptype", ExperimentTypes::FULL_SCAN},
                                                           {"comments", ""},
                                                           {"chipid", "EMU"}})
                      .value("retid")
                      .toInt(-1);
    QVERIFY(expid > 0);
    const QVector<ExperimentBuilder::Picture> pictures = LocalServiceFixture::emulatorPictures();
    QCOMPARE(pictures.size(), 10);
    const ExperimentBuilder::Picture &picture = pictures.at(2);

    // The picture with the text in its additional data, as the scanner posts
    // it: a text taken is answered as it is; any other gets the fitted
    // ellipse, as a picture without one.
    const QJsonObject posted = m_mounted->callObject(
            "exp_postNewFinger", {{"expid", expid},
                                  {"expfinger", picture.finger},
                                  {"exppic", QString::fromLatin1(picture.png.toBase64())},
                                  {"expcx", 185},
                                  {"expcy", 142},
                                  {"chipid", "EMU"},
                                  {"adddata", QStringLiteral("ellipse{%1}EMU 3.1").arg(text)}});
    QCOMPARE(posted.value("errorcode").toInt(-1), 0);
    const QString answer = posted.value("outputstr").toString();
    if (taken) {
        QCOMPARE(answer, QStringLiteral("Ellipse|") + text);
    } else {
        const QString fitted = ExperimentBuilder::fittedEllipse(picture.png, picture.finger);
        QVERIFY(fitted.startsWith(QStringLiteral("Ellipse|")));
        QCOMPARE(answer, fitted);
        QVERIFY(!answer.contains(QStringLiteral("inf")) && !answer.contains(QStringLiteral("nan")));
    }

    // The same text as the fixed ellipse of the finger's pictures: a text
    // not taken is refused, and nothing is stored.
    QCOMPARE(m_mounted->callInt(
                     "exp_recalcFingers",
                     {{"expid", expid}, {"fingernum", picture.finger}, {"ellipse", text}}),
             taken ? 0 : 5);
}

void TestLocalServiceEllipseText::fittedEllipseAsTheStoredPictureRun_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("grey") << "grey";
    QTest::newRow("colour") << "colour";
    QTest::newRow("palette") << "palette";
    QTest::newRow("with alpha") << "alpha";
    QTest::newRow("4-bit grey") << "4-bit grey";
}

void TestLocalServiceEllipseText::fittedEllipseAsTheStoredPictureRun()
{
    // The ellipse a picture post answers is the one that the analysis of the
    // stored picture finds, reading the grey picture that the full analyses
    // write: the post reads the picture in memory, the analyses from file.
    QFETCH(QString, form);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const ExperimentBuilder::Picture &picture : LocalServiceFixture::emulatorPictures()) {
        QImage image;
        QVERIFY(image.loadFromData(picture.png));
        const QByteArray png = pngInForm(image, form);

        QImage loaded;
        QVERIFY(loaded.loadFromData(png));
        // The greys the picture shows, as the camera would have sent them.
        const QImage read = pixelsRead(image, form);
        const QString path = dir.filePath(QStringLiteral("finger%1.png").arg(picture.finger));
        QVERIFY(read.save(path, "PNG"));
        GlowResult result(picture.finger);
        QVERIFY(analyzeImageFile(path, picture.finger, path + ".ini", QString(), nullptr, result)
                != AnalysisImageNotRead);
        const QString expected = QStringLiteral("Ellipse|%1|%2|%3|%4|%5")
                                         .arg(result.cx, 0, 'f', 6)
                                         .arg(result.cy, 0, 'f', 6)
                                         .arg(result.axisA, 0, 'f', 6)
                                         .arg(result.axisB, 0, 'f', 6)
                                         .arg(result.theta, 0, 'f', 6);
        QCOMPARE(ExperimentBuilder::fittedEllipse(png, picture.finger), expected);
    }
    QCOMPARE(ExperimentBuilder::fittedEllipse(QByteArray("not a picture"), 1), QString());
}

void TestLocalServiceEllipseText::fullScanReadsThePicturesPixels_data()
{
    fittedEllipseAsTheStoredPictureRun_data();
}

void TestLocalServiceEllipseText::fullScanReadsThePicturesPixels()
{
    // A scan's analysis reads the greys its pictures show, whatever form
    // they came in (a palette picture by its colours, not its indices): the
    // same as that of grey pictures of those greys, as the camera sends them.
    QFETCH(QString, form);
    QVector<ExperimentBuilder::Picture> inForm = LocalServiceFixture::emulatorPictures();
    QVector<ExperimentBuilder::Picture> grey = inForm;
    for (int k = 0; k < inForm.size(); ++k) {
        QImage image;
        QVERIFY(image.loadFromData(inForm.at(k).png));
        inForm[k].png = pngInForm(image, form);
        grey[k].png = ellipseTextPng(pixelsRead(image, form));
        QImage stored;
        QVERIFY(stored.loadFromData(grey.at(k).png));
        QCOMPARE(stored.format(), QImage::Format_Grayscale8);
    }
    ExperimentBuilder::Subject subject;
    subject.name = QStringLiteral("Any Form");
    QString error;
    ExperimentBuilder::Summary fromForm;
    ExperimentBuilder::Summary fromGrey;
    QVERIFY2(!ExperimentBuilder::buildFullScan(inForm, subject, ExperimentBuilder::Calibration(),
                                               &error, &fromForm)
                      .isEmpty(),
             qPrintable(error));
    QVERIFY2(!ExperimentBuilder::buildFullScan(grey, subject, ExperimentBuilder::Calibration(),
                                               &error, &fromGrey)
                      .isEmpty(),
             qPrintable(error));
    QVERIFY(fromGrey.energy > 0.0);
    QCOMPARE(fromForm.energy, fromGrey.energy);
    QCOMPARE(fromForm.stress, fromGrey.stress);
}

VELMORA_TEST_MAIN(TestLocalServiceEllipseText)
#include "tst_localserviceellipsetext.moc"
