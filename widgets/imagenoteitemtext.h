#pragma once

#include "widgets/imagenoteitem.h"

#include <QString>

// A text note, centred on its position, coloured by the notes widget.
class ImageNoteItemText : public ImageNoteItem
{
    Q_OBJECT

public:
    ImageNoteItemText(const QString &text, int uid, const QPointF &position, QObject *parent);

    QString text() const { return m_text; }

    void layout(const QRect &imageRect, double dpr, QPainter *painter) override;
    void paint(QPainter *painter) override;

private:
    QString m_text;
};
