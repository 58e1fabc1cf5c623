/*
 * Keeps the placement mode, the ellipse and the erase radius, and copies them to and from one
 * group of the shared application configuration. Loading and saving use the same keys and must
 * close the group they open, because other users of the instance would otherwise work inside it.
 */
#include "calibration/ellipsepossettings.h"

#include "app/appconfig.h"
#include "document/ellipse.h"

namespace {

// The erase radius that a load accepts (the editors' range); another stored
// value gives the default.
constexpr uint minEraseRadius = 10;
constexpr uint maxEraseRadius = 1000;
constexpr uint defaultEraseRadius = 120;

} // namespace

const char *const EllipsePosSettings::DefaultSection = "ellipsesettings";

// The first ellipse is a child object: it normally lives as long as the settings, even after
// setEllipse() has put another in its place.
EllipsePosSettings::EllipsePosSettings(QObject *parent)
    : QObject(parent)
    , m_ellipse(new Ellipse(this))
{
    qRegisterMetaType<Ellipse *>("Ellipse*");
}

void EllipsePosSettings::setIsAuto(bool isAuto)
{
    if (m_isAuto == isAuto)
        return;
    m_isAuto = isAuto;
    emit isAutoChanged();
}

void EllipsePosSettings::setEllipse(Ellipse *ellipse)
{
    if (m_ellipse == ellipse)
        return;
    // Whoever listens to the former ellipse's own signals has to connect to the new one when
    // ellipseChanged() arrives.
    m_ellipse = ellipse;
    emit ellipseChanged();
}

void EllipsePosSettings::setEraseRadius(uint radius)
{
    if (m_eraseRadius == radius)
        return;
    // The range is not checked here but on loading: a radius of 5 is saved as 5 and comes back as
    // 120.
    m_eraseRadius = radius;
    emit eraseRadiusChanged();
}

void EllipsePosSettings::loadFromConfig(const QString &section)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(section);
    m_isAuto = config->boolValue(QStringLiteral("isauto"), true);
    if (m_ellipse) {
        m_ellipse->setCx(config->doubleValue(QStringLiteral("cx"), 185.0));
        m_ellipse->setCy(config->doubleValue(QStringLiteral("cy"), 142.5));
        m_ellipse->setAxisA(config->doubleValue(QStringLiteral("axisa"), 60.0));
        m_ellipse->setAxisB(config->doubleValue(QStringLiteral("axisb"), 60.0));
        m_ellipse->setTheta(config->doubleValue(QStringLiteral("theta"), 4.71238898038469));
    }
    const uint radius = config->unsignedIntValue(QStringLiteral("eraseradius"), defaultEraseRadius);
    m_eraseRadius
            = radius < minEraseRadius || radius > maxEraseRadius ? defaultEraseRadius : radius;
    config->endGroup();
}

void EllipsePosSettings::loadFromConfig()
{
    loadFromConfig(QString::fromLatin1(DefaultSection));
}

void EllipsePosSettings::saveToConfig(const QString &section)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(section);
    config->setValue(QStringLiteral("isauto"), m_isAuto);
    // Without an ellipse, its keys are not written and keep what was stored before.
    if (m_ellipse) {
        config->setValue(QStringLiteral("cx"), m_ellipse->cx());
        config->setValue(QStringLiteral("cy"), m_ellipse->cy());
        config->setValue(QStringLiteral("axisa"), m_ellipse->axisA());
        config->setValue(QStringLiteral("axisb"), m_ellipse->axisB());
        config->setValue(QStringLiteral("theta"), m_ellipse->theta());
    }
    config->setValue(QStringLiteral("eraseradius"), m_eraseRadius);
    config->endGroup();
}

void EllipsePosSettings::saveToConfig()
{
    saveToConfig(QString::fromLatin1(DefaultSection));
}
