#pragma once

#include "widgets/imagenoteswidget.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QVector>

class System;

// A point on a vertebra of the spine picture: the colour of its section and
// its position in fractions of the picture.
struct VertebraAnchor
{
    QColor color;
    QPointF point;
};

// The vertebrae view of a full scan: the spine with a column of boxes, one
// for the overall value and one per vertebra, each filled with the colour of
// its energy and joined to its vertebra. A click on box i emits
// clickedOnNote(i); box 0 is the overall value.
class VertebrasWidget : public ImageNotesWidget
{
    Q_OBJECT

public:
    explicit VertebrasWidget(QWidget *parent = nullptr);
    ~VertebrasWidget() override;

    const QVector<VertebraAnchor> &anchors() const { return m_anchors; }
    // Rebuilds the boxes; false for an empty list (the overall box stays).
    bool setValues(const QList<System *> &vertebras, double overall, bool female);

private:
    QVector<VertebraAnchor> m_anchors;
};
