/*
 * Runs tables of inputs through the updater's name check, its path resolution and its size text.
 * The name check is given nothing but the text, while the resolution is tried on a real folder
 * tree with links, which initTestCase makes once and the rows of resolve_data rely on. A row's
 * expected path is relative to the home folder; an empty one stands for a refusal, which arrives
 * as an exception.
 */
#include "updatertestsupport.h"

#include "homepaths.h"
#include "sizetext.h"

#include <Poco/Exception.h>

// Containment of names below the installation folder, and the size texts.
class TestHomePaths : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    std::string home() const { return m_dir.path().toStdString() + "/home"; }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(m_dir.path() + "/home/sub"));
        QVERIFY(QDir().mkpath(m_dir.path() + "/outside"));
        // The link out leads outside home and in stays inside it, so the same kind of link gives a
        // refused and an accepted path. The link up is relative and is read from home/sub, so it
        // leads to home itself.
        QVERIFY(QFile::link(m_dir.path() + "/outside", m_dir.path() + "/home/out"));
        QVERIFY(QFile::link(m_dir.path() + "/home/sub", m_dir.path() + "/home/in"));
        QVERIFY(QFile::link("..", m_dir.path() + "/home/sub/up"));
    }

    void entryNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "a/b.txt" << true;
        QTest::newRow("dots in a name") << "a..b/c" << true;
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("leading") << "../a" << false;
        QTest::newRow("leading backslash form") << "..\\a" << false;
        QTest::newRow("inner") << "a/../b" << false;
        QTest::newRow("inner backslash") << "a\\..\\b" << false;
        QTest::newRow("slash dot dot prefix") << "a/..b" << false;
        QTest::newRow("absolute") << "/a" << false;
        QTest::newRow("absolute backslash") << "\\a" << false;
        QTest::newRow("drive") << "C:a" << false;
        // The zero is joined on as a QChar because a plain literal would end at it.
        QTest::newRow("zero byte") << QString("a") + QChar(0) + "b" << false;
        QTest::newRow("zero byte alone") << QString(QChar(0)) << false;
        QTest::newRow("line feed") << "a\nb" << false;
        QTest::newRow("escape") << QString("a") + QChar(0x1b) + "b" << false;
        QTest::newRow("delete") << QString("a") + QChar(0x7f) << false;
        QTest::newRow("not ASCII") << QString::fromUtf8("caf\xc3\xa9/\xe6\x97\xa5") << true;
    }

    void entryNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        // The length goes along, since a std::string made from the pointer alone would end at the
        // first zero byte and the row would test another name.
        const QByteArray bytes = name.toUtf8();
        QCOMPARE(HomePaths::isValidEntryName(
                         std::string(bytes.constData(), std::size_t(bytes.size()))),
                 valid);
    }

    void resolve_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("followLast");
        QTest::addColumn<QString>("resolved"); // relative to home; empty: refused
        QTest::newRow("file") << "sub/a" << false << "sub/a";
        QTest::newRow("backslash") << "sub\\a" << false << "sub/a";
        QTest::newRow("inside parent parts") << "sub/../b" << false << "b";
        QTest::newRow("link inside") << "in/a" << false << "sub/a";
        QTest::newRow("last link kept") << "in" << false << "in";
        QTest::newRow("last link followed") << "in" << true << "sub";
        QTest::newRow("link outside") << "out/a" << false << "";
        QTest::newRow("last link outside followed") << "out" << true << "";
        QTest::newRow("last link outside kept") << "out" << false << "out";
        // sub/up is home again, so sub/up/sub/x comes out as sub/x.
        QTest::newRow("link to parent") << "sub/up/sub/x" << false << "sub/x";
        QTest::newRow("home itself") << "sub/.." << false << "";
        // Refused although home/a lies inside: the way there leaves home.
        QTest::newRow("leaving") << "../home/a" << false << "";
        QTest::newRow("absolute") << "/etc/passwd" << false << "";
        // every system call would see only "sub/" of these
        QTest::newRow("zero byte") << QString("sub/") + QChar(0) << false << "";
        QTest::newRow("zero byte after a file") << QString("sub/a") + QChar(0) + "b" << false << "";
        QTest::newRow("tab") << "sub/a\tb" << false << "";
    }

    void resolve()
    {
        QFETCH(QString, name);
        QFETCH(bool, followLast);
        QFETCH(QString, resolved);
        const std::string canonical = HomePaths::canonicalFolder(home());
        const QByteArray bytes = name.toUtf8();
        try {
            const std::string path = HomePaths::resolve(
                    home(), std::string(bytes.constData(), std::size_t(bytes.size())), followLast);
            // The expected path is the canonical folder and the relative name with nothing
            // between, so canonicalFolder has to end in a slash.
            QCOMPARE(QString::fromStdString(path), QString::fromStdString(canonical) + resolved);
        } catch (const Poco::PathSyntaxException &) {
            QVERIFY2(resolved.isEmpty(), "refused a path inside");
        }
    }

    void sizeTexts_data()
    {
        QTest::addColumn<uint>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("bytes") << 1023u << "1,023 B";
        QTest::newRow("one KB") << 1024u << "1 KB";
        QTest::newRow("half") << 1536u << "1.50 KB";
        // 1048575 / 1024 is 1023.999, and the text is cut after two decimals, not rounded up to
        // 1,024; the largest count, just under 4 GB, gives 3.99 in the same way.
        QTest::newRow("just below MB") << 1048575u << "1,023.99 KB";
        QTest::newRow("100 MB") << 104857600u << "100 MB";
        QTest::newRow("GB") << 3221225472u << "3 GB";
        QTest::newRow("largest") << 4294967295u << "3.99 GB";
    }

    void sizeTexts()
    {
        QFETCH(uint, count);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(sizeText(count)), text);
    }
};

VELMORA_TEST_MAIN(TestHomePaths)
#include "tst_homepaths.moc"
