/*
 * Keeps the calibration parameters as dynamic properties of the object, with a table of built-in
 * defaults behind them. load() picks the device type and the settings group and fills the
 * properties; setProperties() and setParameter() may then override them, and save() writes them
 * back to the same group. The type and group remembered by load() are what resetToDefault() and
 * save() work with, so load() has to come first. invalidParameters() lets the caller check the
 * values before dividing by them.
 */
#include "calibration/calibrationdata.h"

#include "app/appconfig.h"

#include <QList>

#include <array>

namespace {

// One table line. All defaults are stored as double so that both kinds of parameter fit one array;
// isDouble decides the type that valueOf() hands out.
struct ParameterDefault
{
    // Serves as the property name and as the settings key, so renaming an entry loses the value
    // stored under the old key.
    const char *name;
    bool isDouble;
    // First generation; second generation and unknown devices; third
    // generation and later.
    std::array<double, 3> values;
};

const ParameterDefault parameterTable[] = {
        {"delayTime", false, {5000, 1000, 1000}},
        {"numImages", false, {10, 4, 4}},
        {"numImagesFirstCheck", false, {2, 2, 2}},
        {"delay", false, {0, 0, 18}},
        {"startBrightness", false, {0, 0, 0}},
        {"startContrast", false, {0, 0, 0}},
        {"startBlackLevel", false, {32, 32, 140}},
        {"spectrumMin", false, {23, 23, 23}},
        {"spectrumMinDelta", false, {2, 2, 2}},
        {"blackLevelStep", true, {1.0, 1.0, 1.3}},
        {"blackLevelStepContrast", true, {2.0, 2.0, 2.2}},
        {"spectrumWidth", false, {227, 227, 180}},
        {"contrastStep", true, {1.3, 1.3, 1.1}},
        {"maxRetriesCount", false, {5, 5, 5}},
        {"targetArea", false, {12300, 12300, 12300}},
        {"lowAreaBound", false, {13000, 12049, 12049}},
        {"highAreaBound", false, {14000, 12551, 12551}},
        {"lowAreaBoundFirst", false, {11800, 11800, 11800}},
        {"highAreaBoundFirst", false, {12800, 12800, 12800}},
        {"pulseK", false, {200, 500, 75}},
        {"lowPowerLevel", false, {100, 18, 160}},
        {"midPowerLevel", false, {155, 30, 300}},
        {"highPowerLevel", false, {210, 45, 500}},
        {"powerDelta", false, {0, 0, 15}},
};

// Picks the index into ParameterDefault::values: 0 for VELMORA, 2 where isVM3() holds, 1 for the
// rest. pulseK, for example, is 200, 75 or 500 in that order.
int columnOf(DeviceType::Type type)
{
    DeviceType deviceType;
    deviceType.setType(type);
    if (type == DeviceType::VELMORA)
        return 0;
    return deviceType.isVM3() ? 2 : 1;
}

// The comparison is exact, including case; null means the name is not in the table.
const ParameterDefault *findDefault(const QString &name)
{
    for (const ParameterDefault &entry : parameterTable) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

// The defaults of whole-number parameters have no fraction, so the cast loses nothing.
QVariant valueOf(const ParameterDefault &entry, DeviceType::Type type)
{
    const double value = entry.values[size_t(columnOf(type))];
    return entry.isDouble ? QVariant(value) : QVariant(int(value));
}

// pulseK also divides as an integer.
const char *const doubleDivisors[] = {"blackLevelStep", "blackLevelStepContrast", "contrastStep"};
// A pulseK of 0 would be an integer division by zero, and a series needs at least one image.
const char *const atLeastOne[] = {"pulseK", "numImages", "numImagesFirstCheck"};
// Equal bounds pass; a pair is reported when the first value is above the second.
const char *const boundPairs[][2] = {{"lowAreaBound", "highAreaBound"},
                                     {"lowAreaBoundFirst", "highAreaBoundFirst"},
                                     {"lowPowerLevel", "highPowerLevel"}};

} // namespace

CalibrationData::CalibrationData(QObject *parent)
    : QObject(parent)
{}

QStringList CalibrationData::parameterNames()
{
    QStringList names;
    for (const ParameterDefault &entry : parameterTable)
        names.append(QString::fromLatin1(entry.name));
    return names;
}

QVariant CalibrationData::defaultValue(DeviceType::Type type, const QString &name)
{
    const ParameterDefault *entry = findDefault(name);
    return entry ? valueOf(*entry, type) : QVariant();
}

// A group looks like calibration_NAME_CHIP, so each chip keeps its own values. The 24 table
// parameters are overwritten on each load, which is why a later set from elsewhere has to be
// applied after it.
void CalibrationData::load(DeviceType::Type type, const QString &chipId, const QString &prefix)
{
    m_type = type;
    m_group = prefix + QLatin1Char('_') + QString::fromStdString(DeviceType::name(type))
              + QLatin1Char('_') + chipId;
    AppConfig *config = AppConfig::instance();
    config->beginGroup(m_group);
    for (const ParameterDefault &entry : parameterTable) {
        const QString key = QString::fromLatin1(entry.name);
        const QVariant fallback = valueOf(entry, type);
        // Reading by kind gives the property the same type as its default.
        if (entry.isDouble)
            setProperty(entry.name, config->doubleValue(key, fallback.toDouble()));
        else
            setProperty(entry.name, config->intValue(key, fallback.toInt()));
    }
    config->endGroup();
}

// A key outside the table becomes a property too, and save() then stores it along with the others.
void CalibrationData::setProperties(const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setProperty(it.key().toUtf8().constData(), it.value());
}

int CalibrationData::intParameter(const QString &name) const
{
    bool ok = false;
    const int value = property(name.toUtf8().constData()).toInt(&ok);
    return ok ? value : 0;
}

double CalibrationData::doubleParameter(const QString &name) const
{
    bool ok = false;
    const double value = property(name.toUtf8().constData()).toDouble(&ok);
    return ok ? value : 0.0;
}

void CalibrationData::setParameter(const QString &name, const QVariant &value)
{
    setProperty(name.toUtf8().constData(), value);
}

void CalibrationData::save() const
{
    // Before the first load there is no group, and the keys would land at the top level of the
    // settings.
    if (m_group.isEmpty())
        return;
    AppConfig *config = AppConfig::instance();
    config->beginGroup(m_group);
    const QList<QByteArray> names = dynamicPropertyNames();
    for (const QByteArray &name : names)
        config->setValue(QString::fromUtf8(name), property(name.constData()));
    config->endGroup();
}

QStringList CalibrationData::invalidParameters() const
{
    QStringList invalid;
    for (const char *name : doubleDivisors) {
        // Written as a negation so that NaN is caught as well as zero and negative values. A
        // missing parameter reads as 0.0 and is reported too.
        if (!(doubleParameter(QLatin1String(name)) > 0.0))
            invalid.append(QLatin1String(name));
    }
    for (const char *name : atLeastOne) {
        if (intParameter(QLatin1String(name)) < 1)
            invalid.append(QLatin1String(name));
    }
    for (const auto &pair : boundPairs) {
        // Both names are listed so that a reset replaces the pair together. With bounds of 13000
        // and 12551, resetting one alone could leave them crossed.
        if (intParameter(QLatin1String(pair[0])) > intParameter(QLatin1String(pair[1])))
            invalid << QLatin1String(pair[0]) << QLatin1String(pair[1]);
    }
    return invalid;
}

void CalibrationData::resetToDefault(const QString &name)
{
    const QVariant value = defaultValue(m_type, name);
    // Setting an invalid value would remove the dynamic property, so an unknown name is left
    // alone.
    if (value.isValid())
        setParameter(name, value);
}
