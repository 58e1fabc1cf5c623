#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class DataFolder;
class Elevation;
class ProcessWaiter;
class ProgramStarter;
class UpdateUI;

// What the main routine reaches of the system; main() passes the Linux
// implementations, tests their own.
struct SkerrowPlatform
{
    std::string ownExecutable; // absolute, links resolved (/proc/self/exe)
    DataFolder *dataFolder = nullptr;
    ProcessWaiter *waiter = nullptr;
    Elevation *elevation = nullptr;
    ProgramStarter *starter = nullptr;
    // console: option -l; caption: the title of message boxes
    std::function<std::unique_ptr<UpdateUI>(bool console, const std::string &caption)> makeUI;
    long long waitTimeoutMicroseconds = 60000000;
    long long waitIntervalMilliseconds = 100;
    // The public key that patch signatures are checked with; empty: the file
    // publicKeyFileName beside the updater.
    std::string publicKeyFile;
    // Whether standard error is a terminal (the refusals of a command line go
    // there instead of a message box); empty: never.
    std::function<bool()> stderrIsTerminal;
};

inline const char *const publicKeyFileName = "skerrow-update.pem";
inline const char *const skerrowVersion = "1.0.0.0";

// The updater's main sequence; returns the exit code.
int skerrowMain(const std::vector<std::string> &arguments, SkerrowPlatform &platform);
