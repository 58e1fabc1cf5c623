/*
 * Installs the build into a temporary folder, moves that folder and starts both of its programs
 * from the new place. The order matters: the move comes after the install and before the first
 * start, so a path fixed at install time would no longer lead anywhere. The runs go through
 * runFromRelease, which cleans the environment and collects exit code and output. The loader's
 * messages in the error output then show which copy of the library was used.
 */
#include "tests/support/testmain.h"

#include "app/productinfo.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

struct ReleaseRun
{
    // Stays -1 when the program did not start, ran too long or crashed, so it never looks like a
    // normal end with 0.
    int code = -1;
    QString out;
    QString err;
};

// Starts a program of the release folder as a user would start it: no
// library path of the build, no display.
ReleaseRun runFromRelease(const QString &program, const QStringList &arguments,
                          const QString &workingFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With a library path inherited from the test run, the program could find its libraries even
    // if the installed folder could not supply them.
    for (const char *name : {"LD_LIBRARY_PATH", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // The dynamic loader names every library it starts: where the program's
    // own came from.
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    ReleaseRun run;
    // False after 60 seconds, but also when the program could not be started. The second wait lets
    // a killed process end before the QProcess is destroyed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace

class TestReleaseFolder : public QObject
{
    Q_OBJECT

private slots:
    void installedFolderRunsWhereItLies();
};

void TestReleaseFolder::installedFolderRunsWhereItLies()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString installed = root.filePath(QStringLiteral("installed"));
    QProcess install;
    // Error messages of the install join its normal output, so the readAll() below shows both when
    // it fails.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(VELMORA_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(VELMORA_BINARY_DIR),
                   QStringLiteral("--prefix"), installed});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());

    // The folder moves as a whole: nothing in it names where it was made.
    const QString release = root.filePath(QStringLiteral("elsewhere/Velmora-Ostrela"));
    // Renaming does not create missing parents, so "elsewhere" has to exist first; the release
    // folder itself must not.
    QVERIFY(QDir().mkpath(QFileInfo(release).path()));
    QVERIFY(QDir().rename(installed, release));
    QStringList files = QDir(release).entryList(QDir::Files);
    files.sort();
    // The whole list is compared, so an extra file fails as well as a missing one. Sorting goes by
    // character code: capitals come first, which puts "libVorn.so" before "libvelmora.so".
    QCOMPARE(files, (QStringList{"Skerrow", "Velmora-Ostrela", "libVorn.so", "libvelmora.so",
                                 "libvelmora_sampletests.so", "libvelmora_video.so",
                                 "libvelmora_workbook.so", "skerrow-update.pem"}));

    const ReleaseRun program = runFromRelease(release + QStringLiteral("/Velmora-Ostrela"),
                                              {QStringLiteral("--version")}, root.path());
    QCOMPARE(program.code, 0);
    // The loader writes its messages to the error output, which leaves the version line alone
    // here.
    QCOMPARE(program.out.trimmed(),
             QStringLiteral("Velmora-Ostrela %1").arg(ProductInfo::version()));
    // The first check wants the library from the moved folder, the next one rules out the copy in
    // the build folder. Only the last 2000 characters are shown on failure, since the loader
    // writes a lot.
    QVERIFY2(program.err.contains(QStringLiteral("calling init: %1/libvelmora.so").arg(release)),
             qPrintable(program.err.right(2000)));
    QVERIFY(!program.err.contains(QStringLiteral(VELMORA_BINARY_DIR "/libvelmora.so")));

    // The updater without options shows its usage on the console and ends with 1.
    const ReleaseRun updater
            = runFromRelease(release + QStringLiteral("/Skerrow"), {}, root.path());
    QCOMPARE(updater.code, 1);
    QVERIFY2(updater.err.contains(QStringLiteral("usage: Skerrow -c<command> <command params>")),
             qPrintable(updater.err.right(2000)));
    QVERIFY(updater.err.contains(QStringLiteral("-k<private key file>")));
}

VELMORA_TEST_MAIN(TestReleaseFolder)
#include "tst_releasefolder.moc"
