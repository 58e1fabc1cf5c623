/*
 * Fills a sector either from the items of a document node or from a GlowSector struct. Both paths
 * end by translating the stored name and passing it to setName, which signals a change. load does
 * not ask hasSector first; it passes a fallback for each item instead. The description methods
 * call tr each time they run, so their text follows the translator installed at that moment.
 */
#include "document/fingersector.h"

#include "document/vdfnode.h"
#include "glow/glowsector.h"

#include <QCoreApplication>

namespace {

// Sector names are stored in English and translated for display.
QString translatedSectorName(const QString &stored)
{
    // The UTF-8 text is the lookup key in the "Finger names" context. Without a translation Qt
    // returns the source text, so unknown names and plain numbers pass through unchanged.
    const QByteArray source = stored.toUtf8();
    return QCoreApplication::translate("Finger names", source.constData());
}

QString nameFromField(const char *field, int size)
{
    // The name may fill the whole field with no terminator, so size bounds the scan. With size 4,
    // the bytes 'a', 'b', '\0', 'x' give "ab".
    int length = 0;
    while (length < size && field[length] != '\0')
        ++length;
    return QString::fromUtf8(field, length);
}

} // namespace

FingerSector::FingerSector(QObject *parent)
    : QObject(parent)
{}

bool FingerSector::hasSector(const VDFNode *node, int index, const QString &prefix)
{
    // Prefix "P" and index 3 look for "AreaP3"; a null node gives false.
    return node && node->item(QStringLiteral("Area%1%2").arg(prefix).arg(index));
}

void FingerSector::load(const VDFNode *node, int index, bool female, const QString &prefix)
{
    // A null node leaves the values of an earlier fill untouched.
    if (!node)
        return;
    // Prefix "P" and index 2 make the suffix "P2", so key("Energy") is "EnergyP2".
    const QString suffix = prefix + QString::number(index);
    auto key = [&suffix](const char *word) { return QLatin1String(word) + suffix; };

    m_startAngle = node->getDouble(key("StartAngle"), 0.0);
    m_endAngle = node->getDouble(key("EndAngle"), 0.0);
    m_area = node->getInt(key("Area"), 0);
    m_innerArea = node->getInt(key("InnerArea"), 0);
    m_innerNoiseArea = node->getInt(key("InnerNoiseArea"), 0);
    m_innerNoiseAreaPercent = node->getDouble(key("InnerNoiseAreaPercent"), 0.0);
    // The spelling "Intencity" here and in the next line is part of the stored item name; changing
    // it would make the lookup miss existing items.
    m_intensity = node->getInt(key("Intencity"), 0);
    m_midIntensity = node->getDouble(key("MidIntencity"), 0.0);
    m_normArea = node->getDouble(key("NormArea"), 0.0);
    m_coeffEntropy = node->getDouble(key("CoeffEntropy"), 0.0);
    m_outerFormCoeff = node->getDouble(key("OuterFormCoeff"), 0.0);
    m_innerContourLength = node->getDouble(key("InnerContourLength"), 0.0);
    m_outerContourLength = node->getDouble(key("OuterContourLength"), 0.0);
    m_outerContourArea = node->getInt(key("OuterContourArea"), 0);
    m_innerContourRadius = node->getDouble(key("InnerContourRadius"), 0.0);
    m_outerContourRadius = node->getDouble(key("OuterContourRadius"), 0.0);
    m_energy = node->getDouble(key("Energy"), 0.0);
    m_energyI = node->getDouble(key("EnergyI"), 0.0);
    // The fallback is computed from m_intensity, which must therefore be read earlier in this
    // method. An intensity of 250000 gives 250000 * 4 * 0.000001 = 1.0.
    m_energyAbs = node->getDouble(key("EnergyAbs"), m_intensity * 4.0 * 0.000001);
    m_startContourIndex = node->getInt(key("StartContourIndex"), 0);
    m_endContourIndex = node->getInt(key("EndContourIndex"), 0);
    // The fallback name counts from one, so index 0 becomes "1".
    const QString stored = node->getStringPreferring(key("Name"), key("NameW"), female,
                                                     QString::number(index + 1));
    // Set last, so a handler of nameChanged already sees the new numbers.
    setName(translatedSectorName(stored));
}

// Copies the values as they are; unlike load, it derives no substitute for energyAbs. A value
// added to the class needs a line both here and in load.
void FingerSector::setFromGlowSector(const GlowSector &sector)
{
    m_startAngle = sector.startAngle;
    m_endAngle = sector.endAngle;
    m_area = sector.area;
    m_innerArea = sector.innerArea;
    m_innerNoiseArea = sector.innerNoiseArea;
    m_innerNoiseAreaPercent = sector.innerNoiseAreaPercent;
    m_intensity = sector.intensity;
    m_midIntensity = sector.midIntensity;
    m_normArea = sector.normArea;
    m_coeffEntropy = sector.coeffEntropy;
    m_outerFormCoeff = sector.outerFormCoeff;
    m_innerContourLength = sector.innerContourLength;
    m_outerContourLength = sector.outerContourLength;
    m_outerContourArea = sector.outerContourArea;
    m_innerContourRadius = sector.innerContourRadius;
    m_outerContourRadius = sector.outerContourRadius;
    m_energy = sector.energy;
    m_energyI = sector.energyI;
    m_energyAbs = sector.energyAbs;
    m_startContourIndex = sector.startContourIndex;
    m_endContourIndex = sector.endContourIndex;
    // The name is a fixed-size character array, so its length has to be found before it is
    // converted.
    setName(translatedSectorName(nameFromField(sector.name, GlowSector::NameSize)));
}

void FingerSector::setName(const QString &name)
{
    // Refilling with the same name sends no signal, even when the numbers have changed.
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

QString FingerSector::nameDescription() const
{
    return tr("Name");
}

QString FingerSector::startAngleDescription() const
{
    return tr("Start angle");
}

QString FingerSector::endAngleDescription() const
{
    return tr("End angle");
}

QString FingerSector::areaDescription() const
{
    return tr("Area");
}

QString FingerSector::areaCDescription() const
{
    return tr("Area (C)");
}

QString FingerSector::innerAreaDescription() const
{
    return tr("Inner area");
}

QString FingerSector::innerNoiseAreaDescription() const
{
    return tr("Inner noise");
}

QString FingerSector::innerNoiseAreaPercentDescription() const
{
    return tr("Inner noise (%)");
}

QString FingerSector::intensityDescription() const
{
    return tr("Intensity");
}

QString FingerSector::midIntensityDescription() const
{
    // This value has no title, so callers must accept an empty string.
    return QString();
}

QString FingerSector::normAreaDescription() const
{
    return tr("Norm area");
}

QString FingerSector::coeffEntropyDescription() const
{
    return tr("EC");
}

QString FingerSector::outerFormCoeffDescription() const
{
    return tr("FC");
}

QString FingerSector::innerContourLengthDescription() const
{
    return tr("Inner contour length");
}

QString FingerSector::outerContourLengthDescription() const
{
    return tr("Outer contour length");
}

QString FingerSector::outerContourAreaDescription() const
{
    return tr("Outer contour area");
}

QString FingerSector::innerContourRadiusDescription() const
{
    return tr("Inner contour radius");
}

QString FingerSector::outerContourRadiusDescription() const
{
    return tr("Outer contour radius");
}

QString FingerSector::energyDescription() const
{
    return tr("Energy");
}

QString FingerSector::energyIDescription() const
{
    return tr("Energy (C)");
}

QString FingerSector::energyAbsDescription() const
{
    // Same source text and context as energyDescription, so both share one translation.
    return tr("Energy");
}

QString FingerSector::startContourIndexDescription() const
{
    return tr("Start contour index");
}

QString FingerSector::endContourIndexDescription() const
{
    return tr("End contour index");
}
