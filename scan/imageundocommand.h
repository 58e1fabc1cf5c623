#pragma once

#include <QImage>
#include <QUndoCommand>

class ImageAreaWidget;

// One stroke of an ImageAreaWidget. The picture after the stroke is taken from
// the widget at the first undo.
class ImageUndoCommand : public QUndoCommand
{
public:
    ImageUndoCommand(const QImage &image, ImageAreaWidget *widget);

    void undo() override;
    void redo() override;

private:
    QImage m_before;
    QImage m_after;
    ImageAreaWidget *m_widget;
};
