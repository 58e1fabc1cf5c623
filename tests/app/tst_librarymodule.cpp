#include "app/debuglogger.h"
#include "app/librarymodule.h"

#include "tests/support/testmain.h"

#include <cstdlib>

class TestLibraryModule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DebugLogger::instance()->init(QStringLiteral("logs")); }
    void init() { ::unsetenv("VELMORA_TEST_MODULE_ENTERED"); }

    void modules_data();
    void modules();
};

void TestLibraryModule::modules_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("logged");
    QTest::newRow("of the interface asked for") << "current" << true << QString();
    QTest::newRow("of an older interface")
            << "stale" << false
            << "The module tests_librarymodule_stale is refused: it was built for interface 6, "
               "the program needs interface 7";
    // Such a module's entry point has another form: entered, it would be
    // called through a pointer of the wrong type.
    QTest::newRow("without a version")
            << "unversioned" << false
            << "The module tests_librarymodule_unversioned is refused: it was built for an "
               "interface without a version, the program needs interface 7";
    QTest::newRow("missing") << "missing" << false
                             << "The module tests_librarymodule_missing cannot be loaded";
}

// A module is entered only when its version is that of the program's
// interface: a stale one's entry point never runs, and the refusal is logged.
void TestLibraryModule::modules()
{
    QFETCH(QString, kind);
    QFETCH(bool, taken);
    QFETCH(QString, logged);
    const int *backend
            = loadLibraryModule<int>(QStringLiteral("tests_librarymodule_") + kind,
                                     "velmoraTestModuleInterface", "velmoraTestModuleBackend", 7);
    const QByteArray entered = qgetenv("VELMORA_TEST_MODULE_ENTERED");
    if (taken) {
        QVERIFY(backend);
        QCOMPARE(*backend, 42);
        QCOMPARE(entered, kind.toLatin1());
    } else {
        QVERIFY(!backend);
        QVERIFY2(entered.isEmpty(), entered.constData());
        const QString log = TestSupport::logText();
        QVERIFY2(log.contains(logged), qPrintable(log));
    }
}

VELMORA_TEST_MAIN(TestLibraryModule)
#include "tst_librarymodule.moc"
