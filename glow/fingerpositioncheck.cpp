/*
 * Judges whether a set of captured fingers was placed well enough, and stops at the first test
 * that fails. checkFingerPositions tests the tilt of the ellipses, then the distance of the glow
 * from the image border, then the sizes of the inner glow; two records mean a stress test with a
 * single size comparison, and any other count is handled as ten fingers. A failing test leaves
 * record indices in flagged and a translated sentence in message, while a pass leaves flagged
 * empty and message as it was. The tests append to one shared list, so each relies on finding it
 * empty.
 */
#include "glow/fingerpositioncheck.h"

#include "app/texthelpers.h"
#include "glow/glowmath.h"
#include "scan/fingertype.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Both limits still count as upright. Angles are compared without being brought into one turn, so
// theta has to come in as 0 to 2 * pi.
constexpr double BlueLineMin = 4.1887902047863905; // 4*pi/3, 240 degrees
constexpr double BlueLineMax = 5.235987755982989;  // 5*pi/3, 300 degrees
constexpr double SizeTolerance = 15.0;             // percent of symmetric disbalance
// A ratio, not a percentage: a finger may be up to 2 percent larger than the one it is held
// against before a test fails.
constexpr double SizeFactor = 1.02;                // thumb not smaller, little not bigger

// The translated names of the flagged records' fingers, as a list.
QString flaggedNames(const FingerCheckRecord *records, const QVector<int> &flagged)
{
    QStringList names;
    // flagged holds positions in records, and the finger number is taken from the record found
    // there, since in a stress test the two need not agree.
    for (int index : flagged)
        names << FingerType::nameInSentence(records[index].finger);
    return joinedNames(names);
}

// Sizes are compared through this one function, between hands as well as against a mean, so that
// the tolerance means the same in each test.
double sizeDisbalance(double a, double b)
{
    return disbalancePercent(a, b, true);
}

// Picks the sentence for the flagged hands. Each hand choice is a sentence of
// its own in the catalogues, so that no language has to fit a hand word into a
// sentence written around it.
QString forHands(bool left, bool right, const QString &both, const QString &leftOnly,
                 const QString &rightOnly)
{
    // Expects at least one hand to be set; with neither it gives the sentence for the right hand.
    // The callers ask only when something is flagged, and each flagged finger has set its hand.
    if (left && right)
        return both;
    return left ? leftOnly : rightOnly;
}

} // namespace

bool contourInsideFrame(const QVector<QPoint> &contour, int width, int height)
{
    // The margin is a thirty-second of each side in whole pixels: a width of 320 gives 10, so x
    // may be 10 to 310 with both ends included. Below 32 pixels it is 0.
    const int mx = width / 32;
    const int my = height / 32;
    bool oneOutside = false;
    for (const QPoint &p : contour) {
        const bool inside
                = mx <= p.x() && p.x() <= width - mx && my <= p.y() && p.y() <= height - my;
        if (inside)
            continue;
        // One stray point is tolerated wherever it lies on the contour; the second ends the
        // search. An empty contour passes.
        if (oneOutside)
            return false;
        oneOutside = true;
    }
    return true;
}

bool checkBlueLine(const FingerCheckRecord *records, bool stressTest, QVector<int> &flagged,
                   QString &message)
{
    // records has to hold this many entries, as its length is not passed in.
    const int count = stressTest ? 2 : 10;
    for (int i = 0; i < count; ++i) {
        const double theta = records[i].ellipse.theta;
        if (theta < BlueLineMin || theta > BlueLineMax)
            flagged.append(i);
    }
    // The index of a single tilted finger is taken out again; otherwise checkGlowCut would find
    // the list filled and report that finger as cut.
    if (flagged.size() < 2) {
        // A single tilted finger is tolerated.
        flagged.clear();
        return true;
    }
    //: %1 is a list of finger names, such as "right thumb, left fore", joined with the
    //: list separator. Translate the whole sentence around the list, for example
    //: "... of the following fingers: %1."
    message = QCoreApplication::translate(
                      "fingercheck",
                      "Please check the vertical position of the blue line of %1 finger(s).")
                      .arg(flaggedNames(records, flagged));
    return false;
}

bool checkGlowCut(const FingerCheckRecord *records, bool stressTest, QVector<int> &flagged,
                  QString &message)
{
    const int count = stressTest ? 2 : 10;
    // One finger is enough to fail here, unlike in the tilt test. The loop still goes through the
    // whole set, so that the message can name each cut finger.
    for (int i = 0; i < count; ++i) {
        if (!contourInsideFrame(records[i].contour, records[i].width, records[i].height))
            flagged.append(i);
    }
    if (flagged.isEmpty())
        return true;
    //: %1 is a list of finger names, such as "right thumb, left fore", joined with the
    //: list separator. Translate the whole sentence around the list, for example
    //: "... of the following fingers: %1."
    message = QCoreApplication::translate(
                      "fingercheck",
                      "Part of the finger glow is cut! Please move the %1 finger(s) closer to the "
                      "center of the image frame.")
                      .arg(flaggedNames(records, flagged));
    return false;
}

// Gives a translated hand word alone, without a sentence around it, and an empty string when
// neither hand is set.
QString handsText(bool left, bool right)
{
    if (left && right)
        return QCoreApplication::translate("fingercheck", "left and right");
    if (left)
        return QCoreApplication::translate("fingercheck", "left");
    if (right)
        return QCoreApplication::translate("fingercheck", "right");
    return QString();
}

bool checkFingerPositions(const FingerCheckRecord *records, int count, QVector<int> &flagged,
                          QString &message)
{
    const bool stressTest = count == 2;
    flagged.clear();
    if (!checkBlueLine(records, stressTest, flagged, message))
        return false;
    if (!checkGlowCut(records, stressTest, flagged, message))
        return false;

    if (stressTest) {
        const double d
                = sizeDisbalance(records[0].innerContourLength, records[1].innerContourLength);
        // Exactly 15 percent fails here, while the ten-finger tests below still accept it.
        if (d < SizeTolerance)
            return true;
        message = QCoreApplication::translate(
                "fingercheck",
                "Please verify that both fingers are positioned correctly - sizes of the "
                "images are too different.");
        // The comparison does not tell which of the two is off, so both are flagged.
        flagged << 0 << 1;
        return false;
    }

    // Positions 0 to 4 are the right hand from thumb to little finger and 5 to 9 the left, so k
    // and k + 5 are the same finger. The tests below depend on records being in this order. The
    // copy also puts the sizes side by side for meanValue.
    double s[10];
    for (int k = 0; k < 10; ++k)
        s[k] = records[k].innerContourLength;

    // The same finger of both hands.
    for (int k = 0; k < 5; ++k) {
        if (sizeDisbalance(s[k], s[k + 5]) > SizeTolerance)
            flagged << k << k + 5;
    }
    // Indices come in pairs, so one mismatch already makes two. The message names only the first
    // pair, while flagged keeps them all: with thumbs and ring fingers off it holds 0, 5, 3, 8 and
    // the text speaks of 0 and 5.
    if (flagged.size() > 1) {
        //: %1 and %2 are finger names, such as "Right thumb" and "Left thumb".
        message = QCoreApplication::translate(
                          "fingercheck",
                          "Please verify that %1 and %2 fingers are pressed with equal force and "
                          "in "
                          "correct position - sizes of the images are too different.")
                          .arg(FingerType::nameInSentence(flagged[0]),
                               FingerType::nameInSentence(flagged[1]));
        return false;
    }
    flagged.clear();

    // The thumb is not smaller than the other fingers of its hand.
    bool right = false;
    // Neither flag is reset between the tests that follow, because a test that sets one also
    // returns; the next one starts with both still false.
    bool left = false;
    for (int k = 1; k <= 4; ++k) {
        // With a thumb of 100 the limit is 102, so a finger of 101 passes and one of 103 is
        // flagged. The little finger is tested too.
        if (s[k] > SizeFactor * s[0]) {
            flagged << k;
            right = true;
        }
        if (s[k + 5] > SizeFactor * s[5]) {
            flagged << k + 5;
            left = true;
        }
    }
    if (!flagged.isEmpty()) {
        message = forHands(
                left, right,
                QCoreApplication::translate(
                        "fingercheck",
                        "Please check the pressure and correct positioning of the left and right "
                        "fingers on the electrode. Inscribed ellipse size of the thumb should not "
                        "be smaller than of the other fingers."),
                QCoreApplication::translate(
                        "fingercheck",
                        "Please check the pressure and correct positioning of the left fingers on "
                        "the electrode. Inscribed ellipse size of the thumb should not be smaller "
                        "than of the other fingers."),
                QCoreApplication::translate(
                        "fingercheck",
                        "Please check the pressure and correct positioning of the right fingers on "
                        "the electrode. Inscribed ellipse size of the thumb should not be smaller "
                        "than of the other fingers."));
        // The thumb is the other side of each comparison; it is added once after the loop, however
        // many fingers exceeded it.
        if (left)
            flagged << 5;
        if (right)
            flagged << 0;
        return false;
    }

    // Fore, middle and ring fingers agree with their mean.
    const double rightMean = meanValue(s + 1, 3);
    const double leftMean = meanValue(s + 6, 3);
    for (int k = 1; k <= 3; ++k) {
        if (sizeDisbalance(s[k], rightMean) > SizeTolerance) {
            flagged << k;
            right = true;
        }
        if (sizeDisbalance(s[k + 5], leftMean) > SizeTolerance) {
            flagged << k + 5;
            left = true;
        }
    }
    // Only the deviating fingers are flagged, as a mean has no finger of its own to add.
    if (!flagged.isEmpty()) {
        message = forHands(
                left, right,
                QCoreApplication::translate(
                        "fingercheck",
                        "Please check the pressure and correct positioning of the left and right "
                        "fore, middle and ring fingers on the electrode. Sizes of the inscribed "
                        "ellipse should be almost equal."),
                QCoreApplication::translate(
                        "fingercheck",
                        "Please check the pressure and correct positioning of the left fore, "
                        "middle and ring fingers on the electrode. Sizes of the inscribed ellipse "
                        "should be almost equal."),
                QCoreApplication::translate(
                        "fingercheck",
                        "Please check the pressure and correct positioning of the right fore, "
                        "middle and ring fingers on the electrode. Sizes of the inscribed ellipse "
                        "should be almost equal."));
        return false;
    }

    // The little finger is not bigger than the other fingers of its hand.
    for (int k = 0; k <= 3; ++k) {
        // The index flagged is the finger that is too small beside the little one: a ring finger
        // of 90 sets the limit at 91.8, so a little finger of 92 flags position 3.
        if (s[4] > SizeFactor * s[k]) {
            flagged << k;
            right = true;
        }
        if (s[9] > SizeFactor * s[k + 5]) {
            flagged << k + 5;
            left = true;
        }
    }
    // This is the last test, so nothing flagged here means the whole set is accepted.
    if (flagged.isEmpty())
        return true;
    message = forHands(
            left, right,
            QCoreApplication::translate(
                    "fingercheck",
                    "Please check the pressure and correct positioning of the left and right "
                    "fingers on the electrode. Inscribed ellipse size of the little finger should "
                    "not be bigger than of the other fingers."),
            QCoreApplication::translate(
                    "fingercheck",
                    "Please check the pressure and correct positioning of the left fingers on the "
                    "electrode. Inscribed ellipse size of the little finger should not be bigger "
                    "than of the other fingers."),
            QCoreApplication::translate(
                    "fingercheck",
                    "Please check the pressure and correct positioning of the right fingers on the "
                    "electrode. Inscribed ellipse size of the little finger should not be bigger "
                    "than of the other fingers."));
    // Added after the loop like the thumb above, so the little finger appears once even when
    // several fingers of its hand were flagged.
    if (left)
        flagged << 9;
    if (right)
        flagged << 4;
    return false;
}
