#pragma once

#include <QApplication>
#include <QtTest/QtTest>

namespace TestSupport {

// Prepares a test process: registers the resources, points the data folder at
// a fresh temporary folder (removed at exit) and sets the application names.
void initTestEnvironment();

// The temporary data folder of this test process, with a trailing separator.
QString testDataDir();

} // namespace TestSupport

// QTEST_MAIN with the test environment of this project.
#define VELMORA_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        TestSupport::initTestEnvironment();                                                        \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
