#include "updaterfakes.h"
#include "updatertestsupport.h"

#include "patchwork.h"
#include "testhook.h"

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Lowers one of the process's limits for its lifetime and puts it back; a
// file-size limit makes a write past it fail (the signal it raises ignored).
class PatchWorkLimit
{
public:
    PatchWorkLimit(int resource, rlim_t value)
        : m_resource(resource)
    {
        if (resource == RLIMIT_FSIZE)
            m_signal = ::signal(SIGXFSZ, SIG_IGN);
        m_set = ::getrlimit(resource, &m_old) == 0;
        if (m_set) {
            rlimit limit = m_old;
            limit.rlim_cur = value;
            m_set = ::setrlimit(resource, &limit) == 0;
        }
    }
    ~PatchWorkLimit()
    {
        if (m_set)
            ::setrlimit(m_resource, &m_old);
        if (m_resource == RLIMIT_FSIZE)
            ::signal(SIGXFSZ, m_signal);
    }
    PatchWorkLimit(const PatchWorkLimit &) = delete;
    PatchWorkLimit &operator=(const PatchWorkLimit &) = delete;

    bool set() const { return m_set; }

private:
    int m_resource;
    rlimit m_old{};
    bool m_set = false;
    void (*m_signal)(int) = SIG_DFL;
};

// The number of the file system entry at path (never followed).
QByteArray patchWorkIdentity(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return "0";
    return QByteArray::number(qulonglong(info.st_ino));
}

// Makes a chain of depth folders named "d" below folder/name, one folder
// open at a time.
bool patchWorkMakeDeepFolder(const QString &folder, int depth)
{
    int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; fd >= 0 && level < depth; ++level) {
        const int next = ::mkdirat(fd, "d", 0755) == 0
                                 ? ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                                 : -1;
        ::close(fd);
        fd = next;
    }
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

int patchWorkOpenFiles()
{
    int count = 0;
    if (DIR *listing = ::opendir("/proc/self/fd")) {
        while (::readdir(listing))
            ++count;
        ::closedir(listing);
    }
    return count;
}

} // namespace

// The patch journal's rules, directly: journal texts and small folder trees
// in, folder trees out. In a journal text, {...} is a length-prefixed field,
// @I the installation, @R the folder around it and @ino(name) the number of
// the entry at that name in the installation.
class TestPatchWork : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir *m_dir = nullptr;

    QString root() const { return m_dir->path(); }
    QString inst() const { return root() + "/inst"; }
    std::string home() const { return QFile::encodeName(inst()).toStdString() + '/'; }

    QByteArray journalText(QByteArray journal) const
    {
        journal.replace("@I", QFile::encodeName(inst())).replace("@R", QFile::encodeName(root()));
        for (int at = journal.indexOf("@ino("); at >= 0; at = journal.indexOf("@ino(")) {
            const int end = journal.indexOf(')', at);
            const QString name = QString::fromUtf8(journal.mid(at + 5, end - at - 5));
            journal.replace(at, end - at + 1, patchWorkIdentity(inst() + '/' + name));
        }
        const QByteArray text = UpdaterTest::journalFields(journal);
        return text;
    }

    // Lines "d name" (a folder), "f name content" (a file), "l name target"
    // (a link), "m name octal" (the mode of what stands there), below the
    // installation.
    void makeTree(const QByteArray &tree, QString base = QString()) const
    {
        if (base.isEmpty())
            base = inst();
        for (const QByteArray &line : tree.split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() < 2)
                continue;
            const QString path = base + '/' + QString::fromUtf8(fields[1]);
            if (fields[0] == "d") {
                QVERIFY(QDir().mkpath(path));
            } else if (fields[0] == "f") {
                QVERIFY(QDir().mkpath(QFileInfo(path).path()));
                TestSupport::writeFile(path, fields.value(2));
            } else if (fields[0] == "l") {
                QVERIFY(QFile::link(QString::fromUtf8(fields.value(2)).replace("@R", root()),
                                    path));
            } else if (fields[0] == "m") {
                QCOMPARE(::chmod(QFile::encodeName(path).constData(),
                                 mode_t(fields.value(2).toInt(nullptr, 8))),
                         0);
            }
        }
    }

    void writeJournal(const QByteArray &journal, const QString &name = "t") const
    {
        const QString folder = inst() + "/.skerrow-patch-" + name;
        QVERIFY(QDir().mkpath(folder));
        TestSupport::writeFile(folder + "/journal", journalText(journal));
    }

    // The recovery of a start: the errors it reports, and whether it left
    // no work folder.
    QStringList recover(bool *clear = nullptr) const
    {
        UpdaterFakes::RecordingUI ui;
        UpdateUI::setCurrent(&ui);
        const bool left = PatchWork::recoverInterrupted(home());
        UpdateUI::setCurrent(nullptr);
        if (clear)
            *clear = left;
        QStringList errors;
        for (const std::string &error : ui.errors())
            errors << QString::fromStdString(error);
        return errors;
    }

    QStringList workFolders() const
    {
        return QDir(inst()).entryList({".skerrow-*"}, QDir::AllEntries | QDir::Hidden);
    }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir().mkpath(inst()));
        QVERIFY(QDir().mkpath(root() + "/outside"));
        TestSupport::writeFile(root() + "/outside/x", "outside");
        TestSupport::writeFile(inst() + "/keep.txt", "installed");
    }

    void cleanup()
    {
        TestHook::onPlaceFound({});
        delete m_dir;
        m_dir = nullptr;
    }

    // The steps of an unfinished journal are taken back, the last first,
    // and the work folder goes; a step whose path cannot exist (below a
    // file, or with a part longer than a name) was never taken.
    void takesBackTheSteps_data()
    {
        QTest::addColumn<QByteArray>("tree");
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<QByteArray>("after");
        const QByteArray header = "skerrow journal 1\n";
        const QByteArray longName(300, 'n');
        QTest::newRow("a made file goes")
                << QByteArray("f new.txt new") << header + "made {@I/new.txt} @ino(new.txt)\n"
                << QByteArray();
        QTest::newRow("a made folder goes with what is in it")
                << QByteArray("f made/in/x x\nl made/out @R/outside")
                << header + "made {@I/made} @ino(made)\n"
                << QByteArray();
        QTest::newRow("something else at a made place stays")
                << QByteArray("f new.txt someone's") << header + "made {@I/new.txt} 1\n"
                << QByteArray("f new.txt someone's");
        QTest::newRow("a file moved aside returns")
                << QByteArray("f .skerrow-patch-t/old-0 old")
                << header + "aside {@I/a.txt} {@I/.skerrow-patch-t/old-0}\n"
                << QByteArray("f a.txt old");
        QTest::newRow("a replaced file returns over the patch's own")
                << QByteArray("f .skerrow-patch-t/old-0 old\nf a.txt new")
                << header
                           + "aside {@I/a.txt} {@I/.skerrow-patch-t/old-0}\n"
                             "made {@I/a.txt} @ino(a.txt)\n"
                << QByteArray("f a.txt old");
        QTest::newRow("a changed mode is set back") << QByteArray("f a.txt a\nm a.txt 400")
                                                    << header + "mode {@I/a.txt} 416 @ino(a.txt)\n"
                                                    << QByteArray("f a.txt a\nm a.txt 640");
        QTest::newRow("the mode of another file at its place stays")
                << QByteArray("f a.txt a\nm a.txt 400") << header + "mode {@I/a.txt} 416 1\n"
                << QByteArray("f a.txt a\nm a.txt 400");
        QTest::newRow("a moved file returns")
                << QByteArray("f b.txt moved") << header + "aside {@I/a.txt} {@I/b.txt}\n"
                << QByteArray("f a.txt moved");
        QTest::newRow("a moved file returns over the patch's own")
                << QByteArray("f b.txt moved\nf a.txt made")
                << header
                           + "aside {@I/a.txt} {@I/b.txt}\n"
                             "made {@I/a.txt} @ino(a.txt)\n"
                << QByteArray("f a.txt moved");
        QTest::newRow("a folder moved aside returns")
                << QByteArray("f .skerrow-patch-t/old-0/in/x x")
                << header + "aside {@I/gone} {@I/.skerrow-patch-t/old-0}\n"
                << QByteArray("f gone/in/x x");
        QTest::newRow("the home as the updater was told it")
                << QByteArray("f .skerrow-patch-t/old-0 old\nf new.txt new")
                << header
                           + "aside {@I/a.txt} {@I/.skerrow-patch-t/old-0}\n"
                             "made {@I/new.txt}\n"
                << QByteArray("f a.txt old");
        QTest::newRow("steps undone already stay")
                << QByteArray("f new.txt back") << header + "made {@I/new.txt}\nundone 0\n"
                << QByteArray("f new.txt back");
        QTest::newRow("a closed journal takes nothing back")
                << QByteArray("f new.txt new") << header + "made {@I/new.txt}\ndone\n"
                << QByteArray("f new.txt new");
        QTest::newRow("a record cut short was not taken")
                << QByteArray("f new.txt new\nf other.txt other")
                << header + "made {@I/new.txt}\nmade 900:@I/other.txt"
                << QByteArray("f other.txt other");
        QTest::newRow("an entry below a file")
                << QByteArray("f a.txt installed") << header + "made {@I/a.txt/x.bin} 12\n"
                << QByteArray("f a.txt installed");
        QTest::newRow("a file moved aside from below a file")
                << QByteArray("f a.txt installed")
                << header + "aside {@I/a.txt/x.bin} {@I/.skerrow-patch-t/old-0}\n"
                << QByteArray("f a.txt installed");
        QTest::newRow("a last part longer than a name")
                << QByteArray() << header + "made {@I/" + longName + "} 12\n"
                << QByteArray();
        QTest::newRow("a part on the way longer than a name")
                << QByteArray() << header + "made {@I/" + longName + "/x} 12\n"
                << QByteArray();
    }

    void takesBackTheSteps()
    {
        QFETCH(QByteArray, tree);
        QFETCH(QByteArray, journal);
        QFETCH(QByteArray, after);
        makeTree(tree);
        writeJournal(journal);
        if (QByteArray(QTest::currentDataTag()) == "the home as the updater was told it") {
            // the journal names the installation through a link to it
            QVERIFY(QFile::link(inst(), root() + "/named"));
            const QString path = inst() + "/.skerrow-patch-t/journal";
            QByteArray text = TestSupport::fileBytes(path);
            const QByteArray from = QFile::encodeName(inst() + "/.skerrow-patch-t/old-0");
            const QByteArray to = QFile::encodeName(root() + "/named/.skerrow-patch-t/old-0");
            text.replace(QByteArray::number(from.size()) + ':' + from,
                         QByteArray::number(to.size()) + ':' + to);
            TestSupport::writeFile(path, text);
            bool clear = false;
            UpdaterFakes::RecordingUI ui;
            UpdateUI::setCurrent(&ui);
            clear = PatchWork::recoverInterrupted(
                    QFile::encodeName(root() + "/named/").toStdString());
            UpdateUI::setCurrent(nullptr);
            QVERIFY(ui.errors().empty());
            QVERIFY(clear);
        } else {
            bool clear = false;
            const QStringList errors = recover(&clear);
            QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
            QVERIFY(clear);
        }
        QVERIFY2(workFolders().isEmpty(), qPrintable(workFolders().join(' ')));
        // the tree expected, made the same way in a folder of its own
        const QString expected = root() + "/expected";
        QVERIFY(QDir().mkpath(expected));
        TestSupport::writeFile(expected + "/keep.txt", "installed");
        makeTree(after, expected);
        QCOMPARE(UpdaterTest::snapshot(inst()), UpdaterTest::snapshot(expected));
        QCOMPARE(TestSupport::fileBytes(root() + "/outside/x"), QByteArray("outside"));
    }
    // Whatever a start cannot read as a journal (here a folder in its
    // place) sets its work folder aside, with one error, and is not read
    // again.
    void unreadableJournalIsSetAsideOnce()
    {
        QVERIFY(QDir().mkpath(inst() + "/.skerrow-patch-t/journal"));
        bool clear = true;
        const QStringList first = recover(&clear);
        QCOMPARE(first.size(), 1);
        QVERIFY2(first.first().contains("The journal of an interrupted patch cannot be read"),
                 qPrintable(first.first()));
        QVERIFY(!clear);
        QCOMPARE(workFolders(), QStringList{".skerrow-damaged-t"});
        QVERIFY(QFileInfo(inst() + "/.skerrow-damaged-t/journal").isDir());
        QCOMPARE(recover(&clear), QStringList());
        QVERIFY(clear);
    }

    // The disk fills (here: the journal may not grow past a size) at each
    // page of the journal, and at places inside them: the record that cannot
    // be written whole is cut off again, so that the records the take-back
    // writes after it can be read. The take-back is cut short after its
    // second undo; the next start puts the rest back: the old tree exactly.
    void journalCutByAFullDiskIsTakenBack()
    {
        const QString longPart = QString(60, 'p');
        QStringList files;
        for (int i = 0; i < 60; ++i) {
            const QString path
                    = inst() + "/data/sub/" + longPart + "/f" + QString::number(i) + ".txt";
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            TestSupport::writeFile(path, "file " + QByteArray::number(i));
            files << path;
        }
        QVERIFY(UpdaterTest::runTool("cp", {"-a", inst(), root() + "/pristine"}));
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        int cutInTheJournal = 0;
        for (rlim_t page = 0;; page += 4096) {
            bool past = false;
            for (const rlim_t at : {rlim_t(0), rlim_t(1), rlim_t(2300)}) {
                const rlim_t limit = page + at;
                if (limit < 32)
                    continue;
                const QString when = QString("full at %1").arg(qulonglong(limit));
                const pid_t child = ::fork();
                if (child == 0) {
                    // the updater, writing its journal onto the disk that fills
                    auto limited = std::make_unique<PatchWorkLimit>(RLIMIT_FSIZE, limit);
                    std::unique_ptr<PatchWork> work;
                    try {
                        work = std::make_unique<PatchWork>(home());
                    } catch (...) {
                        ::_exit(2);
                    }
                    bool failed = false;
                    for (const QString &file : files) {
                        try {
                            work->moveAside(QFile::encodeName(file).toStdString());
                        } catch (...) {
                            failed = true;
                            break;
                        }
                    }
                    if (!failed)
                        ::_exit(3);
                    // room again (the take-back frees some), and the
                    // take-back cut short
                    limited.reset();
                    TestHook::killAtPointFromNow(3);
                    work->takeBack();
                    ::_exit(4);
                }
                QVERIFY(child > 0);
                int status = 0;
                QCOMPARE(::waitpid(child, &status, 0), child);
                if (WIFEXITED(status) && WEXITSTATUS(status) == 3) {
                    past = true;
                    break;
                }
                QVERIFY2((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                                 || (WIFEXITED(status)
                                     && (WEXITSTATUS(status) == 2 || WEXITSTATUS(status) == 4)),
                         qPrintable(when));
                if (WIFSIGNALED(status))
                    ++cutInTheJournal;
                const QStringList errors = recover();
                QVERIFY2(!errors.join('\n').contains("cannot be read"),
                         qPrintable(when + ": " + errors.join('\n')));
                QVERIFY2(UpdaterTest::snapshot(inst()) == before, qPrintable(when));
                QVERIFY(QDir(inst()).removeRecursively());
                QVERIFY(UpdaterTest::runTool("cp", {"-a", root() + "/pristine", inst()}));
            }
            if (past)
                break;
        }
        // the journal spans several pages, and most cuts fell inside it
        QVERIFY2(cutInTheJournal >= 6, qPrintable(QString::number(cutInTheJournal)));
    }

    // A folder on a step's way swapped for a link between the step's place
    // being found and the take-back acting on it: the take-back acts in the
    // folder it found, never through the link (out of the installation, or
    // up to the folder that holds it).
    void placeSwappedForALinkMeanwhile_data()
    {
        QTest::addColumn<QByteArray>("tree");
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<QString>("linkTo");
        const QByteArray header = "skerrow journal 1\n";
        QTest::newRow("a made file removed")
                << QByteArray("f sub/x made") << header + "made {@I/sub/x}\n"
                << "@R/outside";
        QTest::newRow("a saved file restored")
                << QByteArray("d sub\nf .skerrow-patch-t/old-0 saved")
                << header + "aside {@I/sub/y} {@I/.skerrow-patch-t/old-0}\n"
                << "@R/outside";
        QTest::newRow("a made folder removed, its parent a link up")
                << QByteArray("f sub/inst/f made") << header + "made {@I/sub/inst}\n"
                << "@R";
    }

    void placeSwappedForALinkMeanwhile()
    {
        QFETCH(QByteArray, tree);
        QFETCH(QByteArray, journal);
        QFETCH(QString, linkTo);
        makeTree(tree);
        writeJournal(journal);
        const QMap<QString, QByteArray> outside = UpdaterTest::snapshot(root() + "/outside");
        bool swapped = false;
        TestHook::onPlaceFound([&] {
            if (swapped)
                return;
            swapped = QFile::rename(inst() + "/sub", inst() + "/sub-moved")
                      && QFile::link(QString(linkTo).replace("@R", root()), inst() + "/sub");
        });
        recover();
        QVERIFY(swapped);
        QCOMPARE(UpdaterTest::snapshot(root() + "/outside"), outside);
        QCOMPARE(TestSupport::fileBytes(inst() + "/keep.txt"), QByteArray("installed"));
        QVERIFY(!QFile::exists(root() + "/outside/y"));
    }

    // A folder of the installation swapped for a link while a start takes a
    // patch back, and back again when the start has ended: the steps that
    // meet the link are not taken back this time, the journal is kept (not
    // set aside as one that names no place of the installation) and the
    // start says why; the next start takes the rest back, and the
    // installation is exactly old. Also where the folder swapped is one the
    // patch made.
    void linkStandingOnAPathForAMoment_data()
    {
        QTest::addColumn<QByteArray>("tree");
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("linkTo");
        const QByteArray header = "skerrow journal 1\n";
        const QByteArray tree = "f .skerrow-patch-t/old-0 a-old\nf sub/a.txt a-new\n"
                                "f .skerrow-patch-t/old-2 b-old\nf sub/b.txt b-new\n"
                                "f sub/n.txt new\nf sub/deep/d.txt deep";
        const QByteArray journal = header
                                   + "aside {@I/sub/a.txt} {@I/.skerrow-patch-t/old-0}\n"
                                     "made {@I/sub/a.txt} @ino(sub/a.txt)\n"
                                     "aside {@I/sub/b.txt} {@I/.skerrow-patch-t/old-2}\n"
                                     "made {@I/sub/b.txt} @ino(sub/b.txt)\n"
                                     "made {@I/sub/n.txt} @ino(sub/n.txt)\n"
                                     "made {@I/sub/deep} @ino(sub/deep)\n"
                                     "made {@I/sub/deep/d.txt} @ino(sub/deep/d.txt)\n";
        const QByteArray after = "f sub/a.txt a-old\nf sub/b.txt b-old";
        QTest::newRow("a folder for a link outside") << tree << journal << after << "@R/outside";
        QTest::newRow("a folder for a link up") << tree << journal << after << "..";
        QTest::newRow("a made folder for a link up")
                << QByteArray("f sub/n.txt new\nf sub/m.txt new")
                << header
                           + "made {@I/sub} @ino(sub)\nmade {@I/sub/m.txt} @ino(sub/m.txt)\n"
                             "made {@I/sub/n.txt} @ino(sub/n.txt)\n"
                << QByteArray() << "..";
    }

    void linkStandingOnAPathForAMoment()
    {
        QFETCH(QByteArray, tree);
        QFETCH(QByteArray, journal);
        QFETCH(QByteArray, after);
        QFETCH(QString, linkTo);
        // the installation as it is to end: keep.txt and the tree after
        QVERIFY(QDir().mkpath(root() + "/old"));
        makeTree(after, root() + "/old");
        TestSupport::writeFile(root() + "/old/keep.txt", "installed");
        makeTree(tree);
        writeJournal(journal);
        const QMap<QString, QByteArray> outside = UpdaterTest::snapshot(root() + "/outside");
        bool swapped = false;
        TestHook::onPlaceFound([&] {
            if (swapped)
                return;
            swapped = QFile::rename(inst() + "/sub", inst() + "/sub-moved")
                      && QFile::link(QString(linkTo).replace("@R", root()), inst() + "/sub");
        });
        const QStringList errors = recover();
        TestHook::onPlaceFound({});
        QVERIFY(swapped);
        QVERIFY2(errors.join('\n').contains("Not taken back this time: a link stands on the way to "
                                            + inst() + "/sub"),
                 qPrintable(errors.join('\n')));
        QVERIFY2(!errors.join('\n').contains("cannot be read"), qPrintable(errors.join('\n')));
        QCOMPARE(workFolders(), QStringList{".skerrow-patch-t"});
        QCOMPARE(UpdaterTest::snapshot(root() + "/outside"), outside);
        // the link goes again
        QVERIFY(QFile::remove(inst() + "/sub"));
        QVERIFY(QFile::rename(inst() + "/sub-moved", inst() + "/sub"));

        bool clear = false;
        QCOMPARE(recover(&clear), QStringList());
        QVERIFY(clear);
        QCOMPARE(UpdaterTest::snapshot(inst()), UpdaterTest::snapshot(root() + "/old"));
        QCOMPARE(UpdaterTest::snapshot(root() + "/outside"), outside);
    }

    // A folder of the installation away for a moment (renamed away, or a
    // link in its place, and back) while the start takes back the step of
    // the patch that made something in it: what the patch made there does
    // not stay when the folder is back, and the original that it replaced
    // goes back over it. The start ends with the old tree exactly, and
    // nothing is left for the next one. The folder goes at the step after
    // the last (the last step is z.txt) and comes back at the step after.
    void folderAwayForAMomentIsTakenBack_data()
    {
        QTest::addColumn<QByteArray>("tree");
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("away"); // the folder that is away for a moment
        QTest::addColumn<int>("back");     // the place found at which it is back
        const QByteArray header = "skerrow journal 1\n";
        const QByteArray z = "made {@I/z.txt} @ino(z.txt)\n";
        const QByteArray replaced
                = "f .skerrow-patch-t/old-0 old\nf data/sub/f10.txt new\nf z.txt z";
        const QByteArray replacedJournal
                = header
                  + "aside {@I/data/sub/f10.txt} {@I/.skerrow-patch-t/old-0}\n"
                    "made {@I/data/sub/f10.txt} @ino(data/sub/f10.txt)\n"
                  + z;
        QTest::newRow("a replaced file, its folder renamed away")
                << replaced << replacedJournal << QByteArray("f data/sub/f10.txt old") << "data/sub"
                << 2;
        QTest::newRow("a replaced file, a folder above it renamed away")
                << replaced << replacedJournal << QByteArray("f data/sub/f10.txt old") << "data"
                << 2;
        QTest::newRow("a folder made for a file")
                << QByteArray("f .skerrow-patch-t/old-0 old\nd data/sub/f10.txt\nf z.txt z")
                << header
                           + "aside {@I/data/sub/f10.txt} {@I/.skerrow-patch-t/old-0}\n"
                             "made {@I/data/sub/f10.txt} @ino(data/sub/f10.txt)\n"
                           + z
                << QByteArray("f data/sub/f10.txt old") << "data/sub" << 2;
        QTest::newRow("a file made for a folder")
                << QByteArray("f .skerrow-patch-t/old-0/in.txt in\nf data/sub/f10.txt new\n"
                              "f z.txt z")
                << header
                           + "aside {@I/data/sub/f10.txt} {@I/.skerrow-patch-t/old-0}\n"
                             "made {@I/data/sub/f10.txt} @ino(data/sub/f10.txt)\n"
                           + z
                << QByteArray("f data/sub/f10.txt/in.txt in") << "data/sub" << 2;
        QTest::newRow("a new file")
                << QByteArray("f data/sub/kept.txt kept\nf data/sub/n.txt new\nf z.txt z")
                << header + "made {@I/data/sub/n.txt} @ino(data/sub/n.txt)\n" + z
                << QByteArray("f data/sub/kept.txt kept") << "data/sub" << 2;
        QTest::newRow("a new folder")
                << QByteArray("f data/sub/n/in.txt new\nf z.txt z")
                << header
                           + "made {@I/data/sub} @ino(data/sub)\n"
                             "made {@I/data/sub/n} @ino(data/sub/n)\n"
                             "made {@I/data/sub/n/in.txt} @ino(data/sub/n/in.txt)\n"
                           + z
                << QByteArray("d data") << "data/sub" << 2;
        // back only after the steps of what is in it
        QTest::newRow("a new folder, back after its own step")
                << QByteArray("f data/sub/n/in.txt new\nf z.txt z")
                << header
                           + "made {@I/data/sub} @ino(data/sub)\n"
                             "made {@I/data/sub/n} @ino(data/sub/n)\n"
                             "made {@I/data/sub/n/in.txt} @ino(data/sub/n/in.txt)\n"
                           + z
                << QByteArray("d data") << "data/sub" << 5;
    }

    void folderAwayForAMomentIsTakenBack()
    {
        QFETCH(QByteArray, tree);
        QFETCH(QByteArray, journal);
        QFETCH(QByteArray, after);
        QFETCH(QString, away);
        QFETCH(int, back);
        makeTree(tree);
        writeJournal(journal);
        const QMap<QString, QByteArray> outside = UpdaterTest::snapshot(root() + "/outside");
        int found = 0;
        bool moved = true;
        TestHook::onPlaceFound([&] {
            ++found;
            if (found == 1)
                moved = QFile::rename(inst() + '/' + away, root() + "/away");
            else if (found == back)
                moved = moved && QFile::rename(root() + "/away", inst() + '/' + away);
        });
        bool clear = false;
        const QStringList errors = recover(&clear);
        TestHook::onPlaceFound({});
        QVERIFY(moved);
        QVERIFY(found >= back);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QVERIFY(clear);
        QVERIFY2(workFolders().isEmpty(), qPrintable(workFolders().join(' ')));
        const QString expected = root() + "/expected";
        QVERIFY(QDir().mkpath(expected));
        TestSupport::writeFile(expected + "/keep.txt", "installed");
        makeTree(after, expected);
        QCOMPARE(UpdaterTest::snapshot(inst()), UpdaterTest::snapshot(expected));
        QCOMPARE(UpdaterTest::snapshot(root() + "/outside"), outside);
        // and the next start has nothing to say
        QCOMPARE(recover(&clear), QStringList());
        QVERIFY(clear);
    }

    // A made folder is removed however deep it is: deeper than a removal
    // with recursion on the stack would reach, deeper than the number of
    // files the process may hold open.
    void deepMadeFolderIsRemoved_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("openFiles");  // more than those open already; 0: no limit
        QTest::addColumn<int>("stackBytes"); // the stack's limit; 0: as it is
        QTest::newRow("deeper than the stack allows") << 6000 << 0 << 512 * 1024;
        QTest::newRow("deeper than the open-file limit") << 300 << 24 << 0;
    }

    void deepMadeFolderIsRemoved()
    {
        QFETCH(int, depth);
        QFETCH(int, openFiles);
        QFETCH(int, stackBytes);
        QVERIFY(QDir().mkpath(inst() + "/made"));
        QVERIFY(patchWorkMakeDeepFolder(inst() + "/made", depth));
        writeJournal("skerrow journal 1\nmade {@I/made} @ino(made)\n");
        QStringList errors;
        bool clear = false;
        {
            std::unique_ptr<PatchWorkLimit> limit;
            if (openFiles > 0) {
                limit = std::make_unique<PatchWorkLimit>(RLIMIT_NOFILE,
                                                         rlim_t(patchWorkOpenFiles() + openFiles));
                QVERIFY(limit->set());
            }
            // a removal that recursed once per level would overflow it
            std::unique_ptr<PatchWorkLimit> stack;
            if (stackBytes > 0) {
                stack = std::make_unique<PatchWorkLimit>(RLIMIT_STACK, rlim_t(stackBytes));
                QVERIFY(stack->set());
            }
            errors = recover(&clear);
        }
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QVERIFY(clear);
        QVERIFY(!QFileInfo::exists(inst() + "/made"));
        QVERIFY(workFolders().isEmpty());
    }

    // A take-back of many steps: files the patch made (most of them never
    // placed: the apply was cut short before), and files it replaced, each
    // put back over the patch's own.
    void manyStepsAreTakenBack()
    {
        const int count = 20000;
        QVERIFY(QDir().mkpath(inst() + "/many"));
        QVERIFY(QDir().mkpath(inst() + "/.skerrow-patch-t"));
        QByteArray journal = "skerrow journal 1\n";
        for (int i = 0; i < count; ++i) {
            const QString name = "many/f" + QString::number(i);
            const QByteArray path = QFile::encodeName(inst() + '/' + name);
            if (i % 10 == 0)
                TestSupport::writeFile(inst() + '/' + name, "new");
            if (i % 40 == 0) {
                const QByteArray saved
                        = QFile::encodeName(inst() + "/.skerrow-patch-t/old-" + QString::number(i));
                TestSupport::writeFile(QFile::decodeName(saved), "old " + QByteArray::number(i));
                journal += "aside " + QByteArray::number(path.size()) + ':' + path + ' '
                           + QByteArray::number(saved.size()) + ':' + saved + '\n';
            }
            journal += "made " + QByteArray::number(path.size()) + ':' + path + ' '
                       + patchWorkIdentity(inst() + '/' + name) + '\n';
        }
        TestSupport::writeFile(inst() + "/.skerrow-patch-t/journal", journal);
        bool clear = false;
        const QStringList errors = recover(&clear);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.mid(0, 5).join('\n')));
        QVERIFY(clear);
        const QStringList left = QDir(inst() + "/many").entryList(QDir::Files);
        QCOMPARE(left.size(), count / 40);
        for (int i = 0; i < count; i += 40)
            QCOMPARE(TestSupport::fileBytes(inst() + "/many/f" + QString::number(i)),
                     "old " + QByteArray::number(i));
        QVERIFY(workFolders().isEmpty());
    }

    // A journal that cannot be flushed and closed (the disk full at its
    // closing record) keeps the work folder and its unfinished journal, with
    // what it holds: the next start takes the patch back. The apply says
    // that the installation is not put back.
    void unclosedJournalKeepsTheWorkFolder_data()
    {
        QTest::addColumn<bool>("finishing"); // the patch in place, or taken back
        QTest::newRow("the patch taken back") << false;
        QTest::newRow("the patch in place") << true;
    }

    void unclosedJournalKeepsTheWorkFolder()
    {
        QFETCH(bool, finishing);
        TestSupport::writeFile(inst() + "/a.txt", "old");
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        UpdaterFakes::RecordingUI ui;
        UpdateUI::setCurrent(&ui);
        {
            PatchWork work(home());
            const std::string target = home() + "a.txt";
            QVERIFY(work.moveAside(target));
            const std::string staged = work.folder() + "new-a";
            TestSupport::writeFile(QString::fromStdString(staged), "new");
            work.placeFile(staged, target);
            struct stat journal;
            QCOMPARE(::stat((work.folder() + "journal").c_str(), &journal), 0);
            {
                PatchWorkLimit full(RLIMIT_FSIZE, rlim_t(journal.st_size) + 2);
                QVERIFY(full.set());
                if (finishing)
                    QVERIFY(!work.finish());
                else
                    QVERIFY(!work.takeBack());
            }
            if (finishing) {
                // the steps are still there to be taken back
                QVERIFY(QFile::exists(QString::fromStdString(work.folder()) + "journal"));
                PatchWorkLimit full(RLIMIT_FSIZE, rlim_t(journal.st_size) + 2);
                QVERIFY(!work.takeBack());
            }
        }
        UpdateUI::setCurrent(nullptr);
        QCOMPARE(workFolders().size(), 1);
        QVERIFY(!ui.errors().empty());
        QVERIFY(QString::fromStdString(ui.errors().back())
                        .contains("The patch could not be taken back completely"));
        bool clear = false;
        QCOMPARE(recover(&clear), QStringList());
        QVERIFY(clear);
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
    }
};

VELMORA_TEST_MAIN(TestPatchWork)
#include "tst_patchwork.moc"
