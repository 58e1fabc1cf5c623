/*
 * Converts a label to and from its cloud record, handling the colour apart from the fields that
 * BaseItem deals with. Both directions run the base step first and then the colour.
 */
#include "cloud/items/labelitem.h"

#include <QJsonValue>

#include <cmath>
#include <limits>

LabelItem::LabelItem(QObject *parent)
    : BaseItem(parent)
{}

void LabelItem::setName(const QString &value)
{
    if (m_name == value)
        return;
    m_name = value;
    emit nameChanged();
}

void LabelItem::setColor(const QColor &value)
{
    if (m_color == value)
        return;
    m_color = value;
    emit colorChanged();
}

qint32 LabelItem::colorToNumber(const QColor &color)
{
    const QRgb rgb = color.isValid() ? color.rgb() : qRgb(0, 0, 0);
    // Forcing the alpha byte makes the signed number negative: black 0xff000000 becomes -16777216,
    // red 0xffff0000 becomes -65536.
    return qint32(quint32(rgb) | 0xff000000u);
}

QColor LabelItem::colorFromJson(const QJsonValue &value)
{
    qint64 number = 0;
    if (value.isDouble()) {
        const double d = value.toDouble();
        // The range is checked before the cast, as converting an out-of-range double is undefined.
        if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<qint32>::min()
            && d <= std::numeric_limits<qint32>::max())
            number = qint64(d);
    }
    const quint32 argb = quint32(qint32(number));
    // The alpha byte is dropped: -65536 and 16711680 both give red.
    return QColor(qRed(argb), qGreen(argb), qBlue(argb));
}

QJsonObject LabelItem::toJson()
{
    QJsonObject json = BaseItem::toJson();
    json.insert(QStringLiteral("color"), colorToNumber(m_color));
    return json;
}

void LabelItem::fromJson(const QJsonObject &json)
{
    readJson(json);
    setColor(colorFromJson(json.value(QStringLiteral("color"))));
}
