/*
 * Scales the anchor table to fractions of the picture once, then rebuilds all boxes on each
 * setValues. The overall box is added first, so entry i of the list becomes box i + 1.
 */
#include "pictures/vertebraswidget.h"

#include "app/drawhelpers.h"
#include "interpretation/system.h"
#include "pictures/vertebraanchors.h"

VertebrasWidget::VertebrasWidget(QWidget *parent)
    : ImageNotesWidget(parent)
{
    m_anchors.reserve(vertebraAnchorCount);
    for (const VertebraAnchorPoint &a : vertebraAnchorPoints) {
        VertebraAnchor anchor;
        anchor.color = QColor(a.red, a.green, a.blue);
        anchor.point = QPointF(a.x / 190.0, a.y / 1264.0);
        m_anchors.append(anchor);
    }
    setImage(QStringLiteral(":/images/vertebras.svg"));
}

VertebrasWidget::~VertebrasWidget() = default;

bool VertebrasWidget::setValues(const QList<System *> &vertebras, double overall, bool female)
{
    clearAreas();
    addArea(tr("Overall"), fingerEnergyColor(overall), palette().color(QPalette::WindowText),
            QPointF(0, 0));
    int k = 0;
    // A null entry still gets a box, keeping the numbering. For female, entry 22 goes to anchor
    // 23; after the last anchor k starts again at 0, staying in range.
    for (const System *entry : vertebras) {
        const VertebraAnchor &anchor = m_anchors.at(k);
        addArea(entry ? entry->name() : QString(), fingerEnergyColor(entry ? entry->value() : 0.0),
                anchor.color, anchor.point);
        ++k;
        if (k == 22 && female)
            k = 23;
        if (k >= m_anchors.size())
            k = 0;
    }
    return !vertebras.isEmpty();
}
