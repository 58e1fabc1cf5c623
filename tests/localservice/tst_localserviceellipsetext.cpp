// The ellipse a client gives with a picture: the service takes exactly the
// texts that the analysis reads as they are written, and answers any other
// as if no ellipse had been given.

#include "tests/localservice/localservicefixture.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "cloud/userdata.h"
#include "document/experimenttypes.h"
#include "localservice/experimentbuilder.h"

#include <QJsonObject>

#include <memory>

namespace {

using LocalServiceFixture::Mounted;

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

VELMORA_TEST_MAIN(TestLocalServiceEllipseText)
#include "tst_localserviceellipsetext.moc"
