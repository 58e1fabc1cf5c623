/*
 * Checks how an EnneagramParams set maps keys of the "energy/enneagram" section to its seven
 * types, and which title, colour and text belong to each index. Documents go through the loader,
 * which is made anew before each test, while the fixed tables and the bounds are checked on a bare
 * set. The mapping of the last two types is shifted against their key names, and the signal test
 * depends on that shift too.
 */
#include "tests/support/testmain.h"

#include "document/datafile.h"
#include "interpretation/enneagramparams.h"
#include "tests/document/vdftestfiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using VdfTestFiles::item;

namespace {

// The wrapper matches the path "energy/enneagram" used in the direct load() calls.
QByteArray enneagramSection(const QByteArray &common)
{
    return "<energy><enneagram><common>" + common + "</common></enneagram></energy>";
}

} // namespace

class TestEnneagramParams : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void keysOfTypesSixAndSeven();
    void typeTable_data();
    void typeTable();
    void stateTexts_data();
    void stateTexts();
    void outOfRange();
    void reloadSignalsChangesOnly();
    void missingSectionKeepsValues();

private:
    DataFile *load(const QByteArray &sections) { return m_loader->load(sections); }

    std::unique_ptr<VdfTestFiles::SectionLoader> m_loader;
};

void TestEnneagramParams::init()
{
    m_loader.reset(new VdfTestFiles::SectionLoader);
    QVERIFY(m_loader->isValid());
}

void TestEnneagramParams::keysOfTypesSixAndSeven()
{
    // Each key gets its own number, so a value in the wrong place can be traced to its key. The
    // last two types do not read the key of their own name: "loyalist" fills enthusiast with 40,
    // "enthusiast" fills peacemaker with 55, and the 99 under "peacemaker" is not used.
    DataFile *file = load(enneagramSection(item("reformer", 11) + item("helper", 22)
                                           + item("archiever", 33) + item("individualist", 44)
                                           + item("investigator", 50) + item("loyalist", 40)
                                           + item("enthusiast", 55) + item("peacemaker", 99)));
    QVERIFY(file);
    const EnneagramParams *set = file->enneagramParams();
    QVERIFY(set->loaded());
    QCOMPARE(set->enthusiast(), 40.0);
    QCOMPARE(set->peacemaker(), 55.0);
    QCOMPARE(set->value(5), 40.0);
    QCOMPARE(set->title(5), QStringLiteral("Enthusiast"));
    QCOMPARE(set->value(6), 55.0);
    QCOMPARE(set->title(6), QStringLiteral("Peacemaker"));
    // Index order, the same as that of titles and colours: index 5 holds the 40 from "loyalist"
    // and index 6 the 55 from "enthusiast".
    const QList<double> values{11, 22, 33, 44, 50, 40, 55};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(set->value(i), values.at(i));
    QCOMPARE(set->property("archiever").toDouble(), 33.0);
}

void TestEnneagramParams::typeTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("property");
    // The title, the colour and the caption property have to agree for each index. QColor ignores
    // the alpha part of a plain RGB number, so these colours are opaque.
    QTest::newRow("0") << 0 << "Reformer" << QColor(0xFF0000) << "reformerDescription";
    QTest::newRow("1") << 1 << "Helper" << QColor(0x800000) << "helperDescription";
    QTest::newRow("2") << 2 << "Archiever" << QColor(0x808000) << "archieverDescription";
    QTest::newRow("3") << 3 << "Individualist" << QColor(0x008000) << "individualistDescription";
    QTest::newRow("4") << 4 << "Investigator" << QColor(0x008080) << "investigatorDescription";
    QTest::newRow("5") << 5 << "Enthusiast" << QColor(0x000080) << "enthusiastDescription";
    QTest::newRow("6") << 6 << "Peacemaker" << QColor(0x800080) << "peacemakerDescription";
}

void TestEnneagramParams::typeTable()
{
    QFETCH(int, index);
    QFETCH(QString, title);
    QFETCH(QColor, color);
    QFETCH(QString, property);
    EnneagramParams set;
    QCOMPARE(set.title(index), title);
    QCOMPARE(set.color(index), color);
    // The caption property must give the same word as title().
    QCOMPARE(set.property(property.toLatin1().constData()).toString(), title);
    // Indexes count from 0 but the heading counts from 1, so index 0 reads "Type 1. Reformer".
    QVERIFY(set.fullDescription(index).startsWith(
            QStringLiteral("<b>Type %1. %2</b><br><br>").arg(index + 1).arg(title)));
}

void TestEnneagramParams::stateTexts_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("balanced");
    // The limit belongs to the balanced side: 70 is balanced and 69.99 is not.
    QTest::newRow("70") << "70" << true;
    QTest::newRow("69.99") << "69.99" << false;
    QTest::newRow("100") << "100" << true;
    QTest::newRow("0") << "0" << false;
}

void TestEnneagramParams::stateTexts()
{
    QFETCH(QString, value);
    QFETCH(bool, balanced);
    // The number is written as text, so "69.99" reaches the document exactly as the row gives it.
    // The key "helper" fills index 1, which is read below.
    DataFile *file = load(enneagramSection(item("helper", value.toLatin1())));
    QVERIFY(file);
    const QString text = file->enneagramParams()->fullDescription(1);
    const QStringList parts = text.split(QStringLiteral("<br><br>"));
    // Heading, general text and state text, joined by double breaks. A double break inside one of
    // the texts would upset this count.
    QCOMPARE(parts.size(), 3);
    QVERIFY2(parts.at(2).startsWith(balanced ? QStringLiteral("In a balanced state")
                                             : QStringLiteral("In an imbalanced state")),
             qPrintable(text));
}

void TestEnneagramParams::outOfRange()
{
    EnneagramParams set;
    // Bad indexes give neutral results: 0, an empty title and an invalid colour.
    QCOMPARE(set.value(7), 0.0);
    QCOMPARE(set.value(-1), 0.0);
    QVERIFY(set.title(-1).isEmpty());
    QVERIFY(set.title(7).isEmpty());
    QVERIFY(!set.color(7).isValid());
    // The full description does not come back empty for a bad index; the separator is still there,
    // so testing it with isEmpty() would not detect the error.
    QCOMPARE(set.fullDescription(7), QStringLiteral("<br><br>"));
    QCOMPARE(set.fullDescription(-1), QStringLiteral("<br><br>"));
}

void TestEnneagramParams::reloadSignalsChangesOnly()
{
    // "loyalist" is chosen because it feeds enthusiast, whose signal is watched below.
    const QByteArray sections = enneagramSection(item("reformer", 10) + item("loyalist", 20));
    DataFile *file = load(sections);
    QVERIFY(file);
    EnneagramParams *set = file->enneagramParams();
    QSignalSpy reformer(set, &EnneagramParams::reformerChanged);
    QSignalSpy enthusiast(set, &EnneagramParams::enthusiastChanged);
    QSignalSpy loaded(set, &ParamsBase::loadedChanged);
    // The same section of an unchanged document is read again, so neither the values nor the
    // loaded flag may signal.
    set->load(QStringLiteral("energy/enneagram"), ExperimentTypes::FULL_SCAN);
    QCOMPARE(reformer.count(), 0);
    QCOMPARE(enthusiast.count(), 0);
    QCOMPARE(loaded.count(), 0);
}

void TestEnneagramParams::missingSectionKeepsValues()
{
    DataFile *file = load(enneagramSection(item("investigator", 61)));
    QVERIFY(file);
    EnneagramParams *set = file->enneagramParams();
    QSignalSpy loaded(set, &ParamsBase::loadedChanged);
    // An unknown path clears the loaded flag with one signal but leaves the numbers of the earlier
    // load in place.
    set->load(QStringLiteral("energy/none"), ExperimentTypes::FULL_SCAN);
    QVERIFY(!set->loaded());
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(set->investigator(), 61.0);
}

VELMORA_TEST_MAIN(TestEnneagramParams)
#include "tst_enneagramparams.moc"
