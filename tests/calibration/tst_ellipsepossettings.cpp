/*
 * Checks how EllipsePosSettings takes its values from the configuration, writes them back and
 * signals changes, and what it does when its ellipse is replaced or deleted. The configuration is
 * the one AppConfig instance, loaded once before the tests and shared by them. Each test that
 * stores something therefore uses a group name of its own, and "nosuchgroup" has to stay
 * unwritten, because it stands for a group without values. The last test reads the stored
 * multiplier of Calibrator from the same configuration.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "calibration/calibrator.h"
#include "calibration/ellipsepossettings.h"
#include "document/ellipse.h"

#include <QSignalSpy>

class TestEllipsePosSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshObjectHoldsZeroEllipse();
    void missingGroupGivesDefaults();
    void loadingEqualValuesEmitsNothing();
    void saveAndLoadRoundTrip();
    void settersSignalOnlyChanges();
    void storedEraseRadius_data();
    void storedEraseRadius();
    void deletedAssignedEllipse();
    void storedMultiplier();
};

void TestEllipsePosSettings::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
}

void TestEllipsePosSettings::freshObjectHoldsZeroEllipse()
{
    EllipsePosSettings settings;
    QVERIFY(settings.isAuto());
    // The radius starts at its default, unlike the ellipse, whose values stay zero until a load or
    // a setter fills them.
    QCOMPARE(settings.eraseRadius(), 120u);
    QVERIFY(settings.ellipse());
    // As a child of the settings the ellipse is freed with them.
    QCOMPARE(settings.ellipse()->parent(), &settings);
    QCOMPARE(settings.ellipse()->cx(), 0.0);
    QCOMPARE(settings.ellipse()->theta(), 0.0);
}

void TestEllipsePosSettings::missingGroupGivesDefaults()
{
    EllipsePosSettings settings;
    // The opposite of the default, so that the load has something to put back.
    settings.setIsAuto(false);
    QSignalSpy autoChanged(&settings, &EllipsePosSettings::isAutoChanged);
    settings.loadFromConfig("nosuchgroup");
    QVERIFY(settings.isAuto());
    QCOMPARE(autoChanged.count(), 0); // a load writes the member directly
    const Ellipse *e = settings.ellipse();
    QCOMPARE(e->cx(), 185.0);
    QCOMPARE(e->cy(), 142.5);
    QCOMPARE(e->axisA(), 60.0);
    QCOMPARE(e->axisB(), 60.0);
    QCOMPARE(e->theta(), 4.71238898038469);
    QCOMPARE(settings.eraseRadius(), 120u);
}

void TestEllipsePosSettings::loadingEqualValuesEmitsNothing()
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup("equalgroup");
    // Differs from 185 only in about the 16th digit, which is too little to count as a change.
    config->setValue("cx", 185.0000000000001);
    config->endGroup();

    EllipsePosSettings settings;
    settings.loadFromConfig("equalgroup");
    // Attached after the first load, which does change the ellipse from its zeros; only the two
    // repeated loads are counted.
    QSignalSpy cx(settings.ellipse(), &Ellipse::cxChanged);
    QSignalSpy theta(settings.ellipse(), &Ellipse::thetaChanged);
    settings.loadFromConfig("equalgroup");
    settings.loadFromConfig("nosuchgroup"); // 185.0 counts as equal to 185.0000000000001
    QCOMPARE(cx.count(), 0);
    QCOMPARE(theta.count(), 0);
}

void TestEllipsePosSettings::saveAndLoadRoundTrip()
{
    EllipsePosSettings saved;
    saved.setIsAuto(false);
    // None of the saved values equals a default or a fresh value, so a key lost on the way would
    // show up in the comparisons.
    saved.ellipse()->set(100.5, 90.25, 40.0, 30.0, 1.25);
    saved.setEraseRadius(99);
    saved.saveToConfig("roundtrip");

    EllipsePosSettings loaded;
    loaded.loadFromConfig("roundtrip");
    QCOMPARE(loaded.isAuto(), false);
    QCOMPARE(loaded.ellipse()->cx(), 100.5);
    QCOMPARE(loaded.ellipse()->cy(), 90.25);
    QCOMPARE(loaded.ellipse()->axisA(), 40.0);
    QCOMPARE(loaded.ellipse()->axisB(), 30.0);
    QCOMPARE(loaded.ellipse()->theta(), 1.25);
    QCOMPARE(loaded.eraseRadius(), 99u);
}

void TestEllipsePosSettings::settersSignalOnlyChanges()
{
    EllipsePosSettings settings;
    QSignalSpy radius(&settings, &EllipsePosSettings::eraseRadiusChanged);
    QSignalSpy ellipse(&settings, &EllipsePosSettings::ellipseChanged);
    // 120 is what a fresh object already holds, so only the step to 80 signals.
    settings.setEraseRadius(120);
    settings.setEraseRadius(80);
    QCOMPARE(radius.count(), 1);

    Ellipse other;
    // Kept because setEllipse replaces the pointer the settings hand out; it is put back before
    // the local ellipse goes out of scope.
    Ellipse *own = settings.ellipse();
    settings.setEllipse(&other);
    settings.setEllipse(&other);
    QCOMPARE(ellipse.count(), 1);
    QCOMPARE(settings.property("ellipse").value<Ellipse *>(), &other);
    settings.setEllipse(own); // the settings never delete an ellipse they hold
}

// The accepted range is 10 to 1000 with both ends included. A value outside it is not moved to the
// nearest end: 9 and 1001 both load as the default 120.
void TestEllipsePosSettings::storedEraseRadius_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<uint>("loaded");
    QTest::newRow("lowest") << QVariant(10) << 10u;
    QTest::newRow("highest") << QVariant(1000) << 1000u;
    QTest::newRow("below the range") << QVariant(9) << 120u;
    QTest::newRow("zero") << QVariant(0) << 120u;
    QTest::newRow("above the range") << QVariant(1001) << 120u;
    QTest::newRow("negative") << QVariant(-5) << 120u;
    QTest::newRow("no number") << QVariant("wide") << 120u;
}

void TestEllipsePosSettings::storedEraseRadius()
{
    QFETCH(QVariant, stored);
    QFETCH(uint, loaded);
    AppConfig::instance()->setValue("radiusgroup/eraseradius", stored);
    EllipsePosSettings settings;
    // Neither the default nor a value in the table, so a load that left the old radius in place
    // would fail in each row.
    settings.setEraseRadius(77);
    settings.loadFromConfig("radiusgroup");
    QCOMPARE(settings.eraseRadius(), loaded);
}

void TestEllipsePosSettings::deletedAssignedEllipse()
{
    EllipsePosSettings settings;
    auto *other = new Ellipse;
    settings.setEllipse(other);
    delete other;
    // The settings notice that the ellipse is gone and return null instead of a dangling pointer.
    // The cast gives QCOMPARE two arguments of the same type.
    QCOMPARE(settings.ellipse(), static_cast<Ellipse *>(nullptr));
    // Load and save go on without an ellipse.
    settings.loadFromConfig("nosuchgroup");
    settings.saveToConfig("noellipse");
    // The fallback 0 tells a missing key from a stored 120: the radius is written even when there
    // is no ellipse to write.
    QCOMPARE(AppConfig::instance()->intValue("noellipse/eraseradius", 0), 120);
    QVERIFY(!AppConfig::instance()->contains("noellipse/cx"));
}

void TestEllipsePosSettings::storedMultiplier()
{
    // Has to come before the value is stored below: without an entry for the id, or with an empty
    // id, the multiplier is 1.
    QCOMPARE(Calibrator::calibrationMultiplier("ABC"), 1.0);
    QCOMPARE(Calibrator::calibrationMultiplier(QString()), 1.0);
    AppConfig::instance()->setValue("calibration/multiplier_ABC", 2.5);
    QCOMPARE(Calibrator::calibrationMultiplier("ABC"), 2.5);
    // The id is part of the key, so the value stored for ABC does not reach ABD.
    QCOMPARE(Calibrator::calibrationMultiplier("ABD"), 1.0);
}

VELMORA_TEST_MAIN(TestEllipsePosSettings)
#include "tst_ellipsepossettings.moc"
