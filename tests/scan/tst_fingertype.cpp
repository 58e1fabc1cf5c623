/*
 * Checks that finger numbers 0 to 9 give their English name and short code, that other numbers
 * give null strings, and that the enum keeps its type in a QVariant and through a queued signal.
 * The names are asked for with and without a translator installed, so they must be looked up at
 * the time of the call. names_data() fills the table from which names() runs once per row; the
 * other tests stand alone.
 */
#include "scan/fingertype.h"
#include "tests/support/testmain.h"

#include <QTranslator>

namespace {

// Translates the finger names into upper case, as a language would.
class UpperCaseTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "FingerType") == 0)
            return QString::fromUtf8(sourceText).toUpper();
        // A null string means "not known here", so Qt goes on to the next translator and in the
        // end to the source text.
        return QString();
    }
    // A QTranslator with no file loaded counts as empty, and installTranslator() then returns
    // false.
    bool isEmpty() const override { return false; }
};

} // namespace

class FingerSender : public QObject
{
    Q_OBJECT

signals:
    void fingerChosen(FingerType::Type finger);
};

class TestFingerType : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void outsideTheRange();
    void followsTheTranslation();
    void travelsAsItsType();
};

void TestFingerType::names_data()
{
    QTest::addColumn<int>("finger");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");

    QTest::newRow("0") << int(FingerType::FINGER_1R) << "Right thumb"
                       << "1R";
    QTest::newRow("1") << int(FingerType::FINGER_2R) << "Right fore"
                       << "2R";
    QTest::newRow("2") << int(FingerType::FINGER_3R) << "Right middle"
                       << "3R";
    QTest::newRow("3") << int(FingerType::FINGER_4R) << "Right ring"
                       << "4R";
    QTest::newRow("4") << int(FingerType::FINGER_5R) << "Right little"
                       << "5R";
    QTest::newRow("5") << int(FingerType::FINGER_1L) << "Left thumb"
                       << "1L";
    QTest::newRow("6") << int(FingerType::FINGER_2L) << "Left fore"
                       << "2L";
    QTest::newRow("7") << int(FingerType::FINGER_3L) << "Left middle"
                       << "3L";
    QTest::newRow("8") << int(FingerType::FINGER_4L) << "Left ring"
                       << "4L";
    QTest::newRow("9") << int(FingerType::FINGER_5L) << "Left little"
                       << "5L";
}

void TestFingerType::names()
{
    QFETCH(int, finger);
    QFETCH(QString, name);
    QFETCH(QString, code);
    QCOMPARE(FingerType::name(finger), name);
    // The enum must give the same name as the plain int.
    QCOMPARE(FingerType::name(static_cast<FingerType::Type>(finger)), name);
    QCOMPARE(FingerType::shortCode(finger), code);
}

void TestFingerType::outsideTheRange()
{
    // -1 and 10 lie directly outside both ends of 0 to 9.
    for (int finger : {-1, 10, 1000}) {
        QVERIFY(FingerType::name(finger).isNull());
        QVERIFY(FingerType::shortCode(finger).isNull());
    }
}

void TestFingerType::followsTheTranslation()
{
    UpperCaseTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCOMPARE(FingerType::name(FingerType::FINGER_4L), QStringLiteral("LEFT RING"));
    // Removed before the last comparison, which shows that the upper-case name was not kept.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(FingerType::name(FingerType::FINGER_4L), QStringLiteral("Left ring"));
}

void TestFingerType::travelsAsItsType()
{
    const QVariant v = QVariant::fromValue(FingerType::FINGER_3L);
    QCOMPARE(v.userType(), qMetaTypeId<FingerType::Type>());
    QCOMPARE(v.value<FingerType::Type>(), FingerType::FINGER_3L);
    // Right hand 0 to 4, left hand 5 to 9, thumb first: the third left finger is 5 + 2 = 7.
    QCOMPARE(v.toInt(), 7);
    QCOMPARE(QMetaEnum::fromType<FingerType::Type>().valueToKey(FingerType::FINGER_5R),
             "FINGER_5R");

    // Through a queued connection.
    FingerSender sender;
    // Starts with another finger than the one sent, so that the arrival can be seen.
    FingerType::Type received = FingerType::FINGER_1R;
    connect(
            &sender, &FingerSender::fingerChosen, this,
            [&received](FingerType::Type finger) { received = finger; }, Qt::QueuedConnection);
    QSignalSpy spy(&sender, &FingerSender::fingerChosen);
    emit sender.fingerChosen(FingerType::FINGER_4R);
    // The queued call still waits in the event loop, which QTRY_COMPARE runs; the spy has recorded
    // the signal at once.
    QCOMPARE(received, FingerType::FINGER_1R);
    QTRY_COMPARE(received, FingerType::FINGER_4R);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<FingerType::Type>(), FingerType::FINGER_4R);
}

VELMORA_TEST_MAIN(TestFingerType)
#include "tst_fingertype.moc"
