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
    static std::map<std::string, TestRunner> runners;
    return runners;
}

std::string &selectedName()
{
    static std::string name;
    return name;
}

std::string baseName(const char *path)
{
    std::string name(path);
    const std::string::size_type slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const std::string::size_type dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

void printUsage(const char *program)
{
    std::fprintf(stderr, "Usage: %s <test> [QtTest options]\nTests:\n", program);
    for (const auto &entry : registry())
        std::fprintf(stderr, "  %s\n", entry.first.c_str());
}

} // namespace

TestRegistration::TestRegistration(const char *sourceFile, TestRunner runner)
{
    const std::string name = baseName(sourceFile);
    if (!registry().emplace(name, runner).second) {
        std::fprintf(stderr, "Test %s is registered twice\n", name.c_str());
        std::abort();
    }
}

QString currentTestName()
{
    return QString::fromStdString(selectedName());
}

QStringList childProcessArguments()
{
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
    std::vector<char *> arguments;
    arguments.push_back(argv[0]);
    for (int i = 2; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    return found->second(int(arguments.size()) - 1, arguments.data());
}
