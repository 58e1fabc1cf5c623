/*
 * Holds the main function shared by the test classes of one executable and picks the class to run.
 * Static objects in the test files fill a registry before main starts; main looks up the first
 * argument there, stores the chosen name and the part, and calls the runner with the remaining
 * arguments. The runner then comes back through testArguments(), which relies on the part stored
 * by then.
 */
#include "tests/support/testmain.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace TestSupport {

namespace {

// Registered before main runs, by the static objects of the test files.
std::map<std::string, TestRunner> &registry()
{
    // A local static is built on first use, so registration works whichever test file's static
    // objects are initialised first.
    static std::map<std::string, TestRunner> runners;
    return runners;
}

std::string &selectedName()
{
    static std::string name;
    return name;
}

// The part of the test's functions to run ("--part 2/3": the second of three),
// 0 of 0 for all of them.
int &partIndex()
{
    static int index = 0;
    return index;
}

int &partCount()
{
    static int count = 0;
    return count;
}

std::string baseName(const char *path)
{
    std::string name(path);
    const std::string::size_type slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    // The folders are gone by now, so dots in them do not count:
    // "tests/cloud/tst_stringcipher.cpp" gives "tst_stringcipher".
    const std::string::size_type dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

void printUsage(const char *program)
{
    std::fprintf(stderr,
                 "Usage: %s <test> [--part i/n] [QtTest options]\n"
                 "  --part i/n  runs the i-th of n parts of the test's functions\nTests:\n",
                 program);
    for (const auto &entry : registry())
        std::fprintf(stderr, "  %s\n", entry.first.c_str());
}

} // namespace

TestRegistration::TestRegistration(const char *sourceFile, TestRunner runner)
{
    const std::string name = baseName(sourceFile);
    // emplace() leaves an existing entry alone and reports it, so two files with the same base
    // name stop the program before main instead of one hiding the other.
    if (!registry().emplace(name, runner).second) {
        std::fprintf(stderr, "Test %s is registered twice\n", name.c_str());
        std::abort();
    }
}

QStringList testArguments(const QObject *test, int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (partCount() == 0)
        return arguments;
    // The test functions as QtTest finds them: private slots without
    // arguments, less the set-up and clean-up slots and the data tables.
    static const QStringList frame{QStringLiteral("initTestCase"),
                                   QStringLiteral("cleanupTestCase"), QStringLiteral("init"),
                                   QStringLiteral("cleanup")};
    const QMetaObject *meta = test->metaObject();
    int number = 0;
    // Starting at methodOffset() leaves out the slots inherited from base classes.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QString name = QString::fromLatin1(method.name());
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private
            || method.parameterCount() != 0 || frame.contains(name)
            || name.endsWith(QLatin1String("_data")))
            continue;
        // The counter moves only for real test functions, so the n parts share them without
        // overlap. For "2/3" the remainder must be 1, which picks the second, fifth and eighth
        // function.
        if (number++ % partCount() == partIndex() - 1)
            arguments << name;
    }
    return arguments;
}

QString currentTestName()
{
    return QString::fromStdString(selectedName());
}

QStringList childProcessArguments()
{
    // A part is not passed on, so the child gets the name of the class alone.
    return {currentTestName()};
}

} // namespace TestSupport

int main(int argc, char *argv[])
{
    using namespace TestSupport;
    if (argc < 2 || argv[1][0] == '-') {
        printUsage(argv[0]);
        return 2;
    }
    const auto found = registry().find(argv[1]);
    if (found == registry().end()) {
        std::fprintf(stderr, "No test named %s\n", argv[1]);
        printUsage(argv[0]);
        return 2;
    }
    selectedName() = found->first;

    // The test sees the program name and its own options only.
    int first = 2;
    // The option is recognised only directly after the test name and with a value behind it;
    // elsewhere it goes to QtTest like the other arguments.
    if (argc >= 4 && std::string(argv[2]) == "--part") {
        if (std::sscanf(argv[3], "%d/%d", &partIndex(), &partCount()) != 2 || partCount() < 1
            || partIndex() < 1 || partIndex() > partCount()) {
            std::fprintf(stderr, "A part is given as i/n, 1 <= i <= n: %s\n", argv[3]);
            return 2;
        }
        first = 4;
    }
    std::vector<char *> arguments;
    arguments.push_back(argv[0]);
    for (int i = first; i < argc; ++i)
        arguments.push_back(argv[i]);
    // An argument list ends with a null pointer that is not counted, hence the size less one
    // below. "prog tst_x --part 2/3 -v2" reaches the runner as "prog -v2" with a count of 2.
    arguments.push_back(nullptr);
    return found->second(int(arguments.size()) - 1, arguments.data());
}
