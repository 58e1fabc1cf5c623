/*
 * Lets the user pick a colour from a popup grid and shows the choice as the button's icon. The
 * popup is created once as a child and reused for each opening; its selected signal comes back to
 * onPopupSelected, which updates the swatch before it reports the change. Colours set from code
 * change the swatch without a signal.
 */
#include "widgets/rcolorpicker.h"

#include "app/drawhelpers.h"
#include "widgets/rcolorpickerpopup.h"

#include <QMouseEvent>

RColorPicker::RColorPicker(QWidget *parent)
    : QToolButton(parent)
{
    m_popup = new RColorPickerPopup(this);
    connect(m_popup, &RColorPickerPopup::selected, this, &RColorPicker::onPopupSelected);
    setMinimumWidth(80);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_color = Qt::black;
    setText(tr("Select..."));
}

void RColorPicker::setColor(const QColor &color)
{
    m_color = color;
    setIcon(colorSwatchIcon(color, 16));
}

void RColorPicker::onPopupSelected(const QColor &color)
{
    setColor(color);
    emit colorChanged(color);
}

void RColorPicker::setColors(const QVector<QColor> &colors)
{
    m_popup->setColors(colors);
}

void RColorPicker::setCustomColorEnabled(bool enabled)
{
    m_popup->setCustomColorEnabled(enabled);
}

void RColorPicker::mouseReleaseEvent(QMouseEvent *event)
{
    // The popup is a window of its own, so the button's lower left corner is converted to screen
    // coordinates.
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->setWindowFlags(Qt::Popup);
    m_popup->show();
    event->accept();
}
