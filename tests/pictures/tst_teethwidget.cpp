/*
 * Checks the picture of 32 teeth as a set of notes: captions, number labels and, for each tooth,
 * one note that carries a value's colour and one that can be selected. A tooth goes by its index
 * from 0 to 31, which is the uid of its selection note, its row in the box table here and, plus
 * 1000, the uid of its value note. Tests find notes by uid and turn table boxes into widget pixels
 * for colours and clicks. Those pixels are known only after layout, so such tests show and paint
 * the widget first.
 */
#include "tests/support/testmain.h"

#include "app/drawhelpers.h"
#include "interpretation/tooth.h"
#include "pictures/teethoutlines.h"
#include "pictures/teethwidget.h"
#include "widgets/imagenoteitempath.h"
#include "widgets/imagenoteitemtext.h"

#include <QFontMetrics>

namespace {

// Bounding boxes of all coordinates of each tooth outline, picture units.
struct TeethBox
{
    // Number of steps in the outline: one move plus its curves and lines.
    int steps;
    // Left, top, right and bottom on a picture of 160 by 256 units. Control points of curves count
    // too, so a box can reach past the drawn edge.
    double x0, y0, x1, y1;
};

// Rows follow the tooth index, eight to a quadrant: 0 to 7 are teeth 11 to 18, 8 to 15 are 21 to
// 28, 16 to 23 are 31 to 38 and 24 to 31 are 41 to 48. Tooth 23 is (2 - 1) * 8 + (3 - 1) = 10. The
// outline table is read with the same index, so both orders have to agree.
const TeethBox teethBoxes[32] = {
        {14, 62.150, 4.034, 80.349, 23.122},      {14, 45.305, 10.579, 63.537, 29.126},
        {12, 31.844, 20.330, 53.383, 39.924},     {14, 24.439, 34.732, 45.528, 51.958},
        {14, 19.088, 49.500, 41.312, 65.351},     {10, 11.620, 63.812, 36.983, 84.529},
        {10, 7.244, 82.409, 35.199, 101.583},     {10, 8.836, 101.407, 36.639, 120.439},
        {14, 79.650, 4.034, 97.849, 23.122},      {14, 96.460, 10.579, 114.693, 29.126},
        {12, 106.617, 20.330, 128.154, 39.924},   {14, 114.472, 34.732, 135.561, 51.958},
        {14, 118.686, 49.500, 140.910, 65.351},   {10, 123.014, 63.812, 148.378, 84.529},
        {10, 124.801, 82.409, 152.753, 101.583},  {10, 123.360, 101.407, 151.162, 120.439},
        {14, 80.461, 234.868, 95.552, 252.585},   {14, 93.978, 230.212, 111.550, 248.370},
        {12, 104.002, 221.165, 124.685, 239.582}, {14, 113.300, 209.928, 134.390, 227.000},
        {14, 119.574, 197.332, 141.576, 213.815}, {10, 125.106, 180.128, 150.173, 200.817},
        {10, 127.924, 162.387, 155.326, 182.452}, {10, 126.510, 143.480, 154.700, 162.852},
        {7, 64.444, 234.450, 79.537, 252.580},    {7, 48.453, 229.801, 66.026, 248.365},
        {12, 35.313, 221.165, 55.995, 239.582},   {14, 25.607, 209.928, 46.697, 227.000},
        {14, 18.423, 197.332, 40.422, 213.815},   {10, 9.824, 180.128, 34.893, 200.817},
        {10, 4.672, 162.387, 32.076, 182.452},    {10, 5.299, 143.480, 33.488, 162.852},
};

// Returns the first note with this uid, or null if there is none. The number labels share uid -1,
// so they cannot be told apart this way.
ImageNoteItem *teethNote(TeethWidget &widget, int uid)
{
    for (ImageNoteItem *note : widget.notes()) {
        if (note->uid() == uid)
            return note;
    }
    return nullptr;
}

// The centre of a tooth's box in widget pixels, from the laid-out picture
// rectangle of its selection note.
QPoint teethCentre(TeethWidget &widget, int index)
{
    // Works only after teethShow, as the rectangle comes from layout. Box 0 has its middle at
    // (71.25, 13.58); in a picture of 320 by 512 pixels that is 142 to the right of the left edge
    // and 27 below the top.
    const QRect picture = teethNote(widget, index)->rect();
    const TeethBox &box = teethBoxes[index];
    return QPoint(picture.left() + qRound((box.x0 + box.x1) / 2 / 160.0 * picture.width()),
                  picture.top() + qRound((box.y0 + box.y1) / 2 / 256.0 * picture.height()));
}

// Place i in the list is later matched with tooth index i. The teeth get the owner as their
// parent, so a test keeps it alive while they are in use.
QList<Tooth *> teethValues(QObject *owner, const QVector<double> &values)
{
    QList<Tooth *> teeth;
    for (double v : values) {
        auto *tooth = new Tooth(owner);
        tooth->setValue(v);
        teeth.append(tooth);
    }
    return teeth;
}

// A widget of a fixed size, shown and painted once so that its notes are laid
// out.
void teethShow(TeethWidget &widget)
{
    widget.resize(400, 560);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.grab();
}

// Compares red, green and blue one by one and ignores alpha; the tolerance applies to a single
// channel, not to their sum.
bool teethNear(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
           && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

class TestTeethWidget : public QObject
{
    Q_OBJECT

private slots:
    void notesInOrder();
    void outlinesFollowTheTable();
    void marginHoldsTheLabels();
    void setValuesColoursTeeth();
    void energyThresholds_data();
    void energyThresholds();
    void colourAtToothCentre();
    void clickSelectsTooth();
};

void TestTeethWidget::notesInOrder()
{
    TeethWidget widget;
    const QList<ImageNoteItem *> &notes = widget.notes();
    // Two jaw captions, 32 number labels and two outline notes for each of the 32 teeth make 98.
    QCOMPARE(notes.size(), 2 + 32 + 64);
    auto *upper = qobject_cast<ImageNoteItemText *>(notes.at(0));
    auto *lower = qobject_cast<ImageNoteItemText *>(notes.at(1));
    QVERIFY(upper && lower);
    QCOMPARE(upper->text(), QStringLiteral("Upper"));
    // This height is 70/256 and that of the lower caption 186/256, equally far from the middle.
    QCOMPARE(upper->position(), QPointF(0.5, 0.2734375));
    QCOMPARE(lower->text(), QStringLiteral("Lower"));
    QCOMPARE(lower->position(), QPointF(0.5, 0.7265625));

    // Numbers: 11, 21, 41, 31, then 12, ...; quadrants 2 and 3 mirrored.
    const QStringList firstNumbers{"11", "21", "41", "31", "12", "22", "42", "32"};
    for (int i = 0; i < firstNumbers.size(); ++i) {
        auto *text = qobject_cast<ImageNoteItemText *>(notes.at(2 + i));
        QVERIFY(text);
        QCOMPARE(text->text(), firstNumbers.at(i));
        QCOMPARE(text->uid(), -1);
        QVERIFY(!text->selectable());
    }
    // Labels may stand outside the picture: -3/256 is above its top and 260/256 below its bottom.
    // Mirrored labels use 1 - x, so 67/160 becomes 93/160.
    QCOMPARE(notes.at(2)->position(), QPointF(67 / 160.0, -3 / 256.0));
    QCOMPARE(notes.at(3)->position(), QPointF(1.0 - 67 / 160.0, -3 / 256.0));
    QCOMPARE(notes.at(4)->position(), QPointF(69 / 160.0, 260 / 256.0));
    QCOMPARE(notes.at(5)->position(), QPointF(1.0 - 69 / 160.0, 260 / 256.0));
    QCOMPARE(qobject_cast<ImageNoteItemText *>(notes.at(33))->text(), QStringLiteral("38"));

    // Outlines from tooth 48 (index 31) to tooth 11, value note first.
    for (int k = 0; k < 32; ++k) {
        // Each tooth takes two places, counted down: index 31 has notes 34 and 35, index 0 has
        // notes 96 and 97.
        const int index = 31 - k;
        ImageNoteItem *value = notes.at(34 + 2 * k);
        ImageNoteItem *selection = notes.at(35 + 2 * k);
        QVERIFY(qobject_cast<ImageNoteItemPath *>(value));
        QCOMPARE(value->uid(), index + 1000);
        // A value note cannot be selected, which leaves selection to the tooth's other note. Its
        // brush stays clear until setValues colours it.
        QVERIFY(!value->selectable());
        QCOMPARE(value->brushColor(), QColor(Qt::transparent));
        QCOMPARE(value->penColor(), QColor(Qt::transparent));
        QCOMPARE(value->selectedBrushColor(), QColor(Qt::transparent));
        QCOMPARE(selection->uid(), index);
        QVERIFY(selection->selectable());
        QVERIFY(!selection->selected());
        QCOMPARE(selection->brushColor(), QColor(Qt::transparent));
        QCOMPARE(selection->selectedPenColor(), QColor(0, 70, 147));
        // Alpha 128 lets the tooth and its value colour show through the highlight.
        QCOMPARE(selection->selectedBrushColor(), QColor(66, 139, 202, 128));
    }
}

void TestTeethWidget::outlinesFollowTheTable()
{
    // The entry past the last tooth holds the total number of steps, so the end of each tooth can
    // be read as the start of the next.
    QCOMPARE(teethOutlineFirstStep[teethOutlineCount], 378);
    int coordinates = 0;
    // A curve has three points, its two control points and its end, and any other step one. The
    // total fits 194 curves and 184 other steps: 194 * 6 + 184 * 2 = 1532.
    for (int s = 0; s < 378; ++s)
        coordinates += teethOutlineSteps[s].kind == 2 ? 6 : 2;
    QCOMPARE(coordinates, 1532);

    TeethWidget widget;
    for (int index = 0; index < 32; ++index) {
        const int first = teethOutlineFirstStep[index];
        const int last = teethOutlineFirstStep[index + 1] - 1;
        QCOMPARE(last - first + 1, teethBoxes[index].steps);
        // One move, curves with zero-length lines between, closed by a curve.
        QCOMPARE(teethOutlineSteps[first].kind, 0);
        QCOMPARE(teethOutlineSteps[last].kind, 2);
        // v[4] and v[5] are the end point of a curve. The last one has to meet the start exactly
        // to close the outline.
        QCOMPARE(teethOutlineSteps[last].v[4], teethOutlineSteps[first].v[0]);
        QCOMPARE(teethOutlineSteps[last].v[5], teethOutlineSteps[first].v[1]);
        for (int s = first + 1; s < last; ++s) {
            // A line has to follow a curve directly and end where that curve ended, so it adds no
            // length.
            if (teethOutlineSteps[s].kind == 1) {
                QCOMPARE(teethOutlineSteps[s - 1].kind, 2);
                QCOMPARE(teethOutlineSteps[s].v[0], teethOutlineSteps[s - 1].v[4]);
                QCOMPARE(teethOutlineSteps[s].v[1], teethOutlineSteps[s - 1].v[5]);
            }
        }
        // The note's path in fractions of the picture spans the tooth's box.
        auto *note = qobject_cast<ImageNoteItemPath *>(teethNote(widget, index));
        QVERIFY(note);
        // controlPointRect takes in the control points, as the table does; boundingRect can be
        // tighter around curves.
        const QRectF box = note->path().controlPointRect();
        const TeethBox &want = teethBoxes[index];
        const QString where = QStringLiteral("tooth index %1").arg(index);
        // The fractions are scaled back to picture units, and 0.002 leaves room for the table's
        // three decimals.
        QVERIFY2(qAbs(box.left() * 160.0 - want.x0) < 0.002, qPrintable(where));
        QVERIFY2(qAbs(box.top() * 256.0 - want.y0) < 0.002, qPrintable(where));
        QVERIFY2(qAbs(box.right() * 160.0 - want.x1) < 0.002, qPrintable(where));
        QVERIFY2(qAbs(box.bottom() * 256.0 - want.y1) < 0.002, qPrintable(where));
    }

    // Tooth 11 as measured, and tooth 21 its mirror image.
    const TeethOutlineStep &start = teethOutlineSteps[0];
    QCOMPARE(start.v[0], 69.492);
    QCOMPARE(start.v[1], 4.231);
    // The fourth step reaches the left edge of box 0, and step 13 is the last of this tooth's 14.
    QCOMPARE(teethOutlineSteps[3].v[0], 62.150);
    QCOMPARE(teethOutlineSteps[13].v[2], 70.308);
    auto *tooth11 = qobject_cast<ImageNoteItemPath *>(teethNote(widget, 0));
    auto *tooth21 = qobject_cast<ImageNoteItemPath *>(teethNote(widget, 8));
    // The mirror runs along x = 80, so 71 becomes 89. Points inside the outlines are tested
    // because the mirrored numbers differ slightly: 160 - 62.150 is 97.850, but box 8 ends at
    // 97.849.
    for (const QPointF &p : {QPointF(71, 10), QPointF(64, 12), QPointF(78, 16)}) {
        const QPointF unit(p.x() / 160.0, p.y() / 256.0);
        const QPointF mirror((160.0 - p.x()) / 160.0, p.y() / 256.0);
        QVERIFY(tooth11->path().contains(unit));
        QVERIFY(tooth21->path().contains(mirror));
    }
}

void TestTeethWidget::marginHoldsTheLabels()
{
    TeethWidget widget;
    QCOMPARE(widget.font().pointSize(), 14);
    const QFontMetrics metrics(widget.font());
    // The margin has to hold a line of text above the picture and two letters beside it, so it is
    // the larger of the two.
    QCOMPARE(widget.margin(),
             qMax(metrics.height(), metrics.horizontalAdvance(QStringLiteral("AA"))));
    teethShow(widget);
    // The label of tooth 11 stands above the picture and that of tooth 18 left
    // of it, but both inside the widget.
    for (ImageNoteItem *note : widget.notes()) {
        auto *text = qobject_cast<ImageNoteItemText *>(note);
        if (!text)
            continue;
        QVERIFY2(widget.rect().contains(text->rect()), qPrintable(text->text()));
    }
}

void TestTeethWidget::setValuesColoursTeeth()
{
    TeethWidget widget;
    QSignalSpy selected(&widget, &TeethWidget::itemSelected);
    // An empty list is turned down with false and colours nothing.
    QVERIFY(!widget.setValues({}));
    for (int i = 0; i < 32; ++i)
        QCOMPARE(teethNote(widget, 1000 + i)->brushColor(), QColor(Qt::transparent));

    QObject owner;
    // Three values colour the value notes of teeth 0 to 2. The fourth tooth stays clear, and the
    // selection notes keep their own brush.
    QVERIFY(widget.setValues(teethValues(&owner, {1.0, 5.0, 9.0})));
    QCOMPARE(teethNote(widget, 1000)->brushColor(), QColor(0xE6, 0x85, 0x9F, 128));
    QCOMPARE(teethNote(widget, 1001)->brushColor(), QColor(0xB3, 0xD7, 0x9C, 128));
    QCOMPARE(teethNote(widget, 1002)->brushColor(), QColor(0xFC, 0xF5, 0xA5, 128));
    QCOMPARE(teethNote(widget, 1003)->brushColor(), QColor(Qt::transparent));
    QCOMPARE(teethNote(widget, 1000)->penColor(), QColor(Qt::transparent));
    QCOMPARE(teethNote(widget, 0)->brushColor(), QColor(Qt::transparent));

    // A shorter list later leaves the other teeth as they were; entries past
    // index 31 find no tooth.
    QVERIFY(widget.setValues(teethValues(&owner, {3.0})));
    QCOMPARE(teethNote(widget, 1000)->brushColor(), QColor(0xF0, 0xBA, 0x8A, 128));
    QCOMPARE(teethNote(widget, 1001)->brushColor(), QColor(0xB3, 0xD7, 0x9C, 128));
    QVector<double> many(40, 7.0);
    QVERIFY(widget.setValues(teethValues(&owner, many)));
    QCOMPARE(teethNote(widget, 1031)->brushColor(), QColor(0xFB, 0xF9, 0xD2, 128));
    // The extra values add no notes, and colouring teeth neither selects one nor sends a selection
    // signal.
    QCOMPARE(widget.notes().size(), 98);
    QCOMPARE(selected.count(), 0);
    QCOMPARE(widget.selectedNoteUid(), -1);
}

void TestTeethWidget::energyThresholds_data()
{
    QTest::addColumn<double>("energy");
    QTest::addColumn<QColor>("colour");
    // The rows probe the borders of the colour classes: 2.0 still has the lowest colour and 2.0001
    // the next, 5.99 has the same as 5.0 above, and 8.0 already the same as 9.0.
    QTest::newRow("2.0") << 2.0 << QColor(0xE6859F);
    QTest::newRow("2.0001") << 2.0001 << QColor(0xF0BA8A);
    QTest::newRow("5.99") << 5.99 << QColor(0xB3D79C);
    QTest::newRow("8.0") << 8.0 << QColor(0xFCF5A5);
}

void TestTeethWidget::energyThresholds()
{
    QFETCH(double, energy);
    QFETCH(QColor, colour);
    TeethWidget widget;
    QObject owner;
    widget.setValues(teethValues(&owner, {energy}));
    // The table holds opaque colours, while the value brush uses them at alpha 128.
    colour.setAlpha(128);
    QCOMPARE(teethNote(widget, 1000)->brushColor(), colour);
}

void TestTeethWidget::colourAtToothCentre()
{
    TeethWidget widget;
    teethShow(widget);
    // The widget keeps its size from here on, so the same two pixels can be compared in all three
    // grabs.
    const QPoint centre11 = teethCentre(widget, 0);
    const QPoint centre12 = teethCentre(widget, 1);
    const QImage before = widget.grab().toImage();
    // Before any values the picture's own tooth shows through.
    const QRgb plain = before.pixel(centre11);
    QVERIFY2(teethNear(plain, qRgb(0xFF, 0xFD, 0xF7), 3), qPrintable(QColor(plain).name()));

    QObject owner;
    widget.setValues(teethValues(&owner, {5.0}));
    const QImage after = widget.grab().toImage();
    // Half of the energy colour over the tooth.
    const QRgb blended = qRgb((0xB3 + 0xFF) / 2, (0xD7 + 0xFD) / 2, (0x9C + 0xF7) / 2);
    QVERIFY2(teethNear(after.pixel(centre11), blended, 3),
             qPrintable(QColor(after.pixel(centre11)).name()));
    // The one value belongs to tooth 11, so tooth 12 must not change at all.
    QCOMPARE(after.pixel(centre12), before.pixel(centre12));

    // The selected tooth is covered by the translucent highlight.
    widget.selectNote(1);
    const QImage selected = widget.grab().toImage();
    const QRgb highlight = selected.pixel(centre12);
    // The highlight (66, 139, 202) at half strength over the plain tooth gives about 160 red and
    // 224 blue, 64 apart. Without it blue would be 8 below red.
    QVERIFY2(qBlue(highlight) > qRed(highlight) + 40, qPrintable(QColor(highlight).name()));
}

void TestTeethWidget::clickSelectsTooth()
{
    TeethWidget widget;
    teethShow(widget);
    QSignalSpy selected(&widget, &TeethWidget::itemSelected);
    QSignalSpy areas(&widget, &TeethWidget::clickedOnNote);

    // Tooth 23 is index 10.
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, teethCentre(widget, 10));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 10);
    QCOMPARE(widget.selectedNoteUid(), 10);

    // Between the arches nothing is hit.
    const QRect picture = teethNote(widget, 0)->rect();
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, picture.center());
    // A miss sends no signal and keeps the earlier selection.
    QCOMPARE(selected.count(), 1);
    QCOMPARE(widget.selectedNoteUid(), 10);

    // The selected tooth again reports itself again; another tooth moves the
    // selection.
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, teethCentre(widget, 10));
    QCOMPARE(selected.count(), 2);
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, teethCentre(widget, 31));
    QCOMPARE(selected.count(), 3);
    QCOMPARE(selected.at(2).at(0).toInt(), 31);
    QVERIFY(!teethNote(widget, 10)->selected());
    // clickedOnNote stays silent through all four clicks, on teeth as well as between them.
    QCOMPARE(areas.count(), 0);
}

VELMORA_TEST_MAIN(TestTeethWidget)
#include "tst_teethwidget.moc"
