#pragma once

#include <QColor>
#include <QToolButton>
#include <QVector>

class RColorPickerPopup;

// A tool button with a colour swatch and a caption that opens a colour grid.
class RColorPicker : public QToolButton
{
    Q_OBJECT

public:
    explicit RColorPicker(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    // Shows the colour's swatch; emits nothing.
    void setColor(const QColor &color);
    void setColors(const QVector<QColor> &colors);
    void setCustomColorEnabled(bool enabled);
    RColorPickerPopup *popup() const { return m_popup; }

signals:
    void colorChanged(const QColor &color);

public slots:
    void onPopupSelected(const QColor &color);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    RColorPickerPopup *m_popup = nullptr;
    QColor m_color;
};
