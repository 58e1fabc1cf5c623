#pragma once

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QStringList>
#include <QtTest/QtTest>

// The tests of one folder form one executable (tests_<folder>); each test file
// registers its test class under the file's name, and the first argument of
// the executable picks the class to run:
//   tests/cloud/tests_cloud tst_stringcipher [QtTest options]
// CTest runs every class in a process of its own.

namespace TestSupport {

// Prepares a test process: registers the resources, points the data folder at
// a fresh temporary folder (removed at exit) and sets the application names.
void initTestEnvironment();

// The temporary data folder of this test process, with a trailing separator.
QString testDataDir();

// What the program has written to its log file so far.
QString logText();

// The whole content of a file; empty when it cannot be read.
QByteArray fileBytes(const QString &path);

// Writes a file (failing the running test when it cannot), its modification
// time ageDays days and a minute in the past when ageDays is not 0.
void writeFile(const QString &path, const QByteArray &content, int ageDays = 0);

// Debian's python3, which the tests use to read written files back with real
// readers (openpyxl for workbooks, the csv module for tables).
inline const QString python = QStringLiteral("/usr/bin/python3");

// Runs a Python script with the path as its argument and reads what it
// prints as JSON; an empty document (and a warning) when the script fails.
QJsonDocument runPython(const char *script, const QString &path);

// The rows of a ";"-separated UTF-8 table file as Python's csv module reads
// them: an array of arrays of texts.
QJsonArray readCsvRows(const QString &path);

// The first argument of each signal a spy caught, as integers, in order.
QList<int> firstArgumentInts(const QSignalSpy &spy);

// Makes German number formatting the system locale's (LC_NUMERIC "de_DE");
// for a test's prepare step, before the system locale is first used.
void useGermanNumbers();

// Runs one registered test class with the QtTest arguments (argv[0] first).
using TestRunner = int (*)(int argc, char **argv);

// Registers a test class's runner under the base name of its source file.
class TestRegistration
{
public:
    TestRegistration(const char *sourceFile, TestRunner runner);
};

// The QtTest arguments of a test class: those given, and when the process was
// started with "--part i/n" (CTest runs a long test in parts side by side),
// every n-th of the class's test functions from the i-th on.
QStringList testArguments(const QObject *test, int argc, char **argv);

// The name this process was started with ("tst_appconfig"), and the arguments
// that start the same test class again in a child process.
QString currentTestName();
QStringList childProcessArguments();

} // namespace TestSupport

// Registers a test's own runner function, for a test that needs its own
// application object.
#define VELMORA_TEST_RUNNER(runner)                                                                \
    namespace {                                                                                    \
    const TestSupport::TestRegistration velmoraTestRegistration_##runner(__FILE__, &runner);       \
    }

// QTEST_MAIN with the test environment of this project; prepare() runs first,
// before the application object exists (for what must hold for the whole
// process, such as the system locale).
#define VELMORA_TEST_MAIN_PREPARED(TestObject, prepare)                                            \
    namespace {                                                                                    \
    int velmoraRunTest_##TestObject(int argc, char **argv)                                         \
    {                                                                                              \
        prepare();                                                                                 \
        QApplication app(argc, argv);                                                              \
        TestSupport::initTestEnvironment();                                                        \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, TestSupport::testArguments(&tc, argc, argv));                     \
    }                                                                                              \
    }                                                                                              \
    VELMORA_TEST_RUNNER(velmoraRunTest_##TestObject)

#define VELMORA_TEST_MAIN(TestObject) VELMORA_TEST_MAIN_PREPARED(TestObject, [] {})
