#pragma once

#include "cloud/items/baseitem.h"

#include <QColor>
#include <QString>

// A coloured label for cards or experiments. Its cloud record carries the
// colour as a signed 32-bit 0xAARRGGBB number, always written opaque.
class LabelItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit LabelItem(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &value);
    QColor color() const { return m_color; }
    void setColor(const QColor &value);

    QJsonObject toJson() override;
    void fromJson(const QJsonObject &json) override;

    // The record's number of a colour (alpha 255; an invalid colour is black).
    static qint32 colorToNumber(const QColor &color);
    // The opaque colour of a record's "color" member; black for anything that
    // is not an integral number in the signed 32-bit range.
    static QColor colorFromJson(const QJsonValue &value);

signals:
    void nameChanged();
    void colorChanged();

private:
    QString m_name;
    QColor m_color;
};
