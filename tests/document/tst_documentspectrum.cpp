/*
 * Checks the 256 level counts of a Spectrum, the statistics derived from them, and loading them
 * from a child node's text. The statistics follow the counts however these are set: directly, by
 * loading or as a named property. Level 0 is stored with the rest but left out of the statistics.
 * Setting equal counts is silent, whereas clear() signals even when there is nothing left to
 * clear.
 */
#include "tests/support/testmain.h"

#include "document/spectrum.h"
#include "document/vdfnode.h"

#include <QSignalSpy>

namespace {

// Levels not named stay 0, and a level given twice keeps its last count. The index is not checked,
// so levels must lie between 0 and 255.
TSpectrum spectrumOf(std::initializer_list<std::pair<int, int>> levels)
{
    TSpectrum counts{};
    for (const auto &level : levels)
        counts[size_t(level.first)] = level.second;
    return counts;
}

} // namespace

class TestDocumentSpectrum : public QObject
{
    Q_OBJECT

private slots:
    void statistics_data();
    void statistics();
    void changeSignals();
    void load_data();
    void load();
    void loadWithoutNode();
    void propertiesByName();
};

void TestDocumentSpectrum::statistics_data()
{
    QTest::addColumn<TSpectrum>("counts");
    QTest::addColumn<QVector<int>>("stats"); // max, maxI, minI, midI, peakI, width

    QTest::newRow("empty") << TSpectrum{} << QVector<int>({0, 0, 0, 0, 0, 0});
    QTest::newRow("only background") << spectrumOf({{0, 5000}}) << QVector<int>({0, 0, 0, 0, 0, 0});
    // The 99 at level 0 is higher than the 7 but is ignored, so the maximum is 7 and all levels
    // are 40.
    QTest::newRow("one level") << spectrumOf({{40, 7}, {0, 99}})
                               << QVector<int>({7, 40, 40, 40, 40, 0});
    // The middle is the mean weighted by count: (10*5 + 12*5) / 10 = 11. On equal counts the peak
    // is the lower level, 10.
    QTest::newRow("two equal levels")
            << spectrumOf({{10, 5}, {12, 5}}) << QVector<int>({5, 12, 10, 11, 10, 2});
    // (10*1 + 11*9) / 10 = 10.9 is cut to 10, not rounded to 11.
    QTest::newRow("mean truncated")
            << spectrumOf({{10, 1}, {11, 9}}) << QVector<int>({9, 11, 10, 10, 11, 1});
    // (1*3 + 255*2) / 5 = 102.6 gives 102, and the width is the distance 255 - 1 = 254, not the
    // number of levels.
    QTest::newRow("full range") << spectrumOf({{1, 3}, {255, 2}})
                                << QVector<int>({3, 255, 1, 102, 1, 254});
}

void TestDocumentSpectrum::statistics()
{
    QFETCH(TSpectrum, counts);
    QFETCH(QVector<int>, stats);
    Spectrum spectrum;
    spectrum.setSpectrum(counts);
    QCOMPARE(QVector<int>({spectrum.max(), spectrum.maxIntencity(), spectrum.minIntencity(),
                           spectrum.midIntencity(), spectrum.peakIntencity(), spectrum.width()}),
             stats);
    QCOMPARE(spectrum.spectrum(), counts);
}

void TestDocumentSpectrum::changeSignals()
{
    Spectrum spectrum;
    QSignalSpy spy(&spectrum, &Spectrum::spectrumChanged);
    // A new spectrum already holds zeros, so setting zeros is no change.
    spectrum.setSpectrum(TSpectrum{});
    QCOMPARE(spy.count(), 0);
    const TSpectrum counts = spectrumOf({{40, 7}});
    spectrum.setSpectrum(counts);
    spectrum.setSpectrum(counts);
    QCOMPARE(spy.count(), 1);
    spectrum.clear();
    spectrum.clear();
    // One signal comes from the two equal setSpectrum() calls and two from the clear() calls.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spectrum.max(), 0);
    QCOMPARE(spectrum.spectrum(), TSpectrum{});
}

void TestDocumentSpectrum::load_data()
{
    QTest::addColumn<QString>("stored"); // a null text stores no item
    QTest::addColumn<QVector<int>>("expected");

    QTest::newRow("no item") << QString() << QVector<int>(256, 0);
    QVector<int> ten(256, 0);
    for (int i = 0; i < 10; ++i)
        ten[i] = i + 1;
    QTest::newRow("ten values") << "1|2|3|4|5|6|7|8|9|10" << ten;
    QVector<int> many(256);
    QStringList texts;
    // Values of three times the index show which ones were kept: levels 0 to 255 end at 765, and
    // the last 44 values are dropped.
    for (int i = 0; i < 300; ++i) {
        if (i < 256)
            many[i] = i * 3;
        texts << QString::number(i * 3);
    }
    QTest::newRow("300 values keep 256") << texts.join(QLatin1Char('|')) << many;
    // The unreadable piece becomes 0 and holds its place, so the 6 stays at level 2.
    QVector<int> bad(256, 0);
    bad[0] = 4;
    bad[2] = 6;
    QTest::newRow("not a number") << "4|x|6" << bad;
}

void TestDocumentSpectrum::load()
{
    QFETCH(QString, stored);
    QFETCH(QVector<int>, expected);
    VDFNode finger;
    VDFNode *node = finger.addChild(QStringLiteral("spectrum"));
    if (!stored.isNull())
        node->setString(QStringLiteral("filtered"), stored);

    Spectrum spectrum;
    // The count at level 200 makes each load a real change and would show up in the short rows if
    // old counts were left behind.
    spectrum.setSpectrum(spectrumOf({{200, 1}}));
    QSignalSpy spy(&spectrum, &Spectrum::spectrumChanged);
    // An existing node is enough for success; without the "filtered" item the counts just become
    // zero.
    QVERIFY(spectrum.load(&finger, QStringLiteral("spectrum")));
    QCOMPARE(spy.count(), 1);
    QVariantList data = spectrum.spectrumData();
    QCOMPARE(data.size(), 256);
    QVector<int> values;
    for (const QVariant &value : data) {
        QCOMPARE(value.userType(), int(QMetaType::Int));
        values.append(value.toInt());
    }
    QCOMPARE(values, expected);
}

void TestDocumentSpectrum::loadWithoutNode()
{
    VDFNode finger;
    Spectrum spectrum;
    const TSpectrum counts = spectrumOf({{30, 2}});
    spectrum.setSpectrum(counts);
    QSignalSpy spy(&spectrum, &Spectrum::spectrumChanged);
    // A missing child or a null parent makes load() return false and keep counts and statistics,
    // whereas a missing item inside an existing node empties them.
    QVERIFY(!spectrum.load(&finger, QStringLiteral("spectrum")));
    QVERIFY(!spectrum.load(nullptr, QStringLiteral("spectrum")));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(spectrum.spectrum(), counts);
    QCOMPARE(spectrum.minIntencity(), 30);
}

void TestDocumentSpectrum::propertiesByName()
{
    Spectrum spectrum;
    const TSpectrum counts = spectrumOf({{10, 5}, {12, 5}});
    // Writing the property has to recompute the statistics too, so the width becomes 12 - 10 = 2.
    QVERIFY(spectrum.setProperty("spectrum", QVariant::fromValue(counts)));
    QCOMPARE(spectrum.property("width").toInt(), 2);
    QCOMPARE(spectrum.property("peakIntencity").toInt(), 10);
    QCOMPARE(spectrum.property("spectrumData").toList().at(12).toInt(), 5);
    QCOMPARE(spectrum.property("spectrum").value<TSpectrum>(), counts);
}

VELMORA_TEST_MAIN(TestDocumentSpectrum)
#include "tst_documentspectrum.moc"
