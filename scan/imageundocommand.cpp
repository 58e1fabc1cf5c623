/*
 * Exchanges whole pictures of the widget: undo keeps the current one for redo, then puts the
 * earlier one back.
 */
#include "scan/imageundocommand.h"

#include "scan/imageareawidget.h"

ImageUndoCommand::ImageUndoCommand(const QImage &image, ImageAreaWidget *widget)
    : m_before(image)
    , m_after(image)
    , m_widget(widget)
{}

void ImageUndoCommand::undo()
{
    m_after = m_widget->image();
    m_widget->setImage(m_before);
}

void ImageUndoCommand::redo()
{
    m_widget->setImage(m_after);
}
