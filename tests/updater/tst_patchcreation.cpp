/*
 * Builds pairs of small release folders, has the updater make a patch of them and checks the
 * archive, its action script and its signatures. Several tests then apply the patch to a copy of
 * the previous folder, from the file or through a local HTTP server, and compare the outcome with
 * the current folder. Most tests run a copy of the real program as a process; those that need a
 * recording UI, a file size limit or the base reader call the functions directly. One key pair
 * serves all tests, while the folders are made anew for each.
 */
#include "createpatch.h"
#include "extractupdate.h"
#include "updatehttpserver.h"
#include "updaterfakes.h"
#include "updatertestsupport.h"

#include "tests/support/failedwrite.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <sys/stat.h>

namespace {

// name -> data of every entry of a zip archive, read back by Python's zipfile.
QMap<QString, QByteArray> creationZipEntries(const QString &path)
{
    // Python prints one JSON object from name to base64 text, because JSON cannot carry raw bytes.
    // When Python fails, its output does not parse and the map stays empty, so a comparison with
    // expected entries fails. A name that is in the archive twice shows up once here.
    QProcess process;
    process.start(TestSupport::python,
                  {"-c",
                   "import base64, json, sys, zipfile\n"
                   "z = zipfile.ZipFile(sys.argv[1])\n"
                   "print(json.dumps({n: base64.b64encode(z.read(n)).decode() for n in "
                   "z.namelist()}))\n",
                   path});
    process.waitForFinished(60000);
    QMap<QString, QByteArray> entries;
    const QJsonObject object = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    for (auto it = object.begin(); it != object.end(); ++it)
        entries.insert(it.key(), QByteArray::fromBase64(it.value().toString().toLatin1()));
    return entries;
}

// The mode is set after the data is written, so that a read-only file such as 0444 can still be
// filled, and by chmod, so that the umask takes nothing from it. The parent folders are made on
// the way.
void creationFile(const QString &path, const QByteArray &data, int mode = 0644)
{
    QDir().mkpath(QFileInfo(path).path());
    TestSupport::writeFile(path, data);
    ::chmod(QFile::encodeName(path).constData(), mode_t(mode));
}

bool creationVerifies(const QString &publicKey, const QString &signature, const QString &data)
{
    // openssl ends with exit code 0 only when the signature fits both the key and the data, so the
    // exit code is the answer.
    return UpdaterTest::runTool(
            "openssl", {"dgst", "-sha256", "-verify", publicKey, "-signature", signature, data});
}

// The help text at the top of a made action script. The tests compare the whole script byte for
// byte, so a change of this text in the patch maker has to be made here too.
const QByteArray creationScriptHead = ";Example:\n"
                                      ";sh===<command>===<arguments delimited by ||||| string>\n"
                                      ";rm===<remove file name>\n"
                                      ";cp===<copy file name>===<dest file name>\n"
                                      ";mv===<move file name>===<dest file name>\n"
                                      ";mkd===<make directory>\n"
                                      ";mkf===<make file>\n"
                                      ";chmod===<file name>===rwx flags (ex 110)\n"
                                      ";symlink===<file name>===<dest file name>\n"
                                      "\n";

} // namespace

// Mode -cC on real release folders, and the round trip through -cF and -cU.
class TestPatchCreation : public QObject
{
    Q_OBJECT

private:
    // The keys live as long as the test object, whereas m_root is replaced by init and cleanup
    // around each test function, data rows included. The path helpers below go through m_root and
    // hold only between those two.
    QTemporaryDir m_keys;
    QTemporaryDir *m_root = nullptr;

    QString root() const { return m_root->path(); }
    QString prev() const { return root() + "/prev"; }
    QString cur() const { return root() + "/cur"; }
    QString inst() const { return root() + "/inst"; }
    QString exe() const { return inst() + "/Skerrow"; }
    QString out() const { return root() + "/patch.zip"; }

    UpdaterTest::ProgramRun skerrow(const QStringList &arguments)
    {
        // Runs the copy in inst, not the built executable itself, so that the program has the
        // test's public key in its own folder. The -l goes in front of whatever the test passes.
        return UpdaterTest::runServing(exe(), QStringList{"-l"} + arguments, root() + "/home",
                                       root());
    }

    // Two releases that differ in every way the comparison knows.
    void buildReleases()
    {
        creationFile(prev() + "/same.txt", "same");
        creationFile(cur() + "/same.txt", "same");
        // Both files are 7 bytes long and differ in the last one, so a comparison by size, or one
        // that stops early, would miss the change. grown.txt covers the case where the sizes
        // differ.
        creationFile(prev() + "/lastbyte.bin", "abcdef1");
        creationFile(cur() + "/lastbyte.bin", "abcdef2");
        creationFile(prev() + "/grown.txt", "short");
        creationFile(cur() + "/grown.txt", "longer now");
        creationFile(prev() + "/run.sh", "#!/bin/sh\n", 0644);
        creationFile(cur() + "/run.sh", "#!/bin/sh\n", 0755); // the mode alone changed
        creationFile(cur() + "/bin/tool", "tool", 0755);
        creationFile(cur() + "/bin/locked-tool", "locked", 0555);
        creationFile(cur() + "/readonly.txt", "ro", 0444);
        creationFile(cur() + "/secret.txt", "mine", 0600);
        creationFile(cur() + "/App.exe", "not executable here", 0644);
        creationFile(cur() + "/newdir/deep/n.txt", "new");
        // No file leads to this folder, so it reaches the patch only if the maker lists folders
        // for themselves.
        QDir().mkpath(cur() + "/emptydir");
        creationFile(prev() + "/gone.txt", "gone");
        creationFile(prev() + "/gonedir/inner/x", "x");
        creationFile(prev() + "/gonedir/y", "y");
        creationFile(prev() + "/sub/kept.txt", "kept");
        creationFile(cur() + "/sub/kept.txt", "kept");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_keys.isValid());
        QVERIFY(UpdaterTest::copyMadeKeyPair(m_keys.path(), UpdaterTest::MadeKey::Installed));
    }

    void init()
    {
        m_root = new QTemporaryDir;
        QVERIFY(m_root->isValid());
        QVERIFY(QDir().mkpath(inst()));
        QVERIFY(QDir().mkpath(root() + "/home"));
        QVERIFY(QDir().mkpath(prev()));
        QVERIFY(QDir().mkpath(cur()));
        // The program and the public key must lie side by side before a test runs it; the private
        // key stays in m_keys and is handed over by -k.
        QVERIFY(QFile::copy(SKERROW_EXECUTABLE, exe()));
        QVERIFY(QFile::copy(m_keys.path() + "/public.pem", inst() + "/skerrow-update.pem"));
    }

    void cleanup()
    {
        delete m_root;
        m_root = nullptr;
    }

    void roundTripMakesTheCopyEqual()
    {
        buildReleases();
        const UpdaterTest::ProgramRun made
                = skerrow({"-cC", "-p" + prev(), "-d" + cur(), "-o" + out(),
                           "-k" + m_keys.path() + "/private.pem"});
        QCOMPARE(made.err, QString());
        QCOMPARE(made.code, 0);
        QVERIFY(made.out.startsWith("Start creating diff patch archive...\n"));
        QVERIFY(made.out.contains("File: lastbyte.bin (size: 7 B, compressed: "));
        QVERIFY(made.out.contains("Directory: emptydir/\n"));
        QVERIFY(made.out.contains("End creating patch archive...\nSignature: " + out() + ".sig\n"));

        QMap<QString, QByteArray> entries = creationZipEntries(out());
        const QByteArray script = entries.take("__app_upd_actions.txt");
        // keys() returns a list of its own, so entries may lose elements during the loop.
        // emptydir/ is kept because no carried file would bring it along.
        for (const QString &name : entries.keys()) {
            if (name.endsWith('/') && name != "emptydir/")
                entries.remove(name); // the folders of carried files
        }
        // same.txt and sub/kept.txt are missing here because they are equal in both releases,
        // while run.sh is carried for its mode alone. The map sorts by character code, which puts
        // App.exe before the lower-case names.
        QCOMPARE(entries.keys(), QStringList({"App.exe", "bin/locked-tool", "bin/tool", "emptydir/",
                                              "grown.txt", "lastbyte.bin", "newdir/deep/n.txt",
                                              "readonly.txt", "run.sh", "secret.txt"}));
        QCOMPARE(entries.value("lastbyte.bin"), QByteArray("abcdef2"));
        // Files are removed before folders and inner folders before outer ones, since gonedir/ can
        // go only when gonedir/inner/ is gone. The three digits are the owner's read, write and
        // execute bits: 0644 gives 110, 0555 gives 101, 0444 gives 100 and 0755 gives 111. The
        // 0600 of secret.txt gives 110 as well, as the bits of group and others have no place in
        // them.
        QCOMPARE(script, creationScriptHead
                                 + "rm===gone.txt\n"
                                   "rm===gonedir/inner/x\n"
                                   "rm===gonedir/y\n"
                                   "rm===gonedir/inner/\n"
                                   "rm===gonedir/\n"
                                   ";File modes\n"
                                   "chmod===App.exe===110\n"
                                   "chmod===bin/locked-tool===101\n"
                                   "chmod===bin/tool===111\n"
                                   "chmod===grown.txt===110\n"
                                   "chmod===lastbyte.bin===110\n"
                                   "chmod===newdir/deep/n.txt===110\n"
                                   "chmod===readonly.txt===100\n"
                                   "chmod===run.sh===111\n"
                                   "chmod===secret.txt===110\n");

        // applied to a copy of the previous release, it gives the current one
        const QString copy = root() + "/copy";
        // cp -a keeps the modes, so the patch starts from the previous release as it is, and prev
        // itself stays unchanged.
        QVERIFY(UpdaterTest::runTool("cp", {"-a", prev(), copy}));
        const UpdaterTest::ProgramRun applied = skerrow({"-cF", "-f" + out(), "-h" + copy});
        QCOMPARE(applied.err, QString());
        QCOMPARE(applied.code, 0);
        QCOMPARE(UpdaterTest::snapshot(copy), UpdaterTest::snapshot(cur()));
    }

    // A release that turns a file into a folder, or a folder into a file: the
    // patch of the two applies to the previous release; when one of its entries
    // cannot be put in place, the installation stays as it was.
    void typeChangesRoundTrip_data()
    {
        QTest::addColumn<bool>("fileToFolder");
        QTest::addColumn<bool>("blocked"); // an entry that cannot be put in place
        QTest::newRow("file becomes folder") << true << false;
        QTest::newRow("folder becomes file") << false << false;
        QTest::newRow("file becomes folder, blocked") << true << true;
        QTest::newRow("folder becomes file, blocked") << false << true;
    }

    void typeChangesRoundTrip()
    {
        QFETCH(bool, fileToFolder);
        QFETCH(bool, blocked);
        // Here before is the release that holds a as a file and after the one that holds it as a
        // folder, whichever is older. With fileToFolder false, before is the current release, so
        // the patch has to remove a/deep/y.txt, a/x.txt and both folders before it can write the
        // file a.
        const QString before = fileToFolder ? prev() : cur();
        const QString after = fileToFolder ? cur() : prev();
        creationFile(before + "/a", "a file");
        creationFile(after + "/a/x.txt", "in the folder");
        creationFile(after + "/a/deep/y.txt", "deeper");
        creationFile(prev() + "/keep.txt", "kept");
        creationFile(cur() + "/keep.txt", "kept");
        // An entry that only the new release has; the link put in its way further down is what
        // blocks it.
        if (blocked)
            creationFile(cur() + "/late/z.txt", "new");
        const UpdaterTest::ProgramRun made
                = skerrow({"-cC", "-p" + prev(), "-d" + cur(), "-o" + out(),
                           "-k" + m_keys.path() + "/private.pem"});
        QCOMPARE(made.err, QString());
        QCOMPARE(made.code, 0);

        const QString copy = root() + "/copy";
        QVERIFY(UpdaterTest::runTool("cp", {"-a", prev(), copy}));
        if (blocked) {
            // the installation has a link where the new release puts a folder
            QVERIFY(QDir().mkpath(root() + "/outside"));
            // Followed blindly, late/z.txt would be written to outside/z.txt. The run has to stop
            // at the link instead, and the empty outside folder checked at the end shows that
            // nothing went through it.
            QVERIFY(QFile::link(root() + "/outside", copy + "/late"));
        }
        // Taken after the link is made, because a refused patch has to leave the installation as
        // it was at this point, link included.
        const QMap<QString, QByteArray> installed = UpdaterTest::snapshot(copy);
        const UpdaterTest::ProgramRun applied = skerrow({"-cF", "-f" + out(), "-h" + copy});
        if (!blocked) {
            QCOMPARE(applied.err, QString());
            QCOMPARE(applied.code, 0);
            QCOMPARE(UpdaterTest::snapshot(copy), UpdaterTest::snapshot(cur()));
            return;
        }
        // An exit status keeps only its low 8 bits, so -1 arrives as 255.
        QCOMPARE(applied.code, 255); // -1
        QVERIFY2(applied.err.startsWith("Bad path syntax: Path outside of home directory: late/\n"),
                 qPrintable(applied.err));
        QVERIFY(applied.out.contains(
                "The patch was not applied; the installation is unchanged.\n"));
        QCOMPARE(UpdaterTest::snapshot(copy), installed);
        QVERIFY(QDir(root() + "/outside").isEmpty());
    }

    // Files equal in content and mode leave nothing to carry. That is a success with exit code 0,
    // yet no archive is written and, although a key is given, no signature either.
    void equalReleasesGiveNothing()
    {
        creationFile(prev() + "/a.txt", "a");
        creationFile(cur() + "/a.txt", "a");
        creationFile(prev() + "/sub/b", "b", 0755);
        creationFile(cur() + "/sub/b", "b", 0755);
        const UpdaterTest::ProgramRun result
                = skerrow({"-cC", "-p" + prev(), "-d" + cur(), "-o" + out(),
                           "-k" + m_keys.path() + "/private.pem"});
        QCOMPARE(result.code, 0);
        QCOMPARE(result.out, QString("Start creating diff patch archive...\nNothing to add.\n"));
        QVERIFY(!QFile::exists(out()));
        QVERIFY(!QFile::exists(out() + ".sig"));
    }

    // Without -p there is nothing to compare with: each file of the current folder is carried and
    // the script has no rm lines. Without -k no signature is written.
    void withoutPreviousEverythingIsCarried()
    {
        creationFile(cur() + "/a.txt", "a");
        creationFile(cur() + "/sub/tool", "t", 0755);
        const UpdaterTest::ProgramRun result = skerrow({"-cC", "-d" + cur(), "-o" + out()});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.code, 0);
        QVERIFY(!QFile::exists(out() + ".sig"));
        const QMap<QString, QByteArray> entries = creationZipEntries(out());
        QCOMPARE(entries.value("a.txt"), QByteArray("a"));
        QCOMPARE(entries.value("sub/tool"), QByteArray("t"));
        // The script follows its head directly with the file modes, as no removal comes before
        // them; 0644 gives 110 and 0755 gives 111.
        QCOMPARE(entries.value("__app_upd_actions.txt"),
                 creationScriptHead + ";File modes\nchmod===a.txt===110\nchmod===sub/tool===111\n");
    }

    void refusedFolders_data()
    {
        // The folders are given relative to the test's root, and %1 in the error stands for that
        // root, which is not known until init has run. An empty previous folder means that -p is
        // left out.
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("error");
        QTest::newRow("current missing") << ""
                                         << "/missing"
                                         << "Path not found: %1/missing";
        QTest::newRow("previous missing") << "/missing"
                                          << "/cur"
                                          << "Path not found: %1/missing";
        QTest::newRow("previous a file") << "/file"
                                         << "/cur"
                                         << "Invalid argument: not a directory: %1/file";
        QTest::newRow("current a file") << "/prev"
                                        << "/file"
                                        << "Invalid argument: not a directory: %1/file";
    }

    void refusedFolders()
    {
        QFETCH(QString, previous);
        QFETCH(QString, current);
        QFETCH(QString, error);
        creationFile(root() + "/file", "f");
        creationFile(cur() + "/a.txt", "a");
        QStringList arguments{"-cC", "-d" + root() + current, "-o" + out()};
        // A bare root() would be an existing folder and would hide the case, so the option is
        // added only for a row that names a previous folder.
        if (!previous.isEmpty())
            arguments << "-p" + root() + previous;
        const UpdaterTest::ProgramRun result = skerrow(arguments);
        QCOMPARE(result.code, 255); // -1
        // Only the start is compared, up to the line feed after the message, so that further lines
        // may follow it.
        QVERIFY2(result.err.startsWith(error.arg(root()) + '\n'), qPrintable(result.err));
        QVERIFY(!QFile::exists(out()));
    }

    void linksAreListedNotCarried()
    {
        creationFile(prev() + "/a.txt", "a");
        creationFile(cur() + "/a.txt", "a");
        creationFile(root() + "/outside.txt", "outside");
        QVERIFY(QFile::link(root() + "/outside.txt", cur() + "/link"));
        // This link leads to the root, which contains cur itself; a maker that walked into it
        // would come back to the same folder again and again.
        QVERIFY(QFile::link(root(), cur() + "/folderlink"));
        const UpdaterTest::ProgramRun result
                = skerrow({"-cC", "-p" + prev(), "-d" + cur(), "-o" + out()});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.code, 0);
        const QMap<QString, QByteArray> entries = creationZipEntries(out());
        QCOMPARE(entries.keys(), QStringList{"__app_upd_actions.txt"});
        // Both links are named with nothing after the last ===, so the script tells that they
        // exist but not where they lead. The data of outside.txt is not in the archive, whose one
        // entry is the script.
        QCOMPARE(entries.value("__app_upd_actions.txt"),
                 creationScriptHead + ";Sym links\nsymlink===folderlink===\nsymlink===link===\n");
    }

    void progressCountsEveryEntry()
    {
        buildReleases();
        // The function is called in this process, since the progress of a separate program could
        // not be recorded by an object here.
        UpdaterFakes::RecordingUI ui;
        UpdateUI::setCurrent(&ui);
        const bool made = createDiffPatch(prev().toStdString(), cur().toStdString(),
                                          out().toStdString(), true);
        // The current UI is a pointer to the local ui, so it is taken back before the function can
        // return, also on a failed check below.
        UpdateUI::setCurrent(nullptr);
        QVERIFY(made);
        QCOMPARE(ui.phases, std::vector<std::string>{"Creating diff patch archive"});
        // the carried files, the folders written before them and the script
        QCOMPARE(ui.maximum(), 9 + 4 + 1);
        QCOMPARE(ui.position(), ui.maximum());
        QVERIFY(ui.errors().empty());
    }

    void longerOutputIsReplaced()
    {
        creationFile(cur() + "/a.txt", "a");
        // The old file is far longer than the new archive, so a writer that did not cut or replace
        // it would leave its tail behind and the size would stay at 200000.
        TestSupport::writeFile(out(), QByteArray(200000, 'x'));
        const UpdaterTest::ProgramRun result = skerrow({"-cC", "-d" + cur(), "-o" + out()});
        QCOMPARE(result.code, 0);
        QVERIFY(QFileInfo(out()).size() < 1000);
        QCOMPARE(creationZipEntries(out()).value("a.txt"), QByteArray("a"));
    }

    // The disk fills while the patch maker writes (files may not grow past
    // a size: from the first kilobyte on, or all of the archive but its last
    // kilobytes): the old archive and its signatures stay byte for byte,
    // nothing is left beside them, and the maker fails with the reason.
    void fullDiskKeepsTheOldArchive_data()
    {
        // The kind of failure travels as an int, a type that the data table knows without a
        // registration, and is cast back in the test.
        QTest::addColumn<int>("failedWrite");
        QTest::newRow("full small file system") << int(FailedWrite::FullFileSystem);
        QTest::newRow("full near the end") << int(FailedWrite::FullNearTheEnd);
    }

    void fullDiskKeepsTheOldArchive()
    {
        QFETCH(int, failedWrite);
        // content that does not compress, so that the archive is as large
        QByteArray noise(64 * 1024, '\0');
        // The fixed seed gives the same noise in each run, so the size of the archive does not
        // vary from run to run either.
        QRandomGenerator random(121);
        for (char &byte : noise)
            byte = char(random.bounded(256));
        creationFile(cur() + "/data.bin", noise);
        creationFile(cur() + "/a.txt", "a");
        const QString key = m_keys.path() + "/private.pem";
        // Makes the archive with a key, a version and a base, hence with both signatures. errors
        // may be null where success is expected; otherwise it gets the messages the UI recorded.
        const auto make = [&](const QString &output, QStringList *errors) {
            UpdaterFakes::RecordingUI ui;
            UpdateUI::setCurrent(&ui);
            const bool made
                    = createDiffPatch(std::string(), cur().toStdString(), output.toStdString(),
                                      false, key.toStdString(), "1.2.0.0", "1.1.0.0");
            UpdateUI::setCurrent(nullptr);
            if (errors) {
                for (const std::string &error : ui.errors())
                    *errors << QString::fromStdString(error);
            }
            return made;
        };
        // the size of the whole archive, made into a folder beside
        QVERIFY(QDir().mkpath(root() + "/measured"));
        QVERIFY(make(root() + "/measured/patch.zip", nullptr));
        // The limit near the end can be set only when the full size is known. The later run has
        // the same input, so a limit of this size less failedWriteShortBy lets most of the archive
        // through and stops the rest.
        const qint64 size = QFileInfo(root() + "/measured/patch.zip").size();
        QVERIFY(size > 64 * 1024);

        QVERIFY(QDir().mkpath(root() + "/out"));
        const QString output = root() + "/out/patch.zip";
        // The three files one run writes: the archive, its plain signature and the signature whose
        // name carries the version. Their old contents are short texts, so any write into them
        // shows at once.
        const QList<QPair<QString, QByteArray>> old{
                {output, "an old archive"},
                {output + ".sig", "its old signature"},
                {output + ".1.2.0.0.sig", "its old server signature"}};
        for (const auto &[path, bytes] : old)
            TestSupport::writeFile(path, bytes);
        QStringList errors;
        bool made = true;
        {
            // The limit lives just for this block: the old files are compared and the second
            // archive is made after it has gone.
            FileSizeLimit limit(FailedWrite(failedWrite) == FailedWrite::FullFileSystem
                                        ? failedWriteSizeLimit
                                        : rlim_t(size - failedWriteShortBy));
            // If the limit did not take hold, the run would succeed and say nothing about a full
            // disk.
            QVERIFY(limit.refusesWritesIn(root() + "/out"));
            made = make(output, &errors);
        }
        for (const auto &[path, bytes] : old)
            QCOMPARE(TestSupport::fileBytes(path), bytes);
        QVERIFY(!made);
        // The failed write names a hidden file beside the target, not the target: the new archive
        // grows under that name, which is why the old one is still whole.
        QVERIFY2(errors.join('\n').contains("Cannot write " + root() + "/out/.patch.zip.skerrow-"),
                 qPrintable(errors.join('\n')));
        QVERIFY2(errors.join('\n').contains(": File too large"), qPrintable(errors.join('\n')));
        // Hidden files are listed too, as a leftover of the failed run would have a name that
        // begins with a dot.
        QCOMPARE(QDir(root() + "/out").entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList({"patch.zip", "patch.zip.1.2.0.0.sig", "patch.zip.sig"}));
        // with room again, the new archive and its signatures replace them
        QVERIFY(make(output, nullptr));
        QCOMPARE(creationZipEntries(output).value("data.bin"), noise);
        QVERIFY(creationVerifies(m_keys.path() + "/public.pem", output + ".sig", output));
    }

    // A patch for the update server (-v) names the release it is made
    // from: without -b it is refused, and nothing is written.
    void serverPatchNeedsItsBase()
    {
        creationFile(cur() + "/a.txt", "new");
        const UpdaterTest::ProgramRun made
                = skerrow({"-cC", "-d" + cur(), "-o" + out(), "-k" + m_keys.path() + "/private.pem",
                           "-v1.2.0.5"});
        // A wrong set of options ends with 1, unlike the 255 of a run that failed at its work.
        QCOMPARE(made.code, 1);
        QVERIFY2(made.err.contains("Error: a patch for the update server (-v) needs the release "
                                   "of the previous directory (-b)."),
                 qPrintable(made.err));
        QVERIFY(!QFile::exists(out()));
    }

    // The release an archive names is read from its end record's comment,
    // also with bytes behind the record.
    void baseIsReadBehindTrailingBytes_data()
    {
        QTest::addColumn<QByteArray>("comment");
        QTest::addColumn<QByteArray>("behind");
        QTest::addColumn<QString>("base"); // empty: none named
        QTest::newRow("at the end")
                << QByteArray("skerrow patch from 1.2.0.4") << QByteArray() << "1.2.0.4";
        // The explicit length of 10 counts two zero bytes and the eight letters; without it the
        // array would end at the first zero and be empty.
        QTest::newRow("bytes behind it") << QByteArray("skerrow patch from 1.2.0.4")
                                         << QByteArray("\0\0trailing", 10) << "1.2.0.4";
        // A comment in other words names no release, which is a normal answer and not an error.
        QTest::newRow("another comment")
                << QByteArray("made by hand") << QByteArray("x") << QString();
        QTest::newRow("no comment") << QByteArray() << QByteArray("xyz") << QString();
    }

    void baseIsReadBehindTrailingBytes()
    {
        QFETCH(QByteArray, comment);
        QFETCH(QByteArray, behind);
        QFETCH(QString, base);
        const QString path = root() + "/commented.zip";
        // 0100644 is a regular file with mode 0644.
        QVERIFY(UpdaterTest::writeZip(path, {{"a.txt", "a", 0100644}}, false, comment));
        const QByteArray archive = TestSupport::fileBytes(path) + behind;
        std::string version;
        // The return value tells whether a release is named, so version is looked at only for the
        // rows that expect one.
        QCOMPARE(patchMadeFrom(archive.toStdString(), version), !base.isEmpty());
        if (!base.isEmpty())
            QCOMPARE(QString::fromStdString(version), base);
    }

    void signedForTheServerAndAppliedFromIt()
    {
        creationFile(prev() + "/a.txt", "old");
        creationFile(cur() + "/a.txt", "new");
        creationFile(cur() + "/b.txt", "added");
        const UpdaterTest::ProgramRun made
                = skerrow({"-cC", "-p" + prev(), "-d" + cur(), "-o" + out(),
                           "-k" + m_keys.path() + "/private.pem", "-v1.2.0.5", "-b1.2.0.0"});
        QCOMPARE(made.err, QString());
        QCOMPARE(made.code, 0);
        const QString publicKey = m_keys.path() + "/public.pem";
        QVERIFY(creationVerifies(publicKey, out() + ".sig", out()));
        const QByteArray archive = TestSupport::fileBytes(out());
        // The server signature covers this text, not the archive itself. The test writes it anew
        // from the archive's hash, the version of -v and the base of -b; a difference in one byte,
        // the last line feed included, makes the check fail.
        TestSupport::writeFile(
                root() + "/signed.txt",
                "Skerrow update patch\nversion=1.2.0.5\nsha256="
                        + QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex()
                        + "\nbase=1.2.0.0\n");
        QVERIFY(creationVerifies(publicKey, out() + ".1.2.0.5.sig", root() + "/signed.txt"));

        // the maker's three files served as they are
        UpdaterTest::UpdateHttpServer server;
        QVERIFY(server.listen());
        server.set("/r/patch.zip", archive);
        // The signature is served at the archive's address with the version and .sig added, the
        // same ending the maker gives the file.
        server.set("/r/patch.zip.1.2.0.5.sig", TestSupport::fileBytes(out() + ".1.2.0.5.sig"));
        server.set("/list", "1\n1.2.0.5=" + server.base().toUtf8() + "/r/patch.zip\n");
        const QString home = root() + "/installed";
        QVERIFY(UpdaterTest::runTool("cp", {"-a", prev(), home}));
        const UpdaterTest::ProgramRun applied = skerrow(
                {"-cU", "-u" + server.base() + "/list?v=[version]", "-v1.2.0.0", "-h" + home});
        QCOMPARE(applied.err, QString());
        QCOMPARE(applied.code, 0);
        QCOMPARE(UpdaterTest::snapshot(home), UpdaterTest::snapshot(cur()));
    }

    // A patch made with the previous folder's release named (-b) applies
    // only onto that release: served to an installation of an older one (a
    // list with a gap), it is refused and nothing changes; onto its own
    // release it applies. The name is in the signed archive.
    void namesItsReleaseAndAppliesOnlyOntoIt()
    {
        creationFile(prev() + "/a.txt", "old");
        creationFile(prev() + "/gone.txt", "gone");
        creationFile(cur() + "/a.txt", "new");
        creationFile(cur() + "/b.txt", "added");
        const UpdaterTest::ProgramRun made
                = skerrow({"-cC", "-p" + prev(), "-d" + cur(), "-o" + out(),
                           "-k" + m_keys.path() + "/private.pem", "-v1.2.0.5", "-b1.2.0.4"});
        QCOMPARE(made.err, QString());
        QCOMPARE(made.code, 0);
        const QByteArray archive = TestSupport::fileBytes(out());
        // A zip archive ends with the comment of its end record, so with nothing behind it the
        // release name is the last thing in the file. The signature checked next is over the whole
        // file and so covers the name.
        QVERIFY(archive.endsWith("skerrow patch from 1.2.0.4"));
        QVERIFY(creationVerifies(m_keys.path() + "/public.pem", out() + ".sig", out()));

        UpdaterTest::UpdateHttpServer server;
        QVERIFY(server.listen());
        server.set("/r/patch.zip", archive);
        server.set("/r/patch.zip.1.2.0.5.sig", TestSupport::fileBytes(out() + ".1.2.0.5.sig"));
        server.set("/list", "1\n1.2.0.5=" + server.base().toUtf8() + "/r/patch.zip\n");
        const QString home = root() + "/installed";
        QVERIFY(UpdaterTest::runTool("cp", {"-a", prev(), home}));
        const UpdaterTest::ProgramRun gap = skerrow(
                {"-cU", "-u" + server.base() + "/list?v=[version]", "-v1.2.0.3", "-h" + home});
        QCOMPARE(gap.code, 255); // -1
        QVERIFY2(gap.err.contains("The update to version 1.2.0.5 cannot be applied: it was made "
                                  "from release 1.2.0.4, and the installed release is 1.2.0.3."),
                 qPrintable(gap.err));
        QCOMPARE(UpdaterTest::snapshot(home), UpdaterTest::snapshot(prev()));

        // Only -v differs from the refused run. The same folder is used again, which works because
        // that run left it as it was.
        const UpdaterTest::ProgramRun applied = skerrow(
                {"-cU", "-u" + server.base() + "/list?v=[version]", "-v1.2.0.4", "-h" + home});
        QCOMPARE(applied.err, QString());
        QCOMPARE(applied.code, 0);
        QCOMPARE(UpdaterTest::snapshot(home), UpdaterTest::snapshot(cur()));
    }
};

VELMORA_TEST_MAIN(TestPatchCreation)
#include "tst_patchcreation.moc"
