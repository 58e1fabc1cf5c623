/*
 * Draws and hit-tests a path kept in fractions of the picture, from 0 to 1 across its width and
 * height. The path is built once and never rescaled: layout() stores the picture's rectangle,
 * paint() maps the unit square onto it, and contains() maps the mouse point back.
 */
#include "widgets/imagenoteitempath.h"

#include <QPainter>

ImageNoteItemPath::ImageNoteItemPath(const QVector<PathStep> &steps, int uid, QObject *parent)
    : ImageNoteItem(uid, QPointF(0, 0), parent)
{
    // A step with too few values or an unknown kind is skipped, and surplus values are ignored.
    // The size checks keep at() within its range.
    for (const PathStep &step : steps) {
        const QVector<double> &v = step.values;
        if (step.kind == 0 && v.size() >= 2)
            m_path.moveTo(v.at(0), v.at(1));
        else if (step.kind == 1 && v.size() >= 2)
            m_path.lineTo(v.at(0), v.at(1));
        else if (step.kind == 2 && v.size() >= 6)
            m_path.cubicTo(v.at(0), v.at(1), v.at(2), v.at(3), v.at(4), v.at(5));
    }
}

// The note covers the whole picture: 800 by 600 device pixels at a dpr of 2 give a rectangle of
// 400 by 300.
void ImageNoteItemPath::layout(const QRect &imageRect, double dpr, QPainter *painter)
{
    Q_UNUSED(painter)
    m_rect = QRect(imageRect.topLeft(),
                   QSize(qRound(imageRect.width() / dpr), qRound(imageRect.height() / dpr)));
}

void ImageNoteItemPath::paint(QPainter *painter)
{
    // The transform, pen and brush set below would otherwise carry over to the notes drawn next.
    painter->save();
    QTransform transform;
    transform.translate(m_rect.left(), m_rect.top());
    transform.scale(m_rect.width(), m_rect.height());
    painter->setTransform(transform);
    QPen pen;
    // A cosmetic pen keeps its width on screen. A normal pen one unit wide would be scaled with
    // the path and become as wide as the picture.
    pen.setCosmetic(true);
    pen.setColor(m_selected ? m_selectedPenColor : m_penColor);
    painter->setPen(pen);
    painter->setBrush(QBrush(m_selected ? m_selectedBrushColor : m_brushColor));
    painter->drawPath(m_path);
    painter->restore();
}

bool ImageNoteItemPath::contains(const QPoint &point) const
{
    // Guards the divisions below, also for a note that has not been laid out yet.
    if (m_rect.width() <= 0 || m_rect.height() <= 0)
        return false;
    // The reverse of the transform in paint(): with a left edge of 10 and a width of 400, x = 210
    // becomes 0.5.
    const QPointF unit(double(point.x() - m_rect.left()) / m_rect.width(),
                       double(point.y() - m_rect.top()) / m_rect.height());
    return m_path.contains(unit);
}
