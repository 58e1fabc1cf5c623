/*
 * Checks how a Contour fills its point, distance and angle lists, either from pipe-separated texts
 * in a VDFNode or from an array of glow samples. In the stored texts, points and distances are
 * interleaved in pairs while angles stand alone, so the same number of pieces gives half as many
 * points as angles. Both ways of filling replace what the contour held before, and the tests
 * refill a used contour to prove it. The results are read back through typed getters, variant maps
 * and named Qt properties.
 */
#include "tests/support/testmain.h"

#include "document/contour.h"
#include "document/vdfnode.h"
#include "glow/glowcontourpoint.h"

namespace {

// Each piece equals its own index, so numbers(3) gives "0|1|2" and the last value in a list tells
// which piece was read last.
QString numbers(int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QString::number(i);
    return texts.join(QLatin1Char('|'));
}

} // namespace

// Qt Test runs the private slots as test functions in declaration order. Because a class with
// Q_OBJECT is declared in a .cpp file, its moc output has to be included at the end of that file.
class TestDocumentContour : public QObject
{
    Q_OBJECT

private slots:
    void loadLists();
    void storedListsAreCapped();
    void missingItems();
    void pointsAsMaps();
    void fromGlowContour();
    void propertiesByName();
};

void TestDocumentContour::loadLists()
{
    VDFNode node;
    // Five numbers make the pairs (10, 20) and (11, 21); the trailing 12 has no partner and is
    // dropped.
    node.setString(QStringLiteral("inner"), QStringLiteral("10|20|11|21|12"));
    node.setString(QStringLiteral("outer"), QStringLiteral("30|40"));
    // Inner and outer distances alternate: pieces 0 and 2 go to iDist as {5, 6}, pieces 1 and 3 to
    // oDist as {9, 11}.
    node.setString(QStringLiteral("dist"), QStringLiteral("5|9|6|11"));
    // The unreadable third piece keeps its place as 0.0 instead of being skipped.
    node.setString(QStringLiteral("angle"), QStringLiteral("0.5|1.25|x"));

    Contour contour;
    contour.load(&node);
    QCOMPARE(contour.innerPoints(), QVector<QPoint>({QPoint(10, 20), QPoint(11, 21)}));
    QCOMPARE(contour.outerPoints(), QVector<QPoint>({QPoint(30, 40)}));
    QCOMPARE(contour.iDist(), QVector<int>({5, 6}));
    QCOMPARE(contour.oDist(), QVector<int>({9, 11}));
    QCOMPARE(contour.angles(), QVector<qreal>({0.5, 1.25, 0.0}));

    // A second load replaces the lists.
    VDFNode other;
    other.setString(QStringLiteral("dist"), QStringLiteral("1|2"));
    contour.load(&other);
    QCOMPARE(contour.iDist(), QVector<int>({1}));
    QCOMPARE(contour.oDist(), QVector<int>({2}));
    QVERIFY(contour.innerPoints().isEmpty());
}

void TestDocumentContour::storedListsAreCapped()
{
    VDFNode node;
    // The cap counts numbers, not items: of 12000 pieces 10000 are kept, which makes 5000 pairs
    // ending in pieces 9998 and 9999, but 10000 angles.
    node.setString(QStringLiteral("inner"), numbers(12000));
    node.setString(QStringLiteral("dist"), numbers(12000));
    node.setString(QStringLiteral("angle"), numbers(12000));
    Contour contour;
    contour.load(&node);
    QCOMPARE(contour.innerPoints().size(), 5000);
    QCOMPARE(contour.innerPoints().last(), QPoint(9998, 9999));
    QCOMPARE(contour.iDist().size(), 5000);
    QCOMPARE(contour.angles().size(), 10000);
}

void TestDocumentContour::missingItems()
{
    VDFNode node;
    Contour contour;
    contour.load(&node);
    QVERIFY(contour.innerPoints().isEmpty());
    QVERIFY(contour.outerPoints().isEmpty());
    QVERIFY(contour.iDist().isEmpty());
    QVERIFY(contour.oDist().isEmpty());
    // A missing item is one empty number.
    QCOMPARE(contour.angles(), QVector<qreal>({0.0}));
    // clear() goes further than loading an empty node: it leaves no angle at all instead of a
    // single 0.0.
    contour.clear();
    QVERIFY(contour.angles().isEmpty());
}

void TestDocumentContour::pointsAsMaps()
{
    const QVariantList maps = Contour::pointsToVariantList({QPoint(10, 20), QPoint(11, 21)});
    QCOMPARE(maps.size(), 2);
    const QVariantMap first = maps.at(0).toMap();
    QCOMPARE(first.keys(), QStringList({"x", "y"}));
    // toInt() would also convert a text or a double, so the stored type is checked separately.
    QCOMPARE(first.value(QStringLiteral("x")).userType(), int(QMetaType::Int));
    QCOMPARE(first.value(QStringLiteral("x")).toInt(), 10);
    QCOMPARE(first.value(QStringLiteral("y")).toInt(), 20);
    QCOMPARE(maps.at(1).toMap().value(QStringLiteral("x")).toInt(), 11);
    QVERIFY(Contour().inner().isEmpty());
}

void TestDocumentContour::fromGlowContour()
{
    GlowContourPoint samples[3];
    for (int i = 0; i < 3; ++i) {
        samples[i].innerX = i;
        samples[i].innerY = 10 + i;
        samples[i].outerX = 20 + i;
        samples[i].outerY = 30 + i;
        samples[i].innerRadius = 40 + i;
        // A negative radius must come through unchanged, neither clamped nor left out, or the
        // lists would no longer line up by index.
        samples[i].outerRadius = i == 2 ? -1 : 50 + i;
        samples[i].angle = i * 0.5;
    }
    Contour contour;
    contour.setFromGlowContour(samples, 3);
    QCOMPARE(contour.innerPoints(), QVector<QPoint>({QPoint(0, 10), QPoint(1, 11), QPoint(2, 12)}));
    QCOMPARE(contour.outerPoints().at(2), QPoint(22, 32));
    QCOMPARE(contour.iDist(), QVector<int>({40, 41, 42}));
    QCOMPARE(contour.oDist(), QVector<int>({50, 51, -1}));
    QCOMPARE(contour.angles(), QVector<qreal>({0.0, 0.5, 1.0}));

    contour.setFromGlowContour(samples, 0);
    QVERIFY(contour.innerPoints().isEmpty());
    QVERIFY(contour.angles().isEmpty());
    // The lists are filled again first, so that the negative count has something to empty.
    contour.setFromGlowContour(samples, 2);
    contour.setFromGlowContour(samples, -3);
    QVERIFY(contour.iDist().isEmpty());
}

void TestDocumentContour::propertiesByName()
{
    VDFNode node;
    node.setString(QStringLiteral("outer"), QStringLiteral("1|2|3|4"));
    Contour contour;
    contour.load(&node);
    // One stored text is seen in two forms: "outer" as a list of variants, "outerPoints" as a
    // typed vector.
    QCOMPARE(contour.property("outer").toList().size(), 2);
    QCOMPARE(contour.property("outerPoints").value<QVector<QPoint>>().at(1), QPoint(3, 4));
    // This converter lets generic code walk a QVector<int> held in a QVariant as a sequence.
    QVERIFY(QMetaType::hasRegisteredConverterFunction(
            qMetaTypeId<QVector<int>>(),
            qMetaTypeId<QtMetaTypePrivate::QSequentialIterableImpl>()));
}

VELMORA_TEST_MAIN(TestDocumentContour)
#include "tst_documentcontour.moc"
