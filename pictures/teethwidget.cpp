/*
 * Builds the tooth picture once in the constructor and afterwards only recolours it. Each tooth is
 * two notes of the same outline: one carries the energy colour, the other the selection. setValues
 * reaches the first through its uid, 1000 plus the tooth index, so the list it gets has to be in
 * the order of the outline table.
 */
#include "pictures/teethwidget.h"

#include "app/drawhelpers.h"
#include "interpretation/tooth.h"
#include "pictures/teethoutlines.h"
#include "widgets/imagenoteitemtext.h"

#include <QFontMetrics>

namespace {

// Picture units (160 x 256) to fractions of the picture.
QPointF teethRelative(double x, double y)
{
    // The factor is 1 / 256, the picture's height.
    return QPointF(x / 160.0, y * 0.00390625);
}

// Label points of the quadrant 1 (upper) and quadrant 4 (lower) numbers,
// position 1 (central incisor) to 8 (third molar).
const QPoint teethUpperLabels[8]
        = {{67, -3}, {45, 6}, {29, 19}, {18, 34}, {10, 50}, {3, 67}, {-1, 89}, {-2, 111}};
const QPoint teethLowerLabels[8]
        = {{69, 260}, {49, 255}, {32, 244}, {20, 229}, {11, 214}, {4, 197}, {-1, 177}, {-2, 155}};

// Turns the table steps of one tooth, index 0 to 31, into path steps in fractions of the picture.
// Reading entry index + 1 works for tooth 31 too, as the table of first steps has 33 entries.
QVector<PathStep> teethOutline(int index)
{
    QVector<PathStep> steps;
    for (int s = teethOutlineFirstStep[index]; s < teethOutlineFirstStep[index + 1]; ++s) {
        const TeethOutlineStep &source = teethOutlineSteps[s];
        PathStep step;
        step.kind = source.kind;
        // A curve has three points, a move or a line one; the remaining numbers of such a step are
        // not passed on.
        const int pairs = source.kind == 2 ? 3 : 1;
        for (int k = 0; k < pairs; ++k) {
            const QPointF p = teethRelative(source.v[2 * k], source.v[2 * k + 1]);
            step.values << p.x() << p.y();
        }
        steps.append(step);
    }
    return steps;
}

} // namespace

TeethWidget::TeethWidget(QWidget *parent)
    : ImageNotesWidget(parent)
{
    QFont f = font();
    f.setPointSize(14);
    setFont(f);
    setImage(QStringLiteral(":/images/teeth.svg"));

    const QFontMetrics metrics(font());
    // Some label points lie outside the picture, such as y = -3 or x = -2, and the margin gives
    // them room.
    setMargin(qMax(metrics.height(), metrics.horizontalAdvance(QStringLiteral("AA"))));

    addNote(new ImageNoteItemText(tr("Upper"), -1, QPointF(0.5, 0.2734375), this));
    addNote(new ImageNoteItemText(tr("Lower"), -1, QPointF(0.5, 0.7265625), this));

    for (int p = 1; p <= 8; ++p) {
        // The tables hold one side only; the other is mirrored at the vertical middle. Number 11
        // stands at x = 67 / 160 = 0.41875, so 21 stands at 0.58125.
        const QPointF upper
                = teethRelative(teethUpperLabels[p - 1].x(), teethUpperLabels[p - 1].y());
        const QPointF lower
                = teethRelative(teethLowerLabels[p - 1].x(), teethLowerLabels[p - 1].y());
        addNote(new ImageNoteItemText(QStringLiteral("1%1").arg(p), -1, upper, this));
        addNote(new ImageNoteItemText(QStringLiteral("2%1").arg(p), -1,
                                      QPointF(1.0 - upper.x(), upper.y()), this));
        addNote(new ImageNoteItemText(QStringLiteral("4%1").arg(p), -1, lower, this));
        addNote(new ImageNoteItemText(QStringLiteral("3%1").arg(p), -1,
                                      QPointF(1.0 - lower.x(), lower.y()), this));
    }

    for (int index = teethOutlineCount - 1; index >= 0; --index)
        addToothNote(teethOutline(index), index);
}

TeethWidget::~TeethWidget() = default;

// Both notes start fully transparent. Keeping them apart lets a selection come and go without
// losing the energy colour, which shows through the half-transparent selection brush.
void TeethWidget::addToothNote(const QVector<PathStep> &outline, int index)
{
    auto *value = new ImageNoteItemPath(outline, index + 1000, this);
    value->setSelectable(false);
    value->setPenColor(Qt::transparent);
    value->setBrushColor(Qt::transparent);
    value->setSelectedPenColor(Qt::transparent);
    value->setSelectedBrushColor(Qt::transparent);

    auto *selection = new ImageNoteItemPath(outline, index, this);
    selection->setSelectable(true);
    selection->setPenColor(Qt::transparent);
    selection->setBrushColor(Qt::transparent);
    selection->setSelectedPenColor(QColor(0, 70, 147));
    QColor selectedBrush(66, 139, 202);
    selectedBrush.setAlpha(128);
    selection->setSelectedBrushColor(selectedBrush);

    addNote(value);
    addNote(selection);
}

// Null entries are skipped and their teeth keep the colour they had. The result tells only whether
// the list had entries, so a list of nulls gives true.
bool TeethWidget::setValues(const QList<Tooth *> &teeth)
{
    for (int i = 0; i < teeth.size(); ++i) {
        if (!teeth.at(i))
            continue;
        QColor color = fingerEnergyColor(teeth.at(i)->value());
        color.setAlpha(128);
        setNoteColors(1000 + i, false, false, color);
    }
    return !teeth.isEmpty();
}
