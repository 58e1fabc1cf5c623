#pragma once

#include "updaterclifixture.h"

#include <sys/stat.h>

// The updater killed at each point of an apply, and its take-back at each
// of its points: the body of the tests that do so for the patches of two
// test files, which run side by side.
namespace UpdaterTest {

// How the starts of an interrupted apply name the home folder.
enum class InterruptedApplyHome {
    Own,                  // not at all: the updater's own folder
    ThroughLink,          // through a link (-h)
    ApplyThroughLinkOnly, // the apply through a link, the next start as the program starts it
};

class InterruptedApplyFixture : public CliFixture
{
protected:
    // The updater killed at each point of an apply, one run after another:
    // the next start takes back what the cut-short apply had done, and the
    // installation is the old release byte for byte, with nothing of the
    // patch left in it. The take-back is cut short as well, at every one of
    // its points, and the start after it once more: the start after that
    // still leaves the old release. A run that is not killed applies the
    // whole patch.
    // self: the patch replaces the updater too; named: how the starts name
    // the home folder.
    using Home = InterruptedApplyHome;

    // How often the log says that an interrupted patch was taken back:
    // counted in its bytes, as the log grows by hundreds of starts (the text
    // is ASCII, so its count in the UTF-8 bytes is its count in the text).
    int tookBackLines() const
    {
        return TestSupport::fileBytes(logPath()).count(
                "Taking back the patch that was interrupted");
    }
    void checkInterruptedApply(bool self, Home named)
    {
        QStringList home;
        QStringList nextHome;
        if (named != Home::Own) {
            QVERIFY(QFile::link(inst(), root() + "/installed"));
            home << "-h" + root() + "/installed";
            if (named == Home::ThroughLink)
                nextHome = home;
        }
        QVERIFY(QDir().mkpath(inst() + "/gonedir/inner"));
        QVERIFY(QDir().mkpath(inst() + "/sub"));
        TestSupport::writeFile(inst() + "/old.txt", "old");
        TestSupport::writeFile(inst() + "/gonedir/inner/x", "x");
        TestSupport::writeFile(inst() + "/sub/kept.txt", "kept");
        TestSupport::writeFile(inst() + "/plain.txt", "plain");
        ::chmod(QFile::encodeName(inst() + "/sub/kept.txt").constData(), 0640);
        QList<ZipEntry> entries{{"keep.txt", "replaced", 0100644},
                                {"sub/kept.txt", "changed", 0100600},
                                {"emptydir/", QByteArray(), 040755, false},
                                {"newdir/deep/n.txt", "new", 0100644},
                                {"sub/added.txt", "added", 0100644},
                                {"__app_upd_actions.txt", "rm===old.txt\nrm===gonedir\nmkd===made\n"
                                                          "cp===sub/kept.txt===made/copy\n"
                                                          "mv===made/copy===made/moved\n"
                                                          "chmod===plain.txt===100\n"}};
        // A new updater: the same program with bytes behind it.
        const QByteArray newUpdater = TestSupport::fileBytes(exe()) + "a newer release";
        if (self)
            entries.insert(1, {"Skerrow", newUpdater, 0100755});
        const QString file = patch(entries);
        QVERIFY(!file.isEmpty());
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        const QStringList applyPatch = QStringList{"-l", "-cF", "-f" + file} + home;
        // The next start, here with a patch file that is not there.
        const QStringList nextStart
                = QStringList{"-l", "-cF", "-f" + root() + "/none.zip"} + nextHome;
        const auto tookBack = [&](const QString &when) {
            const QMap<QString, QByteArray> after = UpdaterTest::snapshot(inst());
            if (after != before) {
                for (auto it = after.begin(); it != after.end(); ++it) {
                    if (before.value(it.key()) != it.value())
                        qWarning() << when << "differs:" << it.key();
                }
                for (auto it = before.begin(); it != before.end(); ++it) {
                    if (!after.contains(it.key()))
                        qWarning() << when << "missing:" << it.key();
                }
            }
            return after == before;
        };
        const auto takeBackCut = [&](int point, int cut, int cutAgain) {
            const QString when = QString("apply cut at %1, take-back at %2, then at %3")
                                         .arg(point)
                                         .arg(cut)
                                         .arg(cutAgain);
            const int said = tookBackLines();
            if (run(applyPatch, {}, {}, QString::number(point)).code != -200)
                return false;
            const bool cutShort = run(nextStart, {}, {}, QString::number(cut)).code == -200;
            if (cutShort)
                run(nextStart, {}, {}, QString::number(cutAgain));
            [&] { QCOMPARE(run(nextStart).code, 255); }();
            [&] { QVERIFY2(tookBack(when), qPrintable(when)); }();
            [&] { QVERIFY2(tookBackLines() > said, qPrintable(when)); }();
            return cutShort;
        };
        QVERIFY(UpdaterTest::runTool("cp", {"-a", inst(), root() + "/pristine"}));
        int killed = 0;
        int lastPoint = 0;
        for (int point = 1; point < 200; ++point) {
            const CliRun applied = run(applyPatch, {}, {}, QString::number(point));
            if (applied.code != -200) {
                // past the last point
                QCOMPARE(applied.code, 0);
                break;
            }
            ++killed;
            lastPoint = point;
            const int said = tookBackLines();
            const CliRun next = run(nextStart);
            QCOMPARE(next.code, 255);
            QVERIFY2(tookBack(QString("apply cut at %1").arg(point)),
                     qPrintable(QString::number(point)));
            // and the log says so, once
            QCOMPARE(tookBackLines(), said + 1);
            // the same cut, its take-back cut as well at one of its first points
            takeBackCut(point, 1 + point % 7, 1 + point % 2);
            if (QTest::currentTestFailed())
                return;
        }
        // Every step was cut at least once: the removals, the replaced and
        // the new files, the new folders.
        QVERIFY2(killed >= 10, qPrintable(QString::number(killed)));
        QCOMPARE(TestSupport::fileBytes(inst() + "/keep.txt"), QByteArray("replaced"));
        QCOMPARE(TestSupport::fileBytes(inst() + "/newdir/deep/n.txt"), QByteArray("new"));
        QVERIFY(!QFile::exists(inst() + "/old.txt"));
        QVERIFY(QFileInfo(inst() + "/made").isDir());
        QCOMPARE(TestSupport::fileBytes(inst() + "/made/moved"), QByteArray("changed"));
        QVERIFY(!(QFileInfo(inst() + "/plain.txt").permissions() & QFileDevice::WriteOwner));
        QVERIFY(QDir(inst())
                        .entryList({".skerrow-patch-*"}, QDir::AllEntries | QDir::Hidden)
                        .isEmpty());
        if (self) {
            QCOMPARE(TestSupport::fileBytes(exe()), newUpdater);
            QVERIFY(QFile::exists(exe() + ".oldversion"));
        }

        // The old release again, and the longest take-back (the apply cut at
        // its last point) cut at each of its points, the start after it at
        // its first or its second.
        QVERIFY(QDir(inst()).removeRecursively());
        QVERIFY(UpdaterTest::runTool("cp", {"-a", root() + "/pristine", inst()}));
        QVERIFY(tookBack("the old release"));
        int cut = 1;
        for (; cut < 400; ++cut) {
            if (!takeBackCut(lastPoint, cut, 1 + cut % 2))
                break;
            if (QTest::currentTestFailed())
                return;
        }
        // at least one point for each of its steps (the apply has two)
        QVERIFY2(cut > killed / 2, qPrintable(QString::number(cut)));
    }
};

} // namespace UpdaterTest

Q_DECLARE_METATYPE(UpdaterTest::InterruptedApplyHome)
