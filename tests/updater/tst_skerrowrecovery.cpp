#include "updaterclifixture.h"

using UpdaterTest::CliRun;
using UpdaterTest::ZipEntry;

// The updater's recovery as a user meets it: second updaters, journals that
// it never wrote, takes-back that fail, size limits, patches made from
// another release.
class TestSkerrowRecovery : public QObject, public UpdaterTest::CliFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { makeKeys(); }
    void init() { makeInstallation(); }
    void cleanup() { removeInstallation(); }

    // A second updater started from the installation while the first works
    // on it, at each point of the first's apply and take-back, says that
    // another is applying, and changes nothing: not the first's journal, not
    // the old updater that its self-update keeps beside the running one,
    // also when the second is given another home (-h), where it would
    // remove the old versions beside itself, or the same home by another
    // spelling. The first ends with the whole patch in place, or, when a
    // later entry cannot be placed (below a file), with the old release
    // exactly, the updater among it.
    void secondUpdaterLeavesARunningApplyAlone_data()
    {
        QTest::addColumn<bool>("failing");
        QTest::addColumn<QString>("secondHome"); // -h of the second; empty: none
        QTest::newRow("entries and a removal") << false << QString();
        QTest::newRow("a self-update with a failing entry") << true << QString();
        QTest::newRow("a self-update, the second with another home") << true << "other";
        QTest::newRow("a self-update, the second with the home through a link")
                << true << "installed";
        QTest::newRow("entries, the second with another home") << false << "other";
    }

    void secondUpdaterLeavesARunningApplyAlone()
    {
        QFETCH(bool, failing);
        QFETCH(QString, secondHome);
        QStringList second{"-l", "-cF", "-f" + root() + "/none.zip"};
        if (!secondHome.isEmpty()) {
            second << "-h" + root() + '/' + secondHome;
            if (secondHome == "installed") {
                QVERIFY(QFile::link(inst(), root() + "/installed"));
            } else {
                QVERIFY(QDir().mkpath(root() + '/' + secondHome));
                TestSupport::writeFile(root() + '/' + secondHome + "/its.txt", "its own");
            }
        }
        TestSupport::writeFile(inst() + "/old.txt", "old");
        QList<ZipEntry> entries{{"keep.txt", "replaced", 0100644},
                                {"sub/a.txt", "a", 0100644},
                                {"sub/b.txt", "b", 0100644},
                                {"__app_upd_actions.txt", "rm===old.txt\n"}};
        const QByteArray newUpdater = TestSupport::fileBytes(exe()) + "a newer release";
        if (failing) {
            entries.insert(1, {"Skerrow", newUpdater, 0100755});
            // below the file keep.txt: it cannot be placed
            entries.insert(4, {"keep.txt/x.bin", "x", 0100644});
        }
        const QString file = patch(entries);
        QVERIFY(!file.isEmpty());
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        const QMap<QString, QByteArray> otherBefore = UpdaterTest::snapshot(root() + "/other");
        QVERIFY(UpdaterTest::runTool("cp", {"-a", inst(), root() + "/pristine"}));
        int point = 1;
        for (; point < 100; ++point) {
            const QString when = QString("paused at %1").arg(point);
            QProcess first;
            if (!startPaused(first, {"-l", "-cF", "-f" + file}, point)) {
                // past its last point
                if (first.state() != QProcess::NotRunning)
                    QVERIFY(first.waitForFinished(60000));
                QCOMPARE(first.exitCode(), failing ? 255 : 0);
                break;
            }
            const CliRun refused = run(second);
            QCOMPARE(refused.code, 255);
            QVERIFY2(refused.err.contains("Another updater is applying a patch to "),
                     qPrintable(when + ": " + refused.err));
            if (secondHome == "other")
                QVERIFY2(UpdaterTest::snapshot(root() + "/other") == otherBefore, qPrintable(when));
            QVERIFY2(!log().contains("Taking back the patch that was interrupted"),
                     qPrintable(when));

            first.write("\n");
            QVERIFY(first.waitForFinished(60000));
            QCOMPARE(first.exitStatus(), QProcess::NormalExit);
            const QString said = QString::fromUtf8(first.readAllStandardOutput()
                                                   + first.readAllStandardError());
            if (failing) {
                QCOMPARE(first.exitCode(), 255);
                QVERIFY2(said.contains("The patch was not applied; the installation is unchanged."),
                         qPrintable(when + ": " + said));
                QVERIFY2(UpdaterTest::snapshot(inst()) == before, qPrintable(when));
            } else {
                QCOMPARE(first.exitCode(), 0);
                QCOMPARE(TestSupport::fileBytes(inst() + "/keep.txt"), QByteArray("replaced"));
                QCOMPARE(TestSupport::fileBytes(inst() + "/sub/a.txt"), QByteArray("a"));
                QCOMPARE(TestSupport::fileBytes(inst() + "/sub/b.txt"), QByteArray("b"));
                QVERIFY(!QFile::exists(inst() + "/old.txt"));
            }
            QVERIFY(QDir(inst())
                            .entryList({".skerrow-*"}, QDir::AllEntries | QDir::Hidden)
                            .isEmpty());
            QVERIFY(QDir(inst()).removeRecursively());
            QVERIFY(UpdaterTest::runTool("cp", {"-a", root() + "/pristine", inst()}));
            QFile::remove(logPath());
        }
        // a pause at each step of the apply (and of its take-back)
        QVERIFY2(point > 8, qPrintable(QString::number(point)));
    }

    // A self-update killed at each of its points leaves its journal, which
    // names the old updater beside the new one. An updater started from the
    // installation with another home (-h) leaves that folder alone: the old
    // versions stay for the take-back, which the next start without -h does,
    // the updater among it.
    void oldVersionsStayWhileAPatchOfTheirFolderIsLeft()
    {
        QVERIFY(QDir().mkpath(root() + "/other"));
        const QByteArray newUpdater = TestSupport::fileBytes(exe()) + "a newer release";
        const QString file = patch({{"keep.txt", "replaced", 0100644},
                                    {"Skerrow", newUpdater, 0100755},
                                    {"sub/a.txt", "a", 0100644}});
        QVERIFY(!file.isEmpty());
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        QVERIFY(UpdaterTest::runTool("cp", {"-a", inst(), root() + "/pristine"}));
        int point = 1;
        bool oldVersionLeft = false;
        for (; point < 100; ++point) {
            const QString when = QString("killed at %1").arg(point);
            if (run({"-l", "-cF", "-f" + file}, {}, {}, QString::number(point)).code != -200)
                break;
            const QMap<QString, QByteArray> killed = UpdaterTest::snapshot(inst());
            oldVersionLeft = oldVersionLeft || killed.contains("Skerrow.oldversion");
            const CliRun elsewhere
                    = run({"-l", "-cF", "-f" + root() + "/none.zip", "-h" + root() + "/other"});
            QCOMPARE(elsewhere.code, 255);
            QVERIFY2(UpdaterTest::snapshot(inst()) == killed, qPrintable(when));
            QCOMPARE(run({"-l", "-cF", "-f" + root() + "/none.zip"}).code, 255);
            QVERIFY2(UpdaterTest::snapshot(inst()) == before, qPrintable(when));
            QVERIFY(QDir(inst()).removeRecursively());
            QVERIFY(UpdaterTest::runTool("cp", {"-a", root() + "/pristine", inst()}));
        }
        QVERIFY(oldVersionLeft);
        QVERIFY2(point > 4, qPrintable(QString::number(point)));
    }

    // Two updaters applying the same patch at once: the second started
    // while the first stands at each of its points, and both started
    // together. The installation ends exactly new, never between, and
    // nothing of a patch is left in it.
    void twoAppliesAtOnce()
    {
        TestSupport::writeFile(inst() + "/old.txt", "old");
        QVERIFY(QDir().mkpath(inst() + "/gonedir"));
        TestSupport::writeFile(inst() + "/gonedir/x", "x");
        const QString file = patch({{"keep.txt", "replaced", 0100644},
                                    {"sub/a.txt", "a", 0100644},
                                    {"sub/deep/b.txt", "b", 0100644},
                                    {"__app_upd_actions.txt", "rm===old.txt\nrm===gonedir\n"}});
        QVERIFY(!file.isEmpty());
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        QVERIFY(UpdaterTest::runTool("cp", {"-a", inst(), root() + "/pristine"}));
        QCOMPARE(run({"-l", "-cF", "-f" + file}).code, 0);
        const QMap<QString, QByteArray> after = UpdaterTest::snapshot(inst());
        QVERIFY(after != before);
        int point = 1;
        for (; point < 100; ++point) {
            QVERIFY(QDir(inst()).removeRecursively());
            QVERIFY(UpdaterTest::runTool("cp", {"-a", root() + "/pristine", inst()}));
            QProcess first;
            if (!startPaused(first, {"-l", "-cF", "-f" + file}, point))
                break;
            run({"-l", "-cF", "-f" + file});
            first.write("\n");
            QVERIFY(first.waitForFinished(60000));
            QCOMPARE(first.exitStatus(), QProcess::NormalExit);
            QCOMPARE(first.exitCode(), 0);
            QVERIFY2(UpdaterTest::snapshot(inst()) == after, qPrintable(QString::number(point)));
        }
        QVERIFY2(point > 8, qPrintable(QString::number(point)));
        for (int round = 0; round < 4; ++round) {
            QVERIFY(QDir(inst()).removeRecursively());
            QVERIFY(UpdaterTest::runTool("cp", {"-a", root() + "/pristine", inst()}));
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("HOME", root() + "/home");
            QProcess one;
            QProcess other;
            for (QProcess *process : {&one, &other}) {
                process->setProcessEnvironment(environment);
                process->setWorkingDirectory(root());
                process->start(exe(), {"-l", "-cF", "-f" + file});
            }
            QVERIFY(one.waitForFinished(60000));
            QVERIFY(other.waitForFinished(60000));
            QCOMPARE(one.exitStatus(), QProcess::NormalExit);
            QCOMPARE(other.exitStatus(), QProcess::NormalExit);
            // at least one of them applied it
            QVERIFY(one.exitCode() == 0 || other.exitCode() == 0);
            const QMap<QString, QByteArray> now = UpdaterTest::snapshot(inst());
            QVERIFY2(now == after, qPrintable(QString::number(round)));
        }
    }

    // Under a file-size limit below the patch's largest file the write
    // fails (the updater does not die of the signal the limit raises): the
    // patch is refused, the user is told, the installation is unchanged and
    // nothing of the patch is left in it.
    void sizeLimitRefusesThePatch()
    {
        QByteArray large;
        for (int i = 0; large.size() < 256 * 1024; ++i)
            large += QByteArray::number(i * 7919 % 104729) + ' ';
        const QString file
                = patch({{"keep.txt", "replaced", 0100644}, {"large.bin", large, 0100644}});
        QVERIFY(!file.isEmpty());
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        // 64 blocks of 1024 bytes or less: below the large file, above the others
        const CliRun applied
                = run({"-l", "-cF", "-f" + file}, {},
                      {"/bin/sh", "-c", "trap - XFSZ; ulimit -f 64; exec \"$0\" \"$@\""});
        QCOMPARE(applied.code, 255); // -1
        QVERIFY2(applied.err.contains("File too large"), qPrintable(applied.err));
        QVERIFY2(applied.out.contains("The patch was not applied; the installation is unchanged."),
                 qPrintable(applied.out));
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
    }

    // A patch that names the release it was made from is refused onto
    // another installed release given with -v; onto its own it applies;
    // without -v it applies, and the updater says that it could not check.
    // A patch that names none (an older one) applies as it always did.
    void localPatchChecksItsBase_data()
    {
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        QTest::newRow("onto another release")
                << QByteArray("6.1.2.79") << "-v6.1.2.80" << 255
                << "The patch cannot be applied: it was made from release 6.1.2.79, and the "
                   "installed release is 6.1.2.80.";
        QTest::newRow("onto its own release")
                << QByteArray("6.1.2.79") << "-v6.1.2.79" << 0 << QString();
        QTest::newRow("the installed release not known")
                << QByteArray("6.1.2.79") << QString() << 0
                << "The patch was made from release 6.1.2.79; the installed release is not "
                   "known (-v), so it is not checked.";
        QTest::newRow("a patch naming no base") << QByteArray() << "-v6.1.2.80" << 0 << QString();
    }

    void localPatchChecksItsBase()
    {
        QFETCH(QByteArray, base);
        QFETCH(QString, installed);
        QFETCH(int, code);
        QFETCH(QString, said);
        const QString path = root() + "/based.zip";
        QVERIFY(UpdaterTest::writeZip(path, {{"keep.txt", "replaced", 0100644}}, false,
                                      base.isEmpty() ? QByteArray()
                                                     : "skerrow patch from " + base));
        QVERIFY(UpdaterTest::signFile(path, m_keys.path() + "/private.pem"));
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        QStringList arguments{"-l", "-cF", "-f" + path};
        if (!installed.isEmpty())
            arguments << installed;
        const CliRun applied = run(arguments);
        QCOMPARE(applied.code, code);
        if (!said.isEmpty())
            QVERIFY2((applied.out + applied.err).contains(said),
                     qPrintable(applied.out + applied.err));
        if (code == 0)
            QCOMPARE(TestSupport::fileBytes(inst() + "/keep.txt"), QByteArray("replaced"));
        else
            QCOMPARE(UpdaterTest::snapshot(inst()), before);
    }

    // An undo that cannot put an original back (another folder stands in
    // its place) keeps the patch's folder and its journal, says so, and the
    // next start tries again: once the place is free, the old release is
    // back whole. The take-back is the next start's (the apply killed), or
    // the apply's own (a later entry cannot be put in place).
    void failedUndoIsTriedAgainAtTheNextStart_data()
    {
        QTest::addColumn<bool>("inTheRun");
        QTest::newRow("at the next start") << false;
        QTest::newRow("in the apply's own take-back") << true;
    }

    void failedUndoIsTriedAgainAtTheNextStart()
    {
        QFETCH(bool, inTheRun);
        QVERIFY(QDir().mkpath(inst() + "/gonedir/inner"));
        TestSupport::writeFile(inst() + "/gonedir/inner/x", "x");
        QVERIFY(QDir().mkpath(root() + "/outside"));
        QVERIFY(QFile::link(root() + "/outside", inst() + "/out"));
        QList<ZipEntry> entries{{"keep.txt", "replaced", 0100644},
                                {"__app_upd_actions.txt", "rm===gonedir\n"}};
        // an entry through a link out of the installation, which is refused
        if (inTheRun)
            entries.insert(1, {"out/x", "evil", 0100644});
        const QString file = patch(entries);
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        CliRun next;
        if (inTheRun) {
            QProcess apply;
            // once gonedir is aside
            QVERIFY(startPaused(apply, {"-l", "-cF", "-f" + file}, 2));
            QVERIFY(QDir().mkpath(inst() + "/gonedir/someone"));
            apply.write("\n");
            QVERIFY(apply.waitForFinished(60000));
            QCOMPARE(apply.exitCode(), 255);
            next.err = QString::fromUtf8(apply.readAllStandardError());
        } else {
            // killed once gonedir is aside
            QCOMPARE(run({"-l", "-cF", "-f" + file}, {}, {}, "2").code, -200);
            QVERIFY(!QFile::exists(inst() + "/gonedir"));
            QVERIFY(QDir().mkpath(inst() + "/gonedir/someone"));
            next = run({"-l", "-cF", "-f" + root() + "/none.zip"});
            QCOMPARE(next.code, 255);
        }
        QVERIFY2(next.err.contains("The patch could not be taken back completely"),
                 qPrintable(next.err));
        QVERIFY(log().contains("the next start of the updater tries again."));
        QCOMPARE(QDir(inst())
                         .entryList({".skerrow-patch-*"}, QDir::AllEntries | QDir::Hidden)
                         .size(),
                 1);

        QVERIFY(QDir(inst() + "/gonedir").removeRecursively());
        QCOMPARE(run({"-l", "-cF", "-f" + root() + "/none.zip"}).code, 255);
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
    }

    // An apply killed once its entries are placed, and the next start's
    // take-back while a folder of the installation is away (renamed, and
    // back when that start has ended): the start cannot put the original
    // back into the folder that is not there and says so; the start after
    // it puts the original back over the patch's own file, which the first
    // left in the folder, and the installation is exactly old; the start
    // after that has nothing to say.
    void folderAwayDuringTheTakeBackEndsOldAtTheNextStart()
    {
        QVERIFY(QDir().mkpath(inst() + "/data/sub"));
        TestSupport::writeFile(inst() + "/data/sub/f10.txt", "old");
        TestSupport::writeFile(inst() + "/data/sub/g.txt", "g");
        const QString file = patch({{"data/sub/f10.txt", "new", 0100644}, {"z.txt", "z", 0100644}});
        QVERIFY(!file.isEmpty());
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        // killed when both entries are in place (each step is a point when
        // it is recorded and when it is taken)
        QCOMPARE(run({"-l", "-cF", "-f" + file}, {}, {}, "6").code, -200);
        QCOMPARE(TestSupport::fileBytes(inst() + "/data/sub/f10.txt"), QByteArray("new"));
        QVERIFY(QFile::exists(inst() + "/z.txt"));
        // the next start stands still once z.txt is taken back; the folder goes
        QProcess next;
        QVERIFY(startPaused(next, {"-l", "-cF", "-f" + root() + "/none.zip"}, 2));
        QVERIFY(QFile::rename(inst() + "/data/sub", root() + "/away"));
        next.write("\n");
        QVERIFY(next.waitForFinished(60000));
        QCOMPARE(next.exitCode(), 255);
        const QString said = QString::fromUtf8(next.readAllStandardError());
        QVERIFY2(said.contains("The patch could not be taken back completely"), qPrintable(said));
        // and comes back
        QVERIFY(QFile::rename(root() + "/away", inst() + "/data/sub"));
        const CliRun after = run({"-l", "-cF", "-f" + root() + "/none.zip"});
        QCOMPARE(after.code, 255);
        QVERIFY2(!after.err.contains("Cannot restore"), qPrintable(after.err));
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
        const int taken = log().count("Taking back the patch that was interrupted");
        const CliRun again = run({"-l", "-cF", "-f" + root() + "/none.zip"});
        QCOMPARE(again.err, "File not found: " + root() + "/none.zip\n"
                                    + "Errors occurred during execution. See log for details.\n"
                                    + logPath() + '\n');
        QCOMPARE(log().count("Taking back the patch that was interrupted"), taken);
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
    }

    // A work folder that no start can take back (someone's folder stands
    // where the patch's removal took one away), and then a later patch
    // that is applied whole: the left work folder goes with it (taken back
    // later, it would put the release before over this one), so that the
    // next start says nothing of it and removes the old updater files it
    // kept for it.
    void laterPatchClearsALeftWorkFolder()
    {
        QVERIFY(QDir().mkpath(inst() + "/gonedir/inner"));
        TestSupport::writeFile(inst() + "/gonedir/inner/x", "x");
        TestSupport::writeFile(exe() + ".oldversion", "an old updater");
        const QString first = patch({{"__app_upd_actions.txt", "rm===gonedir\n"}}, "first.zip");
        // killed once gonedir is aside; someone's folder in its place
        QCOMPARE(run({"-l", "-cF", "-f" + first}, {}, {}, "2").code, -200);
        QVERIFY(QDir().mkpath(inst() + "/gonedir/someone"));
        const CliRun failed = run({"-l", "-cF", "-f" + root() + "/none.zip"});
        QVERIFY2(failed.err.contains("The patch could not be taken back completely"),
                 qPrintable(failed.err));
        QVERIFY(log().contains("Old updater files kept: a patch's work folder is left."));
        const auto workFolders = [this] {
            return QDir(inst()).entryList({".skerrow-patch-*"}, QDir::AllEntries | QDir::Hidden);
        };
        QCOMPARE(workFolders().size(), 1);

        const QString second = patch({{"keep.txt", "second", 0100644}}, "second.zip");
        const CliRun applied = run({"-l", "-cF", "-f" + second});
        QCOMPARE(applied.code, 0);
        QVERIFY2(applied.out.contains("The work folder of an earlier patch that could not be "
                                      "taken back ("
                                      + inst() + "/.skerrow-patch-"),
                 qPrintable(applied.out));
        QCOMPARE(workFolders(), QStringList());
        QCOMPARE(TestSupport::fileBytes(inst() + "/keep.txt"), QByteArray("second"));

        const CliRun next = run({"-l", "-cF", "-f" + root() + "/none.zip"});
        QVERIFY2(!next.err.contains("could not be taken back"), qPrintable(next.err));
        QVERIFY(!QFile::exists(exe() + ".oldversion"));
        QCOMPARE(TestSupport::fileBytes(inst() + "/keep.txt"), QByteArray("second"));
        QVERIFY(QFileInfo(inst() + "/gonedir/someone").isDir());
    }

    // A journal that the updater never wrote (a damaged disk, or someone who
    // can write the installation) is refused, not followed: no step whose
    // path is no place strictly below the installation is taken back, no
    // link is followed, nothing outside is touched, and the journal is set
    // aside with one error, not read again at the next start; that is
    // decided before any of its steps is undone, so a journal with one such
    // step among good ones is not taken back by half. A step whose place is
    // written inside the installation but reached through a link now is
    // not taken back either, and its journal is kept for a start when the
    // link is gone, as a failed undo is, each start saying why. In the
    // journal text, {...} is a length-prefixed field, @I the installation
    // and @R the folder around it.
    void damagedJournalIsSetAsideOnce_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<bool>("throughALink"); // kept, not set aside
        const QByteArray header = "skerrow journal 1\n";
        QTest::newRow("zero byte in a path")
                << header + "made {@I/sub" + QByteArray(1, '\0') + "x}\n"
                << false;
        QTest::newRow("path ending in /.") << header + "made {@I/sub/.}\n" << false;
        QTest::newRow("path ending in /..") << header + "made {@I/sub/..}\n" << false;
        QTest::newRow("the installation itself") << header + "made {@I}\n" << false;
        QTest::newRow("a path outside") << header + "made {@R/outside/x}\n" << false;
        QTest::newRow("unreadable records") << header + "made x\nmade {@I/sub}\n" << false;
        QTest::newRow("not a journal") << QByteArray("PK\3\4 something else\n") << false;
        // the good steps come after the one outside: the last is undone first
        QTest::newRow("good steps after a path outside")
                << header
                           + "made {@R/outside/y}\naside {@I/taken.txt} {@I/sub/kept.txt}\n"
                             "made {@I/sub/kept.txt}\n"
                << false;
        QTest::newRow("a path through a link") << header + "made {@I/out/x}\n" << true;
        QTest::newRow("a link up") << header + "made {@I/up/outside/x}\n" << true;
        QTest::newRow("a link loop") << header + "made {@I/loop/x}\n" << true;
        QTest::newRow("restored from outside") << header + "aside {@I/taken.txt} {@I/out/x}\n"
                                               << true;
        QTest::newRow("restored to outside") << header + "aside {@I/out/y} {@I/sub/kept.txt}\n"
                                             << true;
    }

    void damagedJournalIsSetAsideOnce()
    {
        QFETCH(QByteArray, journal);
        QFETCH(bool, throughALink);
        QVERIFY(QDir().mkpath(root() + "/outside"));
        TestSupport::writeFile(root() + "/outside/x", "outside");
        QVERIFY(QFile::link(root() + "/outside", inst() + "/out"));
        QVERIFY(QFile::link("..", inst() + "/up"));
        QVERIFY(QFile::link("loop", inst() + "/loop"));
        QVERIFY(QDir().mkpath(inst() + "/sub"));
        TestSupport::writeFile(inst() + "/sub/kept.txt", "kept");
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());

        journal.replace("@I", QFile::encodeName(inst())).replace("@R", QFile::encodeName(root()));
        const QByteArray text = UpdaterTest::journalFields(journal);
        QVERIFY(QDir().mkpath(inst() + "/.skerrow-patch-damage"));
        TestSupport::writeFile(inst() + "/.skerrow-patch-damage/journal", text);

        if (throughALink) {
            for (int start = 0; start < 2; ++start) {
                const CliRun kept = run({"-l", "-cF", "-f" + root() + "/none.zip"});
                QCOMPARE(kept.code, 255);
                QVERIFY2(kept.err.contains("Not taken back this time: a link stands on the way to "
                                           + inst() + '/'),
                         qPrintable(kept.err));
                QVERIFY2(kept.err.contains("The patch could not be taken back completely"),
                         qPrintable(kept.err));
                QVERIFY2(!kept.err.contains("cannot be read"), qPrintable(kept.err));
            }
            QMap<QString, QByteArray> after = UpdaterTest::snapshot(inst());
            const QByteArray left = after.take(".skerrow-patch-damage/journal");
            QCOMPARE(left.mid(left.indexOf(':') + 1), text);
            after.remove(".skerrow-patch-damage");
            QCOMPARE(after, before);
            QCOMPARE(TestSupport::fileBytes(root() + "/outside/x"), QByteArray("outside"));
            QCOMPARE(QDir(root() + "/outside").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     QStringList{"x"});
            return;
        }
        const CliRun first = run({"-l", "-cF", "-f" + root() + "/none.zip"});
        QCOMPARE(first.code, 255);
        QCOMPARE(first.err.count("The journal of an interrupted patch cannot be read"), 1);
        const CliRun second = run({"-l", "-cF", "-f" + root() + "/none.zip"});
        QCOMPARE(second.code, 255);
        QVERIFY2(!second.err.contains("journal"), qPrintable(second.err));
        QCOMPARE(log().count("The journal of an interrupted patch cannot be read"), 1);

        QMap<QString, QByteArray> after = UpdaterTest::snapshot(inst());
        const QByteArray setAside = after.take(".skerrow-damaged-damage/journal");
        QCOMPARE(setAside.mid(setAside.indexOf(':') + 1), text);
        after.remove(".skerrow-damaged-damage");
        QCOMPARE(after, before);
        QCOMPARE(TestSupport::fileBytes(root() + "/outside/x"), QByteArray("outside"));
        QCOMPARE(QDir(root() + "/outside").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"x"});
    }
};

VELMORA_TEST_MAIN(TestSkerrowRecovery)
#include "tst_skerrowrecovery.moc"
