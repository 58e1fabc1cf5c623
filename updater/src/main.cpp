#include "datafolder.h"
#include "elevation.h"
#include "ownexecutable.h"
#include "processwaiter.h"
#include "programstarter.h"
#include "skerrowmain.h"
#include "updateuiconsole.h"
#include "updateuidialog.h"

#include <Poco/Crypto/Crypto.h>

#include <csignal>
#include <unistd.h>

int main(int argc, char **argv)
{
    // a write past the file-size limit fails (EFBIG) and is reported, instead
    // of ending the updater half-way without a word
    ::signal(SIGXFSZ, SIG_IGN);
    Poco::Crypto::initializeCrypto();
    PocoDataFolder dataFolder;
    ProcProcessWaiter waiter;
    PkexecElevation elevation;
    PosixProgramStarter starter;
    SkerrowPlatform platform;
    platform.ownExecutable = readOwnExecutablePath();
    platform.dataFolder = &dataFolder;
    platform.waiter = &waiter;
    platform.elevation = &elevation;
    platform.starter = &starter;
    platform.stderrIsTerminal = [] { return ::isatty(STDERR_FILENO) == 1; };
    platform.makeUI = [](bool console, const std::string &caption) -> std::unique_ptr<UpdateUI> {
        if (console)
            return std::make_unique<UpdateUIConsole>();
        return std::make_unique<UpdateUIDialog>(caption);
    };
    // arguments arrive as the system passes them: UTF-8 bytes
    const std::vector<std::string> arguments(argv, argv + argc);
    const int code = skerrowMain(arguments, platform);
    Poco::Crypto::uninitializeCrypto();
    return code;
}
