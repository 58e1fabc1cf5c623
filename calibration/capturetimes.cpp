/*
 * Holds the timing numbers of a scan as Qt properties and moves them between memory and one group
 * of the application's settings. Defaults for the skip time and the image minimum come from
 * options of the user's account, the others from constants. Loading fills the stored pairs and
 * then makes the first generation's pair current, so for a later generation applyDefaults has to
 * be called after a load. The number of frames to skip is derived: the setters of the delay and of
 * the skip time both go through updateNumSkipPoints.
 */
#include "calibration/capturetimes.h"

#include "app/appconfig.h"
#include "cloud/userdata.h"

namespace {

const QString scanFunction = QStringLiteral("scan");
const QString optionSkipTime = QStringLiteral("environment_skip_time");
const QString optionMinImages = QStringLiteral("one_finger_min_images");

const QString keyNumSkipTime = QStringLiteral("numSkipTime");
const QString keyCaptureDelayTimeVM1 = QStringLiteral("captureDelayTimeVM1");
const QString keyEnergyWaitTimeVM1 = QStringLiteral("energyWaitTimeVM1");
const QString keyEnergyWaitTimeVM2 = QStringLiteral("energyWaitTimeVM2");
const QString keyCaptureDelayTimeVM2 = QStringLiteral("captureDelayTimeVM2");
const QString keyNumSkipPreviewPoints = QStringLiteral("numSkipPreviewPointsEnvironment");
const QString keyOneFingerMinImages = QStringLiteral("oneFingerMinImages");

constexpr int defaultSkipTime = 180000;
constexpr int defaultMinImages = 4;
constexpr int defaultDelayVM1 = 5000;
constexpr int defaultWaitVM1 = 5000;
constexpr int defaultWaitVM2 = 0;
constexpr int defaultDelayVM2 = 1000;
constexpr int defaultPreviewPoints = 5;

int accountSkipTime()
{
    return UserData::instance()->getFunctionOptionInt(scanFunction, optionSkipTime,
                                                      defaultSkipTime);
}

int accountMinImages()
{
    return UserData::instance()->getFunctionOptionInt(scanFunction, optionMinImages,
                                                      defaultMinImages);
}

// The stored value, or the fallback when it is below the least valid one.
int atLeast(int value, int least, int fallback)
{
    return value < least ? fallback : value;
}

} // namespace

const char *const CaptureTimes::DefaultSection = "captimes";

CaptureTimes::CaptureTimes(QObject *parent)
    : QObject(parent)
    , m_numSkipTime(accountSkipTime())
    , m_oneFingerMinImages(accountMinImages())
{
    // Set without a signal, as nothing can be connected yet. A skip time of 180000 and the initial
    // delay of 5000 give 36 points.
    m_numSkipPoints = m_numSkipTime / m_captureDelayTime;
}

// Integer division drops a partial frame: 180000 / 7000 gives 25. The divisor cannot be zero,
// because the delay starts at 5000 and its setter refuses values below 1.
void CaptureTimes::updateNumSkipPoints()
{
    const int points = m_numSkipTime / m_captureDelayTime;
    if (points == m_numSkipPoints)
        return;
    m_numSkipPoints = points;
    emit numSkipPointsChanged();
}

void CaptureTimes::setCaptureDelayTime(int msecs)
{
    if (msecs < 1 || msecs == m_captureDelayTime)
        return;
    m_captureDelayTime = msecs;
    // Recomputed before the delay's own signal, so its listeners read a count that already fits:
    // going from 5000 to 1000 with a skip time of 180000 turns 36 into 180.
    updateNumSkipPoints();
    emit captureDelayTimeChanged();
}

void CaptureTimes::setCaptureDelayTimeVM2(int msecs)
{
    if (msecs < 1 || msecs == m_captureDelayTimeVM2)
        return;
    // The current delay is not touched here; it follows at the next applyDefaults call with a
    // version other than 1.
    m_captureDelayTimeVM2 = msecs;
    emit captureDelayTimeVM2Changed();
}

void CaptureTimes::setEnergyWaitTime(int msecs)
{
    if (msecs == m_energyWaitTime)
        return;
    m_energyWaitTime = msecs;
    emit energyWaitTimeChanged();
}

void CaptureTimes::setNumSkipTime(int msecs)
{
    if (msecs == m_numSkipTime)
        return;
    m_numSkipTime = msecs;
    updateNumSkipPoints();
    emit numSkipTimeChanged();
}

void CaptureTimes::setNumSkipPoints(int points)
{
    if (points == m_numSkipPoints)
        return;
    m_numSkipPoints = points;
    emit numSkipPointsChanged();
}

void CaptureTimes::setNumSkipPreviewPointsEnvironment(int points)
{
    if (points == m_numSkipPreviewPointsEnvironment)
        return;
    m_numSkipPreviewPointsEnvironment = points;
    emit numSkipPreviewPointsEnvironmentChanged();
}

void CaptureTimes::setOneFingerMinImages(int count)
{
    if (count == m_oneFingerMinImages)
        return;
    m_oneFingerMinImages = count;
    emit oneFingerMinImagesChanged();
}

void CaptureTimes::loadFromConfig(const QString &section)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(section);
    // Serves twice: as the default for a missing key and as the replacement for a stored value
    // below 1.
    const int skipTime = accountSkipTime();
    m_numSkipTime = atLeast(config->intValue(keyNumSkipTime, skipTime), 1, skipTime);
    m_captureDelayTimeVM1 = atLeast(config->intValue(keyCaptureDelayTimeVM1, defaultDelayVM1), 1,
                                    defaultDelayVM1);
    m_energyWaitTimeVM1
            = atLeast(config->intValue(keyEnergyWaitTimeVM1, defaultWaitVM1), 1, defaultWaitVM1);
    // Zero is a valid wait here and also the default, so the lower bound is 0 instead of 1.
    m_energyWaitTimeVM2
            = atLeast(config->intValue(keyEnergyWaitTimeVM2, defaultWaitVM2), 0, defaultWaitVM2);
    m_captureDelayTimeVM2 = atLeast(config->intValue(keyCaptureDelayTimeVM2, defaultDelayVM2), 1,
                                    defaultDelayVM2);
    m_numSkipPreviewPointsEnvironment
            = atLeast(config->intValue(keyNumSkipPreviewPoints, defaultPreviewPoints), 1,
                      defaultPreviewPoints);
    const int minImages = accountMinImages();
    m_oneFingerMinImages
            = atLeast(config->intValue(keyOneFingerMinImages, minImages), 1, minImages);
    // Needed although applyDefaults follows: if the loaded delay equals the current one,
    // setCaptureDelayTime returns early and a newly loaded skip time would leave the old count in
    // place.
    updateNumSkipPoints();
    applyDefaults(1);
    config->endGroup();
}

void CaptureTimes::loadFromConfig()
{
    loadFromConfig(QString::fromLatin1(DefaultSection));
}

void CaptureTimes::saveToConfig(const QString &section)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(section);
    config->setValue(keyNumSkipTime, m_numSkipTime);
    config->setValue(keyCaptureDelayTimeVM1, m_captureDelayTimeVM1);
    config->setValue(keyEnergyWaitTimeVM1, m_energyWaitTimeVM1);
    config->setValue(keyEnergyWaitTimeVM2, m_energyWaitTimeVM2);
    config->setValue(keyCaptureDelayTimeVM2, m_captureDelayTimeVM2);
    config->setValue(keyNumSkipPreviewPoints, m_numSkipPreviewPointsEnvironment);
    config->setValue(keyOneFingerMinImages, m_oneFingerMinImages);
    config->endGroup();
}

void CaptureTimes::saveToConfig()
{
    saveToConfig(QString::fromLatin1(DefaultSection));
}

void CaptureTimes::applyDefaults(int deviceVersion)
{
    // The delay is set first, so listeners to its signal still read the previous wait.
    if (deviceVersion == 1) {
        setCaptureDelayTime(m_captureDelayTimeVM1);
        setEnergyWaitTime(m_energyWaitTimeVM1);
    } else {
        setCaptureDelayTime(m_captureDelayTimeVM2);
        setEnergyWaitTime(m_energyWaitTimeVM2);
    }
}
