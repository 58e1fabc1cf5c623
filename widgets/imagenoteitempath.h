#pragma once

#include "widgets/imagenoteitem.h"

#include <QPainterPath>
#include <QVector>

// One drawing step of a path note: 0 move to, 1 line to, 2 cubic curve to;
// the values are x, y pairs as fractions of the picture's size.
struct PathStep
{
    int kind = 0;
    QVector<double> values;
};

// A note drawn as a path in unit coordinates over the whole picture.
class ImageNoteItemPath : public ImageNoteItem
{
    Q_OBJECT

public:
    ImageNoteItemPath(const QVector<PathStep> &steps, int uid, QObject *parent);

    QPainterPath path() const { return m_path; }

    void layout(const QRect &imageRect, double dpr, QPainter *painter) override;
    void paint(QPainter *painter) override;
    bool contains(const QPoint &point) const override;

private:
    QPainterPath m_path;
};
