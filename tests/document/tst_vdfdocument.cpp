/*
 * Exercises the node tree, the typed items in it, and the XML and JSON forms of a document. Most
 * file tests take one path: bytes or a built tree go to disk, a VDFDocument loads them, and the
 * result is read back through getters or compared byte for byte. Item kinds are not stored in the
 * file but worked out from the text on load, so several tests compare both kind and value. Trees
 * already read are kept per path beyond the life of one document, so the last two tests check
 * copies and staleness. The test slots share a temporary directory member, replaced before each
 * run.
 */
#include "tests/support/testmain.h"

#include "document/vdfdocument.h"
#include "document/vdfdoubleitem.h"
#include "document/vdfintitem.h"
#include "document/vdfstringitem.h"
#include "document/xmlstreamentityresolver.h"
#include "tests/document/vdftestfiles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

namespace {

// Plain enum rather than a scoped one, because the data rows carry the kind in an int column and
// both sides are cast to int for the comparison.
enum Kind { IntKind, DoubleKind, StringKind };

// Tells the concrete item class by dynamic_cast. Text is the fallback and not tested for, so a
// null pointer also gives StringKind; a caller for whom a missing item matters checks the pointer
// first, as readItemKinds() does.
Kind kindOf(const VDFItem *item)
{
    if (dynamic_cast<const VDFIntItem *>(item))
        return IntKind;
    if (dynamic_cast<const VDFDoubleItem *>(item))
        return DoubleKind;
    return StringKind;
}

} // namespace

// Qt Test calls the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot of the same name, which then runs once per row, with init() before every
// run.
class TestVdfDocument : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void itemConversions();
    void readItemKinds_data();
    void readItemKinds();
    void lists();
    void datesAndTimes();
    void preferringGetters();
    void paths();
    void replacingNodesAndItems();
    void jsonForm();

    void exactTextForm();
    void roundTripOfValues();
    void lineBreaksAndTabsAsReferences();
    void forbiddenCharactersAreDropped();
    void saveReplacesOnlyWhenComplete();

    void emptyAndTruncatedFilesLoad();
    void unreadableFileKeepsTree();
    void brokenXmlFails_data();
    void brokenXmlFails();
    void laterTagsWin();
    void versionAttribute();
    void tagsInsideItemsAreIgnored();
    void deepNestingIsRefused();
    void entities_data();
    void entities();
    void entityTable();
    void readAgainFromKeptTree();
    void changedFileIsReadAgain_data();
    void changedFileIsReadAgain();

private:
    // Owns the directory of the current run. QTemporaryDir removes its directory with the contents
    // when destroyed, so paths from one run are no use in the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Gives back the path to hand to load(). Calls that leave the name out share test.vdf, so a
    // second such call in one test rewrites the first file; tests that need two files side by side
    // pass names.
    QString write(const QByteArray &bytes, const QString &name = QStringLiteral("test.vdf"))
    {
        return VdfTestFiles::write(*m_dir, name, bytes);
    }
};

// Runs before each test function and each data row. The fresh directory also means fresh paths,
// which keeps trees remembered for an earlier path out of the next run.
void TestVdfDocument::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// Pins down how each item class converts between int, double and text, since the getters of a node
// accept an item of another kind than the one asked for.
void TestVdfDocument::itemConversions()
{
    VDFIntItem intItem(-42);
    QCOMPARE(intItem.toString(), QStringLiteral("-42"));
    QCOMPARE(intItem.toDouble(), -42.0);
    QCOMPARE(intItem.toVariant().userType(), int(QMetaType::Int));
    // A double is cut toward zero, not rounded: -3.9 gives -3, where rounding would give -4.
    intItem.setDouble(-3.9);
    QCOMPARE(intItem.toInt(), -3);
    // The whole text has to be a number. "12x" gives 0, not the leading 12.
    intItem.setString(QStringLiteral("12x"));
    QCOMPARE(intItem.toInt(), 0);
    intItem.setString(QStringLiteral("77"));
    QCOMPARE(intItem.toInt(), 77);

    VDFDoubleItem doubleItem(0.1);
    // A double item prints in fixed notation with ten decimals, which is also the form that ends
    // up in a saved file.
    QCOMPARE(doubleItem.toString(), QStringLiteral("0.1000000000"));
    doubleItem.setDouble(-3.5);
    QCOMPARE(doubleItem.toString(), QStringLiteral("-3.5000000000"));
    QCOMPARE(doubleItem.toInt(), -3);
    // 0.00000000004 is less than half of the last printed decimal (0.0000000001), so the text
    // becomes zero although the item holds a nonzero value.
    doubleItem.setDouble(0.00000000004);
    QCOMPARE(doubleItem.toString(), QStringLiteral("0.0000000000"));
    // Even a number with 301 digits before the point is written out without an exponent. As an int
    // it is held at the upper limit, since converting an out-of-range double directly is undefined
    // in C++.
    doubleItem.setDouble(1e300);
    QVERIFY(!doubleItem.toString().contains(QLatin1Char('e')));
    QCOMPARE(doubleItem.toInt(), std::numeric_limits<int>::max());
    doubleItem.setString(QStringLiteral("no number"));
    QCOMPARE(doubleItem.toDouble(), 0.0);
    QCOMPARE(doubleItem.toVariant().userType(), int(QMetaType::Double));

    // A text item parses its text anew for the type asked for. "2.75" is no integer, so toInt()
    // gives 0, unlike a double item, which would cut it to 2.
    VDFStringItem stringItem(QStringLiteral("2.75"));
    QCOMPARE(stringItem.toDouble(), 2.75);
    QCOMPARE(stringItem.toInt(), 0);
    // Text items turn a double into fifteen decimals, five more than a double item prints, so the
    // two texts for 0.5 differ.
    stringItem.setDouble(0.5);
    QCOMPARE(stringItem.toString(), QStringLiteral("0.500000000000000"));
    stringItem.setInt(-8);
    QCOMPARE(stringItem.toString(), QStringLiteral("-8"));
    QCOMPARE(stringItem.toInt(), -8);
    QCOMPARE(stringItem.toVariant().userType(), int(QMetaType::QString));

    // clone() hands over ownership, hence the unique_ptr. The copy keeps the class: the text "-8"
    // stays a text item and is not reclassified as an int.
    std::unique_ptr<VDFItem> copy(stringItem.clone());
    QCOMPARE(kindOf(copy.get()), StringKind);
    QCOMPARE(copy->toString(), QStringLiteral("-8"));
}

// Each row gives a tag name, the text of its value attribute, the kind the reader should choose,
// and the text the item then prints. The last differs from the input where a number has been
// normalised, as in "0012" to "12".
void TestVdfDocument::readItemKinds_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("integer with zeros") << "v"
                                        << "0012" << int(IntKind) << "12";
    QTest::newRow("negative integer") << "v"
                                      << "-5" << int(IntKind) << "-5";
    // For the chip id the name overrides the look of the value. As an int "0012" would lose its
    // leading zeros and become another id. The next two rows show that letter case does not matter
    // and that the form with an underscore counts too.
    QTest::newRow("chip id stays text") << "chipid"
                                        << "0012" << int(StringKind) << "0012";
    QTest::newRow("ChipID any case") << "CHIPID"
                                     << "0012" << int(StringKind) << "0012";
    QTest::newRow("Chip_ID") << "Chip_ID"
                             << "17" << int(StringKind) << "17";
    // 12345678901 is above the int limit of 2147483647, so the reader moves on to double instead
    // of clamping or falling back to text.
    QTest::newRow("too large for int")
            << "v"
            << "12345678901" << int(DoubleKind) << "12345678901.0000000000";
    QTest::newRow("decimal") << "v"
                             << "3.25" << int(DoubleKind) << "3.2500000000";
    // Exponents are understood on reading but not kept: 1e3 comes back as 1000 with ten decimals.
    QTest::newRow("exponent") << "v"
                              << "1e3" << int(DoubleKind) << "1000.0000000000";
    QTest::newRow("text") << "v"
                          << "abc" << int(StringKind) << "abc";
    // An empty value still creates an item, a text one; it is neither dropped nor read as 0.
    QTest::newRow("empty") << "v"
                           << "" << int(StringKind) << "";
    // Names such as Nan or Inf stay texts as written.
    QTest::newRow("name Nan") << "name"
                              << "Nan" << int(StringKind) << "Nan";
    QTest::newRow("name Inf") << "name"
                              << "Inf" << int(StringKind) << "Inf";
    QTest::newRow("minus inf") << "v"
                               << "-inf" << int(StringKind) << "-inf";
}

// Loads a one-item document per row and checks the kind first, then the printed text.
void TestVdfDocument::readItemKinds()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, readBack);

    // Key and text are pasted into the XML without escaping, so a row's key must be a valid tag
    // name and its text must hold no markup characters or quotes.
    const QString path
            = write("<velmora><" + key.toUtf8() + " value=\"" + text.toUtf8() + "\"/></velmora>");
    VDFDocument document;
    QVERIFY(document.load(path));
    const VDFNode *node = document.findNode(QStringLiteral("velmora"));
    QVERIFY(node);
    const VDFItem *item = node->item(key);
    QVERIFY(item);
    QCOMPARE(int(kindOf(item)), kind);
    QCOMPARE(item->toString(), readBack);
}

// List getters split the text at '|' and convert each part on its own. The second argument is an
// upper limit on the parts read, not a size to fill up to.
void TestVdfDocument::lists()
{
    VDFNode node;
    node.setString(QStringLiteral("numbers"), QStringLiteral("1||3|x|5|6"));
    node.setString(QStringLiteral("doubles"), QStringLiteral("0.5|-1e2|y"));

    // Empty and unreadable parts become 0 and keep their place: "1||3|x|5|6" gives 1, 0, 3, 0, 5,
    // 6. Skipping them would shift the later values to wrong positions.
    QCOMPARE(node.getIntList(QStringLiteral("numbers"), 100), QVector<int>({1, 0, 3, 0, 5, 6}));
    QCOMPARE(node.getIntList(QStringLiteral("numbers"), 2), QVector<int>({1, 0}));
    // A limit of zero or below gives an empty list.
    QVERIFY(node.getIntList(QStringLiteral("numbers"), 0).isEmpty());
    QVERIFY(node.getIntList(QStringLiteral("numbers"), -4).isEmpty());
    // A missing item is an empty text, which splits into one empty part.
    QCOMPARE(node.getIntList(QStringLiteral("missing"), 1), QVector<int>({0}));
    // A huge limit neither pads the result nor changes it: one part in, one number out.
    QCOMPARE(node.getIntList(QStringLiteral("missing"), 1000000), QVector<int>({0}));
    QCOMPARE(node.getDoubleList(QStringLiteral("doubles"), 10),
             QVector<double>({0.5, -100.0, 0.0}));

    node.setString(QStringLiteral("points"), QStringLiteral("1|2|3|4|5|6"));
    // For points the limit counts numbers, not points. Five numbers make two pairs, (1,2) and
    // (3,4), and the fifth is left out because it has no partner; six make three pairs.
    QCOMPARE(node.getPointList(QStringLiteral("points"), 5),
             QVector<QPoint>({QPoint(1, 2), QPoint(3, 4)}));
    QCOMPARE(node.getPointList(QStringLiteral("points"), 6),
             QVector<QPoint>({QPoint(1, 2), QPoint(3, 4), QPoint(5, 6)}));
}

// A missing item and an unreadable one are told apart: the first gives the current date or time,
// the second an invalid date.
void TestVdfDocument::datesAndTimes()
{
    VDFNode node;
    node.setString(QStringLiteral("day"), QStringLiteral("1980-12-24"));
    // Month 13 does not exist, so this text parses to an invalid date instead of rolling over into
    // the next year.
    node.setString(QStringLiteral("bad"), QStringLiteral("2021-13-01"));
    node.setString(QStringLiteral("shifted"), QStringLiteral("2021-03-03T09:05:00+02:00"));
    node.setString(QStringLiteral("utc"), QStringLiteral("2021-03-03T09:05:00Z"));

    QCOMPARE(node.getDate(QStringLiteral("day")), QDate(1980, 12, 24));
    QVERIFY(!node.getDate(QStringLiteral("bad")).isValid());
    QCOMPARE(node.getDate(QStringLiteral("missing")), QDate::currentDate());

    // With utc set the clock time is kept and marked as UTC.
    const QDateTime shifted = node.getDateTime(QStringLiteral("shifted"), true);
    QCOMPARE(shifted.timeSpec(), Qt::UTC);
    QCOMPARE(shifted.time(), QTime(9, 5));
    QCOMPARE(shifted.date(), QDate(2021, 3, 3));
    // Without the flag the offset is honoured: 09:05 at +02:00 is 07:05 in UTC. With it, the
    // result above was 09:05 UTC, so the two calls give instants two hours apart.
    const QDateTime asStored = node.getDateTime(QStringLiteral("shifted"), false);
    QCOMPARE(asStored.toUTC().time(), QTime(7, 5));
    QCOMPARE(node.getDateTime(QStringLiteral("utc"), true),
             QDateTime(QDate(2021, 3, 3), QTime(9, 5), Qt::UTC));

    // The getter reads the clock itself, so the expected value can only be bracketed by one
    // reading before and one after the call.
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime missing = node.getDateTime(QStringLiteral("missing"), true);
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(missing.timeSpec(), Qt::UTC);
    QCOMPARE(missing.time().msec(), 0);
    // The result holds local clock digits labelled as UTC. They are relabelled as local time here,
    // since otherwise the comparison would be off by the zone's offset.
    const QDateTime clock(missing.date(), missing.time(), Qt::LocalTime);
    // The getter drops the milliseconds, so its value can lie up to 999 ms before the first
    // reading; the one second of slack covers that.
    QVERIFY(clock >= before.addSecs(-1) && clock <= after);
}

// Covers lookups with two candidate names, where the flag asks for the second one and the first
// serves as the fallback.
void TestVdfDocument::preferringGetters()
{
    VDFNode node;
    node.setInt(QStringLiteral("Value"), 1);
    node.setInt(QStringLiteral("ValueW"), 2);
    node.setString(QStringLiteral("Name"), QStringLiteral("man"));
    node.addChild(QStringLiteral("part"))->setInt(QStringLiteral("x"), 5);

    QCOMPARE(node.getIntPreferring(QStringLiteral("Value"), QStringLiteral("ValueW"), true), 2);
    QCOMPARE(node.getIntPreferring(QStringLiteral("Value"), QStringLiteral("ValueW"), false), 1);
    // NameW does not exist, so the first name answers although the second was preferred. With
    // neither present, the getters below return the given default and itemPreferring() returns
    // null.
    QCOMPARE(node.getStringPreferring(QStringLiteral("Name"), QStringLiteral("NameW"), true),
             QStringLiteral("man"));
    QCOMPARE(node.getDoublePreferring(QStringLiteral("None"), QStringLiteral("NoneW"), true, 4.5),
             4.5);
    QVERIFY(!node.itemPreferring(QStringLiteral("None"), QStringLiteral("NoneW"), true));
    QCOMPARE(node.childPreferring(QStringLiteral("part"), QStringLiteral("partW"), true),
             node.child(QStringLiteral("part")));
    QVERIFY(node.intEquals(QStringLiteral("Value"), 1));
    // A missing item reads as 0, so comparing it with 0 succeeds. intEquals() therefore cannot
    // show whether the item exists.
    QVERIFY(node.intEquals(QStringLiteral("missing"), 0));
}

// Paths are split at slashes and empty parts are ignored, so leading, doubled and trailing slashes
// make no difference, and a path of nothing but slashes means the root.
void TestVdfDocument::paths()
{
    VDFDocument document;
    QCOMPARE(document.findNode(QString()), document.root());
    QCOMPARE(document.findNode(QStringLiteral("///")), document.root());
    // findNode() returns null for a missing node and does not create it, unlike
    // findOrCreateNode().
    QVERIFY(!document.findNode(QStringLiteral("velmora")));

    VDFNode *created = document.findOrCreateNode(QStringLiteral("/velmora//expinfo/"));
    QVERIFY(created);
    QCOMPARE(document.findNode(QStringLiteral("velmora/expinfo")), created);
    // Asking again gives the same node, not a new one, so values set through an earlier pointer
    // stay in place.
    QCOMPARE(document.findOrCreateNode(QStringLiteral("velmora/expinfo")), created);
    created->setString(QStringLiteral("comments"), QStringLiteral("hello"));
    QCOMPARE(document.getString(QStringLiteral("velmora/expinfo"), QStringLiteral("comments")),
             QStringLiteral("hello"));
    QCOMPARE(document.getString(QStringLiteral("velmora/none"), QStringLiteral("comments"),
                                QStringLiteral("default")),
             QStringLiteral("default"));
    // Even with the node itself missing, the document getter goes by the flag and returns the
    // current time marked as UTC.
    QCOMPARE(document.getDateTime(QStringLiteral("nowhere"), QStringLiteral("t"), true).timeSpec(),
             Qt::UTC);
}

// Names are unique among the children of a node and among its items, but the two sets do not
// affect each other.
void TestVdfDocument::replacingNodesAndItems()
{
    VDFNode node;
    VDFNode *first = node.addChild(QStringLiteral("a"));
    first->setInt(QStringLiteral("x"), 1);
    // Adding a child under a name in use replaces the earlier child, and the new one starts empty.
    // The pointer to the first is not used after this.
    VDFNode *second = node.addChild(QStringLiteral("a"));
    QCOMPARE(node.child(QStringLiteral("a")), second);
    QVERIFY(!second->item(QStringLiteral("x")));

    node.setInt(QStringLiteral("a"), 3); // items and children are separate name spaces
    QCOMPARE(node.getInt(QStringLiteral("a")), 3);
    QCOMPARE(node.child(QStringLiteral("a")), second);
    // Setting a value of another type changes the kind of the item, so the text is not squeezed
    // into the existing int.
    node.setString(QStringLiteral("a"), QStringLiteral("text"));
    QCOMPARE(kindOf(node.item(QStringLiteral("a"))), StringKind);

    second->addChild(QStringLiteral("deep"))->setDouble(QStringLiteral("d"), 1.5);
    // clone() returns a tree the caller owns, copied at every level. The change to 9.0 two levels
    // down in the source must leave 1.5 in the copy; shared children would show 9.0.
    std::unique_ptr<VDFNode> copy(node.clone());
    node.child(QStringLiteral("a"))
            ->child(QStringLiteral("deep"))
            ->setDouble(QStringLiteral("d"), 9.0);
    QCOMPARE(copy->child(QStringLiteral("a"))
                     ->child(QStringLiteral("deep"))
                     ->getDouble(QStringLiteral("d")),
             1.5);
    QCOMPARE(copy->getString(QStringLiteral("a")), QStringLiteral("text"));
}

// Exports one section as JSON and parses it again, so the checks rest on values and types rather
// than on spacing.
void TestVdfDocument::jsonForm()
{
    VDFDocument document;
    VDFNode *section = document.findOrCreateNode(QStringLiteral("velmora/section"));
    section->setInt(QStringLiteral("count"), 2);
    section->setDouble(QStringLiteral("value"), 0.5);
    section->setString(QStringLiteral("text"), QStringLiteral("hi"));
    section->setString(QStringLiteral("secret"), QStringLiteral("x"));
    // An item and a child named "same" can live side by side in a node, but a JSON object has one
    // value per key, so the export has to choose.
    section->setInt(QStringLiteral("same"), 1);
    VDFNode *same = section->addChild(QStringLiteral("same"));
    same->setInt(QStringLiteral("inner"), 7);
    same->setInt(QStringLiteral("secret"), 8);

    const QString json
            = document.toJson(QStringLiteral("velmora/section"), {QStringLiteral("secret")});
    const QJsonObject object = QJsonDocument::fromJson(json.toUtf8()).object();
    QCOMPARE(object.value(QStringLiteral("count")).toInt(), 2);
    QCOMPARE(object.value(QStringLiteral("value")).toDouble(), 0.5);
    QCOMPARE(object.value(QStringLiteral("text")).toString(), QStringLiteral("hi"));
    QVERIFY(!object.contains(QStringLiteral("secret")));
    // The child replaces the item of the same name; excluded keys go at every depth.
    const QJsonObject child = object.value(QStringLiteral("same")).toObject();
    QCOMPARE(child.value(QStringLiteral("inner")).toInt(), 7);
    QVERIFY(!child.contains(QStringLiteral("secret")));
    // A line break inside the text shows that the indented form is produced, not the compact one.
    QVERIFY(json.contains(QLatin1Char('\n')));
    QVERIFY(json.indexOf(QStringLiteral("\"count\"")) < json.indexOf(QStringLiteral("\"text\"")));

    // A missing section gives a null string, which a caller can tell from the text of an existing
    // but empty section.
    QVERIFY(document.toJson(QStringLiteral("velmora/missing")).isNull());
}

// Compares saved files byte for byte, so a change in indentation, escaping or number format fails
// here even if the files would still load.
void TestVdfDocument::exactTextForm()
{
    VDFDocument document;
    VDFNode *root = document.findOrCreateNode(QStringLiteral("velmora"));
    root->setInt(QStringLiteral("version"), 1);
    VDFNode *expInfo = root->addChild(QStringLiteral("expinfo"));
    expInfo->setString(QStringLiteral("comments"), QStringLiteral("a & \"b\" <c> 'd'"));
    expInfo->addChild(QStringLiteral("inner"))->setDouble(QStringLiteral("x"), -3.5);

    const QString path = m_dir->filePath(QStringLiteral("exact.vdf"));
    QVERIFY(document.save(path));
    // The unnamed root of the tree gets no tag; output starts with its child. Each level adds four
    // spaces, items are empty tags with a value attribute, and the file ends in a line break. Both
    // quote characters are escaped, the apostrophe as a numeric reference.
    QCOMPARE(VdfTestFiles::read(path),
             QByteArray(
                     "<velmora>\n"
                     "    <version value=\"1\"/>\n"
                     "    <expinfo>\n"
                     "        <comments value=\"a &amp; &quot;b&quot; &lt;c&gt; &#039;d&#039;\"/>\n"
                     "        <inner>\n"
                     "            <x value=\"-3.5000000000\"/>\n"
                     "        </inner>\n"
                     "    </expinfo>\n"
                     "</velmora>\n"));

    // UTF-8 without a byte-order mark.
    VDFDocument unicode;
    unicode.findOrCreateNode(QStringLiteral("velmora"))
            ->setString(QStringLiteral("name"), QStringLiteral("Zo\u00eb \u20ac"));
    QVERIFY(unicode.save(path));
    QCOMPARE(VdfTestFiles::read(path),
             QByteArray("<velmora>\n    <name value=\"Zo\xc3\xab \xe2\x82\xac\"/>\n</velmora>\n"));
}

// Shows what a save and load keeps and what it changes. Values survive, but kinds are derived
// again from the text, so a string that looks like a number returns as one.
void TestVdfDocument::roundTripOfValues()
{
    VDFDocument document;
    VDFNode *root = document.findOrCreateNode(QStringLiteral("velmora"));
    root->setString(QStringLiteral("special"), QStringLiteral("<&\"'>"));
    root->setString(QStringLiteral("lines"), QStringLiteral("one\ntwo\tthree\rfour"));
    root->setString(QStringLiteral("zeros"), QStringLiteral("007"));
    root->setString(QStringLiteral("chipid"), QStringLiteral("007"));
    root->setString(QStringLiteral("number"), QStringLiteral("2.5"));
    root->setInt(QStringLiteral("int"), -17);
    root->setDouble(QStringLiteral("double"), 1.0 / 3.0);
    root->addChild(QStringLiteral("a"))
            ->addChild(QStringLiteral("b"))
            ->setString(QStringLiteral("c"), QStringLiteral("deep"));

    const QString path = m_dir->filePath(QStringLiteral("round.vdf"));
    QVERIFY(document.save(path));
    VDFDocument loaded;
    QVERIFY(loaded.load(path));
    const VDFNode *node = loaded.findNode(QStringLiteral("velmora"));
    QVERIFY(node);
    QCOMPARE(node->getString(QStringLiteral("special")), QStringLiteral("<&\"'>"));
    QCOMPARE(node->getString(QStringLiteral("lines")), QStringLiteral("one\ntwo\tthree\rfour"));
    QCOMPARE(kindOf(node->item(QStringLiteral("zeros"))), IntKind);
    // Saved as "007" from a text item, read as an int, and so printed as "7". The same text under
    // chipid keeps its zeros.
    QCOMPARE(node->getString(QStringLiteral("zeros")), QStringLiteral("7"));
    QCOMPARE(kindOf(node->item(QStringLiteral("chipid"))), StringKind);
    QCOMPARE(node->getString(QStringLiteral("chipid")), QStringLiteral("007"));
    QCOMPARE(kindOf(node->item(QStringLiteral("number"))), DoubleKind);
    QCOMPARE(node->getInt(QStringLiteral("int")), -17);
    QCOMPARE(kindOf(node->item(QStringLiteral("double"))), DoubleKind);
    // One third was saved with ten decimals, so the loaded value equals this shortened literal and
    // not 1.0 / 3.0.
    QCOMPARE(node->getDouble(QStringLiteral("double")), 0.3333333333);
    QCOMPARE(loaded.getString(QStringLiteral("velmora/a/b"), QStringLiteral("c")),
             QStringLiteral("deep"));
}

// An XML parser turns a raw line break or tab inside an attribute into a space. The writer
// therefore emits references such as &#10; for them, or multi-line comments would come back as one
// line.
void TestVdfDocument::lineBreaksAndTabsAsReferences()
{
    VDFDocument document;
    document.findOrCreateNode(QStringLiteral("velmora"))
            ->setString(QStringLiteral("comments"),
                        QStringLiteral("Slept 4 hours.\n\nCoffee:\t3 cups\r\n & more"));
    const QString path = m_dir->filePath(QStringLiteral("lines.vdf"));
    QVERIFY(document.save(path));
    QCOMPARE(VdfTestFiles::read(path),
             QByteArray("<velmora>\n"
                        "    <comments value=\"Slept 4 hours.&#10;&#10;Coffee:&#9;3 cups&#13;&#10; "
                        "&amp; more\"/>\n"
                        "</velmora>\n"));
    VDFDocument loaded;
    QVERIFY(loaded.load(path));
    QCOMPARE(loaded.getString(QStringLiteral("velmora"), QStringLiteral("comments")),
             QStringLiteral("Slept 4 hours.\n\nCoffee:\t3 cups\r\n & more"));

    // Files written before keep reading as they did: a line break in the
    // attribute is a space, a reference the character.
    const QString old = m_dir->filePath(QStringLiteral("old.vdf"));
    // Holds raw breaks in one attribute and references in the other. The pair \r\n counts as one
    // line end and so becomes a single space, not two.
    TestSupport::writeFile(old, "<velmora>\n    <comments value=\"one\ntwo\ttab\r\nend\"/>\n"
                                "    <refs value=\"a&#10;b&#x9;c\"/>\n</velmora>\n");
    VDFDocument older;
    QVERIFY(older.load(old));
    QCOMPARE(older.getString(QStringLiteral("velmora"), QStringLiteral("comments")),
             QStringLiteral("one two tab end"));
    QCOMPARE(older.getString(QStringLiteral("velmora"), QStringLiteral("refs")),
             QStringLiteral("a\nb\tc"));
}

// Characters that XML 1.0 does not allow have no valid written form, not even as a reference. The
// writer leaves them out, since one of them would make the saved file fail to load.
void TestVdfDocument::forbiddenCharactersAreDropped()
{
    VDFDocument document;
    VDFNode *root = document.findOrCreateNode(QStringLiteral("velmora"));
    QString text = QStringLiteral("a");
    text += QChar(0x0001);
    // A NUL in the middle must not end the text: the "b" and all that follows have to survive.
    text += QChar(0x0000);
    text += QStringLiteral("b");
    text += QChar(0xFFFE);
    text += QChar(0xD800); // a lone surrogate
    text += QStringLiteral("c");
    text += QString::fromUcs4(U"\U0001F600"); // a paired surrogate stays
    // The replacement character is allowed in XML and stays. It appears once in the expected text,
    // which shows that the forbidden ones were removed and not replaced by it.
    text += QChar(QChar::ReplacementCharacter);
    root->setString(QStringLiteral("value"), text);

    const QString path = m_dir->filePath(QStringLiteral("forbidden.vdf"));
    QVERIFY(document.save(path));
    VDFDocument loaded;
    QVERIFY2(loaded.load(path), qPrintable(loaded.errorText()));
    QString expected = QStringLiteral("abc") + QString::fromUcs4(U"\U0001F600");
    expected += QChar(QChar::ReplacementCharacter);
    QCOMPARE(loaded.getString(QStringLiteral("velmora"), QStringLiteral("value")), expected);
}

// Covers saving over an existing file and saving to targets that cannot be written.
void TestVdfDocument::saveReplacesOnlyWhenComplete()
{
    // The old content is longer than the new, so any bytes left over from it would show in the
    // comparison after the save.
    const QString path
            = write("<velmora><old value=\"1\"/><longer value=\"xxxxxxxxxxxxxxxxxxx\"/></velmora>");
    VDFDocument document;
    document.findOrCreateNode(QStringLiteral("velmora"))->setInt(QStringLiteral("v"), 2);
    QVERIFY(document.save(path));
    QCOMPARE(VdfTestFiles::read(path), QByteArray("<velmora>\n    <v value=\"2\"/>\n</velmora>\n"));

    // A target that cannot be written reports failure and leaves no file.
    const QString missingFolder = m_dir->filePath(QStringLiteral("no/such/folder/x.vdf"));
    QVERIFY(!document.save(missingFolder));
    QVERIFY(!QFile::exists(missingFolder));
    QVERIFY(!document.save(QString()));
    QVERIFY(!document.save(m_dir->path())); // a folder
    QCOMPARE(VdfTestFiles::read(path), QByteArray("<velmora>\n    <v value=\"2\"/>\n</velmora>\n"));
}

// A file that just stops counts as loaded, with whatever was complete before the end. This differs
// from malformed XML, which makes load() fail.
void TestVdfDocument::emptyAndTruncatedFilesLoad()
{
    VDFDocument document;
    QVERIFY(document.load(write(QByteArray(), QStringLiteral("empty.vdf"))));
    QVERIFY(document.root()->children().isEmpty());
    QVERIFY(document.root()->items().isEmpty());

    // Breaks off inside an attribute name with two sections still open. The finished items a and b
    // are kept although no end tag follows them, and the error text stays empty.
    const QString truncated = write(
            "<velmora>\n    <a value=\"1\"/>\n    <sec>\n        <b value=\"2\"/>\n        <c val",
            QStringLiteral("truncated.vdf"));
    QVERIFY(document.load(truncated));
    QCOMPARE(document.getString(QStringLiteral("velmora"), QStringLiteral("a")),
             QStringLiteral("1"));
    QCOMPARE(document.getString(QStringLiteral("velmora/sec"), QStringLiteral("b")),
             QStringLiteral("2"));
    QVERIFY(document.errorText().isEmpty());
}

// A failed load leaves the tree of the last good one in place. Success has to be judged by the
// return value of load(), because the error text outlives later successes.
void TestVdfDocument::unreadableFileKeepsTree()
{
    VDFDocument document;
    QVERIFY(!document.load(
            write("<velmora><a value=\"1\"/></velmora><x/>", QStringLiteral("bad.vdf"))));
    const QString error = document.errorText();
    QVERIFY(error.startsWith(QStringLiteral("XML ERROR: 1: ")));
    QVERIFY(document.load(write("<velmora><a value=\"5\"/></velmora>")));
    QCOMPARE(document.errorText(), error); // never cleared by a later success

    // A file that cannot be opened fails without touching the error text, which still holds the
    // message from bad.vdf, while the tree still holds the 5 from the load in between.
    QVERIFY(!document.load(m_dir->filePath(QStringLiteral("missing.vdf"))));
    QCOMPARE(document.getString(QStringLiteral("velmora"), QStringLiteral("a")),
             QStringLiteral("5"));
    QCOMPARE(document.errorText(), error);
}

// The line column is the 1-based line named in the message: the second top-level tag, the end tag
// that does not match, and the value without quotes.
void TestVdfDocument::brokenXmlFails_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("line");
    QTest::newRow("two top-level tags") << QByteArray("<velmora/>\n<second/>\n") << 2;
    QTest::newRow("wrong end tag") << QByteArray("<velmora>\n<a>\n</b>\n</velmora>") << 3;
    QTest::newRow("bad attribute") << QByteArray("<velmora>\n<a value=1/>\n</velmora>") << 2;
}

void TestVdfDocument::brokenXmlFails()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, line);
    VDFDocument document;
    QVERIFY(!document.load(write(xml)));
    QVERIFY2(document.errorText().startsWith(QStringLiteral("XML ERROR: %1: ").arg(line)),
             qPrintable(document.errorText()));
    QVERIFY(document.errorText().size() > QStringLiteral("XML ERROR: 1: ").size());
}

// With repeated names the last one counts. A repeated section replaces the earlier one as a whole
// and is not merged with it, so neither its items nor its subsections remain.
void TestVdfDocument::laterTagsWin()
{
    VDFDocument document;
    QVERIFY(document.load(write("<velmora>"
                                "<a value=\"1\"/><a value=\"2\"/>"
                                "<sec><old value=\"1\"/><sub><x value=\"1\"/></sub></sec>"
                                "<sec><new value=\"2\"/></sec>"
                                "</velmora>")));
    QCOMPARE(document.getString(QStringLiteral("velmora"), QStringLiteral("a")),
             QStringLiteral("2"));
    const VDFNode *sec = document.findNode(QStringLiteral("velmora/sec"));
    QVERIFY(sec);
    QVERIFY(!sec->item(QStringLiteral("old")));
    QVERIFY(!sec->child(QStringLiteral("sub")));
    QCOMPARE(sec->getInt(QStringLiteral("new")), 2);
}

// A version attribute on a section tag is taken in as an item of that section, while other
// attributes are dropped.
void TestVdfDocument::versionAttribute()
{
    VDFDocument document;
    QVERIFY(document.load(
            write("<velmora version=\"3\" other=\"x\"><a value=\"1\" other=\"y\"/></velmora>")));
    const VDFNode *root = document.findNode(QStringLiteral("velmora"));
    // The attribute is stored as text without the kind detection that value attributes go through.
    // Saving writes it as an ordinary <version value="3"/> tag, so the second load finds an int.
    QCOMPARE(kindOf(root->item(QStringLiteral("version"))), StringKind);
    QCOMPARE(root->getInt(QStringLiteral("version")), 3);
    QVERIFY(!root->item(QStringLiteral("other")));

    const QString path = m_dir->filePath(QStringLiteral("version.vdf"));
    QVERIFY(document.save(path));
    VDFDocument again;
    QVERIFY(again.load(path));
    QCOMPARE(kindOf(again.findNode(QStringLiteral("velmora"))->item(QStringLiteral("version"))),
             IntKind);
}

// A tag with a value attribute is an item, and whatever is nested in it is skipped. Reading must
// resume right after the matching </a>, or sec and d would land at the wrong level or be lost.
void TestVdfDocument::tagsInsideItemsAreIgnored()
{
    VDFDocument document;
    QVERIFY(document.load(
            write("<velmora>"
                  "<a value=\"1\"><inner><deeper value=\"x\"/></inner><b value=\"2\"/></a>"
                  "<sec><c value=\"3\"/></sec>"
                  "<d value=\"4\"/>"
                  "</velmora>")));
    const VDFNode *root = document.findNode(QStringLiteral("velmora"));
    QVERIFY(root);
    QCOMPARE(root->getInt(QStringLiteral("a")), 1);
    QVERIFY(!root->item(QStringLiteral("b")));
    QVERIFY(!root->child(QStringLiteral("inner")));
    QVERIFY(!root->item(QStringLiteral("deeper")));
    QCOMPARE(document.getString(QStringLiteral("velmora/sec"), QStringLiteral("c")),
             QStringLiteral("3"));
    QCOMPARE(root->getInt(QStringLiteral("d")), 4);
}

// Checks the nesting limit on both sides: MaxDepth levels load, one more is an error. A bound on
// depth keeps code that walks the tree recursively from exhausting the stack.
void TestVdfDocument::deepNestingIsRefused()
{
    auto nested = [](int levels) {
        QByteArray xml;
        for (int i = 0; i < levels; ++i)
            xml += "<n>";
        for (int i = 0; i < levels; ++i)
            xml += "</n>";
        return xml;
    };
    VDFDocument document;
    QVERIFY(document.load(write(nested(VDFDocument::MaxDepth))));
    // Builds the path n/n/n/... down to the deepest node. It ends in a slash, which the lookup
    // ignores.
    QVERIFY(document.findNode(QString(QStringLiteral("n/")).repeated(VDFDocument::MaxDepth)));

    QVERIFY(!document.load(write(nested(VDFDocument::MaxDepth + 1))));
    QVERIFY2(document.errorText().startsWith(QStringLiteral("XML ERROR: 1: ")),
             qPrintable(document.errorText()));

    // Far deeper than the limit, also when the tags sit inside an item.
    QVERIFY(!document.load(write("<velmora><a value=\"1\">" + nested(100000) + "</a></velmora>")));
    QVERIFY(document.errorText().startsWith(QStringLiteral("XML ERROR: ")));
}

// Each row gives a raw reference as it appears in the file and the text it should decode to. XML
// itself predefines five names; the other named ones depend on the document's own table.
void TestVdfDocument::entities_data()
{
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<QString>("text");
    QTest::newRow("eacute") << QByteArray("&eacute;") << QStringLiteral("\u00e9");
    QTest::newRow("AMP") << QByteArray("&AMP;") << QStringLiteral("&");
    QTest::newRow("LT") << QByteArray("a&LT;b") << QStringLiteral("a<b");
    QTest::newRow("GT") << QByteArray("&GT;") << QStringLiteral(">");
    QTest::newRow("QUOT") << QByteArray("&QUOT;x&QUOT;") << QStringLiteral("\"x\"");
    QTest::newRow("apos") << QByteArray("&apos;&percnt;") << QStringLiteral("'%");
    QTest::newRow("euro") << QByteArray("&euro;") << QStringLiteral("\u20ac");
    QTest::newRow("nbsp") << QByteArray("&nbsp;") << QStringLiteral("\u00a0");
    QTest::newRow("predefined") << QByteArray("&lt;&amp;&quot;&apos;&gt;")
                                << QStringLiteral("<&\"'>");
    QTest::newRow("character reference")
            << QByteArray("&#233;&#x20AC;") << QStringLiteral("\u00e9\u20ac");
    // Names are case-sensitive: AMP, LT, GT and QUOT are accepted in capitals as entries of their
    // own, but EACUTE is unknown and becomes U+FFFD.
    QTest::newRow("other case") << QByteArray("&EACUTE;") << QStringLiteral("\ufffd");
    // An unknown name costs one replacement character and does not fail the load; the text around
    // it is kept.
    QTest::newRow("unknown") << QByteArray("x&nosuchname;y") << QStringLiteral("x\ufffdy");
}

// Goes through a complete load, so it also covers how the XML reader handles what the resolver
// returns, which entityTable() does not.
void TestVdfDocument::entities()
{
    QFETCH(QByteArray, reference);
    QFETCH(QString, text);
    VDFDocument document;
    QVERIFY2(document.load(write("<velmora><v value=\"" + reference + "\"/></velmora>")),
             qPrintable(document.errorText()));
    QCOMPARE(document.getString(QStringLiteral("velmora"), QStringLiteral("v")), text);
}

void TestVdfDocument::entityTable()
{
    // A fixed count catches an entry lost or added by accident, which the samples below might
    // miss.
    QCOMPARE(XmlStreamEntityResolver::tableSize(), 258);
    const struct
    {
        const char *name;
        // One UTF-16 unit is enough for the samples, as all of them lie below U+10000.
        ushort character;
    } samples[] = {{"AElig", 0xC6},     {"AMP", 0x26},      {"GT", 0x3E},     {"QUOT", 0x22},
                   {"apos", 0x27},      {"percnt", 0x25},   {"eacute", 0xE9}, {"euro", 0x20AC},
                   {"nbsp", 0xA0},      {"hellip", 0x2026}, {"and", 0x2227},  {"or", 0x2228},
                   {"thetasym", 0x3D1}, {"yuml", 0xFF},     {"zeta", 0x3B6},  {"zwj", 0x200D},
                   {"zwnj", 0x200C}};
    for (const auto &sample : samples) {
        QCOMPARE(XmlStreamEntityResolver::lookup(QLatin1String(sample.name)),
                 QString(QChar(sample.character)));
    }
    // lookup() reports an unknown name with a null string. Turning that into the replacement
    // character is left to the resolver, as the last check shows.
    QVERIFY(XmlStreamEntityResolver::lookup(QStringLiteral("EACUTE")).isNull());
    QVERIFY(XmlStreamEntityResolver::lookup(QStringLiteral("zz")).isNull());
    QVERIFY(XmlStreamEntityResolver::lookup(QString()).isNull());
    XmlStreamEntityResolver resolver;
    QCOMPARE(resolver.resolveUndeclaredEntity(QStringLiteral("zwnj")), QString(QChar(0x200C)));
    // The resolver gives a reference here, not the bare character. The reader parses the
    // replacement text again, and a lone & in it would start a new, broken reference.
    QCOMPARE(resolver.resolveUndeclaredEntity(QStringLiteral("AMP")), QStringLiteral("&#38;"));
    QCOMPARE(resolver.resolveUndeclaredEntity(QStringLiteral("bogus")),
             QString(QChar(QChar::ReplacementCharacter)));
}

// A file read again with the same bytes gets a copy of the tree kept from
// the first read: what a document changed in its tree (as the comparison's
// list entry sets the name) is not in it, and the copies are separate.
void TestVdfDocument::readAgainFromKeptTree()
{
    const QString path = write("<velmora><user><name value=\"Anna\"/><age value=\"41\"/></user>"
                               "<sec><x value=\"1.5\"/></sec></velmora>",
                               QStringLiteral("kept.vdf"));
    // The store of kept trees belongs to the class, not to a document. This holds at the start
    // because the path lies in a directory made for this run.
    QVERIFY(!VDFDocument::hasKeptTree(path));
    VDFDocument first;
    QVERIFY(first.load(path));
    QVERIFY(VDFDocument::hasKeptTree(path));
    // Changes the first document after its tree has been kept. If load() had handed out the kept
    // tree itself, the next document would see "Override" and the added node.
    first.findNode(QStringLiteral("velmora/user"))
            ->setString(QStringLiteral("name"), QStringLiteral("Override"));
    first.findOrCreateNode(QStringLiteral("velmora/added"));

    VDFDocument second;
    QVERIFY(second.load(path));
    QCOMPARE(second.getString(QStringLiteral("velmora/user"), QStringLiteral("name")),
             QStringLiteral("Anna"));
    QVERIFY(!second.findNode(QStringLiteral("velmora/added")));
    QCOMPARE(kindOf(second.findNode(QStringLiteral("velmora/user"))->item(QStringLiteral("age"))),
             IntKind);
    QCOMPARE(second.findNode(QStringLiteral("velmora/sec"))->getDouble(QStringLiteral("x")), 1.5);
    // Neither document has changed this section so far, so equal JSON shows that the copy matches
    // the parsed tree in content and kinds.
    QCOMPARE(second.toJson(QStringLiteral("velmora/sec")),
             first.toJson(QStringLiteral("velmora/sec")));
    // A change in a document that was itself filled from the kept tree must not reach the store
    // either, so the third load still finds 1.5. The last check shows that the first document kept
    // its own change.
    second.findNode(QStringLiteral("velmora/sec"))->setInt(QStringLiteral("x"), 7);
    VDFDocument third;
    QVERIFY(third.load(path));
    QCOMPARE(third.findNode(QStringLiteral("velmora/sec"))->getDouble(QStringLiteral("x")), 1.5);
    QCOMPARE(first.getString(QStringLiteral("velmora/user"), QStringLiteral("name")),
             QStringLiteral("Override"));
}

// An empty name marks content that must fail to load.
void TestVdfDocument::changedFileIsReadAgain_data()
{
    QTest::addColumn<QByteArray>("changed");
    QTest::addColumn<QString>("name");
    // "Bert" is as long as "Anna", so with the time stamp restored neither size nor time gives the
    // change away; the bytes have to be compared.
    QTest::newRow("same size, other bytes")
            << QByteArray("<velmora><name value=\"Bert\"/></velmora>") << QStringLiteral("Bert");
    QTest::newRow("longer") << QByteArray("<velmora><name value=\"Cleopatra\"/></velmora>")
                            << QStringLiteral("Cleopatra");
    // The name tag is left open, so </velmora> does not match it and the XML is malformed.
    QTest::newRow("broken, then nothing kept")
            << QByteArray("<velmora><name value=\"Dora\"></velmora>") << QString();
}

// A file rewritten since it was read, even in the same instant and with the
// same size and time stamp, is read again.
void TestVdfDocument::changedFileIsReadAgain()
{
    QFETCH(QByteArray, changed);
    QFETCH(QString, name);
    const QString path
            = write("<velmora><name value=\"Anna\"/></velmora>", QStringLiteral("changed.vdf"));
    VDFDocument first;
    QVERIFY(first.load(path));
    QFile file(path);
    // Taken before the rewrite, so that the old modification time can be put back afterwards.
    const QDateTime stamp = QFileInfo(path).lastModified();
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(changed), qint64(changed.size()));
    file.close();
    // Opened a second time because setFileTime() needs an open file and the pending write must be
    // finished first, or it would move the time again. ReadWrite leaves the content alone, where
    // WriteOnly alone would truncate it.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    file.close();

    VDFDocument second;
    if (name.isEmpty()) {
        QVERIFY(!second.load(path));
        QVERIFY(second.errorText().startsWith(QStringLiteral("XML ERROR")));
        // The failed read must also drop the tree kept from the first load, or a later load could
        // bring back "Anna" for a file that no longer says so.
        QVERIFY(!VDFDocument::hasKeptTree(path));
        return;
    }
    QVERIFY(second.load(path));
    QCOMPARE(second.getString(QStringLiteral("velmora"), QStringLiteral("name")), name);
}

// The class uses Q_OBJECT inside a source file, so its moc output is included below, after the
// full declaration.
VELMORA_TEST_MAIN(TestVdfDocument)
#include "tst_vdfdocument.moc"
