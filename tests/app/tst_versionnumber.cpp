/*
 * Checks how VersionNumber reads dotted version text into its four int fields, and what it reports
 * for text it cannot read. The table pairs each text with the expected result and the fields left
 * afterwards, so failed parses are checked for both. A second test reuses one object to show that
 * old values do not linger.
 */
#include "app/productinfo.h"
#include "app/versionnumber.h"

#include "tests/support/testmain.h"

class TestVersionNumber : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void shorterTextClearsLaterFields();
};

void TestVersionNumber::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<int>>("fields");

    // Ties the test to the program's own version: when ProductInfo::version() changes, these four
    // numbers have to change with it, or the row fails.
    QTest::newRow("own version") << ProductInfo::version() << true << QList<int>{6, 1, 2, 80};
    QTest::newRow("two numbers with blanks")
            << QStringLiteral("  7.0 ") << true << QList<int>{7, 0, 0, 0};
    QTest::newRow("one number") << QStringLiteral("12") << true << QList<int>{12, 0, 0, 0};
    QTest::newRow("more than four parts")
            << QStringLiteral("1.2.3.4.5") << true << QList<int>{1, 2, 3, 4};
    QTest::newRow("negative part") << QStringLiteral("1.-2") << true << QList<int>{1, -2, 0, 0};
    // Reading stops at the first bad part: the 3 is kept, and the valid numbers behind the x are
    // not read, so the later fields are 0.
    QTest::newRow("second part not a number")
            << QStringLiteral("3.x.1.1") << false << QList<int>{3, 0, 0, 0};
    QTest::newRow("empty second part") << QStringLiteral("3..1") << false << QList<int>{3, 0, 0, 0};
    QTest::newRow("empty text") << QString() << false << QList<int>{0, 0, 0, 0};
    QTest::newRow("blanks only") << QStringLiteral("   ") << false << QList<int>{0, 0, 0, 0};
    QTest::newRow("first part not a number")
            << QStringLiteral("v6.1") << false << QList<int>{0, 0, 0, 0};
    QTest::newRow("out of range") << QStringLiteral("1.99999999999") << false
                                  << QList<int>{1, 0, 0, 0};
}

void TestVersionNumber::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QList<int>, fields);

    VersionNumber version;
    QCOMPARE(version.parse(text), ok);
    QCOMPARE((QList<int>{version.major, version.minor, version.patch, version.build}), fields);
}

void TestVersionNumber::shorterTextClearsLaterFields()
{
    VersionNumber version;
    QVERIFY(version.parse(QStringLiteral("6.1.2.80")));
    QVERIFY(version.parse(QStringLiteral("7.0")));
    // Patch and build were 2 and 80 before, so the zeros show that missing parts are reset.
    QCOMPARE((QList<int>{version.major, version.minor, version.patch, version.build}),
             (QList<int>{7, 0, 0, 0}));

    // A failed parse keeps what it had already read and leaves the rest.
    QVERIFY(!version.parse(QStringLiteral("9.z")));
    QCOMPARE((QList<int>{version.major, version.minor, version.patch, version.build}),
             (QList<int>{9, 0, 0, 0}));
}

VELMORA_TEST_MAIN(TestVersionNumber)
#include "tst_versionnumber.moc"
