/*
 * Drives one run of the updater from its arguments to its exit code. skerrowMain parses the
 * options into the shared CommandLine, opens the log, and then either hands the run to an elevated
 * restart or waits for a given process, sets up the interface and enters runWithUI. There the
 * installation lock is taken and the remains of earlier runs are dealt with before the options of
 * the mode are checked. runMode does the work on a second thread while the interface loop keeps
 * the calling one. After a self-update the options changed in CommandLine are what the restarted
 * updater receives.
 */
#include "skerrowmain.h"

#include "commandline.h"
#include "datafolder.h"
#include "elevation.h"
#include "extractupdate.h"
#include "installationlock.h"
#include "messageroutes.h"
#include "patchwork.h"
#include "processwaiter.h"
#include "programstarter.h"
#include "updatebaserunnable.h"
#include "updatelog.h"
#include "updateui.h"
#include "version.h"

#include <Poco/Exception.h>
#include <Poco/File.h>
#include <Poco/Path.h>
#include <Poco/Thread.h>
#include <Poco/Timestamp.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Drops the folder and the last extension: /opt/app/tool.bin gives "tool". The result names the
// log folder, the usage text and, through makeUI, the caption.
std::string baseNameOf(const std::string &path)
{
    return Poco::Path(path).getBaseName();
}

std::string usageText(const std::string &name)
{
    const std::string q = "\"";
    const std::vector<std::string> lines = {
            name + " version " + skerrowVersion,
            "",
            "usage: " + name + " -c<command> <command params>",
            "",
            "",
            "   -cC -p<prev version directory (optional)> -d<current version directory> "
            "-o<output archive file name>",
            "       Create patch update based on previous (optional) and current release.",
            "",
            "       Example:",
            "       " + name
                    + " -cC -pcompile/Release1100 -dcompile/Release1200 -omyprog_1.2.0.0.zip",
            "",
            "       Optional parameters:",
            "        -k<private key file> Sign the patch (<output>.sig) with this PEM key.",
            "        -v<version X.X.X.X> Also sign it for the update server as this version",
            "                            (needs -b).",
            "        -b<version X.X.X.X> The release of the previous directory: the patch",
            "                            applies only onto it.",
            "",
            "",
            "   -cU -u" + q + "<url with version template[version]>" + q + " -v<version X.X.X.X>",
            "       Make update from url. Download update files and make updates.",
            "",
            "       Example:",
            "       " + name + " -cU -u" + q
                    + "http://www.example.com/update/?product=myprog&platform=win&version=[version]"
                    + q + " -v1.0.0.0",
            "",
            "       Optional parameters:",
            "        -w<processid> Wait process with processid to close.",
            "        -h<home directory> Target home directory.",
            "",
            "",
            "   -cF -f<file> Make update from local file.",
            "",
            "       Example:",
            "       " + name + " -cF -fDownloads/myprog_1.2.0.0.zip",
            "",
            "       Optional parameters:",
            "        -h<home directory> Target home directory.",
            "        -v<version X.X.X.X> The installed release: a patch made from another",
            "                            one is refused.",
            "",
            "",
            "  Common optional parameters:",
            "   -l Force console output (not use gui).",
            "   -a Restart program with admin rights.",
            "   -r" + q + "<program full path>" + q + " Run program after update.",
    };
    std::string text;
    for (const std::string &line : lines)
        text += line + '\n';
    return text;
}

// A decimal integer behind optional blanks and a sign; trailing characters
// are ignored.
bool parseLeadingInt(const std::string &text, long &value)
{
    const char *start = text.c_str();
    char *end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would make a good number
    // fail.
    errno = 0;
    value = std::strtol(start, &end, 10);
    // "12abc" gives 12; "abc" leaves end at start and fails. long can be wider than int, so
    // 3000000000 is refused by the range test even where strtol accepts it. value is written in
    // the failing cases too, so callers must look at the result first.
    return end != start && errno != ERANGE && value >= INT_MIN && value <= INT_MAX;
}

// Gives <data home>/trevlo/<name>/app.log and creates the folders on the way. An empty result
// means that no log file can be had; skerrowMain then skips opening one and the run goes on.
std::string logFilePath(SkerrowPlatform &platform, const std::string &name)
{
    std::string base = platform.dataFolder ? platform.dataFolder->dataHome() : std::string();
    // The user's home directory stands in when there is no DataFolder or when it names no folder.
    if (base.empty()) {
        base = Poco::Path::home();
        if (base.empty())
            return std::string();
    }
    Poco::Path path(base);
    // Makes the last component a directory, so that the folders pushed below go under it instead
    // of beside a file name.
    path.makeDirectory();
    std::string current = path.toString();
    try {
        Poco::File(current).createDirectories();
    } catch (const Poco::Exception &) {
        return std::string();
    }
    // The two folders are made one at a time, because handOver() is wanted just for those that
    // this run creates; a folder that already exists is left as it is.
    for (const std::string &folder : {std::string("trevlo"), name}) {
        path.pushDirectory(folder);
        current = path.toString();
        struct stat info;
        if (::stat(current.c_str(), &info) != 0) {
            if (::mkdir(current.c_str(), 0755) != 0)
                return std::string();
            if (platform.dataFolder)
                platform.dataFolder->handOver(current);
        }
    }
    path.setFileName("app.log");
    return path.toString();
}

// Polls until the process is gone (true) or the time is up (false). The process is checked before
// the clock, so one that has already ended costs no sleep. The limit is in microseconds and the
// pause in milliseconds: the defaults, 60000000 and 100, mean 60 seconds with about ten checks a
// second.
bool waitForProcess(SkerrowPlatform &platform, long pid)
{
    const Poco::Timestamp start;
    for (;;) {
        if (!platform.waiter->isRunning(pid))
            return true;
        if (start.elapsed() > platform.waitTimeoutMicroseconds)
            return false;
        Poco::Thread::sleep(platform.waitIntervalMilliseconds);
    }
}

// Starts a program without waiting for its end. A Poco exception from the start is logged and goes
// no further, so the caller's exit code stays that of the update.
void startProgram(SkerrowPlatform &platform, const std::string &path,
                  const std::vector<std::string> &arguments)
{
    // The joined text serves the log line alone; the starter gets the arguments as separate items,
    // so blanks inside one do not split it.
    std::string joined;
    for (const std::string &argument : arguments)
        joined += (joined.empty() ? "" : " ") + argument;
    Routes::log("Start program: " + path + ", Args : " + joined);
    try {
        const long pid = platform.starter->start(path, arguments);
        Routes::log("Process started: " + std::to_string(pid));
    } catch (const Poco::Exception &e) {
        UpdateLog::instance().errorLine(Routes::displayText(e));
    }
}

// The home folder with a trailing separator; empty on failure.
std::string homeFolder(const SkerrowPlatform &platform)
{
    try {
        Poco::Path home;
        const CommandLine &commandLine = CommandLine::instance();
        if (commandLine.hasOption('h')) {
            home = Poco::Path(commandLine.option('h'));
            // Without this "/opt/app" would keep "app" as a file name and come out without the
            // trailing separator that checkWriteAccess relies on when it appends its file name.
            home.makeDirectory();
        } else {
            home = Poco::Path(platform.ownExecutable).parent();
        }
        // A relative -h is resolved against the current working directory.
        home.makeAbsolute();
        return home.toString();
    } catch (const Poco::Exception &e) {
        Routes::error(Routes::displayText(e));
        return std::string();
    }
}

// Tests write access by really creating and removing a file in the home folder. home must end with
// a separator, as homeFolder returns it.
bool checkWriteAccess(const std::string &home)
{
    Poco::File testFile(home + "t-installer-test-file.tst");
    try {
        if (testFile.exists())
            testFile.remove();
    } catch (const Poco::Exception &e) {
        // A leftover that cannot be removed is only logged here; the attempt below decides the
        // result.
        UpdateLog::instance().errorLine("Removing existing access check file failed "
                                        + Routes::displayText(e));
    }
    try {
        testFile.createFile();
        // createFile() reports an existing file by its return value and not by an exception, so
        // with a leftover still in place it is this removal that shows whether the folder can be
        // changed.
        testFile.remove();
        return true;
    } catch (const Poco::Exception &e) {
        Routes::error("Check access to destination directory failed " + Routes::displayText(e));
        return false;
    }
}

// Deletes the files beside the updater whose names begin with its own name plus ".oldversion",
// whatever follows. runWithUI calls it only with the lock held, after a clear recovery and with no
// patch work folder left, because such a file may still be needed to take a patch back.
void removeOldVersions(const std::string &ownExecutable)
{
    const std::string mask = ownExecutable + ".oldversion";
    Routes::log("Remove old updater files. File mask: " + mask);
    try {
        Poco::Path maskPath(mask);
        maskPath.makeAbsolute();
        // The folder listing yields bare names, so the mask is reduced to its file name for the
        // comparison.
        const std::string maskName = maskPath.getFileName();
        Poco::Path folder = maskPath.parent();
        Routes::log("Dir: " + folder.toString());
        Poco::File folderFile(folder);
        if (folderFile.exists()) {
            std::vector<std::string> names;
            folderFile.list(names);
            for (const std::string &name : names) {
                // A prefix test: for an updater "tool" both "tool.oldversion" and
                // "tool.oldversion2" match, while "tool" itself does not.
                if (name.compare(0, maskName.size(), maskName) != 0)
                    continue;
                Poco::File file(Poco::Path(folder, name));
                if (!file.exists())
                    continue;
                Routes::log("Remove file: " + file.path());
                // An exception here leaves the loop, so the matching files after this one stay. It
                // is reported but does not stop the run.
                file.remove();
            }
        }
    } catch (const Poco::Exception &e) {
        Routes::error(Routes::displayText(e));
    }
    Routes::log("End remove.");
}

// Runs a mode on a worker thread while the interface loop runs on the calling thread. The
// interface must already be the current one, since the worker finds it through UpdateUI::current()
// to end the loop with finish().
int runMode(UpdateBaseRunnable &runnable, UpdateUI &ui)
{
    Poco::Thread worker;
    worker.start(runnable);
    ui.run();
    // The join has to come before success() is read and before the caller's runnable goes out of
    // scope, because the worker uses both its result field and the object itself.
    worker.join();
    return runnable.success() ? 0 : -1;
}

std::unique_ptr<UpdateUI> makeUI(SkerrowPlatform &platform, bool console, const std::string &name)
{
    std::string caption = name;
    // Capitalises the first letter: "tool" becomes "Tool". The cast to unsigned char is needed
    // because toupper is undefined for negative char values, which bytes outside ASCII can be.
    if (!caption.empty())
        caption[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[0])));
    return platform.makeUI(console, caption);
}

// Where the refusals of a command line go: the progress interface's message
// (a message box, or standard error on the console), or standard error when
// the updater was started from a terminal, where a message box would hold the
// terminal until someone closes it.
class Refusals
{
public:
    Refusals(UpdateUI &ui, bool toTerminal)
        : m_ui(ui)
        , m_toTerminal(toTerminal)
    {}

    void message(const std::string &text)
    {
        if (m_toTerminal)
            std::cerr << text << '\n' << std::flush;
        else
            m_ui.message(text);
    }
    // The fatal route: the message and an error line in the log.
    void fatal(const std::string &text)
    {
        message(text);
        UpdateLog::instance().errorLine(text);
    }

private:
    // Held by reference: the interface must outlive this object, as it does in runWithUI, where
    // the caller owns it.
    UpdateUI &m_ui;
    bool m_toTerminal;
};

// Runs the main sequence from step 6 on with the progress interface.
int runWithUI(SkerrowPlatform &platform, UpdateUI &ui, const std::string &name, bool toTerminal)
{
    // The exit codes: 1 for the usage or a refused command line, 255 for a home folder that cannot
    // be found or written, -1 for a missing lock or a failed mode, and 0 for success.
    CommandLine &commandLine = CommandLine::instance();
    Refusals refusals(ui, toTerminal);
    // An empty command line gets its help before any lock is taken or any old file touched.
    if (commandLine.empty()) {
        Routes::log("Call help.");
        refusals.message(usageText(name));
        return 1;
    }
    const std::string mode = commandLine.option('c');
    // One updater at a time on an installation: the lock is held from here
    // to the end of an apply's run, over the recovery, the removal of old
    // versions, the apply and its take-back.
    // It covers every folder the run changes: the home, and the folder of
    // the running updater, whose old versions are removed (another home
    // given with -h leaves them beside it).
    const std::string lockedHome = homeFolder(platform);
    const std::string updaterFolder
            = platform.ownExecutable.empty()
                      ? std::string()
                      : Poco::Path(platform.ownExecutable).parent().toString();
    std::unique_ptr<InstallationLock> lock;
    if (!lockedHome.empty()) {
        // Without -h the home is the updater's own folder, so the list then holds the same folder
        // twice.
        std::vector<std::string> folders{lockedHome};
        if (!updaterFolder.empty())
            folders.push_back(updaterFolder);
        lock = std::make_unique<InstallationLock>(folders);
    }
    // Three cases follow: another updater holds the lock, the lock could not be had for some other
    // reason, or it is held here. Only in the last are interrupted patches recovered and old
    // versions removed.
    if (lock && lock->state() == InstallationLock::Busy) {
        // Only the modes that change the installation stop here. Creating a patch or showing the
        // usage goes on without the recovery.
        if (mode == "F" || mode == "U") {
            refusals.fatal("Another updater is applying a patch to " + lock->folder()
                           + "; nothing was changed. Try again when it has ended.");
            return -1;
        }
        Routes::log("Another updater is applying a patch to " + lock->folder() + "; left to it.");
    } else if (!lock || lock->state() != InstallationLock::Held) {
        // without the lock another updater may be at work: nothing of its
        // patch is taken back or removed
        Routes::log((lock ? lock->reason() : std::string("No installation folder to lock"))
                    + "; interrupted patches and old updater files are left.");
    } else {
        // An apply that was cut short is taken back before anything else,
        // also the updater's own file that it had renamed.
        const bool clear = recoverInterruptedPatches(lockedHome);
        // an old version that a kept journal names is what its take-back
        // puts back: none goes while a patch's work folder is left in the
        // home or beside the updater (a patch of the updater's own
        // installation, when the home is another)
        if (clear && !PatchWork::holdsWork(updaterFolder))
            removeOldVersions(platform.ownExecutable);
        else
            Routes::log("Old updater files kept: a patch's work folder is left.");
    }
    // the creation of a patch leaves the installation alone
    if (mode != "F" && mode != "U")
        lock.reset();

    // The default key lies beside the updater, not in the home folder, so -h does not change which
    // key is used. parent() ends with a separator, so the file name can be appended directly.
    const std::string publicKey
            = platform.publicKeyFile.empty()
                      ? Poco::Path(platform.ownExecutable).parent().toString() + publicKeyFileName
                      : platform.publicKeyFile;
    if (mode == "C") {
        if (!commandLine.hasOption('d')) {
            refusals.fatal("Error: missing current version directory.");
            return 1;
        }
        if (!commandLine.hasOption('o')) {
            refusals.fatal("Error: missing arhive file name.");
            return 1;
        }
        // a patch for the update server is applied onto the release it names
        if (commandLine.hasOption('v') && !commandLine.hasOption('b')) {
            refusals.fatal("Error: a patch for the update server (-v) needs the release of the "
                           "previous directory (-b).");
            return 1;
        }
        Version target;
        Version madeFrom;
        // Each version is parsed only when its option is given; an absent one is no error and is
        // passed on below as an empty string.
        if ((commandLine.hasOption('v') && !target.parse(commandLine.option('v')))
            || (commandLine.hasOption('b') && !madeFrom.parse(commandLine.option('b')))) {
            refusals.fatal("Error: wrong version string.");
            return 1;
        }
        // Whether -p was given is passed apart from its value, so a missing previous directory can
        // be told from an empty one. The versions go in as text() of the parsed value, not as
        // typed.
        CreateUpdateRunnable runnable(commandLine.option('p'), commandLine.option('d'),
                                      commandLine.option('o'), commandLine.hasOption('p'),
                                      commandLine.option('k'),
                                      commandLine.hasOption('v') ? target.text() : std::string(),
                                      commandLine.hasOption('b') ? madeFrom.text() : std::string());
        return runMode(runnable, ui);
    }
    if (mode == "F" || mode == "U") {
        if (mode == "F" && !commandLine.hasOption('f')) {
            refusals.fatal("Error: missing patch file name.");
            return 1;
        }
        // Filled for mode U alone, where -v is required. In mode F the option is optional and is
        // parsed further down into its own variable.
        Version version;
        if (mode == "U") {
            if (!commandLine.hasOption('u')) {
                refusals.fatal("Error: missing url.");
                return 1;
            }
            if (!commandLine.hasOption('v')) {
                refusals.fatal("Error: missing version string.");
                return 1;
            }
            if (!version.parse(commandLine.option('v'))) {
                refusals.fatal("Error: wrong version string.");
                return 1;
            }
        }
        // Worked out again from the same options as lockedHome, so it names the folder that the
        // lock covers.
        const std::string home = homeFolder(platform);
        // message() is enough here and after the access check: the cause has already gone through
        // Routes::error inside the function that failed.
        if (home.empty()) {
            refusals.message("Error in extract path.");
            return 255;
        }
        if (!checkWriteAccess(home)) {
            refusals.message("Error check access to destination folder.");
            return 255;
        }
        // Busy has returned above, so this catches a lock that failed for another reason or was
        // never made. No recovery has run in that case, and applying a patch over an interrupted
        // one must not happen. The home and access checks come first, so their message is the one
        // shown when several things are wrong.
        if (!lock || lock->state() != InstallationLock::Held) {
            refusals.fatal((lock ? lock->reason() : std::string("No installation folder to lock"))
                           + "; nothing was changed.");
            return -1;
        }
        if (mode == "F") {
            Version installed;
            if (commandLine.hasOption('v') && !installed.parse(commandLine.option('v'))) {
                refusals.fatal("Error: wrong version string.");
                return 1;
            }
            // An empty last argument means that the installed release is not known.
            ExtractUpdateRunnable runnable(
                    commandLine.option('f'), home, platform.ownExecutable, publicKey,
                    commandLine.hasOption('v') ? installed.text() : std::string());
            const int code = runMode(runnable, ui);
            // The -r program starts only after a successful update; a failed one just returns its
            // code.
            if (code == 0 && commandLine.hasOption('r'))
                startProgram(platform, commandLine.option('r'), {});
            return code;
        }
        MakeUpdateRunnable runnable(commandLine.option('u'), version, home, platform.ownExecutable,
                                    publicKey);
        const int code = runMode(runnable, ui);
        // A patch that replaced the updater ends this run early, and the updater is started again
        // to carry on. -r is not acted on here; it stays among the options, so the restarted
        // updater starts the program when it is done.
        if (code == 0 && runnable.selfUpdate()) {
            commandLine.setOption('v', runnable.reachedVersion());
            // The lock is still held while the new process starts. With this pid in -w the new one
            // waits for this process to end before it gets to the lock; without it, it could find
            // the installation busy and refuse.
            commandLine.setOption('w', std::to_string(::getpid()));
            startProgram(platform, platform.ownExecutable, commandLine.optionItems());
        } else if (code == 0 && commandLine.hasOption('r')) {
            startProgram(platform, commandLine.option('r'), {});
        }
        return code;
    }
    // the usage follows, so that --help or a mistyped option shows what is meant
    const std::string invalid
            = "Error: invalid command or arguments. Type: \"" + name + "\" to get help.";
    // Reached for each mode other than C, F and U. The user gets the error with the whole usage,
    // the log just the one line.
    refusals.message(invalid + "\n\n" + usageText(name));
    UpdateLog::instance().errorLine(invalid);
    return 1;
}

} // namespace

int skerrowMain(const std::vector<std::string> &arguments, SkerrowPlatform &platform)
{
    CommandLine &commandLine = CommandLine::instance();
    // Must come first: homeFolder, runWithUI and the log lines below all read their options from
    // this shared instance.
    commandLine.parse(arguments);
    const std::string name = baseNameOf(platform.ownExecutable);

    UpdateLog &log = UpdateLog::instance();
    const std::string logPath = logFilePath(platform, name);
    if (!logPath.empty()) {
        // Asked before the log is opened, so that handOver() is called only for a log file that
        // was not there before this run.
        const bool existed = Poco::File(logPath).exists();
        log.open(logPath);
        if (!existed && platform.dataFolder)
            platform.dataFolder->handOver(logPath);
    }
    log.line(std::string("Start program: ") + skerrowVersion);
    // The process id tells apart the runs that write to the same log, such as an updater and the
    // one it restarts.
    log.line(std::to_string(::getpid()) + ": " + commandLine.rebuiltCommandLine());

    int code = 0;
    std::unique_ptr<UpdateUI> ui;
    if (commandLine.hasOption('a')) {
        // Taken out before the options are passed on; otherwise the elevated updater would find -a
        // again and restart itself once more.
        commandLine.removeOption('a');
        log.line("Start program as Admin: " + platform.ownExecutable
                 + ", Args : " + commandLine.rebuiltOptions());
        log.line("Attempting to execute " + CommandLine::quoted(platform.ownExecutable)
                 + " with administrator priviledges");
        const std::string home = homeFolder(platform);
        const Elevation::Result result = platform.elevation->restart(
                platform.ownExecutable, commandLine.optionItems(), home);
        // When the restart succeeds, nothing more is done here: no interface is made and the exit
        // code is 0, whatever the elevated updater comes to later.
        if (result != Elevation::Started) {
            log.errorLine("Failed to start with admin priviledges using pkexec");
            log.errorLine("Failed to start program.");
            // An interface is needed only to show this failure. If it cannot be set up, the log
            // lines above are the only report.
            ui = makeUI(platform, commandLine.hasOption('l'), name);
            if (ui->init()) {
                UpdateUI::setCurrent(ui.get());
                ui->message("Failed to start with admin priviledges.");
            }
            // Here the -r program is started although nothing was updated, unlike in runWithUI,
            // and the exit code still tells of the failure.
            if (commandLine.hasOption('r'))
                startProgram(platform, commandLine.option('r'), {});
            code = 255;
        }
    } else {
        // Stays true when no -w is given. A pid that cannot be read or a wait that times out
        // clears it, and the run ends with 1 before any interface or lock exists.
        bool waited = true;
        if (commandLine.hasOption('w')) {
            long pid = 0;
            if (!parseLeadingInt(commandLine.option('w'), pid)) {
                log.errorLine("error parsing pid.");
                code = 1;
                waited = false;
            } else {
                log.line("Wait process to finish: " + commandLine.option('w'));
                if (!waitForProcess(platform, pid)) {
                    log.errorLine("timout waiting to process terminate.");
                    code = 1;
                    waited = false;
                }
            }
        }
        if (waited) {
            bool console = commandLine.hasOption('l');
            ui = makeUI(platform, console, name);
            bool ready = ui->init();
            if (!ready && !console) {
                // no display to show the dialog on: the console still gets
                // the progress and the messages
                console = true;
                // The second interface is created before the assignment destroys the first, so for
                // a moment both exist.
                ui = makeUI(platform, console, name);
                ready = ui->init();
                if (ready)
                    log.line("No display: console output.");
            }
            if (!ready) {
                log.line("Can't init update ui.");
                code = 255;
            } else {
                // Has to be set before runWithUI, because the worker thread reaches the interface
                // only through this pointer.
                UpdateUI::setCurrent(ui.get());
                // Refusals go straight to the terminal only with the dialog interface; the console
                // one already writes its messages to standard error. The function object may be
                // empty, so it is tested before it is called.
                code = runWithUI(platform, *ui, name,
                                 !console && platform.stderrIsTerminal
                                         && platform.stderrIsTerminal());
            }
        }
    }
    // The shared pointer is cleared before the interface is destroyed, so that it never points to
    // a dead object. The log closes last and can still take lines written during that destruction.
    UpdateUI::setCurrent(nullptr);
    ui.reset();
    log.close();
    return code;
}
