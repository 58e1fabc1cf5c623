/*
 * Feeds hand-made finger records to checkFingerPositions() and contours to contourInsideFrame(),
 * then compares the verdict, the flagged records and the message. The scan tests start from
 * records that pass, spoil a few fields and go through check(), which bundles the return value
 * with both output arguments. The checks run in a fixed order, blue line, glow cut, then sizes,
 * and the first one that fails reports alone. A record meant for a later check therefore has to
 * satisfy the earlier ones. Flagged numbers are positions in the record array, not finger numbers.
 */
#include "glow/fingerpositioncheck.h"
#include "tests/support/testmain.h"

#include <QTranslator>

namespace {

// Close to 3π/2 (about 4.712), the middle of the accepted range from 4π/3 to 5π/3 that
// blueLineBounds() tests.
constexpr double Upright = 4.71;

// Ten fingers lying well: upright, inside the frame, all of size 100.
QVector<FingerCheckRecord> goodScan()
{
    QVector<FingerCheckRecord> records(10);
    // Fingers 0 to 4 are the right hand from thumb to little finger and 5 to 9 the left hand, so
    // the same finger of the other hand is k + 5.
    for (int k = 0; k < 10; ++k) {
        FingerCheckRecord &r = records[k];
        r.finger = k;
        r.ellipse.theta = Upright;
        r.innerContourLength = 100;
        // The margins of this frame are 370 / 32 = 11 and 285 / 32 = 8 pixels, so a contour
        // between 100 and 200 is far from every edge.
        r.width = 370;
        r.height = 285;
        r.contour = {QPoint(100, 100), QPoint(200, 100), QPoint(200, 200), QPoint(100, 200)};
    }
    return records;
}

// The two fingers of a stress test: the left ring finger first.
QVector<FingerCheckRecord> stressTest(double first, double second)
{
    // All ten records stay in the list. Callers pass 2 as the count to check(), which is why only
    // the first two are changed here.
    QVector<FingerCheckRecord> records = goodScan();
    records[0].finger = 8;
    records[1].finger = 3;
    records[0].innerContourLength = first;
    records[1].innerContourLength = second;
    return records;
}

// Holds what one call of checkFingerPositions() returns and what it leaves in its two output
// arguments.
struct Verdict
{
    bool ok;
    QVector<int> flagged;
    QString message;
};

Verdict check(const QVector<FingerCheckRecord> &records, int count)
{
    Verdict v;
    // A marker no check would write: if it is still there afterwards, a passing scan has left the
    // message alone.
    v.message = QStringLiteral("untouched");
    v.ok = checkFingerPositions(records.constData(), count, v.flagged, v.message);
    return v;
}

// Translates the texts of one context with a fixed prefix.
class PrefixTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "fingercheck") == 0)
            return QStringLiteral("FC:") + QString::fromUtf8(sourceText);
        // A null string tells Qt that this translator has no text, so other contexts keep their
        // source text.
        return QString();
    }
    // A QTranslator without a loaded file counts as empty, and installTranslator() returns false
    // for an empty one, which would fail the test that installs it.
    bool isEmpty() const override { return false; }
};

} // namespace

// Qt Test runs the private slots in the order of declaration, and stressTestSizes_data() supplies
// the rows for stressTestSizes(). The slots share no members, so each builds its own records.
class TestFingerPositionCheck : public QObject
{
    Q_OBJECT

private slots:
    void goodScanPasses();
    void blueLine();
    void blueLineBounds();
    void frameMargin();
    void glowCut();
    void stressTestSizes_data();
    void stressTestSizes();
    void handPairs();
    void thumbs();
    void littleFingers();
    void foreMiddleAndRing();
    void firstFailingCheckReports();
    void emptyImagesFailTheSizeChecks();
    void handsText();
    void messagesAreTranslated();
};

void TestFingerPositionCheck::goodScanPasses()
{
    const Verdict v = check(goodScan(), 10);
    QVERIFY(v.ok);
    QVERIFY(v.flagged.isEmpty());
    QCOMPARE(v.message, QStringLiteral("untouched"));
    // Two records of equal size pass as a stress test as well.
    QVERIFY(check(stressTest(100, 100), 2).ok);
}

void TestFingerPositionCheck::blueLine()
{
    // One tilted finger is tolerated.
    QVector<FingerCheckRecord> records = goodScan();
    records[4].ellipse.theta = 3.0;
    Verdict v = check(records, 10);
    QVERIFY(v.ok);
    QVERIFY(v.flagged.isEmpty());

    // Two fail, with both names joined.
    records[7].ellipse.theta = 5.24;
    // One finger is now just above the upper bound (5.24 against 5.23599) and one just below the
    // lower (4.18 against 4.18879), so both sides of the range are covered.
    records[4].ellipse.theta = 4.18;
    v = check(records, 10);
    QVERIFY(!v.ok);
    // The order is that of the records, not the order in which the angles were spoiled.
    QCOMPARE(v.flagged, (QVector<int>{4, 7}));
    QCOMPARE(v.message, QStringLiteral("Please check the vertical position of the blue line of "
                                       "Right little, Left middle finger(s)."));

    // In a stress test both fingers must be tilted.
    QVector<FingerCheckRecord> stress = stressTest(100, 100);
    stress[0].ellipse.theta = 0.5;
    QVERIFY(check(stress, 2).ok);
    stress[1].ellipse.theta = 6.0;
    v = check(stress, 2);
    QVERIFY(!v.ok);
    // Positions 0 and 1 are flagged although the fingers are 8 and 3; the names in the message
    // come from the finger field.
    QCOMPARE(v.flagged, (QVector<int>{0, 1}));
    QVERIFY(v.message.contains(QStringLiteral("Left ring, Right ring")));
}

void TestFingerPositionCheck::blueLineBounds()
{
    QVector<FingerCheckRecord> records = goodScan();
    // The bounds are 4π/3 and 5π/3, 30 degrees to either side of upright. Fingers 1 and 3 share
    // the lower one, so a strict comparison there would count two tilted fingers and fail the
    // scan.
    records[1].ellipse.theta = 4.1887902047863905;
    records[2].ellipse.theta = 5.235987755982989;
    records[3].ellipse.theta = 4.1887902047863905;
    QVERIFY(check(records, 10).ok);
}

void TestFingerPositionCheck::frameMargin()
{
    // width 100: the margin is 3 pixels.
    QVERIFY(contourInsideFrame({QPoint(3, 50), QPoint(97, 50)}, 100, 100));
    QVERIFY(!contourInsideFrame({QPoint(2, 50), QPoint(98, 50)}, 100, 100));
    QVERIFY(contourInsideFrame({QPoint(2, 50), QPoint(50, 50)}, 100, 100)); // one outside
    QVERIFY(contourInsideFrame({}, 100, 100));
    // The rule counts points rather than a share of the contour: a single point outside passes
    // even when it is the only one.
    QVERIFY(contourInsideFrame({QPoint(0, 50)}, 100, 100));
    // Two points outside are enough, although a third lies in the middle.
    QVERIFY(!contourInsideFrame({QPoint(0, 50), QPoint(50, 50), QPoint(0, 60)}, 100, 100));
    // The height gives the margin of y: 64 / 32 = 2.
    QVERIFY(contourInsideFrame({QPoint(50, 2), QPoint(50, 62)}, 100, 64));
    QVERIFY(!contourInsideFrame({QPoint(50, 1), QPoint(50, 63)}, 100, 64));
}

void TestFingerPositionCheck::glowCut()
{
    QVector<FingerCheckRecord> records = goodScan();
    records[6].contour << QPoint(0, 150);
    QVERIFY(check(records, 10).ok); // one point outside is tolerated
    records[6].contour << QPoint(0, 160);
    // The right margin starts at 370 - 11 = 359, so the two points at x = 369 are outside. Their y
    // of 10 and 20 is within the margin of 8.
    records[2].contour = {QPoint(369, 10), QPoint(369, 20), QPoint(100, 100)};
    const Verdict v = check(records, 10);
    QVERIFY(!v.ok);
    // Record 2 comes first although record 6 was spoiled before it.
    QCOMPARE(v.flagged, (QVector<int>{2, 6}));
    QCOMPARE(v.message, QStringLiteral("Part of the finger glow is cut! Please move the Right "
                                       "middle, Left fore finger(s) closer to the center of the "
                                       "image frame."));
}

void TestFingerPositionCheck::stressTestSizes_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<bool>("ok");

    // The difference is taken relative to the mean: |100 - 74| * 200 / 174 = 29.9.
    QTest::newRow("29.9 percent") << 100.0 << 74.0 << false;
    QTest::newRow("14.95 percent") << 100.0 << 86.1 << true;
    // 15 * 200 / 200: exactly 15 fails here.
    QTest::newRow("exactly 15 percent") << 107.5 << 92.5 << false;
    QTest::newRow("equal") << 100.0 << 100.0 << true;
}

void TestFingerPositionCheck::stressTestSizes()
{
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(bool, ok);
    const Verdict v = check(stressTest(first, second), 2);
    QCOMPARE(v.ok, ok);
    // A pass must leave both outputs as they were; a failure flags the two records together, since
    // neither size is known to be the wrong one.
    if (ok) {
        QVERIFY(v.flagged.isEmpty());
        QCOMPARE(v.message, QStringLiteral("untouched"));
    } else {
        QCOMPARE(v.flagged, (QVector<int>{0, 1}));
        QCOMPARE(v.message, QStringLiteral("Please verify that both fingers are positioned "
                                           "correctly - sizes of the images are too different."));
    }
}

void TestFingerPositionCheck::handPairs()
{
    QVector<FingerCheckRecord> records = goodScan();
    records[6].innerContourLength = 80; // against right fore at 100: 22.2 percent
    Verdict v = check(records, 10);
    QVERIFY(!v.ok);
    // The pair is reported with the right finger first, even though the left one was changed.
    QCOMPARE(v.flagged, (QVector<int>{1, 6}));
    QCOMPARE(v.message, QStringLiteral("Please verify that Right fore and Left fore fingers are "
                                       "pressed with equal force and in correct position - sizes "
                                       "of the images are too different."));

    // Exactly 15 percent passes here (unlike the stress test); the later
    // checks find nothing either, as each hand agrees within itself.
    records = goodScan();
    // Each pair k and k + 5 then differs by 15 * 200 / 200 = 15 percent.
    for (int k = 0; k < 10; ++k)
        records[k].innerContourLength = k < 5 ? 107.5 : 92.5;
    QVERIFY(check(records, 10).ok);
}

void TestFingerPositionCheck::thumbs()
{
    QVector<FingerCheckRecord> records = goodScan();
    // 103 against 100 is about 3 percent, far below the 15 percent of the hand pairs, so the scan
    // gets as far as the thumb check.
    records[2].innerContourLength = 103;
    Verdict v = check(records, 10);
    QVERIFY(!v.ok);
    // The finger that is too large comes first, its thumb after it.
    QCOMPARE(v.flagged, (QVector<int>{2, 0}));
    QCOMPARE(v.message, QStringLiteral("Please check the pressure and correct positioning of the "
                                       "right fingers on the electrode. Inscribed ellipse size of "
                                       "the thumb should not be smaller than of the other "
                                       "fingers."));

    records = goodScan();
    // This little finger is also larger than its neighbours, but the thumb check comes before the
    // little finger check and reports instead.
    records[9].innerContourLength = 103;
    v = check(records, 10);
    QVERIFY(!v.ok);
    QCOMPARE(v.flagged, (QVector<int>{9, 5}));
    QVERIFY(v.message.contains(QStringLiteral(" left fingers")));

    // Both hands.
    records[1].innerContourLength = 103;
    v = check(records, 10);
    // Finger 9 is still at 103 from the step before. The larger fingers come first in record
    // order, then the left thumb before the right one.
    QCOMPARE(v.flagged, (QVector<int>{1, 9, 5, 0}));
    QVERIFY(v.message.contains(QStringLiteral(" left and right fingers")));
}

void TestFingerPositionCheck::littleFingers()
{
    QVector<FingerCheckRecord> records = goodScan();
    // With the thumb at 102, the little finger at 103 is within the tolerance of the thumb check,
    // which 103 against 100 is not.
    records[5].innerContourLength = 102;
    records[9].innerContourLength = 103;
    const Verdict v = check(records, 10);
    QVERIFY(!v.ok);
    // Fore, middle and ring finger are flagged with the little finger that exceeds them; the thumb
    // is left out.
    QCOMPARE(v.flagged, (QVector<int>{6, 7, 8, 9}));
    QCOMPARE(v.message, QStringLiteral("Please check the pressure and correct positioning of the "
                                       "left fingers on the electrode. Inscribed ellipse size of "
                                       "the little finger should not be bigger than of the other "
                                       "fingers."));
}

void TestFingerPositionCheck::foreMiddleAndRing()
{
    // Thumbs large enough for every finger, the right middle finger small.
    QVector<FingerCheckRecord> records = goodScan();
    // Both hands get the same sizes, so the hand pairs agree. Thumbs of 130 and little fingers of
    // 60 satisfy the next two checks, leaving only the comparison of fore, middle and ring finger
    // to fail.
    records[0].innerContourLength = 130;
    records[5].innerContourLength = 130;
    records[2].innerContourLength = 70;
    records[7].innerContourLength = 70;
    records[4].innerContourLength = 60;
    records[9].innerContourLength = 60;
    const Verdict v = check(records, 10);
    QVERIFY(!v.ok);
    // mean 90: 100 is 10.5 percent off, 70 is 25 percent off.
    QCOMPARE(v.flagged, (QVector<int>{2, 7}));
    QCOMPARE(v.message, QStringLiteral("Please check the pressure and correct positioning of the "
                                       "left and right fore, middle and ring fingers on the "
                                       "electrode. Sizes of the inscribed ellipse should be almost "
                                       "equal."));
}

void TestFingerPositionCheck::firstFailingCheckReports()
{
    // Tilted, cut and unequal at once: the blue line reports alone.
    QVector<FingerCheckRecord> records = goodScan();
    records[0].ellipse.theta = 1;
    records[1].ellipse.theta = 1;
    records[3].contour = {QPoint(0, 0), QPoint(0, 1)};
    records[5].innerContourLength = 10;
    Verdict v = check(records, 10);
    QCOMPARE(v.flagged, (QVector<int>{0, 1}));
    QVERIFY(v.message.contains(QStringLiteral("blue line")));

    // Then the glow cut.
    records[1].ellipse.theta = Upright;
    // Finger 0 is still tilted, but alone it is tolerated, so the cut contour of finger 3 is
    // reported.
    v = check(records, 10);
    QCOMPARE(v.flagged, (QVector<int>{3}));
    QVERIFY(v.message.contains(QStringLiteral("cut")));

    // Then the hand pairs.
    records[3].contour.clear();
    // An empty contour counts as inside the frame, which leaves the thumbs: 90 * 200 / 110 is
    // about 164 percent.
    v = check(records, 10);
    QCOMPARE(v.flagged, (QVector<int>{0, 5}));
    QVERIFY(v.message.contains(QStringLiteral("Right thumb and Left thumb")));
}

void TestFingerPositionCheck::emptyImagesFailTheSizeChecks()
{
    QVector<FingerCheckRecord> records = goodScan();
    for (FingerCheckRecord &r : records)
        r.innerContourLength = 0;
    Verdict v = check(records, 10);
    QVERIFY(!v.ok);
    // The relative difference of two zero sizes is 0 / 0, and such a pair must fail instead of
    // passing as equal. Every pair is listed, right finger before left.
    QCOMPARE(v.flagged, (QVector<int>{0, 5, 1, 6, 2, 7, 3, 8, 4, 9}));
    v = check(stressTest(0, 0), 2);
    QVERIFY(!v.ok);

    // A finger outside 0-9 has an empty name.
    records = goodScan();
    // The second tilted finger is needed because one alone would produce no message to look at.
    records[0].finger = 12;
    records[0].ellipse.theta = 1;
    records[1].ellipse.theta = 1;
    v = check(records, 10);
    QVERIFY(v.message.contains(QStringLiteral(" of , Right fore finger(s).")));
}

void TestFingerPositionCheck::handsText()
{
    // The leading :: is required: inside this slot the plain name would find the slot itself, not
    // the free function. The first argument stands for the left hand, the second for the right.
    QCOMPARE(::handsText(true, true), QStringLiteral("left and right"));
    QCOMPARE(::handsText(true, false), QStringLiteral("left"));
    QCOMPARE(::handsText(false, true), QStringLiteral("right"));
    QCOMPARE(::handsText(false, false), QString());
}

void TestFingerPositionCheck::messagesAreTranslated()
{
    PrefixTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QVector<FingerCheckRecord> records = goodScan();
    records[2].innerContourLength = 103;
    const Verdict v = check(records, 10);
    // The message is already stored in v, so the translator can go before the comparison, which
    // leaves the function when it fails.
    QCoreApplication::removeTranslator(&translator);
    // The hand is part of the one translated sentence, not a word put into it.
    QCOMPARE(v.message, QStringLiteral("FC:Please check the pressure and correct positioning of "
                                       "the right fingers on the electrode. Inscribed ellipse "
                                       "size of the thumb should not be smaller than of the other "
                                       "fingers."));
}

VELMORA_TEST_MAIN(TestFingerPositionCheck)
#include "tst_fingerpositioncheck.moc"
