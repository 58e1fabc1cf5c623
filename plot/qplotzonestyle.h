#pragma once

#include <QColor>
#include <QString>

// Look of a value zone: its name, a second text carried along, the fill colour
// and the colour of its text.
class QPlotZoneStyle
{
public:
    QPlotZoneStyle() = default;
    QPlotZoneStyle(const QString &name, const QColor &color, const QColor &textColor);

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color) { m_textColor = color; }

    // Name and both colours; the second text is not compared.
    bool operator==(const QPlotZoneStyle &other) const;
    bool operator!=(const QPlotZoneStyle &other) const { return !(*this == other); }

private:
    QString m_name;
    QString m_text;
    QColor m_color;
    QColor m_textColor;
};
