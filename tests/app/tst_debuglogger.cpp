/*
 * Drives the one DebugLogger instance and checks what it leaves on disk: message lines, repeat
 * markers, the rotated file, PNG pictures and the exported zip. Each test starts from a released
 * logger, an emptied log folder and a new init(), so remembered state such as the last message
 * does not pass from one test to the next. Most tests write through the logger and then match the
 * whole log file against a pattern. Pictures may be saved on a background thread, so tests wait,
 * export or release before they read those files.
 */
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/logstream.h"

#include "tests/support/failedwrite.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <private/qzipreader_p.h>

#include <memory>

namespace {

// A message line's time stamp and a repeat marker, as regular expressions.
const QString TS = QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3}");
// The marker holds no line feed. Markers pile up on one line, and the next different message has
// to end that line first, hence the "\\n" after MARK in the patterns.
const QString MARK = QStringLiteral("\\d\\d:\\d{3}\\|\\.\\|");

// Needed for texts with characters that mean something in a pattern, such as the dot and the
// brackets in "(src/x.cpp:42)".
QString esc(const QString &text)
{
    return QRegularExpression::escape(text);
}

} // namespace

class TestDebugLogger : public QObject
{
    Q_OBJECT

private:
    // The instance is fetched anew on each call and never stored, because release() in the tests
    // ends the life of the current one.
    DebugLogger *log() { return DebugLogger::instance(); }

    // The path is worked out without the logger, so it also serves after release(). dataDirPath()
    // has to end in a separator, as names are appended to it directly.
    QString logDir() { return dataDirPath() + "logs" + QDir::separator(); }

    QByteArray logBytes() { return readFileBytes(logDir() + "debug.txt"); }
    QString logText() { return QString::fromUtf8(logBytes()); }

    // The whole log must match the pattern (anchored at both ends).
    void expectLog(const QString &pattern)
    {
        // \z is used and not $, since $ also matches before a final line feed and would let a
        // missing or extra one pass. A failed check here returns from this helper only: the
        // calling test runs on, though it is marked as failed.
        const QRegularExpression re(QStringLiteral("\\A") + pattern + QStringLiteral("\\z"));
        QVERIFY(re.isValid());
        const QString text = logText();
        QVERIFY2(re.match(text).hasMatch(), qPrintable(QStringLiteral("log was:\n[%1]").arg(text)));
    }

    // The number is padded to three digits, so sorting by name is also sorting by age: img000.png
    // is the oldest. The content is no real picture, which is enough for tests that only count and
    // delete files.
    void makeImages(const QString &prefix, int count, const QDateTime &start)
    {
        // oldest first, each one second younger than the one before
        for (int i = 0; i < count; ++i) {
            QFile file(logDir() + QStringLiteral("%1%2.png").arg(prefix).arg(i, 3, 10, QChar('0')));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("png");
            // The data must reach the disk before the time is set; written later, on closing, it
            // would set the modification time to now.
            QVERIFY(file.flush());
            QVERIFY(file.setFileTime(start.addSecs(i), QFileDevice::FileModificationTime));
        }
    }

    // QDir::Files leaves out folders whose name ends in .png, and the sort by name gives the
    // comparisons a fixed order.
    QStringList pngNames() { return QDir(logDir()).entryList({"*.png"}, QDir::Files, QDir::Name); }

    // Static, so that the worker threads can call it without capturing the test object.
    static QString threadMessage(int thread, int i)
    {
        return QStringLiteral("thread %1 message %2").arg(thread).arg(i);
    }

private slots:
    // Runs before every test and every data row. The logger is released first, because release()
    // still writes pending pictures and they would land in the emptied folder.
    void init()
    {
        DebugLogger::release();
        QDir(dataDirPath() + "logs").removeRecursively();
        log()->init("logs");
    }
    void cleanupTestCase() { DebugLogger::release(); }

    void paths()
    {
        QCOMPARE(log()->logDirPath(), logDir());
        QCOMPARE(log()->logFilePath(), logDir() + "debug.txt");
        QVERIFY(QFileInfo(logDir()).isDir());
        QCOMPARE(log()->metaObject()->className(), "DebugLogger");
    }

    void droppedBeforeInit()
    {
        DebugLogger::release();
        // instance() makes a new logger after release(), but without init() it has no path.
        // Messages and pictures are then dropped without an error, and the paths and last lines
        // are empty.
        DebugLogger *fresh = DebugLogger::instance();
        fresh->write("nowhere");
        fresh->writeImage(QImage(2, 2, QImage::Format_RGB32));
        QVERIFY(fresh->logFilePath().isEmpty());
        QVERIFY(fresh->lastLogLines(5).isEmpty());
        QVERIFY(!QFile::exists(logDir() + "debug.txt"));
        // The data folder is searched as well, in case a picture was saved there for lack of a log
        // folder.
        QVERIFY(QDir(dataDirPath()).entryList({"*.png"}).isEmpty());
    }

    void messageLine()
    {
        // The text has letters of two and three bytes in UTF-8, and place markers that would be
        // replaced or lost if the line were built by passing the text through arg().
        const QString text = QString::fromUtf8("Grüße € 100%1 %2");
        log()->write(text);
        const QByteArray bytes = logBytes();
        // No byte order mark at the start and, below, no carriage return at any place: the bytes
        // are the same on every platform.
        QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));
        QVERIFY(bytes.endsWith("|" + text.toUtf8() + "\n"));
        QVERIFY(!bytes.contains('\r'));
        expectLog(TS + "\\|" + esc(text) + "\\n");
        // the stamp is the local time of writing
        const QDateTime stamp = QDateTime::fromString(QString::fromLatin1(bytes.left(23)),
                                                      "yyyy-MM-dd hh:mm:ss:zzz");
        // The stamp is the first 23 characters: 10 for the date, a space and 12 for the time.
        QVERIFY(stamp.isValid());
        // The tolerance of an hour allows for a slow run, yet a stamp in UTC would still fail
        // wherever the local time differs by an hour or more.
        QVERIFY(qAbs(stamp.secsTo(QDateTime::currentDateTime())) < 3600);
    }

    void repeatsAreFolded()
    {
        log()->write("first");
        log()->write("first");
        log()->write("first");
        // The first message is written in full and the two repeats add only a marker each, with no
        // line feed at the end so far.
        expectLog(TS + "\\|first\\n" + MARK + MARK);
        log()->write("second");
        expectLog(TS + "\\|first\\n" + MARK + MARK + "\\n" + TS + "\\|second\\n");
        // A message is compared with the one just before it, not with older ones: "first" is
        // written in full again because "second" came between.
        log()->write("first");
        log()->write("second");
        log()->write("second");
        log()->write("third");
        expectLog(TS + "\\|first\\n" + MARK + MARK + "\\n" + TS + "\\|second\\n" + TS
                  + "\\|first\\n" + TS + "\\|second\\n" + MARK + "\\n" + TS + "\\|third\\n");
    }

    void repeatStateSurvivesClear()
    {
        log()->write("same");
        // clear() empties the file but keeps the last message in memory. The same message then
        // leaves a bare marker in an empty file, with nothing before it to repeat.
        log()->clear();
        QCOMPARE(fileSize(log()->logFilePath()), qint64(0));
        log()->write("same");
        expectLog(MARK);
        log()->write("other");
        expectLog(MARK + "\\n" + TS + "\\|other\\n");
    }

    // The remembered message starts out empty, so an empty first message counts as a repeat. A
    // null string and "" compare equal and fold in the same way.
    void emptyFirstMessageIsARepeat()
    {
        log()->write(QString());
        expectLog(MARK);
        log()->write("");
        expectLog(MARK + MARK);
    }

    void multiLineMessage()
    {
        log()->write("one\ntwo\n");
        // Line feeds inside the text are kept and one more is added, so the message ends in two.
        // Only its first line carries a stamp.
        expectLog(TS + "\\|one\\ntwo\\n\\n");
    }

    void longMessages_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("written");
        QTest::addColumn<bool>("folded");
        // Up to 50000 characters a message is kept whole, so the second copy equals the first and
        // is folded.
        QTest::newRow("49999") << 49999 << 49999 << true;
        QTest::newRow("50000 whole") << 50000 << 50000 << true;
        // a cut message never equals the text as received, so it is never folded
        QTest::newRow("50001 cut") << 50001 << 50000 << false;
        QTest::newRow("80000 cut") << 80000 << 50000 << false;
    }
    void longMessages()
    {
        QFETCH(int, length);
        QFETCH(int, written);
        QFETCH(bool, folded);
        QString text(length, QChar('a'));
        // The z marks the last character that should be kept. For 50001 it stands at index 49999,
        // and the one "a" behind it has to be gone from the line.
        text[written - 1] = QChar('z');
        log()->write(text);
        log()->write(text);
        // The count in braces stays below 65535, the most that the regular expression engine takes
        // for a repeat.
        const QString line = TS + "\\|a{" + QString::number(written - 1) + "}z\\n";
        expectLog(folded ? line + MARK : line + line);
    }

    void rotation_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("rotated");
        // The limit is 10 * 1024 * 1024 bytes, and a file of exactly that size is still appended
        // to; one byte more moves it away.
        QTest::newRow("at the limit") << qint64(10485760) << false;
        QTest::newRow("one byte over") << qint64(10485761) << true;
        QTest::newRow("far over") << qint64(12000000) << true;
    }
    void rotation()
    {
        QFETCH(qint64, size);
        QFETCH(bool, rotated);
        QByteArray big(int(size), 'x');
        big[int(size) - 1] = '\n';
        // The file is filled without going through the logger, so the logger has to look at the
        // real size on its next write.
        QVERIFY(writeFileBytes(logDir() + "debug.txt", big));
        QVERIFY(writeFileBytes(logDir() + "debug_old.txt", "earlier rotation\n"));

        log()->write("next");
        const QByteArray line = logBytes();
        if (rotated) {
            // The full log takes the place of the earlier debug_old.txt, so only one old file is
            // ever kept, and the new message starts a fresh log.
            QCOMPARE(fileSize(logDir() + "debug_old.txt"), size);
            QVERIFY(readFileBytes(logDir() + "debug_old.txt") == big);
            expectLog(TS + "\\|next\\n");
        } else {
            QCOMPARE(readFileBytes(logDir() + "debug_old.txt"), QByteArray("earlier rotation\n"));
            // The new line has 29 bytes: 23 for the stamp, 1 for the bar, 4 for "next" and 1 for
            // the line feed.
            QCOMPARE(fileSize(logDir() + "debug.txt"), size + 29);
            QVERIFY(line.startsWith(big));
            QVERIFY(line.endsWith("|next\n"));
        }
    }

    void rotationThatCannotRenameTruncates()
    {
        // a folder with content where the old file should go: it can be
        // neither deleted nor replaced
        QVERIFY(QDir().mkpath(logDir() + "debug_old.txt"));
        QVERIFY(writeFileBytes(logDir() + "debug_old.txt/keep", "x"));
        QVERIFY(writeFileBytes(logDir() + "debug.txt", QByteArray(10485761, 'x')));
        log()->write("after");
        // When the full log cannot be moved aside its content is given up, so that the log cannot
        // grow without end; the new message is still written.
        expectLog(TS + "\\|after\\n");
        QVERIFY(QFileInfo(logDir() + "debug_old.txt/keep").isFile());
    }

    void lastLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        const QByteArray three = "l1\nl2\nl3\n";
        // The count is of pieces between line feeds, and the empty piece after the last line feed
        // is one of them. "l1\nl2\nl3\n" has four pieces, so the last three give "l2\nl3\n" and
        // the last one gives nothing.
        QTest::newRow("three of three lines") << three << 3 << "l2\nl3\n";
        QTest::newRow("more than there are") << three << 10 << "l1\nl2\nl3\n";
        QTest::newRow("one") << three << 1 << "";
        QTest::newRow("two") << three << 2 << "l3\n";
        QTest::newRow("zero") << three << 0 << "";
        QTest::newRow("negative") << three << -4 << "";
        // A line of markers has no line feed at its end, so here the last piece is not empty and
        // two pieces give two visible lines.
        QTest::newRow("ends with a repeat line")
                << QByteArray("l1\nl2\n12:345|.|") << 2 << "l2\n12:345|.|";
        QTest::newRow("utf-8") << QByteArray("a\nÄ€\n") << 3 << QString::fromUtf8("a\nÄ€\n");
    }
    void lastLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QVERIFY(writeFileBytes(logDir() + "debug.txt", content));
        QCOMPARE(log()->lastLogLines(count), expected);
    }

    // Nothing has been written since init(), and a log file that does not exist gives an empty
    // string.
    void lastLinesOfMissingFile() { QCOMPARE(log()->lastLogLines(3), QString()); }

    void buffering()
    {
        log()->write("before");
        log()->startBuffering();
        log()->write("probe 1");
        log()->write("probe 1");
        log()->write("probe 2");
        // While buffering, nothing reaches the file, which still ends with the message from
        // before.
        expectLog(TS + "\\|before\\n");
        log()->flushBuffer();
        // The buffer goes out as one message with a single stamp. Repeats inside it are kept as
        // they came, since folding works on whole messages and not on the lines within one.
        expectLog(TS + "\\|before\\n" + TS + "\\|probe 1\\nprobe 1\\nprobe 2\\n");
        log()->write("after");
        expectLog(TS + "\\|before\\n" + TS + "\\|probe 1\\nprobe 1\\nprobe 2\\n" + TS
                  + "\\|after\\n");

        // a new buffering starts empty
        log()->startBuffering();
        log()->write("dropped by the next start");
        log()->startBuffering();
        log()->write("kept");
        // Only what came after the latest startBuffering() is written; the unflushed text from the
        // start before it is gone.
        log()->flushBuffer();
        QVERIFY(logText().endsWith("|kept\n"));
        QVERIFY(!logText().contains("dropped"));
    }

    void writeImage()
    {
        QImage image(13, 7, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        log()->writeImage(image, "bad_");
        const QStringList images = pngNames();
        QCOMPARE(images.size(), 1);
        const QString name = images.first();
        // The name is the prefix followed by the time down to the millisecond, as in
        // bad_12_34_56_789.png.
        QVERIFY2(QRegularExpression("\\Abad_\\d\\d_\\d\\d_\\d\\d_\\d{3}\\.png\\z")
                         .match(name)
                         .hasMatch(),
                 qPrintable(name));
        // The picture may be read back in another pixel format, and images of different formats do
        // not compare equal, so it is converted first.
        QCOMPARE(QImage(logDir() + name).convertToFormat(QImage::Format_RGB32), image);
        expectLog(TS + "\\|Image: " + esc(name) + " \\(13x7\\)\\n");

        // A null picture still gets its line in the log, with the size 0x0.
        log()->writeImage(QImage());
        QVERIFY(logText().contains(
                QRegularExpression("\\|Image: \\d\\d_\\d\\d_\\d\\d_\\d{3}\\.png \\(0x0\\)\\n\\z")));
    }

    // Only the part of the prefix after the last slash goes into the name: "../../escape_" becomes
    // "escape_" and "/" becomes nothing.
    void writeImageKeepsToTheLogFolder_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("kept");
        QTest::newRow("parent folder") << "../escape_"
                                       << "escape_";
        QTest::newRow("two levels up") << "../../escape_"
                                       << "escape_";
        QTest::newRow("absolute") << dataDirPath() + "abs_"
                                  << "abs_";
        QTest::newRow("root") << "/"
                              << "";
    }
    void writeImageKeepsToTheLogFolder()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, kept);
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The folders above are listed before and after, so files already lying there do not upset
        // the comparison.
        const QStringList before = QDir(dataDirPath()).entryList({"*.png"});
        const QStringList beside = QDir(dataDirPath() + "..").entryList({"escape_*.png"});
        log()->writeImage(image, prefix);
        const QStringList images = pngNames();
        QCOMPARE(images.size(), 1);
        QVERIFY2(QRegularExpression("\\A" + QRegularExpression::escape(kept)
                                    + "\\d\\d_\\d\\d_\\d\\d_\\d{3}\\.png\\z")
                         .match(images.first())
                         .hasMatch(),
                 qPrintable(images.first()));
        // Nothing beside the log folder.
        QCOMPARE(QDir(dataDirPath()).entryList({"*.png"}), before);
        QCOMPARE(QDir(dataDirPath() + "..").entryList({"escape_*.png"}), beside);
    }

    void imagePruning_data()
    {
        QTest::addColumn<int>("existing");
        QTest::addColumn<int>("deleted");
        // Room is made before the new picture is saved: the folder is cut to 199 files and the new
        // one makes 200. With 250 files that means 250 - 199 = 51 deletions, with 199 none.
        QTest::newRow("198 stay") << 198 << 0;
        QTest::newRow("199 stay") << 199 << 0;
        QTest::newRow("200 lose the oldest") << 200 << 1;
        QTest::newRow("250 lose the 51 oldest") << 250 << 51;
    }
    void imagePruning()
    {
        QFETCH(int, existing);
        QFETCH(int, deleted);
        // The dates lie in the past, so the picture written next is the newest.
        makeImages("img", existing, QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        log()->writeImage(image, "new_");

        const QStringList names = pngNames();
        QCOMPARE(names.size(), existing - deleted + 1);
        QStringList expected;
        // The files left must be the ones with the highest numbers, which makeImages() made the
        // youngest.
        for (int i = deleted; i < existing; ++i)
            expected << QStringLiteral("img%1.png").arg(i, 3, 10, QChar('0'));
        QCOMPARE(names.filter("img"), expected);
        QCOMPARE(names.filter("new_").size(), 1);
    }

    void pruningCountsEveryPng()
    {
        makeImages("a_", 120, QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        makeImages("bad_", 80, QDateTime(QDate(2021, 1, 1), QTime(0, 0)));
        QVERIFY(writeFileBytes(logDir() + "notes.txt", "t"));
        QVERIFY(QDir().mkpath(logDir() + "folder.png"));
        // The call alone cuts the folder to 199, leaving room for one more. 120 + 80 = 200 files
        // lose one: the oldest over both prefixes, a_000.png. Files of other kinds and folders are
        // neither counted nor deleted.
        log()->pruneImages(logDir());
        QCOMPARE(pngNames().size(), 199);
        QVERIFY(!pngNames().contains("a_000.png"));
        QVERIFY(pngNames().contains("a_001.png"));
        QVERIFY(QFile::exists(logDir() + "notes.txt"));
        QVERIFY(QFileInfo(logDir() + "folder.png").isDir());
    }

    void imagesInTheBackground()
    {
        // The name and the log line come at once and in the caller's order;
        // the pruning and the picture follow on the log's own thread.
        makeImages("old", 210, QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        // An indexed picture with a grey palette, so the background writer is tested with a format
        // that depends on its colour table. Index 77 stands for grey 77.
        QImage image(9, 5, QImage::Format_Indexed8);
        image.setColorCount(256);
        for (int i = 0; i < 256; ++i)
            image.setColor(i, qRgb(i, i, i));
        image.fill(77);
        log()->write("before");
        log()->writeImageInBackground(image, "bg_");
        log()->write("after");
        // Checked before waiting: the line for the picture must already stand between its
        // neighbours, whether or not the file is there yet.
        expectLog(TS + "\\|before\\n" + TS + "\\|Image: bg_[0-9_]+\\.png \\(9x5\\)\\n" + TS
                  + "\\|after\\n");

        // Without this wait the files could be read while the background thread is still pruning
        // or writing.
        log()->waitForImages();
        QStringList names = pngNames();
        QCOMPARE(names.size(), 200);
        // 210 files are cut to 199, so old000 to old010 are deleted and old011 is the first one
        // left.
        QCOMPARE(names.filter("old").first(), QString("old011.png"));
        const QStringList mine = names.filter("bg_");
        QCOMPARE(mine.size(), 1);
        QVERIFY(logText().contains("|Image: " + mine.first() + " (9x5)\n"));
        const QImage written(logDir() + mine.first());
        QCOMPARE(written.size(), image.size());
        QCOMPARE(qGray(written.pixel(4, 2)), 77);

        // A picture that cannot be saved leaves no file, as writeImage does.
        log()->writeImageInBackground(QImage(), "none_");
        log()->waitForImages();
        QVERIFY(pngNames().filter("none_").isEmpty());
        QVERIFY(logText().contains(
                QRegularExpression("\\|Image: none_[0-9_]+\\.png \\(0x0\\)\\n\\z")));

        // A log folder that went away is made again for the next picture.
        QVERIFY(QDir(logDir()).removeRecursively());
        log()->writeImageInBackground(image, "again_");
        log()->waitForImages();
        QCOMPARE(pngNames().filter("again_").size(), 1);
    }

    void picturesOfOneMillisecondKeepTheirOwnFiles()
    {
        // The two pictures of a frame come within a millisecond: each keeps
        // a file of its own (the later takes the next millisecond's name).
        QImage first(6, 6, QImage::Format_RGB32);
        first.fill(Qt::red);
        QImage second(6, 6, QImage::Format_RGB32);
        second.fill(Qt::green);
        for (int i = 0; i < 3; ++i) {
            log()->writeImageInBackground(first);
            log()->writeImageInBackground(second);
        }
        // The direct way shares the names with the background way, so its pictures must also avoid
        // names given to pictures still waiting.
        log()->writeImage(first);
        log()->writeImage(second);
        log()->waitForImages();
        const QStringList names = pngNames();
        // Three rounds of two pictures and two direct ones make 8. An overwritten file would lower
        // this number.
        QCOMPARE(names.size(), 8);
        int red = 0;
        // Counting the red ones shows that each file holds its own picture: 3 from the background
        // and 1 written directly.
        for (const QString &name : names)
            red += QImage(logDir() + name).pixel(2, 2) == qRgb(255, 0, 0);
        QCOMPARE(red, 4);
        // Every line holds another file name, so no two messages are equal and none is folded into
        // a marker.
        QCOMPARE(logText().count("|Image: "), 8);
    }

    void manyImagesKeepTheCap()
    {
        // From the list kept in memory the folder holds the newest 200
        // pictures at every moment, whatever waits to be written.
        makeImages("old", 150, QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        QImage image(16, 16, QImage::Format_RGB32);
        for (int i = 0; i < 230; ++i) {
            image.fill(qRgb(i, 255 - i, 0));
            const QString prefix = QStringLiteral("p%1_").arg(i, 3, 10, QChar('0'));
            // Every third picture is written directly and the rest in the background, so both ways
            // work on the same list and have to agree on what to delete.
            if (i % 3 == 0)
                log()->writeImage(image, prefix);
            else
                log()->writeImageInBackground(image, prefix);
            // The cap is checked after each call and without waiting, so it must hold while
            // pictures are still queued.
            QVERIFY(pngNames().size() <= 200);
        }
        log()->waitForImages();
        const QStringList names = pngNames();
        QCOMPARE(names.size(), 200);
        QVERIFY(names.filter("old").isEmpty());
        // 150 old files and 230 new ones make 380, of which 180 go: all the old ones and p000 to
        // p029.
        QCOMPARE(names.first().left(5), QString("p030_"));
        QCOMPARE(names.last().left(5), QString("p229_"));
        const QImage last(logDir() + names.last());
        // The last round had i = 229, which gives red 229 and green 255 - 229 = 26.
        QCOMPARE(last.pixel(3, 3), qRgb(229, 26, 0));
        QCOMPARE(logText().count("|Image: p"), 230);

        // Pruning the folder by hand forgets the list: what the folder holds
        // counts again.
        makeImages("extra", 20, QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
        log()->pruneImages(logDir());
        QCOMPARE(pngNames().size(), 199);
        log()->writeImageInBackground(image, "next_");
        log()->waitForImages();
        QCOMPARE(pngNames().size(), 200);
        QCOMPARE(pngNames().filter("extra").size(), 20);
    }

    void pictureOnAFullDiskLeavesNoFile()
    {
        // A disk that fills up part of the way through a picture: neither the
        // background writer nor writeImage leaves a cut-short or empty file.
        QImage noise(64, 64, QImage::Format_RGB32);
        // A fixed seed gives the same noise on every run. Noise hardly compresses, so the PNG
        // stays large, whereas a picture of one colour would shrink to very little.
        quint32 seed = 12345;
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x) {
                // The unsigned product wraps at 32 bits, which is well defined. The shift by 8
                // below leaves 24 bits, enough for red, green and blue.
                seed = seed * 1664525u + 1013904223u;
                noise.setPixel(x, y, seed >> 8);
            }
        {
            // The limit holds for this block only. The wait has to be inside it, or the background
            // picture might be written once there is room again.
            const FileSizeLimit full;
            log()->writeImageInBackground(noise, "full_");
            log()->writeImage(noise, "fullnow_");
            log()->waitForImages();
        }
        // The pattern covers both prefixes and any ending, so a leftover under a temporary suffix
        // would be found too.
        const QStringList left = QDir(logDir()).entryList({"full*"}, QDir::Files);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));

        // With room again, the same picture is written whole.
        log()->writeImageInBackground(noise, "room_");
        log()->waitForImages();
        const QStringList written = pngNames().filter("room_");
        QCOMPARE(written.size(), 1);
        QCOMPARE(QImage(logDir() + written.first()).convertToFormat(QImage::Format_RGB32), noise);
    }

    void pendingImagesAreWrittenBeforeTheArchiveAndTheEnd()
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        log()->writeImageInBackground(image, "zip_");
        const QString path = dataDirPath() + "pending.zip";
        // There is no wait before the export: exportArchive() itself has to write the pending
        // pictures first, or the archive would lack this one.
        QVERIFY(log()->exportArchive(path));
        QZipReader reader(path);
        const QStringList zipped = pngNames().filter("zip_");
        QCOMPARE(zipped.size(), 1);
        QImage fromArchive;
        QVERIFY(fromArchive.loadFromData(reader.fileData(zipped.first())));
        QCOMPARE(fromArchive.convertToFormat(QImage::Format_RGB32), image);
        reader.close();

        // Releasing the log writes what it still holds.
        for (int i = 0; i < 5; ++i)
            log()->writeImageInBackground(image, QStringLiteral("end%1_").arg(i));
        // Again without a wait, so release() must finish the queue before the logger goes. The
        // checks after it read the folder directly and do not bring the logger back.
        DebugLogger::release();
        const QStringList ended = pngNames().filter("end");
        QCOMPARE(ended.size(), 5);
        for (const QString &name : ended)
            QCOMPARE(QImage(logDir() + name).convertToFormat(QImage::Format_RGB32), image);
    }

    void archive()
    {
        const QString xdg = dataDirPath() + "xdg";
        // Moves the generic data folder below the test's own, so that the log looked up there is
        // one the test has made.
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdg));
        const QString updaterLog
                = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                  + "/trevlo/Skerrow/app.log";
        // Checked before anything is created, so the test does not write into the user's real data
        // folder if the variable has no effect.
        QVERIFY(updaterLog.startsWith(xdg));
        QVERIFY(QDir().mkpath(QFileInfo(updaterLog).path()));
        QVERIFY(writeFileBytes(updaterLog, "updater line\n"));

        log()->write("in the archive");
        QVERIFY(writeFileBytes(logDir() + "debug_old.txt", QByteArray(5000, 'o')));
        QVERIFY(writeFileBytes(logDir() + "shot.png", "\x89PNG fake"));
        QVERIFY(writeFileBytes(logDir() + "other.dat", "not taken"));
        QVERIFY(QDir().mkpath(logDir() + "sub"));
        QVERIFY(writeFileBytes(logDir() + "sub/inner.txt", "not taken"));
        // Only the owner may read this file; the archive is later checked for the same
        // restriction.
        QVERIFY(QFile::setPermissions(logDir() + "shot.png",
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner));

        const QString path = dataDirPath() + "Debug_information_1.zip";
        // A file is already there, and the export has to replace it and not fail or add to it.
        QVERIFY(writeFileBytes(path, "an older file of that name"));
        QVERIFY(log()->exportArchive(path));

        QZipReader reader(path);
        QCOMPARE(reader.status(), QZipReader::NoError);
        QStringList names;
        for (const QZipReader::FileInfo &info : reader.fileInfoList())
            names << info.filePath;
        // The order of entries in the archive is left open, so the names are sorted before they
        // are compared.
        names.sort();
        // Taken are the two logs, the PNG files and the log from the other folder, all without a
        // path. Other file types and subfolders are left out.
        QCOMPARE(names, QStringList() << "app.log"
                                      << "debug.txt"
                                      << "debug_old.txt"
                                      << "shot.png");
        // The log is read after the export, so this also shows that exporting adds no line of its
        // own.
        QCOMPARE(reader.fileData("debug.txt"), logBytes());
        QCOMPARE(reader.fileData("debug_old.txt"), QByteArray(5000, 'o'));
        QCOMPARE(reader.fileData("shot.png"), QByteArray("\x89PNG fake"));
        QCOMPARE(reader.fileData("app.log"), QByteArray("updater line\n"));
        for (const QZipReader::FileInfo &info : reader.fileInfoList()) {
            if (info.filePath == "shot.png")
                QVERIFY(!(info.permissions & QFileDevice::ReadOther));
            if (info.filePath == "debug_old.txt")
                QVERIFY(info.permissions & QFileDevice::ReadOwner);
        }
        // Closed before the next export writes to the same path.
        reader.close();

        // without the updater's log the archive holds the log folder only
        QVERIFY(QFile::remove(updaterLog));
        QVERIFY(log()->exportArchive(path));
        QZipReader second(path);
        QStringList secondNames;
        for (const QZipReader::FileInfo &info : second.fileInfoList())
            secondNames << info.filePath;
        secondNames.sort();
        QCOMPARE(secondNames, QStringList() << "debug.txt"
                                            << "debug_old.txt"
                                            << "shot.png");
        // Later tests look up the generic data folder in its usual place again.
        qunsetenv("XDG_DATA_HOME");
    }

    void archiveThatCannotBeCreated()
    {
        QVERIFY(!log()->exportArchive(dataDirPath() + "missing/folder/a.zip"));
        // The export fails and does not create the missing folders on the way.
        QVERIFY(!QFileInfo::exists(dataDirPath() + "missing"));
    }

    void archiveThatCannotBeWritten_data() { addFailedWriteRows(); }
    void archiveThatCannotBeWritten()
    {
        // A read-only folder or a full disk: false, and no broken archive
        // takes the place of the old one.
        QFETCH(int, failedWrite);
        log()->write("for the archive");
        // Starts as true, so the test also fails if the export is never called.
        bool exported = true;
        // The leading :: is needed because the fetched variable failedWrite hides the function of
        // the same name.
        const FailedWriteOutcome outcome = ::failedWrite(
                FailedWrite(failedWrite),
                dataDirPath() + QStringLiteral("archives_") + QTest::currentDataTag(),
                QStringLiteral("Debug_information_1.zip"),
                [this, &exported](const QString &path) { exported = log()->exportArchive(path); });
        QVERIFY(outcome.refused);
        QVERIFY(!exported);
        QVERIFY(outcome.leftAlone);
    }

    void messageHandler_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("function");
        QTest::addColumn<QString>("expected");
        QTest::newRow("warning with location")
                << int(QtWarningMsg) << QByteArray("src/x.cpp") << 42 << QByteArray("void f(int)")
                << "Qt Warning: boom 100% (src/x.cpp:42, void f(int))";
        QTest::newRow("debug, file only") << int(QtDebugMsg) << QByteArray("y.cpp") << 7
                                          << QByteArray() << "Qt Debug: boom 100% (y.cpp:7)";
        QTest::newRow("critical, function only")
                << int(QtCriticalMsg) << QByteArray() << 0 << QByteArray("g()")
                << "Qt Critical: boom 100% (g())";
        QTest::newRow("info without context")
                << int(QtInfoMsg) << QByteArray() << 0 << QByteArray() << "Qt Info: boom 100%";
    }
    void messageHandler()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QByteArray, function);
        QFETCH(QString, expected);
        // A null byte array becomes a null pointer, which is what Qt passes when a message has no
        // location.
        const QMessageLogContext context(file.isNull() ? nullptr : file.constData(), line,
                                         function.isNull() ? nullptr : function.constData(),
                                         "default");
        // The handler is called directly, so that the test and not the compiler chooses the
        // location. The "%" in the text must come through as it is.
        debugMessageHandler(QtMsgType(type), context, "boom 100%");
        expectLog(TS + "\\|" + esc(expected) + "\\n");
    }

    void qtMessagesGoToTheLog()
    {
        // creating the logger installed the handler
        qWarning("routed %d", 5);
        qDebug() << "debug" << 1;
        // The line number is left open so that edits above do not break the test. Qt fills in file
        // and function only in debug builds or with QT_MESSAGELOGCONTEXT defined, so this pattern
        // needs one of them.
        expectLog(TS + "\\|Qt Warning: routed 5 \\(" + esc(QString::fromLatin1(__FILE__))
                  + ":\\d+, [^\\n]*qtMessagesGoToTheLog[^\\n]*\\)\\n" + TS
                  + "\\|Qt Debug: debug 1 \\([^\\n]+\\)\\n");
    }

    // A Qt message raised on a thread that holds the log's lock must not
    // wait for that lock: writing an archive into a device that cannot seek
    // raises one while a log file is being added.
    void nestedMessageDoesNotDeadlock()
    {
        if (!QFileInfo::exists("/dev/null"))
            QSKIP("no /dev/null");
        log()->write("before");
        bool exported = false;
        // The export runs on a thread of its own, so a deadlock shows as a timeout and does not
        // hang the whole test program.
        std::unique_ptr<QThread> worker(QThread::create(
                [&] { exported = DebugLogger::instance()->exportArchive("/dev/null"); }));
        worker->start();
        if (!worker->wait(30000)) {
            // Given up on purpose: destroying a QThread that is still running would abort the
            // program before the failure is reported.
            worker.release(); // stuck on the log's lock for good
            QFAIL("the export waits for the lock its own thread holds");
        }
        QVERIFY(exported);
        // The device must not have been replaced by an ordinary file or removed by the export.
        QVERIFY(QFileInfo("/dev/null").exists());
        // Shows that the lock is free again after the export.
        log()->write("after");
        QVERIFY(logText().endsWith("|after\n"));
    }

    void threadsWriteWholeLines()
    {
        constexpr int threads = 4;
        constexpr int messages = 300;
        std::vector<std::unique_ptr<QThread>> workers;
        for (int t = 0; t < threads; ++t) {
            // t is captured by value, because the loop goes on while the thread runs.
            workers.emplace_back(QThread::create([t] {
                for (int i = 0; i < messages; ++i)
                    DebugLogger::instance()->write(threadMessage(t, i));
            }));
            workers.back()->start();
        }
        for (auto &worker : workers)
            QVERIFY(worker->wait(60000));

        QStringList lines = logText().split('\n');
        // The text ends in a line feed, so the last piece of the split is empty. It is taken off
        // before counting.
        QCOMPARE(lines.takeLast(), QString());
        // No two messages are the same, so none is folded, and 4 * 300 = 1200 lines are expected.
        // At 45 bytes or fewer each they stay far below the rotation limit.
        QCOMPARE(lines.size(), threads * messages);
        // The whole line has to match, so two messages mixed into one line would fail.
        const QRegularExpression line("\\A" + TS + "\\|(thread \\d message \\d+)\\z");
        QSet<QString> seen;
        for (const QString &text : qAsConst(lines)) {
            const QRegularExpressionMatch match = line.match(text);
            QVERIFY2(match.hasMatch(), qPrintable(text));
            seen.insert(match.captured(1));
        }
        // With 1200 lines and 1200 different texts, no message is lost or written twice.
        QCOMPARE(seen.size(), threads * messages);
    }

    void logStream()
    {
        // The line is written when the stream object is destroyed: at the end of the statement for
        // these temporaries, at the closing brace for the named one below.
        LogStream() << "Reply" << 5 << QString("text") << QByteArray("bytes") << 2.5;
        LogStream().noquote() << "Request" << QString("plain");
        {
            LogStream line;
            line << "scoped";
        }
        // As with QDebug, a space follows every value, the last one too, and strings stand in
        // quotes unless noquote() is set.
        expectLog(TS + "\\|Reply 5 \"text\" \"bytes\" 2\\.5 \\n" + TS + "\\|Request plain \\n" + TS
                  + "\\|scoped \\n");
    }

    void invokableByName()
    {
        // invokeMethod() finds only slots and invokable methods and returns false for a wrong name
        // or argument list, so this holds the signatures fixed for callers that go by name.
        QVERIFY(QMetaObject::invokeMethod(log(), "write", Q_ARG(QString, "scripted")));
        // Called without a prefix, so the default argument has to be available by name as well.
        QVERIFY(QMetaObject::invokeMethod(log(), "writeImage",
                                          Q_ARG(QImage, QImage(3, 2, QImage::Format_RGB32))));
        QVERIFY(QMetaObject::invokeMethod(log(), "writeImage",
                                          Q_ARG(QImage, QImage(3, 2, QImage::Format_RGB32)),
                                          Q_ARG(QString, "js_")));
        QString lines;
        // A return value can be fetched only from a direct call, which is what happens when the
        // logger lives in the calling thread.
        QVERIFY(QMetaObject::invokeMethod(log(), "lastLogLines", Q_RETURN_ARG(QString, lines),
                                          Q_ARG(int, 10)));
        QVERIFY(lines.contains("|scripted\n"));
        QVERIFY(lines.contains(QRegularExpression("\\|Image: js_[0-9_]+\\.png \\(3x2\\)\\n")));
        QVERIFY(QMetaObject::invokeMethod(log(), "clear"));
        QCOMPARE(fileSize(log()->logFilePath()), qint64(0));
    }
};

VELMORA_TEST_MAIN(TestDebugLogger)
#include "tst_debuglogger.moc"
