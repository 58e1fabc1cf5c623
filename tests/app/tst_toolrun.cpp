// The tests' one way of running a tool and reading what it prints
// (tests/support/toolrun.h), with real programs.

#include "tests/support/testmain.h"
#include "tests/support/toolrun.h"

// Puts one table of real commands through both toolOutput and runTool. Each row says whether the
// run succeeds and which text it gives; a failed run must give a null string, not merely an empty
// one.
class TestToolRun : public QObject
{
    Q_OBJECT

private slots:
    void output_data();
    void output();
    void fixedDpi();
};

void TestToolRun::output_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("output");
    // The tool receives a backslash and an "n" and makes the line break itself, so the expected
    // text holds a real one.
    QTest::newRow("output as UTF-8")
            << "printf" << QStringList{QString::fromUtf8("%s\\n"), QString::fromUtf8("طبيبك ü")}
            << QByteArray() << true << QString::fromUtf8("طبيبك ü\n");
    QTest::newRow("input on standard input")
            << "cat" << QStringList() << QByteArray("one\ntwo\n") << true << "one\ntwo\n";
    QTest::newRow("no output") << "true" << QStringList() << QByteArray() << true << "";
    QTest::newRow("exit code 1, output dropped")
            << "sh" << QStringList{"-c", "echo partial; exit 1"} << QByteArray() << false
            << QString();
    // "$$" is the shell's own process number, so the shell kills itself after printing and never
    // returns an exit code.
    QTest::newRow("killed by a signal") << "sh" << QStringList{"-c", "echo partial; kill -9 $$"}
                                        << QByteArray() << false << QString();
    QTest::newRow("no such program")
            << "velmora-no-such-tool" << QStringList() << QByteArray() << false << QString();
}

void TestToolRun::output()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(bool, ok);
    QFETCH(QString, output);
    // An expected warning must be announced before the call and is used up by one message, hence
    // the second announcement before runTool.
    if (!ok)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
    const QString got = TestSupport::toolOutput(program, arguments, input);
    QCOMPARE(got, output);
    // QCOMPARE takes a null and an empty string as equal, so only this line tells "no output" from
    // a failure.
    QCOMPARE(got.isNull(), !ok);
    if (!ok)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
    QCOMPARE(TestSupport::runTool(program, arguments, input), ok);
}

void TestToolRun::fixedDpi()
{
    // useFixedDpi ran before the application object: every screen is 96 DPI.
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_Use96Dpi));
    // A font's points become pixels at 96 DPI.
    QFont font;
    // 12 points are 12 * 96 / 72 = 16 pixels.
    font.setPointSize(12);
    QCOMPARE(QFontInfo(font).pixelSize(), 16);
}

VELMORA_TEST_MAIN_PREPARED(TestToolRun, TestSupport::useFixedDpi)
#include "tst_toolrun.moc"
