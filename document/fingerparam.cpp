/*
 * Fills a finger's measurements from one of two sources, a document node through load() or a live
 * analysis record through setFromGlowResult(). Both paths store the plain values first, then the
 * ellipse, spectra, contour and sectors, and call setPicture() after the spectra, because the
 * palettes are computed from a histogram. Sectors from load() are created without a parent and get
 * one in adoptSectors(), while the live path sets the parent at once. The rest serves readers:
 * sector names and means, list access for QML and translated labels.
 */
#include "document/fingerparam.h"

#include "app/imagehelpers.h"
#include "display/imagepalette.h"
#include "document/storedpicture.h"
#include "document/vdfnode.h"
#include "glow/glowhistogram.h"
#include "glow/glowresult.h"
#include "glow/glowsectorlist.h"

#include <QCoreApplication>
#include <QThread>
#include <QVariantMap>

#include <algorithm>

namespace {

// Registers the list type by name while the program starts, so that the meta-object system can
// find it.
const int registeredFingerSectorList
        = qRegisterMetaType<QQmlListProperty<FingerSector>>("QQmlListProperty<FingerSector>");

// The picture's grey-level counts (its colour indexes for an indexed picture).
TSpectrum pictureHistogram(const QImage &image)
{
    const QVector<quint32> histogram = grayHistogram(image);
    TSpectrum counts{};
    // Stops at the shorter of the two arrays; levels without an entry keep the 0 from the
    // initialisation above.
    for (int i = 0; i < histogram.size() && i < int(counts.size()); ++i)
        counts[size_t(i)] = int(histogram.at(i));
    return counts;
}

TSpectrum toSpectrum(const int *counts)
{
    TSpectrum result{};
    // Reads as many ints as a TSpectrum holds, so the source array must be at least that long.
    std::copy(counts, counts + result.size(), result.begin());
    return result;
}

QString glowSectorName(const GlowSector &sector)
{
    // The name may fill its array without a terminating zero, so the search is bounded by NameSize
    // as well.
    int length = 0;
    while (length < GlowSector::NameSize && sector.name[length] != '\0')
        ++length;
    return QString::fromUtf8(sector.name, length);
}

QString statSectorName(const QString &ownName)
{
    // A sector named "3" becomes "Sector 3", with the first word translated.
    return FingerParam::tr("Sector") + QLatin1Char(' ') + ownName;
}

} // namespace

// The helper objects are made once as children and later refilled in place, so pointers handed out
// by the getters stay valid as long as this object lives.
FingerParam::FingerParam(QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(registeredFingerSectorList)
    m_ellipse = new Ellipse(this);
    m_deviceInfo = new FingerDeviceInfo(this);
    m_spectrum = new Spectrum(this);
    m_spectrumFiltered = new Spectrum(this);
    m_contour = new Contour(this);
}

FingerParam::~FingerParam() = default;

bool FingerParam::load(const VDFNode *parentNode, const QString &key, bool female)
{
    // Only a missing finger node fails the load. Each group below has its own child node, and
    // where one is missing the load goes on with the next group.
    const VDFNode *fingerNode = parentNode ? parentNode->child(key) : nullptr;
    if (!fingerNode)
        return false;

    // Values of the whole picture.
    if (const VDFNode *common = fingerNode->child(QStringLiteral("common"))) {
        m_finger = static_cast<FingerType::Type>(common->getInt(QStringLiteral("Finger"), 0));
        m_name = FingerType::name(m_finger);
        // A code without a name gives an empty string, not a null one; after load() a null name
        // therefore means that the "common" node was missing.
        if (m_name.isNull())
            m_name = QLatin1String("");
        m_intensity = common->getInt(QStringLiteral("Intensity"), 0);
        // Needs m_intensity from the line above for its default: without a stored energy, an
        // intensity of 250000 gives 250000 * 4 * 0.000001 = 1.0.
        m_energy = common->getDouble(QStringLiteral("Energy"), m_intensity * 4.0 * 0.000001);
        m_midIntensity = common->getDouble(QStringLiteral("MidIntensity"), 0.0);
        m_area = common->getInt(QStringLiteral("Area"), 0);
        m_innerNoiseArea = common->getInt(QStringLiteral("InnerNoiseArea"), 0);
        m_coeffEntropy = common->getDouble(QStringLiteral("CoeffEntropy"), 0.0);
        m_innerArea = common->getDouble(QStringLiteral("InnerArea"), 0.0);
        m_normArea = common->getDouble(QStringLiteral("NormArea"), 0.0);
        m_innerNoiseAreaPercent = common->getDouble(QStringLiteral("InnerNoiseAreaPercent"), 0.0);
    } else {
        m_name = QString();
        m_energy = 0.0;
        m_intensity = 0;
        m_midIntensity = 0.0;
        m_area = 0;
        m_coeffEntropy = 0.0;
        m_innerNoiseArea = 0;
        m_innerArea = 0.0;
        m_normArea = 0.0;
        m_innerNoiseAreaPercent = 0.0;
    }

    if (const VDFNode *ellipse = fingerNode->child(QStringLiteral("ellipse"))) {
        m_ellipse->set(ellipse->getDouble(QStringLiteral("CX"), 0.0),
                       ellipse->getDouble(QStringLiteral("CY"), 0.0),
                       ellipse->getDouble(QStringLiteral("AxisA"), 0.0),
                       ellipse->getDouble(QStringLiteral("AxisB"), 0.0),
                       ellipse->getDouble(QStringLiteral("Theta"), 0.0));
    } else {
        m_ellipse->set(0.0, 0.0, 0.0, 0.0, 0.0);
    }

    // The document holds one histogram per finger; both spectra get it.
    const bool spectrumLoaded = m_spectrum->load(fingerNode, QStringLiteral("spectrum"));
    if (spectrumLoaded) {
        m_spectrumFiltered->setSpectrum(m_spectrum->counts());
        // The noise level is the level just below the first one found: 41 gives 40. The test keeps
        // a result of 0 from becoming -1, which would wrap to 255 in a quint8.
        const int first = histogramFirstLevel(m_spectrum->counts().data(), false);
        m_noiseLevel = quint8(first > 0 ? first - 1 : 0);
    } else {
        m_spectrumFiltered->clear();
    }

    if (const VDFNode *contour = fingerNode->child(QStringLiteral("contour"))) {
        m_outerFormCoeff = contour->getDouble(QStringLiteral("OuterFormCoeff"), 0.0);
        m_innerContourLength = contour->getDouble(QStringLiteral("InnerContourLength"), 0.0);
        m_outerContourLength = contour->getDouble(QStringLiteral("OuterContourLength"), 0.0);
        m_outerContourArea = contour->getInt(QStringLiteral("OuterContourArea"), 0);
        m_innerContourRadius = contour->getDouble(QStringLiteral("InnerContourRadius"), 0.0);
        m_outerContourRadius = contour->getDouble(QStringLiteral("OuterContourRadius"), 0.0);
        m_contour->load(contour);
    } else {
        m_outerFormCoeff = 0.0;
        m_innerContourLength = 0.0;
        m_outerContourLength = 0.0;
        m_outerContourArea = 0;
        m_innerContourRadius = 0.0;
        m_outerContourRadius = 0.0;
        m_contour->clear();
    }

    // The loops below append, so without this a second fill would add to the old sectors.
    clearSectors();
    if (const VDFNode *sectors = fingerNode->child(QStringLiteral("sectors"))) {
        // Both lists end at the first missing index.
        const QString organPrefix;
        for (int i = 0; FingerSector::hasSector(sectors, i, organPrefix); ++i)
            m_sectors.append(newLoadedSector(sectors, i, female, organPrefix));
        const QString statPrefix = QStringLiteral("Stat");
        // Statistic sectors are numbered from 0 on their own; the prefix tells them from the organ
        // sectors in the same node.
        for (int j = 0; FingerSector::hasSector(sectors, j, statPrefix); ++j) {
            FingerSector *sector = newLoadedSector(sectors, j, female, statPrefix);
            // Must follow the load, as it builds the label from the name the sector has just read.
            sector->setName(statSectorName(sector->name()));
            m_statSectors.append(sector);
        }
    }

    if (const VDFNode *stat = fingerNode->child(QStringLiteral("stat"))) {
        m_varS = stat->getDouble(QStringLiteral("VarS"), 0.0);
        m_varSCal = stat->getDouble(QStringLiteral("VarSCal"), 0.0);
        m_varI = stat->getDouble(QStringLiteral("VarI"), 0.0);
        m_varR = stat->getDouble(QStringLiteral("VarR"), 0.0);
        m_stress = stat->getDouble(QStringLiteral("Stress"), 0.0);
    } else {
        m_varS = m_varSCal = m_varI = m_varR = m_stress = 0.0;
    }

    // Comes after the spectra because setPicture() takes the palettes from them. Without a stored
    // histogram the flag is false and the picture's own levels are counted instead.
    setPicture(StoredPicture::decode(fingerNode->getString(QStringLiteral("picture"), QString())),
               spectrumLoaded);

    m_deviceInfo->load(fingerNode, QStringLiteral("device"));
    return true;
}

FingerSector *FingerParam::newLoadedSector(const VDFNode *node, int index, bool female,
                                           const QString &prefix)
{
    // No parent is passed because a QObject cannot have a parent that lives in another thread, and
    // moveToThread() refuses an object that has one. The move has to be made from the thread that
    // created the sector, hence here and not in adoptSectors().
    auto *sector = new FingerSector;
    sector->moveToThread(thread());
    sector->load(node, index, female, prefix);
    return sector;
}

// Must run on the thread that owns this object, since the sectors are created with it as their
// parent.
void FingerParam::setFromGlowResult(const GlowResult &result, const QImage &picture)
{
    m_finger = static_cast<FingerType::Type>(result.finger);
    m_name = FingerType::name(result.finger);

    m_area = result.area;
    m_innerArea = result.innerArea;
    m_innerNoiseArea = result.innerNoiseArea;
    m_innerNoiseAreaPercent = result.innerNoiseAreaPercent;
    m_intensity = result.intensity;
    m_midIntensity = result.midIntensity;
    m_normArea = result.normArea;
    m_coeffEntropy = result.coeffEntropy;
    m_outerFormCoeff = result.outerFormCoeff;
    m_innerContourLength = result.innerContourLength;
    m_outerContourLength = result.outerContourLength;
    m_outerContourArea = result.outerContourArea;
    m_innerContourRadius = result.innerContourRadius;
    m_outerContourRadius = result.outerContourRadius;
    m_energy = result.energy;
    m_varS = result.varS;
    m_varSCal = result.varSCal;
    m_varI = result.varI;
    m_varR = result.varR;

    m_ellipse->set(result.cx, result.cy, result.axisA, result.axisB, result.theta);

    // The size is clamped to the record's array: -5 gives 0, and anything above ContourCapacity
    // gives ContourCapacity, so no point is read past the end.
    const int contourCount
            = std::min(std::max(result.contourSize, 0), int(GlowResult::ContourCapacity));
    m_contour->setFromGlowContour(result.contour, contourCount);

    m_spectrum->setSpectrum(toSpectrum(result.spectrum));
    // Here the two spectra come from separate arrays, unlike after load(), where both hold the
    // same counts.
    m_spectrumFiltered->setSpectrum(toSpectrum(result.filtered));
    m_noiseLevel = result.threshold;

    clearSectors();
    for (const GlowSector &glowSector : result.sectors) {
        auto *sector = new FingerSector(this);
        sector->setFromGlowSector(glowSector);
        m_sectors.append(sector);
    }
    for (const GlowSector &glowSector : result.stats) {
        auto *sector = new FingerSector(this);
        sector->setFromGlowSector(glowSector);
        // The prefix is added after the copy, which gives the sector its own name; same form as in
        // load().
        sector->setName(statSectorName(sector->name()));
        m_statSectors.append(sector);
    }

    // The flag is true because the filtered spectrum was set above and is the one the palettes
    // should follow.
    setPicture(picture, true);
}

void FingerParam::setPicture(const QImage &image, bool useFilteredSpectrum)
{
    m_picture = image;
    if (m_picture.isNull()) {
        // A null picture drops the coloured copies. The palettes keep their length and turn black;
        // those still empty stay empty, as there is nothing to fill. Neither spectrum is touched.
        m_pictureEnergy = QImage();
        m_pictureNewEnergy = QImage();
        const QRgb black = qRgb(0, 0, 0);
        std::fill(m_palette.begin(), m_palette.end(), black);
        std::fill(m_paletteEnergy.begin(), m_paletteEnergy.end(), black);
        std::fill(m_paletteNewEnergy.begin(), m_paletteNewEnergy.end(), black);
        return;
    }

    // Colour tables exist only for indexed pictures, and the two copies below differ from the
    // picture in nothing but their table.
    if (m_picture.format() != QImage::Format_Indexed8)
        m_picture = m_picture.convertToFormat(QImage::Format_Indexed8);

    m_palette = m_picture.colorTable();
    m_pictureEnergy = m_picture.copy();
    m_pictureNewEnergy = m_picture.copy();

    // With the flag set, the filtered spectrum must already be in place. Otherwise m_spectrum is
    // overwritten with the counts of this picture and used, while m_spectrumFiltered keeps what it
    // had.
    const Spectrum *source = m_spectrumFiltered;
    if (!useFilteredSpectrum) {
        m_spectrum->setSpectrum(pictureHistogram(m_picture));
        source = m_spectrum;
    }
    // Both palettes come from the same counts, so the two coloured pictures always belong to one
    // histogram.
    m_paletteEnergy = makePaletteTable(source->counts().data(), false);
    m_paletteNewEnergy = makeSpectrumPaletteTable(source->counts().data(), false);

    m_pictureEnergy.setColorTable(m_paletteEnergy);
    m_pictureNewEnergy.setColorTable(m_paletteNewEnergy);
}

double FingerParam::sectorsMean() const
{
    // Avoids a division by zero. Energies of 2, 4 and 6 give 4; statistic sectors do not count.
    if (m_sectors.isEmpty())
        return 0.0;
    double sum = 0.0;
    for (const FingerSector *sector : m_sectors)
        sum += sector->energy();
    return sum / m_sectors.size();
}

// Same order as m_sectors, so a name's index is also the index for sectorsAt().
QStringList FingerParam::sectorNames() const
{
    QStringList names;
    names.reserve(m_sectors.size());
    for (const FingerSector *sector : m_sectors)
        names.append(sector->name());
    return names;
}

QStringList FingerParam::statSectorNames() const
{
    QStringList names;
    names.reserve(m_statSectors.size());
    for (const FingerSector *sector : m_statSectors)
        names.append(sector->name());
    return names;
}

QStringList FingerParam::defaultSectorNames()
{
    QStringList names;
    // Always sixteen names counted from 1, whatever sectors an object holds.
    for (int n = 1; n <= 16; ++n)
        names.append(tr("Sector") + QLatin1Char(' ') + QString::number(n));
    return names;
}

QStringList FingerParam::organNamesOfSectors(int finger)
{
    QStringList names;
    const GlowSectorList sectors(finger);
    for (const GlowSector &sector : sectors) {
        // The untranslated name is the lookup key in the context "Finger names"; translate()
        // returns it unchanged when there is no translation.
        const QByteArray source = glowSectorName(sector).toUtf8();
        names.append(QCoreApplication::translate("Finger names", source.constData()));
    }
    return names;
}

void FingerParam::adoptSectors()
{
    // setParent() requires both objects in the same thread, which newLoadedSector() has arranged.
    // From here on the sectors are deleted together with this object. Calling it again changes
    // nothing.
    for (FingerSector *sector : qAsConst(m_sectors))
        sector->setParent(this);
    for (FingerSector *sector : qAsConst(m_statSectors))
        sector->setParent(this);
}

QVariantList FingerParam::paletteToVariantList(const QVector<QRgb> &palette)
{
    QVariantList list;
    list.reserve(palette.size());
    for (QRgb colour : palette) {
        // The colour 0xFF102030 becomes r = 16, g = 32, b = 48.
        QVariantMap map;
        map.insert(QStringLiteral("r"), qRed(colour));
        map.insert(QStringLiteral("g"), qGreen(colour));
        map.insert(QStringLiteral("b"), qBlue(colour));
        list.append(map);
    }
    return list;
}

// Deletes the sectors themselves, so pointers taken earlier from sectorList() or through QML
// dangle afterwards. A deleted sector also leaves the child list of its parent, so none is deleted
// twice.
void FingerParam::clearSectors()
{
    qDeleteAll(m_sectors);
    m_sectors.clear();
    qDeleteAll(m_statSectors);
    m_statSectors.clear();
}

QQmlListProperty<FingerSector> FingerParam::sectors()
{
    // Built with count and at only, which makes the list read-only in QML. The callbacks find
    // their data through the object pointer, so this object must outlive the list property.
    return QQmlListProperty<FingerSector>(this, &m_sectors, &FingerParam::sectorsCount,
                                          &FingerParam::sectorsAt);
}

QQmlListProperty<FingerSector> FingerParam::statSectors()
{
    return QQmlListProperty<FingerSector>(this, &m_statSectors, &FingerParam::statSectorsCount,
                                          &FingerParam::statSectorsAt);
}

int FingerParam::sectorsCount(QQmlListProperty<FingerSector> *list)
{
    // The cast holds because sectors() puts this object into the list property.
    return static_cast<FingerParam *>(list->object)->m_sectors.size();
}

FingerSector *FingerParam::sectorsAt(QQmlListProperty<FingerSector> *list, int index)
{
    // Scripts may pass any index.
    const auto &items = static_cast<FingerParam *>(list->object)->m_sectors;
    // With three sectors, the indexes 3 and -1 both give nullptr.
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

int FingerParam::statSectorsCount(QQmlListProperty<FingerSector> *list)
{
    return static_cast<FingerParam *>(list->object)->m_statSectors.size();
}

FingerSector *FingerParam::statSectorsAt(QQmlListProperty<FingerSector> *list, int index)
{
    // Scripts may pass any index.
    const auto &items = static_cast<FingerParam *>(list->object)->m_statSectors;
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

// The labels are translated at each call. Their properties are CONSTANT, though, so a QML binding
// that has read one does not follow a change of language by itself.
QString FingerParam::nameDescription() const
{
    return tr("Name");
}

QString FingerParam::fingerDescription() const
{
    return tr("Finger");
}

QString FingerParam::areaDescription() const
{
    return tr("Area");
}

QString FingerParam::areaCDescription() const
{
    return tr("Area (C)");
}

QString FingerParam::innerAreaDescription() const
{
    return tr("Inner area");
}

QString FingerParam::innerNoiseAreaDescription() const
{
    return tr("Inner noise");
}

QString FingerParam::innerNoiseAreaPercentDescription() const
{
    return tr("Inner noise (%)");
}

QString FingerParam::intensityDescription() const
{
    return tr("Intensity");
}

QString FingerParam::midIntensityDescription() const
{
    // Same source text as intensityDescription(), so one translation serves both labels.
    return tr("Intensity");
}

QString FingerParam::normAreaDescription() const
{
    return tr("Norm area");
}

QString FingerParam::coeffEntropyDescription() const
{
    return tr("EC");
}

QString FingerParam::outerFormCoeffDescription() const
{
    return tr("FC");
}

QString FingerParam::innerContourLengthDescription() const
{
    return tr("Inner contour length");
}

QString FingerParam::outerContourLengthDescription() const
{
    return tr("Outer contour length");
}

QString FingerParam::outerContourAreaDescription() const
{
    return tr("Outer contour area");
}

QString FingerParam::innerContourRadiusDescription() const
{
    return tr("Inner contour radius");
}

QString FingerParam::outerContourRadiusDescription() const
{
    return tr("Outer contour radius");
}

QString FingerParam::energyDescription() const
{
    return tr("Energy");
}

QString FingerParam::energyIDescription() const
{
    // energyI() returns the same number as energy(); only the label differs.
    return tr("Energy (C)");
}

QString FingerParam::energyAbsDescription() const
{
    // Both the number and the label match those of energy().
    return tr("Energy");
}

QString FingerParam::noiseLevelDescription() const
{
    return tr("Noise level");
}
