/*
 * Checks the file helper functions against real files: where the data folder lies, listing and
 * cleaning up folders, and reading and writing whole files. Qt Test runs init() before and
 * cleanup() after each test, and again for each row of a data-driven test, so tests share no files
 * in the scratch folder. makeFile() sets up the starting state, the helper under test runs, and
 * namesIn() or a read-back shows what is left on disk. The data folder tests work outside the
 * scratch folder, on the folder named by the environment. Several checks rely on POSIX calls and
 * on device files such as /dev/full.
 */
#include "app/filehelpers.h"

#include "tests/support/failedwrite.h"
#include "tests/support/testmain.h"
#include "tests/support/unwritablefolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

// Qt Test pairs a slot with the slot of the same name ending in _data: that one fills the table,
// and the test body then runs once per row and takes its values with QFETCH. A failing QVERIFY or
// QCOMPARE returns from the function it stands in, so anything that must be undone has to be
// undone before the check.
class TestFileHelpers : public QObject
{
    Q_OBJECT

private:
    // Owned by this object: init() creates it and cleanup() deletes it, so dir() may be called
    // only between the two.
    QTemporaryDir *m_dir = nullptr;

    // The scratch folder of the current test, with a trailing separator.
    QString dir() const { return QDir::toNativeSeparators(m_dir->path()) + QDir::separator(); }

    // Creates the file or replaces its content, since WriteOnly truncates. An invalid time, the
    // default, leaves the modification time at the moment of writing. The checks in here return
    // only from this helper: after a failure the calling test still runs on, though it is already
    // recorded as failed.
    void makeFile(const QString &name, const QByteArray &content = QByteArray("x"),
                  const QDateTime &modified = QDateTime())
    {
        QFile file(dir() + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        QVERIFY(file.flush()); // a later flush would move the time again
        if (modified.isValid())
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }

    // Hidden files are listed too, so that a leftover temporary file with a leading dot would show
    // up in a comparison. Folders are left out, and the order by name makes the result comparable
    // with a fixed list.
    QStringList namesIn(const QString &path) const
    {
        return QDir(path).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
    }
    void cleanup()
    {
        // Deleting the QTemporaryDir also removes the folder with its content. This runs after a
        // failed test as well.
        delete m_dir;
        m_dir = nullptr;
    }

    void dataFolderFollowsTheEnvironment()
    {
        const QString expected = TestSupport::testDataDir();
        QVERIFY(!expected.isEmpty());
        QCOMPARE(dataDirPath(), expected);
        // The file name is appended without a separator, so this holds only if the data folder
        // path already ends in one.
        QCOMPARE(configFilePath(), expected + "config.ini");
        QVERIFY(dataDirPath().endsWith(QDir::separator()));
    }

    void dataFolderWithoutEnvironment()
    {
        const QByteArray saved = qgetenv("VELMORA_DATA_DIR");
        qunsetenv("VELMORA_DATA_DIR");
        const QString path = dataDirPath();
        // Put back before the first check: a check that failed earlier would leave the function
        // and the remaining tests would run without the variable.
        qputenv("VELMORA_DATA_DIR", saved);

        // The test program lies in the writable build folder: not installed.
        QVERIFY(!isInstalledApplicationDir(applicationDirPath()));
        QCOMPARE(path, applicationDirPath());
        QVERIFY(applicationDirPath().endsWith(QDir::separator()));
    }

    void installedFolders_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("installed");
        QTest::newRow("program files") << "C:\\Program Files\\Velmora\\" << true;
        QTest::newRow("32-bit program files") << "C:\\Program Files (x86)\\Velmora\\" << true;
        QTest::newRow("letter case") << "D:\\PROGRAM files\\Velmora\\" << true;
        // This phrase counts at any depth and in any letter case, unlike the /usr and /opt rows,
        // which are matched from the start of the path.
        QTest::newRow("anywhere in the path") << "/home/u/program files/v/" << true;
        QTest::newRow("usr") << "/usr/bin/" << true;
        QTest::newRow("usr local") << "/usr/local/lib/velmora/" << true;
        QTest::newRow("opt") << "/opt/velmora/" << true;
        QTest::newRow("opt itself") << "/opt/" << true;
        QTest::newRow("user folder") << QDir::tempPath() + "/velmora/" << false;
        // Holds "/opt/", but not at the start, and "/usrx", which merely begins like "/usr".
        // Neither may count as installed.
        QTest::newRow("usrlocal look-alike") << QDir::tempPath() + "/usrx/opt/" << false;
        QTest::newRow("programfiles without space") << "C:\\ProgramFiles\\Velmora\\" << false;
    }
    void installedFolders()
    {
        QFETCH(QString, path);
        QFETCH(bool, installed);
        QCOMPARE(isInstalledApplicationDir(path), installed);
    }

    void readOnlyFolderCountsAsInstalled()
    {
        if (::geteuid() == 0)
            QSKIP("root can write every folder");
        const QString folder = dir() + "ro";
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // The result is kept in a variable so that the write permission can be restored before the
        // check, which may leave the function early.
        const bool installed = isInstalledApplicationDir(folder + QDir::separator());
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner);
        QVERIFY(installed);
    }

    // Asking for the path also creates the folder, parents included. These folders lie in the data
    // folder, so cleanup() does not remove them.
    void dataSubFolders()
    {
        const QString first = dataSubDirPath("cache");
        QCOMPARE(first, dataDirPath() + "cache" + QDir::separator());
        QVERIFY(QFileInfo(first).isDir());
        QFile marker(first + "keep.txt");
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        // A second request for an existing folder must give the same path and leave its content
        // alone, which the marker file proves.
        QCOMPARE(dataSubDirPath("cache"), first);
        QVERIFY(QFile::exists(first + "keep.txt"));

        const QString nested = dataSubDirPath(QString("one") + QDir::separator() + "two");
        QVERIFY(QFileInfo(dataDirPath() + "one").isDir());
        QVERIFY(QFileInfo(nested).isDir());
        QVERIFY(nested.endsWith(QDir::separator()));
    }

    void ensureDirExistsCreatesParents()
    {
        const QString path = dir() + "a/b/c";
        ensureDirExists(path);
        QVERIFY(QFileInfo(path).isDir());
        ensureDirExists(path); // already there: nothing changes
        QVERIFY(QFileInfo(path).isDir());
    }

    void suffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("upper case") << "Report.PDF"
                                    << "pdf";
        QTest::newRow("last dot only") << "archive.tar.GZ"
                                       << "gz";
        QTest::newRow("no dot") << "README"
                                << "";
        QTest::newRow("path") << "/data/cache/off_1.VDF"
                              << "vdf";
        // Only the file name may be searched for the dot. Taking the last dot of the whole path
        // would give "d/readme" here.
        QTest::newRow("dot in folder") << "/data.d/README"
                                       << "";
    }
    void suffix()
    {
        QFETCH(QString, name);
        QFETCH(QString, suffix);
        QCOMPARE(fileSuffixLower(name), suffix);
    }

    // The lowest free number wins, counting from 0. With only off_1 present the answer is off_0;
    // once 0 and 1 are both taken it is off_2. The fourth argument set to true gives the bare
    // name, without folder and extension.
    void uniqueNames()
    {
        QCOMPARE(uniqueFilePath(dir(), "off_", "vdf"), dir() + "off_0.vdf");
        makeFile("off_1.vdf");
        // Still number 0: the earlier call only proposed a name and did not create the file.
        QCOMPARE(uniqueFilePath(dir(), "off_", "vdf"), dir() + "off_0.vdf");
        QCOMPARE(uniqueFilePath(dir(), "off_", "vdf", true), QString("off_0"));
        makeFile("off_0.vdf");
        QCOMPARE(uniqueFilePath(dir(), "off_", "vdf"), dir() + "off_2.vdf");
        QCOMPARE(uniqueFilePath(dir(), "off_", "vdf", true), QString("off_2"));
        // another extension does not take the number
        QCOMPARE(uniqueFilePath(dir(), "off_", "tmp"), dir() + "off_0.tmp");
    }

    void listsFiles()
    {
        makeFile("a.png");
        makeFile("B.PNG");
        makeFile("c.txt");
        makeFile(".hidden.png");
        QVERIFY(QDir(dir()).mkdir("sub.png"));
        QVERIFY(QFile::link(dir() + "a.png", dir() + "link.png"));

        auto names = [](const QList<QFileInfo> &list) {
            QStringList result;
            for (const QFileInfo &info : list)
                result << info.fileName();
            return result;
        };
        // Plain QDir::Name compares case-sensitively, and "B" (66) sorts before "a" (97).
        const QList<QFileInfo> withSep = fileInfoList(dir(), {"*.png"}, QString(), QDir::Name);
        // regular files only: no folder, no link, no hidden file; patterns
        // match without regard to case
        QCOMPARE(names(withSep), QStringList() << "B.PNG"
                                               << "a.png");
        // Each of the two patterns matches both pictures, as case is ignored, yet a file may
        // appear only once in the result. IgnoreCase in the sort flags now puts "a.png" first.
        const QList<QFileInfo> both
                = fileInfoList(dir(), {"*.png", "*.PNG"}, QString(), QDir::Name | QDir::IgnoreCase);
        QCOMPARE(names(both), QStringList() << "a.png"
                                            << "B.PNG");
        // One text file and two pictures. Without sorting the order is not defined, so only the
        // number is compared.
        QCOMPARE(names(fileInfoList(dir(), {"*.txt", "*.png"}, QString(), QDir::NoSort)).size(), 3);

        // The folder may be passed with or without its trailing separator; both must list the same
        // files.
        QString noSep = dir();
        noSep.chop(1);
        QCOMPARE(names(fileInfoList(noSep, {"*"}, QString(), QDir::Name)),
                 names(fileInfoList(dir(), {"*"}, QString(), QDir::Name)));
        // each path is the folder, one separator and the name
        QCOMPARE(fileInfoList(dir(), {"c.txt"}, QString(), QDir::Name).value(0).filePath(),
                 QDir::fromNativeSeparators(dir() + "c.txt"));
    }

    void listExclusion_data()
    {
        QTest::addColumn<QString>("exclude");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none") << QString()
                              << (QStringList() << "keep.png"
                                                << "tmp_a.png");
        QTest::newRow("other case") << "TMP_" << (QStringList() << "keep.png");
        // The exclusion is matched against the whole path, not just the file name. With a
        // temporary folder /tmp the text is "tmp", which drops even "keep.png" because its folder
        // contains it.
        QTest::newRow("part of the folder")
                << QFileInfo(QDir::tempPath()).fileName() << QStringList();
    }
    void listExclusion()
    {
        QFETCH(QString, exclude);
        QFETCH(QStringList, expected);
        makeFile("keep.png");
        makeFile("tmp_a.png");
        QStringList names;
        for (const QFileInfo &info : fileInfoList(dir(), {"*.png"}, exclude, QDir::Name))
            names << info.fileName();
        QCOMPARE(names, expected);
    }

    void removesOldFiles()
    {
        const QDateTime limit(QDate(2023, 5, 1), QTime(12, 0, 0));
        // The limit itself is not old enough: 11:59:59 is removed, 12:00:00 stays. The two files
        // dated three days earlier survive for other reasons, one through the exclusion text in
        // another letter case, the other because the pattern does not match it.
        makeFile("old.bin", "1", limit.addSecs(-1));
        makeFile("exact.bin", "2", limit);
        makeFile("new.bin", "3", limit.addDays(1));
        makeFile("old_keep.bin", "4", limit.addDays(-3));
        makeFile("other.txt", "5", limit.addDays(-3));

        removeFilesOlderThan(dir(), {"*.bin"}, "KEEP", limit);
        QCOMPARE(namesIn(dir()), QStringList() << "exact.bin"
                                               << "new.bin"
                                               << "old_keep.bin"
                                               << "other.txt");

        // An invalid time means no age limit, so all files that match the pattern go, including
        // "old_keep.bin" now that nothing is excluded.
        removeFilesOlderThan(dir(), {"*.bin"}, QString(), QDateTime());
        QCOMPARE(namesIn(dir()), QStringList() << "other.txt");

        // A missing folder is quietly accepted.
        removeFilesOlderThan(dir() + "missing", {"*"}, QString(), QDateTime());
        QCOMPARE(namesIn(dir()), QStringList() << "other.txt");
    }

    // The three matching files hold 400 bytes each, 1200 in total. Files are removed oldest first
    // until the total is no larger than the limit: for 1000 one goes and 800 remain, while for 799
    // those 800 are still one too many and a second goes. Zero or less switches trimming off
    // rather than emptying the folder.
    void trimsToSize_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QStringList>("left");
        const QStringList all = QStringList() << "a_oldest.dat"
                                              << "b_middle.dat"
                                              << "c_newest.dat";
        QTest::newRow("zero does nothing") << qint64(0) << all;
        QTest::newRow("negative does nothing") << qint64(-5) << all;
        QTest::newRow("oldest goes") << qint64(1000) << QStringList(all.mid(1));
        QTest::newRow("exactly fits") << qint64(1200) << all;
        QTest::newRow("two go") << qint64(799) << QStringList(all.mid(2));
        QTest::newRow("all go") << qint64(1) << QStringList();
    }
    void trimsToSize()
    {
        QFETCH(qint64, limit);
        QFETCH(QStringList, left);
        const QDateTime base(QDate(2022, 1, 1), QTime(8, 0));
        // names in reverse of their age, so that sorting by name would give the wrong answer
        makeFile("c_newest.dat", QByteArray(400, 'c'), base.addSecs(200));
        makeFile("a_oldest.dat", QByteArray(400, 'a'), base);
        makeFile("b_middle.dat", QByteArray(400, 'b'), base.addSecs(100));
        // The oldest and largest file, but outside the pattern: it must be neither removed nor
        // counted. Counting it would make the total 6200, and the row with limit 1200 would then
        // lose files.
        makeFile("z_ignored.log", QByteArray(5000, 'z'), base.addSecs(-100));
        trimDirectoryToSize(dir(), limit, {"*.dat"}, QString());
        QCOMPARE(namesIn(dir()), left << "z_ignored.log");
    }

    void readsAndWritesWholeFiles()
    {
        // The length is given because the text starts with a zero byte, where a plain C string
        // would end. The zero bytes and 0xff show that content passes through as raw bytes.
        const QByteArray bytes("\x00\x01\xffzero\x00inside", 14);
        QVERIFY(writeFileBytes(dir() + "f.bin", bytes));
        QCOMPARE(readFileBytes(dir() + "f.bin"), bytes);
        QCOMPARE(fileSize(dir() + "f.bin"), qint64(14));
        QCOMPARE(fileToBase64(dir() + "f.bin"), QString::fromLatin1(bytes.toBase64()));

        // replaces the whole content
        QVERIFY(writeFileBytes(dir() + "f.bin", "ab"));
        QCOMPARE(readFileBytes(dir() + "f.bin"), QByteArray("ab"));
        // Writing nothing is a success and leaves an empty file.
        QVERIFY(writeFileBytes(dir() + "f.bin", QByteArray()));
        QCOMPARE(fileSize(dir() + "f.bin"), qint64(0));

        // unreadable input gives empty values
        QCOMPARE(fileSize(dir() + "missing"), qint64(0));
        QVERIFY(readFileBytes(dir() + "missing").isEmpty());
        QVERIFY(fileToBase64(dir() + "missing").isEmpty());
        QCOMPARE(fileSize(dir()), qint64(0));
    }

    void writeIntoMissingFolderFails()
    {
        // Parent folders are not created by a write; the next check confirms that no trace of one
        // is left.
        QVERIFY(!writeFileBytes(dir() + "nowhere/f.bin", "abc"));
        QVERIFY(!QFileInfo::exists(dir() + "nowhere"));
    }

    void writeThatCannotCompleteFails()
    {
        // A device that accepts the open but refuses every byte.
        QVERIFY2(QFileInfo::exists("/dev/full"), "/dev/full is needed");
        // So few bytes may sit in the file's buffer at first, in which case the error appears only
        // when they are flushed. Success must not be reported before that.
        QVERIFY(!writeFileBytes("/dev/full", QByteArray(100, 'x')));
        QVERIFY(writeFileBytes("/dev/null", QByteArray(100, 'x')));
        // The devices stay devices: nothing is put in their place.
        QVERIFY(!QFileInfo("/dev/full").isFile());
        QVERIFY(!QFileInfo("/dev/null").isFile());
    }

    // A disk that fills up part of the way through the file: the write fails
    // and the old file keeps its name and its bytes, whether the bytes were
    // held back in the file's buffer or went out at once.
    void writeOnAFillingDiskFails_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("buffered") << int(failedWriteSizeLimit) + 100;
        QTest::newRow("beyond the buffer") << 40000;
    }
    void writeOnAFillingDiskFails()
    {
        QFETCH(int, size);
        const QString path = dir() + "full.bin";
        QVERIFY(writeFileBytes(path, "the old bytes"));
        {
            // The block ends the life of this object before the old bytes are read back and the
            // same size is written again.
            FileSizeLimit limit;
            // Shows that writes are really refused in this folder, so the failure that follows can
            // be put down to the limit.
            QVERIFY(limit.refusesWritesIn(dir()));
            QVERIFY(!writeFileBytes(path, QByteArray(size, 'x')));
        }
        QCOMPARE(readFileBytes(path), QByteArray("the old bytes"));
        // Hidden files are included, so a partly written temporary file would be noticed.
        QCOMPARE(QDir(dir()).entryList(QDir::Files | QDir::Hidden), QStringList("full.bin"));
        // Without the limit the same bytes go in.
        QVERIFY(writeFileBytes(path, QByteArray(size, 'x')));
        QCOMPARE(fileSize(path), qint64(size));
    }

    // Each way of writing a file safely, by the byte stream or by a writer
    // that takes a file name.
    void safeWrites_data()
    {
        QTest::addColumn<bool>("byName");
        QTest::newRow("stream") << false;
        QTest::newRow("by name") << true;
    }

    void safeWrites()
    {
        QFETCH(bool, byName);
        const QByteArray content(200000, 'n');
        // Gives both functions one signature, so the same steps run for each row. With succeed
        // false the content is written first and only then is failure reported, which tests giving
        // up after bytes have already gone out.
        const auto write = [byName, &content](const QString &path, bool succeed, QString *error) {
            if (byName) {
                return produceFileSafely(
                        path,
                        [&](const QString &produced) {
                            // The file object is local, so it is flushed and closed when the
                            // lambda returns, before produceFileSafely() goes on with the result.
                            QFile file(produced);
                            return file.open(QIODevice::WriteOnly) && file.write(content) > 0
                                   && succeed;
                        },
                        error);
            }
            return writeFileSafely(
                    path, [&](QIODevice *device) { return device->write(content) > 0 && succeed; },
                    error);
        };

        // A new file gets its whole content and the permissions of a new file.
        const QString path = dir() + "table.bin";
        QVERIFY(write(path, true, nullptr));
        QCOMPARE(readFileBytes(path), content);
        // The mask can be read only by setting a new one, so it is set to 0 and put back at once.
        // With mask 022 the bit 04 is clear and others may read the file; with 027 it is set and
        // they may not. Temporary files are often private to their owner, and that must not carry
        // over to the finished file.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(int(QFileInfo(path).permissions() & QFileDevice::ReadOther),
                 (mask & 04) ? 0 : int(QFileDevice::ReadOther));

        // A writer that gives up leaves the old file as it was, and no
        // temporary file beside it.
        makeFile("table.bin", "old");
        QVERIFY(!write(path, false, nullptr));
        QCOMPARE(readFileBytes(path), QByteArray("old"));
        QCOMPARE(namesIn(dir()), QStringList("table.bin"));

        // A link is followed: the file it points to gets the content.
        makeFile("real.bin", "old");
        QVERIFY(QFile::link(dir() + "real.bin", dir() + "link.bin"));
        QVERIFY(write(dir() + "link.bin", true, nullptr));
        // Renaming a new file over the link would have replaced the link itself.
        QVERIFY(QFileInfo(dir() + "link.bin").isSymLink());
        QCOMPARE(readFileBytes(dir() + "real.bin"), content);

        // A folder that root cannot write into either: the old file stays,
        // nothing is added, and the reason comes back.
        const QString lockedPath = dir() + "locked";
        QVERIFY(QDir().mkpath(lockedPath));
        makeFile("locked/table.bin", "old");
        QString error;
        {
            // Lives only for this block; the checks on the content of the folder come after it.
            UnwritableFolder locked(lockedPath);
            QVERIFY(locked.refusesWrites());
            QVERIFY(!write(locked.filePath("table.bin"), true, &error));
            // Creating a new file must fail just as replacing an old one does, and a null error
            // pointer must be accepted on failure.
            QVERIFY(!write(locked.filePath("new.bin"), true, nullptr));
        }
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFileBytes(lockedPath + "/table.bin"), QByteArray("old"));
        QCOMPARE(namesIn(lockedPath), QStringList("table.bin"));

        // A device that takes no byte fails and stays the device.
        QVERIFY2(QFileInfo::exists("/dev/full"), "/dev/full is needed");
        QVERIFY(!write("/dev/full", true, nullptr));
        QVERIFY(!QFileInfo("/dev/full").isFile());
        QVERIFY(write("/dev/null", true, nullptr));

        // No name, a missing folder, a folder in the place of the file.
        QVERIFY(!write(QString(), true, nullptr));
        QVERIFY(!write(dir() + "missing/table.bin", true, nullptr));
        QVERIFY(QDir().mkpath(dir() + "folder.bin"));
        QVERIFY(!write(dir() + "folder.bin", true, nullptr));
        QVERIFY(QFileInfo(dir() + "folder.bin").isDir());
    }

    void producedFileMustHoldSomething()
    {
        // A writer that reports success but leaves nothing has failed.
        makeFile("picture.png", "old");
        // The lambda never touches the path it is given, so its return value alone must not be
        // enough to replace the old picture.
        QVERIFY(!produceFileSafely(dir() + "picture.png", [](const QString &) { return true; }));
        QCOMPARE(readFileBytes(dir() + "picture.png"), QByteArray("old"));
        // The name it is given keeps the suffix, for writers that go by it.
        QString given;
        QVERIFY(produceFileSafely(dir() + "picture.png", [&given](const QString &path) {
            given = path;
            return writeFileBytes(path, "png");
        }));
        QCOMPARE(QFileInfo(given).suffix(), QStringLiteral("png"));
        // The file is produced in the target's own folder, as a rename cannot move a file across
        // file systems. The trailing separator of dir() makes absolutePath() give the scratch
        // folder itself, not its parent.
        QCOMPARE(QFileInfo(given).absolutePath(), QFileInfo(dir()).absolutePath());
        QCOMPARE(namesIn(dir()), QStringList("picture.png"));
    }
};

// The include after this line brings in the generated meta-object code. It is needed because the
// Q_OBJECT class is defined in a source file, and it must come after the class.
VELMORA_TEST_MAIN(TestFileHelpers)
#include "tst_filehelpers.moc"
