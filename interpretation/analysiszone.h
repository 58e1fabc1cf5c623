#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// One band of a zone set: its bounds, its share of a drawn bar, its name and
// colour, and an optional highlighted sub-band. Zone bars derive their own
// band class from this one and copy a table band's properties into it.
class AnalysisZone : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double min READ min WRITE setMin NOTIFY minChanged)
    Q_PROPERTY(double max READ max WRITE setMax NOTIFY maxChanged)
    Q_PROPERTY(double sizek READ sizek WRITE setSizek NOTIFY sizekChanged)
    Q_PROPERTY(double percentMin READ percentMin WRITE setPercentMin NOTIFY percentMinChanged)
    Q_PROPERTY(double percentMax READ percentMax WRITE setPercentMax NOTIFY percentMaxChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString valueName READ valueName WRITE setValueName NOTIFY valueNameChanged)
    Q_PROPERTY(QColor zoneColor READ zoneColor WRITE setZoneColor NOTIFY zoneColorChanged)
    Q_PROPERTY(double subZonePos READ subZonePos WRITE setSubZonePos NOTIFY subZonePosChanged)
    Q_PROPERTY(
            double subZoneWidth READ subZoneWidth WRITE setSubZoneWidth NOTIFY subZoneWidthChanged)
    Q_PROPERTY(
            QColor subZoneColor READ subZoneColor WRITE setSubZoneColor NOTIFY subZoneColorChanged)

public:
    explicit AnalysisZone(QObject *parent = nullptr);

    // max - min.
    Q_INVOKABLE double delta() const;
    // The value's place on the whole bar (0 to 1), computed inside this band.
    Q_INVOKABLE double calcValPos(double value) const;
    // The sub-band colour for a value inside the sub-band, else the band colour.
    Q_INVOKABLE QColor valueColor(double value) const;

    double min() const { return m_min; }
    double max() const { return m_max; }
    double sizek() const { return m_sizek; }
    double percentMin() const { return m_percentMin; }
    double percentMax() const { return m_percentMax; }
    QString name() const { return m_name; }
    QString valueName() const { return m_valueName; }
    QColor zoneColor() const { return m_zoneColor; }
    double subZonePos() const { return m_subZonePos; }
    double subZoneWidth() const { return m_subZoneWidth; }
    QColor subZoneColor() const { return m_subZoneColor; }

public slots:
    void setMin(double min);
    void setMax(double max);
    void setSizek(double sizek);
    void setPercentMin(double percentMin);
    void setPercentMax(double percentMax);
    void setName(const QString &name);
    void setValueName(const QString &valueName);
    void setZoneColor(const QColor &zoneColor);
    void setSubZonePos(double subZonePos);
    void setSubZoneWidth(double subZoneWidth);
    void setSubZoneColor(const QColor &subZoneColor);

signals:
    void minChanged();
    void maxChanged();
    void sizekChanged();
    void percentMinChanged();
    void percentMaxChanged();
    void nameChanged();
    void valueNameChanged();
    void zoneColorChanged();
    void subZonePosChanged();
    void subZoneWidthChanged();
    void subZoneColorChanged();

private:
    double m_min = 0.0;
    double m_max = 0.0;
    double m_sizek = 0.0;
    double m_percentMin = 0.0;
    double m_percentMax = 0.0;
    QString m_name;
    QString m_valueName;
    QColor m_zoneColor;
    double m_subZonePos = 0.0;
    double m_subZoneWidth = 0.0;
    QColor m_subZoneColor;
};
