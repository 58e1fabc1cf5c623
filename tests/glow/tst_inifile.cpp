/*
 * Exercises IniFile by writing INI files into a temporary folder, comparing their exact bytes and
 * reading values back through the typed getters. An IniFile built with false as its second
 * argument writes; one built with true reads, and load() has to run before its getters can find
 * entries. Many parser tests write their input as raw bytes instead of through IniFile, so a
 * writer fault cannot hide a parser fault, while the round trip test joins both sides. The tests
 * share one folder, so each picks its own file names, and data-driven tests overwrite their file
 * for each row.
 */
#include "exportfixtures.h"

#include "glow/export/clocalenumbers.h"
#include "glow/export/inifile.h"

#include "tests/support/failedwrite.h"
#include "tests/support/testmain.h"
#include "tests/support/unwritablefolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class TestIniFile : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and by default removes the folder with its contents on
    // destruction, so the tests need no cleanup of their own.
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A file that cannot be opened gives an empty array. The callers compare with non-empty bytes,
    // so a file that was not written still fails the test.
    QByteArray readAll(const QString &file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        return f.readAll();
    }

    // A failed QVERIFY returns only from this helper: the test is marked as failed, but its caller
    // runs on. The text is flushed when f goes out of scope, so an IniFile opened after the call
    // sees all of it.
    void writeText(const QString &file, const QByteArray &text)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

private slots:
    // When initTestCase fails, Qt Test skips the other tests, so none of them runs against a
    // folder that does not exist.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void writesPiecesInOrder()
    {
        const QString file = path("write.ini");
        {
            IniFile ini(file, false);
            QVERIFY(ini.isOpen());
            ini.writeSection("common");
            // The last argument decides whether the value is put in double quotes; the next call
            // passes false and its text goes out bare.
            ini.writeString("Name", "Heart", true);
            ini.writeString("Plain", "a b", false);
            ini.writeInt("Count", -42);
            // Doubles are written in fixed notation with fifteen decimals, even for whole or large
            // numbers: 11070 becomes 11070.000000000000000, with no exponent.
            ini.writeDouble("Half", 0.5);
            ini.writeDouble("Area", 11070);
            ini.writeDouble("Missing", -1000000.0);
            const double doubles[] = {1.5, -2};
            // A list becomes one quoted value with its items joined by a vertical bar; doubles in
            // it have the same fifteen decimals as single ones.
            ini.writeDoubleList("d", doubles, 2);
            const int ints[] = {3, -4, 5};
            ini.writeIntList("i", ints, 3);
            // A count of 0 still writes the key, with an empty pair of quotes, although the array
            // passed holds three numbers.
            ini.writeIntList("empty", ints, 0);
            ini.close();
        }
        QCOMPARE(readAll(file), QByteArray("[common]\n"
                                           "Name=\"Heart\"\n"
                                           "Plain=a b\n"
                                           "Count=-42\n"
                                           "Half=0.500000000000000\n"
                                           "Area=11070.000000000000000\n"
                                           "Missing=-1000000.000000000000000\n"
                                           "d=\"1.500000000000000|-2.000000000000000\"\n"
                                           "i=\"3|-4|5\"\n"
                                           "empty=\"\"\n"));
    }

    void writingTruncates()
    {
        const QString file = path("trunc.ini");
        writeText(file, "[old]\nx=1\nlong text that must go\n");
        {
            // There is no close() here, so the destructor has to finish the file when the scope
            // ends. The key is also written without a section before it, and no header line may
            // appear.
            IniFile ini(file, false);
            ini.writeInt("y", 2);
        }
        QCOMPARE(readAll(file), QByteArray("y=2\n"));
    }

    void loadsLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("expected"); // null: absent

        // A semicolon after a blank starts a comment, and the blanks before it are dropped from
        // the value. In the next row no blank precedes the semicolon, so it belongs to the value.
        QTest::newRow("inline comment")
                << QByteArray("[s]\nkey = value ; note\n") << QByteArray("s") << QByteArray("key")
                << QByteArray("value");
        QTest::newRow("semicolon inside value") << QByteArray("[s]\nkey=a;b\n") << QByteArray("s")
                                                << QByteArray("key") << QByteArray("a;b");
        // Blanks inside the brackets are part of the section name, unlike those around keys and
        // values. The row after this one checks that the trimmed name finds nothing.
        QTest::newRow("section keeps spaces")
                << QByteArray("[ name ]\nk=1\n") << QByteArray(" name ") << QByteArray("k")
                << QByteArray("1");
        QTest::newRow("section trimmed is absent")
                << QByteArray("[ name ]\nk=1\n") << QByteArray("name") << QByteArray("k")
                << QByteArray();
        // Keys above the first header belong to the section with the empty name.
        QTest::newRow("before any header") << QByteArray("x=1\n[s]\ny=2\n") << QByteArray()
                                           << QByteArray("x") << QByteArray("1");
        QTest::newRow("leading and trailing blanks")
                << QByteArray("  [s]  \r\n\t key\t=\t v w \t\r\n") << QByteArray("s")
                << QByteArray("key") << QByteArray("v w");
        // The key asked for is what the line would yield if it were parsed as an entry, so a null
        // result shows that the whole line was skipped.
        QTest::newRow("semicolon comment line") << QByteArray("[s]\n; k=1\n") << QByteArray("s")
                                                << QByteArray("; k") << QByteArray();
        QTest::newRow("hash comment line") << QByteArray("[s]\n  # k=1\n") << QByteArray("s")
                                           << QByteArray("# k") << QByteArray();
        // A header with no closing bracket does not end the current section, so k lands in "a".
        QTest::newRow("header without bracket ignored")
                << QByteArray("[a]\n[b\nk=1\n") << QByteArray("a") << QByteArray("k")
                << QByteArray("1");
        // The comment is cut off before the header is examined: "[b ;c]" shrinks to "[b", which
        // has no closing bracket, and k stays in "a".
        QTest::newRow("header comment before bracket")
                << QByteArray("[a]\n[b ;c]\nk=1\n") << QByteArray("a") << QByteArray("k")
                << QByteArray("1");
        QTest::newRow("line without equals ignored")
                << QByteArray("[s]\njust text\nk=1\n") << QByteArray("s") << QByteArray("just text")
                << QByteArray();
        // Cutting the comment leaves just "a", which has no equals sign, so no entry is made.
        QTest::newRow("comment before equals ignores line")
                << QByteArray("[s]\na ;b=c\n") << QByteArray("s") << QByteArray("a")
                << QByteArray();
        QTest::newRow("empty value")
                << QByteArray("[s]\nk=\n") << QByteArray("s") << QByteArray("k") << QByteArray("");
        QTest::newRow("quotes stay") << QByteArray("[s]\nk=\"q\"\n") << QByteArray("s")
                                     << QByteArray("k") << QByteArray("\"q\"");
        // The second [s] adds to the first one. This row finds the key from before [t], and the
        // next row the key from after it.
        QTest::newRow("repeated section merges")
                << QByteArray("[s]\na=1\n[t]\nb=2\n[s]\nc=3\n") << QByteArray("s")
                << QByteArray("a") << QByteArray("1");
        QTest::newRow("repeated section second part")
                << QByteArray("[s]\na=1\n[t]\nb=2\n[s]\nc=3\n") << QByteArray("s")
                << QByteArray("c") << QByteArray("3");
        QTest::newRow("case-sensitive keys") << QByteArray("[s]\nKey=1\n") << QByteArray("s")
                                             << QByteArray("key") << QByteArray();
    }

    void loadsLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, expected);
        const QString file = path("load.ini");
        writeText(file, text);
        IniFile ini(file, true);
        ini.load();
        // The null default comes back when the key is absent. That case needs isNull(), because
        // QByteArray's comparison treats null and empty as equal.
        const QByteArray value = ini.getString(section, key, QByteArray(), false);
        if (expected.isNull())
            QVERIFY(value.isNull());
        else
            QCOMPARE(value, expected);
    }

    void longSectionNameIsCut()
    {
        // Loading keeps the first 198 bytes of a section name. The lookup does not shorten its
        // argument, so asking with all 250 bytes finds nothing and gives the default 0.
        const QByteArray name(250, 'n');
        const QString file = path("longname.ini");
        writeText(file, "[" + name + "]\nk=1\n");
        IniFile ini(file, true);
        ini.load();
        QCOMPARE(ini.getInt(name.left(198), "k", 0), 1);
        QCOMPARE(ini.getInt(name, "k", 0), 0);
    }

    void overlongLineIsReadInPieces()
    {
        // A line of more than 9999 bytes is handled as several lines: the
        // piece after the first 9999 bytes becomes a line of its own.
        QByteArray line = "k=" + QByteArray(9997, 'a') + "z=5\n";
        const QString file = path("longline.ini");
        writeText(file, "[s]\n" + line);
        IniFile ini(file, true);
        ini.load();
        // "k=" takes 2 of the 9999 bytes and leaves 9997 for the value. The next piece starts
        // exactly at "z=5" and is parsed as an entry in the same section.
        QCOMPARE(ini.getString("s", "k", QByteArray(), false).size(), 9997);
        QCOMPARE(ini.getInt("s", "z", 0), 5);
    }

    void numbersWithDefaults_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("expectedInt");
        QTest::addColumn<double>("expectedDouble");

        // A key that is present with an empty value counts as absent for the numeric getters,
        // while text that is no number gives 0 and not the default.
        QTest::newRow("empty gives default") << QByteArray("") << 7 << 7.5;
        QTest::newRow("text gives 0") << QByteArray("abc") << 0 << 0.0;
        QTest::newRow("number") << QByteArray("12") << 12 << 12.0;
        // Parsing stops at the first character that does not fit: the int getter ends at the point
        // and gives 12, the double getter ends at "x" and gives 12.75.
        QTest::newRow("number with tail") << QByteArray("12.75xyz") << 12 << 12.75;
        QTest::newRow("negative") << QByteArray("-3.25") << -3 << -3.25;
        // The numeric getters do not strip quotes, so the leading quote already ends the parse.
        QTest::newRow("quoted is no number") << QByteArray("\"5\"") << 0 << 0.0;
        // The int getter stops at the largest 32-bit value instead of wrapping around; the double
        // getter returns the full number.
        QTest::newRow("too big int is limited")
                << QByteArray("99999999999") << 2147483647 << 99999999999.0;
    }

    void numbersWithDefaults()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, expectedInt);
        QFETCH(double, expectedDouble);
        const QString file = path("numbers.ini");
        writeText(file, "[n]\nv=" + value + "\n");
        IniFile ini(file, true);
        ini.load();
        QCOMPARE(ini.getInt("n", "v", 7), expectedInt);
        QCOMPARE(ini.getDouble("n", "v", 7.5), expectedDouble);
        // The default is used both when the key is missing from an existing section and when the
        // section itself is missing.
        QCOMPARE(ini.getInt("n", "absent", 7), 7);
        QCOMPARE(ini.getDouble("absent", "v", 7.5), 7.5);
    }

    void unquoting_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("unquoted");

        QTest::newRow("quoted") << QByteArray("\"Heart\"") << QByteArray("Heart");
        QTest::newRow("two quotes") << QByteArray("\"\"") << QByteArray("");
        // A lone quote is both first and last character, yet it stays: quotes are removed only as
        // a pair, which takes at least two characters.
        QTest::newRow("single quote") << QByteArray("\"") << QByteArray("\"");
        QTest::newRow("open quote only") << QByteArray("\"abc") << QByteArray("\"abc");
        QTest::newRow("plain") << QByteArray("abc") << QByteArray("abc");
    }

    void unquoting()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, unquoted);
        const QString file = path("quotes.ini");
        writeText(file, "[q]\nv=" + value + "\n");
        IniFile ini(file, true);
        ini.load();
        // This has to be the first lookup, since the unquoting one below changes the stored entry
        // and the raw text could not be read afterwards.
        QCOMPARE(ini.getString("q", "v", "default", false), value);
        QCOMPARE(ini.getString("q", "v", "default", true), unquoted);
        // The table keeps the unquoted text for later lookups.
        QCOMPARE(ini.getString("q", "v", "default", false), unquoted);
        QCOMPARE(ini.getString("q", "none", "default", true), QByteArray("default"));
    }

    void lists_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("n");
        QTest::addColumn<QVector<int>>("expected");

        // Leading, doubled and trailing bars produce no items, so 1 and 2 fill the first two
        // places and the other three keep their preset -9.
        QTest::newRow("empty pieces skipped")
                << QByteArray("\"|1||2|\"") << 5 << QVector<int>{1, 2, -9, -9, -9};
        QTest::newRow("extra pieces ignored") << QByteArray("1|2|3") << 2 << QVector<int>{1, 2};
        QTest::newRow("empty value untouched")
                << QByteArray("\"\"") << 3 << QVector<int>{-9, -9, -9};
        QTest::newRow("n zero untouched") << QByteArray("1|2") << 0 << QVector<int>{};
        // Unlike an empty piece, a piece of text uses up a place and is stored as 0.
        QTest::newRow("text piece is 0") << QByteArray("x|4") << 2 << QVector<int>{0, 4};
    }

    void lists()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, n);
        QFETCH(QVector<int>, expected);
        const QString file = path("lists.ini");
        writeText(file, "[l]\nv=" + value + "\n");
        IniFile ini(file, true);
        ini.load();
        // At least one element is allocated so that data() points to real storage even when n is
        // 0. The -9 marks places the getter did not write.
        QVector<int> ints(qMax(n, 1), -9);
        ini.getIntList("l", "v", ints.data(), n);
        QCOMPARE(ints.mid(0, n), expected);
        QVector<double> doubles(qMax(n, 1), -9.0);
        ini.getDoubleList("l", "v", doubles.data(), n);
        for (int i = 0; i < n; ++i)
            QCOMPARE(doubles[i], double(expected[i]));
        // With an absent key the output array is left alone, so callers have to preset their own
        // defaults.
        int untouched = 77;
        ini.getIntList("l", "absent", &untouched, 1);
        QCOMPARE(untouched, 77);
    }

    void longListPieceIsCutSafely()
    {
        // A piece longer than the token buffer reads its first 110 characters.
        const QByteArray digits = "1" + QByteArray(200, '0');
        const QString file = path("piece.ini");
        writeText(file, "[l]\nv=\"2|" + digits + "|3\"\n");
        IniFile ini(file, true);
        ini.load();
        double values[3] = {0, 0, 0};
        ini.getDoubleList("l", "v", values, 3);
        QCOMPARE(values[0], 2.0);
        // The piece has 201 characters. Its first 110 are a 1 and 109 zeros, which is 1e109. The
        // rest of it is dropped and does not become another item, as the 3 in the next place
        // shows.
        QCOMPARE(values[1], 1e109);
        QCOMPARE(values[2], 3.0);
    }

    void roundTripOfWrittenFile()
    {
        const QString file = path("roundtrip.ini");
        // Fifteen decimals limit what survives a round trip: 1e-9 is written as 0.000000001000000
        // and comes back equal, but a value below about 5e-16 would be written as zero.
        const double doubles[] = {0.1, -123.456789012345, 1e-9};
        const int ints[] = {1, 2, 3, 4};
        {
            IniFile ini(file, false);
            ini.writeSection("b");
            ini.writeDouble("x", 3.141592653589793);
            ini.writeDoubleList("list", doubles, 3);
            ini.writeSection("a");
            ini.writeIntList("ints", ints, 4);
            ini.writeString("name", "Jaw, Teeth", true);
        }
        // The writer above has to be destroyed first, because its destructor completes the file
        // that is opened here.
        IniFile ini(file, true);
        ini.load();
        QCOMPARE(ini.getDouble("b", "x", 0), 3.141592653589793);
        double back[3] = {};
        ini.getDoubleList("b", "list", back, 3);
        QCOMPARE(back[0], 0.1);
        QVERIFY(qAbs(back[1] - doubles[1]) < 1e-12);
        QCOMPARE(back[2], 1e-9);
        int intsBack[4] = {};
        ini.getIntList("a", "ints", intsBack, 4);
        QCOMPARE(QVector<int>(intsBack, intsBack + 4), QVector<int>({1, 2, 3, 4}));
        QCOMPARE(ini.getString("a", "name", "", true), QByteArray("Jaw, Teeth"));
    }

    void tablesGrowPastTheirCapacity()
    {
        // Each table is filled past two or more growth steps, then every entry is looked up again
        // to show that growing lost or mixed up nothing.
        const QString file = path("grow.ini");
        {
            IniFile ini(file, false);
            for (int s = 0; s < 160; ++s) {
                ini.writeSection("sec" + QByteArray::number(s));
                ini.writeInt("v", s);
            }
            ini.writeSection("many");
            for (int k = 0; k < 1200; ++k)
                ini.writeInt("key" + QByteArray::number(k), k);
        }
        IniFile ini(file, true);
        ini.load();
        // The 160 numbered sections plus "many". The 151st section no longer fits into 150 places,
        // which forces the step to 225.
        QCOMPARE(ini.sections().count(), 161);
        QCOMPARE(ini.sections().capacity(), 225); // 100 -> 150 -> 225
        for (int s = 0; s < 160; ++s)
            QCOMPARE(ini.getInt("sec" + QByteArray::number(s), "v", -1), s);
        const IniSection *many = ini.sections().section("many");
        QVERIFY(many);
        QCOMPARE(many->entries.count(), 1200);
        // Each step adds half of the capacity and drops the fraction: 1125 grows to 1687, not
        // 1687.5.
        QCOMPARE(many->entries.capacity(), 1687); // 500 -> 750 -> 1125 -> 1687
        for (int k = 0; k < 1200; ++k)
            QCOMPARE(ini.getInt("many", "key" + QByteArray::number(k), -1), k);
    }

    void sectionsAreSortedByName()
    {
        const QString file = path("sorted.ini");
        // Names are ordered by byte value, so "B" sorts before "a" and is a different section from
        // "b". Keys inside a section are sorted as well: y comes before z although the file has
        // them the other way round.
        writeText(file, "[b]\nz=1\ny=2\n[a]\nk=3\n[c]\n[B]\nq=4\n");
        IniFile ini(file, true);
        ini.load();
        const IniSectionList &sections = ini.sections();
        QCOMPARE(sections.count(), 3); // "c" has no key, so it never is created
        QCOMPARE(sections.at(0).name, QByteArray("B"));
        QCOMPARE(sections.at(1).name, QByteArray("a"));
        QCOMPARE(sections.at(2).name, QByteArray("b"));
        QCOMPARE(sections.at(2).entries.at(0).name, QByteArray("y"));
        QCOMPARE(sections.at(2).entries.at(1).name, QByteArray("z"));
    }

    void shrinkingBelowCountIsRefused()
    {
        // The third append exceeds the capacity of 2, which grows by half to 3. The list is then
        // exactly full, and a request for 2 has to fail without changing count or capacity.
        IniEntryList list(2);
        for (int i = 0; i < 3; ++i) {
            auto entry = std::make_unique<IniEntry>();
            entry->name = QByteArray::number(i);
            list.append(std::move(entry));
        }
        QCOMPARE(list.count(), 3);
        QCOMPARE(list.capacity(), 3);
        QVERIFY(!list.setCapacity(2));
        QCOMPARE(list.capacity(), 3);
        QCOMPARE(list.count(), 3);
        QVERIFY(list.setCapacity(10));
        QCOMPARE(list.capacity(), 10);
    }

    // A file that the disk cannot take whole is not stored: close says so
    // with the reason, and an old file of the name stays byte for byte.
    void failedSaveKeepsTheOldFile()
    {
        const QString file = path("full.ini");
        TestSupport::writeFile(file, "[old]\nkept=1\n");
        IniFile ini(file, false);
        QVERIFY(ini.isOpen());
        ini.writeSection("values");
        for (int i = 0; i < 200; ++i)
            ini.writeDouble(QByteArray("Value") + QByteArray::number(i), i / 3.0);
        QString reason;
        {
            // The limit lives only in this block, around close(). It is first confirmed to take
            // effect in this folder, since otherwise a successful close would prove nothing.
            FileSizeLimit limit;
            QVERIFY(limit.refusesWritesIn(m_dir.path()));
            QVERIFY(!ini.close(&reason));
        }
        QVERIFY(!reason.isEmpty());
        QCOMPARE(ini.errorString(), reason);
        QCOMPARE(TestSupport::fileBytes(file), QByteArray("[old]\nkept=1\n"));
        // Hidden files are listed too, so a leftover temporary file beside the target would show
        // up, with or without a leading dot.
        QCOMPARE(QDir(m_dir.path())
                         .entryList({"full.ini*", ".full.ini*"}, QDir::Files | QDir::Hidden),
                 QStringList("full.ini"));
    }

    // A file that is there but cannot be read is told from an empty one.
    void unreadableFileFailsTheLoad()
    {
        const QString file = path("unreadable.ini");
        TestSupport::writeFile(file, "[s]\nk=7\n");
        // Removing all permissions keeps the file in place but makes it unreadable. The reader
        // must then report an error, and its getters fall back to the default 5 instead of the
        // stored 7.
        QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions()));
        {
            UnwritableFolder elsewhere(path("elsewhere"));
            IniFile reader(file, true);
            QVERIFY(!reader.isOpen());
            QVERIFY(!reader.load());
            QVERIFY(!reader.errorString().isEmpty());
            QCOMPARE(reader.getInt("s", "k", 5), 5);
        }
        // With access restored, a new reader gets the 7, which shows that the content was intact
        // and only the permissions caused the failure.
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        IniFile reader(file, true);
        QVERIFY(reader.load());
        QCOMPARE(reader.getInt("s", "k", 5), 7);
    }

    void unopenableFileWritesNothingAndReadsDefaults()
    {
        // The parent folders do not exist and IniFile does not create them. Writing to and closing
        // such an object must still be harmless, so callers may skip the isOpen() check.
        const QString file = path("no/such/folder/x.ini");
        IniFile writer(file, false);
        QVERIFY(!writer.isOpen());
        writer.writeSection("s");
        writer.writeDouble("d", 1.0);
        writer.close();
        QVERIFY(!QFile::exists(file));

        IniFile reader(path("absent.ini"), true);
        QVERIFY(!reader.isOpen());
        // Loading a file that does not exist leaves the tables empty, and the getters answer with
        // their defaults.
        reader.load();
        QCOMPARE(reader.getInt("s", "k", 5), 5);
        QCOMPARE(reader.getString("s", "k", "d", true), QByteArray("d"));
    }

    void unicodePathIsEncoded()
    {
        const QString file = path(QStringLiteral("Ärger ✓ файл.ini"));
        {
            IniFile ini(file, false);
            QVERIFY(ini.isOpen());
            ini.writeSection("s");
            ini.writeInt("k", 9);
        }
        // QFile is given the same QString, so this confirms that IniFile encodes the name on disk
        // the way Qt does.
        QVERIFY(QFile::exists(file));
        IniFile ini(file, true);
        ini.load();
        QCOMPARE(ini.getInt("s", "k", 0), 9);
    }

    void numbersIgnoreTheUserLocale()
    {
        const QString file = path("locale.ini");
        // Declared outside the block so that the results can be compared once the comma locale is
        // gone.
        QByteArray written;
        double d = 0;
        double l[2] = {};
        {
            // With a decimal comma in force, locale-dependent formatting would write 2,25, and
            // locale-dependent parsing of 2.25 would stop at the point and give 2.
            ExportFixture::CommaLocale comma(path("locales"));
            // The locale sources come with the test dependencies (the
            // "locales" package of scripts/install-deps.sh).
            QVERIFY2(comma.active(), "the decimal-comma locale could not be built");
            {
                IniFile ini(file, false);
                ini.writeDouble("d", 2.25);
                const double list[] = {0.5, -1.75};
                ini.writeDoubleList("l", list, 2);
            }
            written = readAll(file);
            IniFile ini(file, true);
            ini.load();
            // No header was written, so the entries are found under the empty section name.
            d = ini.getDouble("", "d", 0);
            ini.getDoubleList("", "l", l, 2);
            QCOMPARE(parseDoubleC("3.5"), 3.5);
            QCOMPARE(formatDoubleC(-0.125), QByteArray("-0.125000000000000"));
        }
        QCOMPARE(written,
                 QByteArray("d=2.250000000000000\nl=\"0.500000000000000|-1.750000000000000\"\n"));
        QCOMPARE(d, 2.25);
        QCOMPARE(l[0], 0.5);
        QCOMPARE(l[1], -1.75);
        // The program's locale is back after the scope.
        QCOMPARE(formatDoubleC(1e20), QByteArray("100000000000000000000.000000000000000"));
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class definition.
VELMORA_TEST_MAIN(TestIniFile)
#include "tst_inifile.moc"
