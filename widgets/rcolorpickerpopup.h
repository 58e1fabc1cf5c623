#pragma once

#include <QColor>
#include <QRect>
#include <QVector>
#include <QWidget>

// One swatch of an RColorPickerPopup.
struct ColorCell
{
    QColor color;
    QRect rect;
};

// A popup window with a grid of colour swatches (16 per row) and optionally a
// "More..." button that opens the standard colour dialog.
class RColorPickerPopup : public QWidget
{
    Q_OBJECT

public:
    explicit RColorPickerPopup(QWidget *parent = nullptr);

    // The 216 web colours and 40 greys, 16 rows of 16.
    static QVector<QColor> standardColors();

    void setColors(const QVector<QColor> &colors);
    QVector<QColor> colors() const { return m_colors; }
    void setCustomColorEnabled(bool enabled);
    bool customColorEnabled() const { return m_customColorEnabled; }
    QColor selectedColor() const { return m_selectedColor; }
    const QVector<ColorCell> &swatches() const { return m_swatches; }
    QRect moreButtonRect() const { return m_moreButtonRect; }

signals:
    void selected(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void updateSize();

    bool m_customColorEnabled = true;
    QColor m_selectedColor;
    QVector<QColor> m_colors;
    QVector<ColorCell> m_swatches;
    QRect m_moreButtonRect;
};
