#pragma once

#include "document/ellipse.h"

#include <QObject>
#include <QPointer>
#include <QString>

// Where the finger's ellipse lies in a captured frame: placed automatically
// for each frame (isAuto) or fixed at the stored ellipse, and the radius
// around the centre beyond which the frame is cleared (eraseRadius, pixels).
class EllipsePosSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAuto READ isAuto WRITE setIsAuto NOTIFY isAutoChanged)
    Q_PROPERTY(Ellipse *ellipse READ ellipse WRITE setEllipse NOTIFY ellipseChanged)
    Q_PROPERTY(uint eraseRadius READ eraseRadius WRITE setEraseRadius NOTIFY eraseRadiusChanged)

public:
    explicit EllipsePosSettings(QObject *parent = nullptr);

    bool isAuto() const { return m_isAuto; }
    Ellipse *ellipse() const { return m_ellipse; }
    uint eraseRadius() const { return m_eraseRadius; }

    void setIsAuto(bool isAuto);
    // Replaces the pointer only; the settings take no ownership of the new
    // ellipse and do not delete the one they held. An assigned ellipse that is
    // deleted elsewhere leaves the settings without one (null).
    void setEllipse(Ellipse *ellipse);
    void setEraseRadius(uint radius);

    // Reads the settings group `section` ("ellipsesettings" by default). The
    // ellipse's own setters signal changed values; isAuto and eraseRadius are
    // set without signals. A stored erase radius outside 10..1000 gives 120.
    Q_INVOKABLE void loadFromConfig(const QString &section);
    Q_INVOKABLE void loadFromConfig();
    Q_INVOKABLE void saveToConfig(const QString &section);
    Q_INVOKABLE void saveToConfig();

    static const char *const DefaultSection;

signals:
    void isAutoChanged();
    void ellipseChanged();
    void eraseRadiusChanged();

private:
    bool m_isAuto = true;
    QPointer<Ellipse> m_ellipse;
    uint m_eraseRadius = 120;
};
