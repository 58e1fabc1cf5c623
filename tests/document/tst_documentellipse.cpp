/*
 * Pins down the behaviour of an Ellipse: its five values, the change signals they send, the
 * geometric queries and the text form. SignalLog records which signals arrive and in what order,
 * and valuesOf() takes a snapshot of all values for a single comparison. The setters compare with
 * a relative tolerance, and that decides whether a signal is sent at all. Data-driven tests take
 * their rows from the function of the same name ending in _data, whose column names and types must
 * match the QFETCH lines.
 */
#include "tests/support/testmain.h"

#include "document/ellipse.h"

#include <QSignalSpy>

namespace {

// The change signals of an ellipse in the order they arrive.
class SignalLog : public QObject
{
public:
    // Passing this as the context object ends the connections when the log is destroyed, so an
    // ellipse that outlives it does not call into a dead object.
    explicit SignalLog(Ellipse *ellipse)
    {
        connect(ellipse, &Ellipse::cxChanged, this, [this] { names << QStringLiteral("cx"); });
        connect(ellipse, &Ellipse::cyChanged, this, [this] { names << QStringLiteral("cy"); });
        connect(ellipse, &Ellipse::axisAChanged, this,
                [this] { names << QStringLiteral("axisA"); });
        connect(ellipse, &Ellipse::axisBChanged, this,
                [this] { names << QStringLiteral("axisB"); });
        connect(ellipse, &Ellipse::thetaChanged, this,
                [this] { names << QStringLiteral("theta"); });
    }
    QStringList names;
};

// The order is the same as that of the arguments of set(), so expected vectors can be read like a
// call.
QVector<double> valuesOf(const Ellipse &e)
{
    return {e.cx(), e.cy(), e.axisA(), e.axisB(), e.theta()};
}

} // namespace

class TestDocumentEllipse : public QObject
{
    Q_OBJECT

private slots:
    void newEllipse();
    void signalsInOrder();
    void relativeTolerance();
    void isNull_data();
    void isNull();
    void notIn_data();
    void notIn();
    void radius();
    void textForm();
    void fromString_data();
    void fromString();
    void invokableThroughMetaObject();
};

void TestDocumentEllipse::newEllipse()
{
    Ellipse ellipse;
    QCOMPARE(valuesOf(ellipse), QVector<double>({0, 0, 0, 0, 0}));
    QVERIFY(ellipse.isNull());
    QCOMPARE(ellipse.radius(), 0.0);
    QCOMPARE(ellipse.toString(), QStringLiteral("0.000000|0.000000|0.000000|0.000000|0.000000"));
}

void TestDocumentEllipse::signalsInOrder()
{
    Ellipse ellipse;
    SignalLog log(&ellipse);
    // Theta is already 0, so it sends no signal and is missing from the expected names.
    ellipse.set(10, 20, 30, 40, 0);
    QCOMPARE(log.names, QStringList({"cx", "cy", "axisA", "axisB"}));

    // A receiver of cxChanged sees the new cx and still the old cy.
    double seenCy = -1;
    const auto connection = connect(&ellipse, &Ellipse::cxChanged,
                                    [&ellipse, &seenCy] { seenCy = ellipse.cy(); });
    // Values are stored and announced one at a time, so a receiver of cxChanged can see a mix:
    // here the new cx 11 beside the old cy 20.
    ellipse.set(11, 21, 30, 40, 0);
    QCOMPARE(seenCy, 20.0);
    // The connection has no context object, so without this the lambda would go on writing to
    // seenCy at later changes of cx.
    disconnect(connection);

    log.names.clear();
    Ellipse source;
    // cx and both axes already match the target, so the assignment announces just cy and theta.
    source.set(11, 5, 30, 40, 1.5);
    ellipse.assign(&source);
    QCOMPARE(log.names, QStringList({"cy", "theta"}));
    // A null source is ignored and the values stay as they are.
    ellipse.assign(nullptr);
    QCOMPARE(valuesOf(ellipse), valuesOf(source));

    log.names.clear();
    // All five values are nonzero at this point (11, 5, 30, 40, 1.5), so each one signals; the
    // second reset finds zeros and stays silent.
    ellipse.reset();
    QCOMPARE(log.names, QStringList({"cx", "cy", "axisA", "axisB", "theta"}));
    log.names.clear();
    ellipse.reset();
    QVERIFY(log.names.isEmpty());
}

void TestDocumentEllipse::relativeTolerance()
{
    Ellipse ellipse;
    QSignalSpy spy(&ellipse, &Ellipse::cxChanged);
    ellipse.setCx(100.0);
    QCOMPARE(spy.count(), 1);
    // The difference is about 1e-15 of the value and counts as equal; 100.001 further down differs
    // by about 1e-5 of it and counts as a change.
    ellipse.setCx(100.0000000000001);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(ellipse.cx(), 100.0);
    ellipse.setCx(100.001);
    QCOMPARE(spy.count(), 2);

    QSignalSpy thetaSpy(&ellipse, &Ellipse::thetaChanged);
    // Because the tolerance scales with the values, even 1e-300 differs from 0. A fixed tolerance
    // would swallow this change and the way back to 0.
    ellipse.setTheta(1e-300);
    QCOMPARE(thetaSpy.count(), 1);
    QCOMPARE(ellipse.theta(), 1e-300);
    ellipse.setTheta(0.0);
    QCOMPARE(thetaSpy.count(), 2);
    // A tolerance scaled by the signed value would be negative here and would reject two equal
    // numbers, so the magnitude has to be used.
    QVERIFY(Ellipse::valuesEqual(-2.0, -2.0));
    QVERIFY(!Ellipse::valuesEqual(-2.0, 2.0));
}

void TestDocumentEllipse::isNull_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("null");
    QTest::newRow("zero a") << 0.0 << 50.0 << true;
    QTest::newRow("negative b") << 50.0 << -1.0 << true;
    // The limit is zero itself; there is no minimum size above it.
    QTest::newRow("small axes") << 0.001 << 0.001 << false;
}

void TestDocumentEllipse::isNull()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, null);
    Ellipse ellipse;
    // The negative centre and the angle of 7 must not influence the result, which depends on the
    // axes alone.
    ellipse.set(-5, -5, a, b, 7);
    QCOMPARE(ellipse.isNull(), null);
    QCOMPARE(ellipse.axisB(), b); // stored as given
}

void TestDocumentEllipse::notIn_data()
{
    QTest::addColumn<double>("cx");
    QTest::addColumn<double>("cy");
    QTest::addColumn<bool>("outside");
    // The lower limit is not 0: a centre at 0.5 is already outside, while 1.0 is inside. The upper
    // limit is exclusive, with 639.9 inside and 640.0 outside.
    QTest::newRow("first column") << 0.5 << 100.0 << true;
    QTest::newRow("corner inside") << 1.0 << 1.0 << false;
    QTest::newRow("last pixel") << 639.9 << 479.9 << false;
    QTest::newRow("right edge") << 640.0 << 100.0 << true;
    QTest::newRow("bottom edge") << 100.0 << 480.0 << true;
}

void TestDocumentEllipse::notIn()
{
    QFETCH(double, cx);
    QFETCH(double, cy);
    QFETCH(bool, outside);
    Ellipse ellipse;
    // Only the centre is tested. With axes of 10 around (1, 1) the ellipse reaches past the border
    // and still counts as inside.
    ellipse.set(cx, cy, 10, 10, 0);
    QCOMPARE(ellipse.notIn(640, 480), outside);
}

// The radius is the smaller axis, whichever of the two it is: 60 and 45 give 45 in either order.
void TestDocumentEllipse::radius()
{
    Ellipse ellipse;
    ellipse.set(0, 0, 60, 45, 0);
    QCOMPARE(ellipse.radius(), 45.0);
    ellipse.set(0, 0, 45, 60, 0);
    QCOMPARE(ellipse.radius(), 45.0);
    ellipse.set(0, 0, 33, 33, 0);
    QCOMPARE(ellipse.radius(), 33.0);
}

void TestDocumentEllipse::textForm()
{
    Ellipse ellipse;
    ellipse.set(120.5, 98.25, 60, 45, 4.71238898038469);
    QCOMPARE(ellipse.toString(),
             QStringLiteral("120.500000|98.250000|60.000000|45.000000|4.712389"));
    QCOMPARE(ellipse.toString(QStringLiteral(", ")),
             QStringLiteral("120.500000, 98.250000, 60.000000, 45.000000, 4.712389"));
    // Six decimals are written with rounding, so 12.3456789 becomes 12.345679.
    ellipse.setCx(12.3456789);
    ellipse.setCy(-0.5);
    QVERIFY(ellipse.toString().startsWith(QStringLiteral("12.345679|-0.500000|")));
    // Numbers are written in fixed notation, so even 1e20 is spelled out in digits without an
    // exponent.
    ellipse.setAxisA(1e20);
    QVERIFY(!ellipse.toString().contains(QLatin1Char('e')));

    Ellipse back;
    ellipse.set(120.5, 98.25, 60, 45, 4.71238898038469);
    // The reader needs the same separator as the writer. The two are compared as texts because
    // digits beyond the sixth decimal are lost: theta comes back as 4.712389.
    back.fromString(ellipse.toString(QStringLiteral(";")), QStringLiteral(";"));
    QCOMPARE(back.toString(), ellipse.toString());
}

void TestDocumentEllipse::fromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("splitter");
    QTest::addColumn<QVector<double>>("values");
    // The nines are the starting values set in fromString(), so this vector means the text was
    // ignored as a whole.
    const QVector<double> unchanged = {9, 9, 9, 9, 9};
    QTest::newRow("five numbers") << "1|2|3|4|5"
                                  << "|" << QVector<double>({1, 2, 3, 4, 5});
    // Splitting gives eight pieces, three of them empty; these are dropped before counting, which
    // leaves the required five.
    QTest::newRow("empty pieces dropped") << "|1||2|3|4|5|"
                                          << "|" << QVector<double>({1, 2, 3, 4, 5});
    // Any count other than five leaves the ellipse untouched; the first four numbers are not taken
    // over.
    QTest::newRow("four numbers") << "1|2|3|4"
                                  << "|" << unchanged;
    QTest::newRow("six numbers") << "1|2|3|4|5|6"
                                 << "|" << unchanged;
    // Unlike a wrong count, a piece that is not a number does not stop the reading: it overwrites
    // its value with 0.
    QTest::newRow("unreadable piece") << "1|x|3|4|5"
                                      << "|" << QVector<double>({1, 0, 3, 4, 5});
    QTest::newRow("blanks and exponent") << " 1 | 2e1|3|4|5 "
                                         << "|" << QVector<double>({1, 20, 3, 4, 5});
    // "1,000" is not read as 1000 but is unreadable as a number and so becomes 0.
    QTest::newRow("group separator") << "1,000|2|3|4|5"
                                     << "|" << QVector<double>({0, 2, 3, 4, 5});
    QTest::newRow("semicolons") << "1;2;3;4;5"
                                << ";" << QVector<double>({1, 2, 3, 4, 5});
    QTest::newRow("semicolons, default splitter") << "1;2;3;4;5"
                                                  << "|" << unchanged;
}

void TestDocumentEllipse::fromString()
{
    QFETCH(QString, text);
    QFETCH(QString, splitter);
    QFETCH(QVector<double>, values);
    Ellipse ellipse;
    ellipse.set(9, 9, 9, 9, 9);
    // Rows with "|" leave out the second argument, which tests the default separator as well.
    if (splitter == QLatin1String("|"))
        ellipse.fromString(text);
    else
        ellipse.fromString(text, splitter);
    QCOMPARE(valuesOf(ellipse), values);
}

void TestDocumentEllipse::invokableThroughMetaObject()
{
    Ellipse ellipse;
    // invokeMethod() finds methods by name and argument type names, so set() has to be known to
    // the meta-object and take five doubles.
    QVERIFY(QMetaObject::invokeMethod(&ellipse, "set", Q_ARG(double, 1), Q_ARG(double, 2),
                                      Q_ARG(double, 3), Q_ARG(double, 4), Q_ARG(double, 5)));
    QString text;
    QVERIFY(QMetaObject::invokeMethod(&ellipse, "toString", Q_RETURN_ARG(QString, text)));
    QCOMPARE(text, QStringLiteral("1.000000|2.000000|3.000000|4.000000|5.000000"));
    // setProperty() returns true only for a declared, writable property; an undeclared name would
    // create a dynamic one and return false.
    QVERIFY(ellipse.setProperty("theta", 0.25));
    QCOMPARE(ellipse.theta(), 0.25);
    // A lookup by name succeeds only for registered types, and the const pointer is a type of its
    // own.
    QVERIFY(QMetaType::type("Ellipse*") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("const Ellipse*") != QMetaType::UnknownType);
}

VELMORA_TEST_MAIN(TestDocumentEllipse)
#include "tst_documentellipse.moc"
