/*
 * Runs skerrowMain inside the test process against fakes, then checks the exit code, the messages
 * and the log it leaves. QtTest calls init before each test to make a fresh temporary folder and
 * new fakes; a test may swap a fake before it calls runMain, which hands them to the sequence and
 * gathers the outcome in a MainRun. The log lies in that folder, so several runs within one test
 * add to the same log. The last tests leave the sequence aside and check CommandLine and Version
 * directly.
 */
#include "updaterfakes.h"
#include "updatertestsupport.h"

#include "commandline.h"
#include "version.h"

using namespace UpdaterFakes;

namespace {

// One run of the main sequence with stand-ins: what it returned, reported
// and logged.
struct MainRun
{
    int code = 0;
    std::vector<std::string> messages;
    // Set only when the sequence asks for a UI, so false means either no console or no UI asked
    // for at all.
    bool consoleAsked = false;
    QString log;
};

} // namespace

// The updater's main sequence with the system calls replaced: the wait
// time-out, the elevated restart and the usage text.
class TestSkerrowMain : public QObject
{
    Q_OBJECT

private:
    // Lives from init to cleanup; folder() dereferences it, so it works only between the two.
    QTemporaryDir *m_dir = nullptr;
    std::unique_ptr<FakeDataFolder> m_data;
    // Tests cast this back to RunningForever to read what was asked; a test that puts another
    // waiter here must not use that cast.
    std::unique_ptr<ProcessWaiter> m_waiter;
    std::unique_ptr<FakeElevation> m_elevation;
    FakeStarter m_starter;

    // Ends in a slash, so callers append names without one: folder() + "inst/Skerrow".
    std::string folder() const { return m_dir->path().toStdString() + '/'; }

    // Passing false for uiInit gives the sequence a UI whose initialisation fails.
    MainRun runMain(const std::vector<std::string> &options, bool uiInit = true)
    {
        // The platform gets plain pointers to the fakes; the fixture keeps owning them, so tests
        // can read what they recorded after the run.
        SkerrowPlatform platform;
        platform.ownExecutable = folder() + "inst/Skerrow";
        platform.dataFolder = m_data.get();
        platform.waiter = m_waiter.get();
        platform.elevation = m_elevation.get();
        platform.starter = &m_starter;
        // With no time allowed, a wait for a process that never ends gives up at once instead of
        // holding up the test.
        platform.waitTimeoutMicroseconds = 0;
        platform.waitIntervalMilliseconds = 1;
        MainRun result;
        platform.makeUI = [&](bool console, const std::string &) -> std::unique_ptr<UpdateUI> {
            result.consoleAsked = console;
            auto made = std::make_unique<RecordingUI>(uiInit);
            // The UI is handed over to the sequence, so its messages are collected in result,
            // where they can still be read after the run.
            made->messageSink = &result.messages;
            return made;
        };
        // The program name comes first, as in argv, and the options follow it.
        std::vector<std::string> arguments{"Skerrow"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        result.code = skerrowMain(arguments, platform);
        result.log = QString::fromUtf8(TestSupport::fileBytes(
                QString::fromStdString(folder() + "data/trevlo/Skerrow/app.log")));
        return result;
    }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(QDir().mkpath(m_dir->path() + "/inst"));
        QVERIFY(QDir().mkpath(m_dir->path() + "/data"));
        m_data = std::make_unique<FakeDataFolder>(folder() + "data/");
        m_waiter = std::make_unique<RunningForever>();
        m_elevation = std::make_unique<FakeElevation>(Elevation::Started);
        // The starter is a plain member that outlives a test, so it is reset here; otherwise
        // programs started by one test would show up in the next.
        m_starter = FakeStarter();
    }

    void cleanup()
    {
        delete m_dir;
        m_dir = nullptr;
    }

    void waitTimesOut()
    {
        const MainRun result = runMain({"-l", "-w1234", "-cF", "-fpatch.zip"});
        QCOMPARE(result.code, 1);
        QVERIFY(result.log.contains(":\tWait process to finish: 1234\n"));
        QVERIFY(result.log.contains(":\tError: timout waiting to process terminate.\n"));
        // The wait comes before the clean-up: a run that gives up waiting must not reach the
        // removal of old files.
        QVERIFY(!result.log.contains("Remove old updater files"));
        QCOMPARE(static_cast<RunningForever *>(m_waiter.get())->asked.front(), 1234L);
    }

    // The old updater that a kept journal names (its take-back failed, and
    // the next start tries again) is what that take-back puts back: a start
    // leaves it, and removes it once the journal is done with.
    void oldVersionNamedByAKeptJournalStays()
    {
        const QString inst = QString::fromStdString(folder()) + "inst";
        TestSupport::writeFile(inst + "/Skerrow", "the new updater");
        TestSupport::writeFile(inst + "/Skerrow.oldversion", "the old updater");
        // its place taken by a folder: the old updater cannot go back yet
        QVERIFY(QDir().mkpath(inst + "/.skerrow-patch-kept"));
        // The journal's length prefixes count bytes, not characters, so sizes are taken from the
        // encoded names. A place of /t/Skerrow would be written as 10:/t/Skerrow.
        const QByteArray place = QFile::encodeName(inst + "/Skerrow");
        const QByteArray saved = QFile::encodeName(inst + "/Skerrow.oldversion");
        TestSupport::writeFile(inst + "/.skerrow-patch-kept/journal",
                               "skerrow journal 1\naside " + QByteArray::number(place.size()) + ':'
                                       + place + ' ' + QByteArray::number(saved.size()) + ':'
                                       + saved + "\nmade " + QByteArray::number(place.size()) + ':'
                                       + place + " 1\n");
        // The file has to go first, as mkpath cannot make a folder where a file stands. The inner
        // folder keeps the place from being empty, so removing a plain empty folder would not free
        // it.
        QVERIFY(QFile::remove(inst + "/Skerrow"));
        QVERIFY(QDir().mkpath(inst + "/Skerrow/someone"));
        // No test file of this name is made, so there is no patch to apply and the run's effect on
        // the installation is the take-back alone.
        const MainRun kept = runMain({"-l", "-cF", "-f" + folder() + "none.zip"});
        QVERIFY(kept.log.contains("The patch could not be taken back completely"));
        QVERIFY(kept.log.contains(":\tOld updater files kept: a patch's work folder is left.\n"));
        QCOMPARE(TestSupport::fileBytes(inst + "/Skerrow.oldversion"),
                 QByteArray("the old updater"));

        // Frees the place, so the same journal can now be followed to its end.
        QVERIFY(QDir(inst + "/Skerrow").removeRecursively());
        const MainRun back = runMain({"-l", "-cF", "-f" + folder() + "none.zip"});
        // the log holds both runs
        QCOMPARE(back.log.count("Old updater files kept"), 1);
        QCOMPARE(TestSupport::fileBytes(inst + "/Skerrow"), QByteArray("the old updater"));
        QVERIFY(!QFile::exists(inst + "/Skerrow.oldversion"));
        // The Hidden filter is essential: the names start with a dot, and without it the list
        // would be empty even if a work folder were left.
        QVERIFY(QDir(inst).entryList({".skerrow-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
    }

    void elevatedRestartKeepsTheWait()
    {
        const MainRun result = runMain({"-a", "-w1234", "-cF", "-f/tmp/a b.zip", "-rprog"});
        QCOMPARE(result.code, 0);
        QCOMPARE(m_elevation->calls, 1);
        QCOMPARE(m_elevation->program, folder() + "inst/Skerrow");
        // The -a is dropped, so the elevated copy does not ask for elevation again, while -w is
        // passed on because this process does no waiting. The options come out in letter order, c,
        // f, r, w, not as they were given.
        QCOMPARE(m_elevation->arguments,
                 std::vector<std::string>({"-cF", "-f/tmp/a b.zip", "-rprog", "-w1234"}));
        QCOMPARE(m_elevation->folder, folder() + "inst/");
        // Only the logged text puts quotes around the argument with a space; the list handed to
        // the elevation above holds it bare.
        QVERIFY(result.log.contains(QString::fromStdString(
                ":\tStart program as Admin: " + folder()
                + "inst/Skerrow, Args : -cF \"-f/tmp/a b.zip\" -rprog -w1234\n")));
        QVERIFY(result.log.contains(
                QString::fromStdString(":\tAttempting to execute " + folder()
                                       + "inst/Skerrow with administrator priviledges\n")));
        // the elevated copy does the work: nothing waited for, nothing started here
        QVERIFY(static_cast<RunningForever *>(m_waiter.get())->asked.empty());
        QVERIFY(m_starter.started.empty());
    }

    void refusedElevationStartsTheProgramUnelevated()
    {
        // Replaces the fake from init, which reports a successful start; this must happen before
        // runMain takes the pointer.
        m_elevation = std::make_unique<FakeElevation>(Elevation::Refused);
        const MainRun result = runMain({"-a", "-l", "-cF", "-fpatch.zip", "-r/opt/prog"});
        QCOMPARE(result.code, 255);
        QVERIFY(result.consoleAsked);
        QVERIFY(result.log.contains(
                ":\tError: Failed to start with admin priviledges using pkexec\n"));
        QVERIFY(result.log.contains(":\tError: Failed to start program.\n"));
        QCOMPARE(result.messages,
                 std::vector<std::string>({"Failed to start with admin priviledges."}));
        // The user's program is started although the update failed, so a refused elevation does
        // not leave them without it.
        QCOMPARE(m_starter.started, std::vector<std::string>({"/opt/prog"}));
        QCOMPARE(m_starter.startedArguments.front(), std::vector<std::string>());
        QVERIFY(result.log.contains(":\tStart program: /opt/prog, Args : \n"));
        QVERIFY(result.log.contains(":\tProcess started: 4242\n"));
    }

    void usageWithoutOptions()
    {
        // Neither word is an option: one has no dash, the other no letter after it. The sequence
        // therefore sees an empty command line.
        const MainRun result = runMain({"stray", "-"});
        QCOMPARE(result.code, 1);
        QVERIFY(!result.consoleAsked);
        QVERIFY(result.log.contains(":\tCall help.\n"));
        QCOMPARE(result.messages.size(), std::size_t(1));
        // Indexes below count from zero, so a line added to the usage text shifts all the checks
        // after it.
        const QStringList usage = QString::fromStdString(result.messages.front()).split('\n');
        QCOMPARE(usage.size(), 46); // 45 lines, each ended by a newline
        QCOMPARE(usage[0], QString("Skerrow version 1.0.0.0"));
        QCOMPARE(usage[2], QString("usage: Skerrow -c<command> <command params>"));
        // The signing key of a new patch.
        QCOMPARE(usage[12],
                 QString("        -k<private key file> Sign the patch (<output>.sig) with "
                         "this PEM key."));
        // The release a new patch is made from.
        QCOMPARE(usage[15], QString("        -b<version X.X.X.X> The release of the previous "
                                    "directory: the patch"));
        QCOMPARE(usage[33], QString("       Skerrow -cF -fDownloads/myprog_1.2.0.0.zip"));
        QCOMPARE(usage[44], QString("   -r\"<program full path>\" Run program after update."));
    }

    void failedInit()
    {
        const MainRun result = runMain({"-cF", "-fx"}, false);
        QCOMPARE(result.code, 255);
        QVERIFY(result.log.contains(":\tCan't init update ui.\n"));
    }

    void commandLineStore()
    {
        CommandLine &store = CommandLine::instance();
        // The letter after a dash or slash is the option and the rest its value. A repeated letter
        // keeps the last value, so -cU then -cF gives F, while C and c stay apart. The x after -p
        // is a word of its own, not its value, and a lone dash or slash is ignored.
        store.parse({"/opt/my app/Skerrow", "-cU", "/uhttp://x/?a=[version]", "-p", "x", "-", "/",
                     "-cF", "-Cbig"});
        QCOMPARE(store.programPath(), std::string("/opt/my app/Skerrow"));
        QCOMPARE(store.option('c'), std::string("F"));
        QCOMPARE(store.option('C'), std::string("big"));
        QVERIFY(store.hasOption('p'));
        QCOMPARE(store.option('p'), std::string());
        // Rebuilt from the stored options, not the original text: capitals sort before small
        // letters, the slash of /u becomes a dash, and the path is quoted for its space.
        QCOMPARE(store.rebuiltCommandLine(),
                 std::string("\"/opt/my app/Skerrow\" -Cbig -cF -p -uhttp://x/?a=[version]"));
    }

    void versionValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("normal");
        QTest::newRow("plain") << "1.2.3.4" << true << "1.2.3.4";
        QTest::newRow("leading zeros") << "01.002.3.4" << true << "1.2.3.4";
        QTest::newRow("trailing text") << "1.2.3.4beta" << true << "1.2.3.4";
        QTest::newRow("three parts") << "1.2.3" << false << "";
        QTest::newRow("empty") << "" << false << "";
    }

    void versionValue()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, normal);
        Version version;
        QCOMPARE(version.parse(text.toStdString()), valid);
        // The normal form is defined only for accepted text; rejected rows leave it empty and
        // unchecked.
        if (valid)
            QCOMPARE(QString::fromStdString(version.text()), normal);
        // These comparisons do not use the row's data. The first differing part decides: 2 is
        // below 3 in the second place, so the larger last part, 10 against 0, does not count.
        Version older;
        older.parse("1.2.3.10");
        Version newer;
        newer.parse("1.3.0.0");
        QCOMPARE(older.compare(newer), -1);
        QCOMPARE(newer.compare(older), 1);
        QCOMPARE(older.compare(older), 0);
    }
};

// The .moc include below is needed because a Q_OBJECT class defined in a .cpp file gets its
// meta-object code that way.
VELMORA_TEST_MAIN(TestSkerrowMain)
#include "tst_skerrowmain.moc"
