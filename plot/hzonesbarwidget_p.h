#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

class HZonesBarZone;
class QPainter;
class QPoint;

// One row of a zone bar: a value, or a pair of values with a common zero.
struct ZoneBarItem
{
    QString name;
    QColor color;
    double value = 0.0;
    QString suffix;
    QString description;
    double position = 0.0;
    QRect rect;
    bool paired = false;
    QColor color2;
    double value2 = 0.0;
    double position2 = 0.0;
    QString suffix2;
    QRect rect2;
};

// The painter of a zone bar: horizontal bars over a scale divided into the
// coloured zones of an interpretation zone set, with a band of zone names
// and a row of tick labels. Setters only store; the owner repaints.
class HZonesBarWidgetPrivate
{
public:
    static constexpr int lineHeight = 30;
    static constexpr int bottomMargin = 20;

    HZonesBarWidgetPrivate() = default;

    // Not owned.
    void addZone(HZonesBarZone *zone);
    void addValue(const QString &name, double value, const QString &description,
                  const QColor &color);
    void addValuePair(const QString &name, double value1, double value2, const QString &description,
                      const QColor &color1, const QColor &color2);
    void setValueSuffixes(const QString &suffix1, const QString &suffix2);
    void clear();
    void updateScale();

    int rowCount() const { return m_rows.size(); }
    const ZoneBarItem *row(int index) const;
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index) { m_currentIndex = index; }
    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    void setAbsoluteValues(bool on) { m_absoluteValues = on; }
    void setAbsoluteTicks(bool on) { m_absoluteTicks = on; }
    void setPrecision(int precision) { m_precision = precision; }
    void setZoneNameInTitle(bool on) { m_zoneNameInTitle = on; }
    void setZonesVisible(bool on) { m_zonesVisible = on; }
    void setStartLineVisible(bool on) { m_startLineVisible = on; }
    void setTitleCentered(bool on) { m_titleCentered = on; }
    double zeroPosition() const { return m_zeroPosition; }
    const QVector<HZonesBarZone *> &zones() const { return m_zones; }

    HZonesBarZone *zoneForValue(double value) const;
    QString zoneNameForValue(double value) const;
    // The value's place on the whole scale, 0..1.
    double scalePosition(double value) const;

    QSize sizeHint() const;
    void paint(QPainter *painter, const QRect &rect, bool dark);
    QPixmap toPixmap(int width, int height, double ratio);
    // The size in pixels of toPixmap's picture.
    QSize pixmapSize(int width, int height, double ratio) const;
    // Paints toPixmap's picture but its white ground, at the painter's origin.
    void paintPicture(QPainter *painter, int width, int height);
    int rowAt(int y) const;
    QString toolTipAt(const QPoint &point) const;
    bool isRowBlank(const ZoneBarItem &row) const;
    bool isBlank() const;

private:
    QColor rowColor(const QColor &color, double value);
    QRect drawValue(QPainter *painter, int x1, int x2, const QRect &line, int width, bool rtl,
                    bool current, double value, double position, const QColor &color,
                    const QString &suffix, bool firstOfPair, bool dark);

    double m_zeroPosition = 0.0;
    QString m_title;
    bool m_absoluteValues = false;
    bool m_absoluteTicks = false;
    int m_precision = 2;
    bool m_zoneNameInTitle = true;
    bool m_zonesVisible = true;
    bool m_startLineVisible = false;
    bool m_titleCentered = false;
    QVector<HZonesBarZone *> m_zones;
    QVector<ZoneBarItem> m_rows;
    int m_currentIndex = -1;
};
