/*
 * Collects the results for one finger in a single object that QML and C++ can read. Nearly all
 * properties are CONSTANT, so an object has to be filled by load() or setFromGlowResult() before
 * it is shown. The helper objects are children made in the constructor, while the sectors are
 * created by the filling methods. After load() on a pool thread, adoptSectors() completes the
 * ownership on the thread of this object. Both filling methods hand the picture to setPicture(),
 * which derives the coloured copies from the spectra.
 */
#pragma once

#include "document/contour.h"
#include "document/ellipse.h"
#include "document/fingerdeviceinfo.h"
#include "document/fingersector.h"
#include "document/spectrum.h"
#include "scan/fingertype.h"

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QQmlListProperty>
#include <QRgb>
#include <QStringList>
#include <QVariantList>
#include <QVector>

// Named here only in references and pointers, so their headers are needed just where the members
// are used.
struct GlowResult;
class VDFNode;

// Allows the sector list in a QVariant; has to be at global scope and before any use of the
// metatype.
Q_DECLARE_METATYPE(QQmlListProperty<FingerSector>)

// Everything measured on one finger's glow picture: areas, intensities,
// shape and contour coefficients, energy, the fitted ellipse, the histograms,
// the contour, the picture in three colourings, the organ and statistic
// sectors and the device settings of the capture. Filled once, from a finger
// node of an experiment document or from the live glow analysis of a frame,
// and only read afterwards. Each value comes with a translated description.
class FingerParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString nameDescription READ nameDescription CONSTANT)
    Q_PROPERTY(FingerType::Type finger READ finger CONSTANT)
    Q_PROPERTY(QString fingerDescription READ fingerDescription CONSTANT)
    Q_PROPERTY(int area READ area CONSTANT)
    Q_PROPERTY(QString areaDescription READ areaDescription CONSTANT)
    Q_PROPERTY(double areaC READ areaC CONSTANT)
    Q_PROPERTY(QString areaCDescription READ areaCDescription CONSTANT)
    Q_PROPERTY(double innerArea READ innerArea CONSTANT)
    Q_PROPERTY(QString innerAreaDescription READ innerAreaDescription CONSTANT)
    Q_PROPERTY(int innerNoiseArea READ innerNoiseArea CONSTANT)
    Q_PROPERTY(QString innerNoiseAreaDescription READ innerNoiseAreaDescription CONSTANT)
    Q_PROPERTY(double innerNoiseAreaPercent READ innerNoiseAreaPercent CONSTANT)
    Q_PROPERTY(
            QString innerNoiseAreaPercentDescription READ innerNoiseAreaPercentDescription CONSTANT)
    Q_PROPERTY(int intensity READ intensity CONSTANT)
    Q_PROPERTY(QString intensityDescription READ intensityDescription CONSTANT)
    Q_PROPERTY(double midIntensity READ midIntensity CONSTANT)
    Q_PROPERTY(QString midIntensityDescription READ midIntensityDescription CONSTANT)
    Q_PROPERTY(double normArea READ normArea CONSTANT)
    Q_PROPERTY(QString normAreaDescription READ normAreaDescription CONSTANT)
    Q_PROPERTY(double coeffEntropy READ coeffEntropy CONSTANT)
    Q_PROPERTY(QString coeffEntropyDescription READ coeffEntropyDescription CONSTANT)
    Q_PROPERTY(double outerFormCoeff READ outerFormCoeff CONSTANT)
    Q_PROPERTY(QString outerFormCoeffDescription READ outerFormCoeffDescription CONSTANT)
    Q_PROPERTY(double innerContourLength READ innerContourLength CONSTANT)
    Q_PROPERTY(QString innerContourLengthDescription READ innerContourLengthDescription CONSTANT)
    Q_PROPERTY(double outerContourLength READ outerContourLength CONSTANT)
    Q_PROPERTY(QString outerContourLengthDescription READ outerContourLengthDescription CONSTANT)
    Q_PROPERTY(int outerContourArea READ outerContourArea CONSTANT)
    Q_PROPERTY(QString outerContourAreaDescription READ outerContourAreaDescription CONSTANT)
    Q_PROPERTY(double innerContourRadius READ innerContourRadius CONSTANT)
    Q_PROPERTY(QString innerContourRadiusDescription READ innerContourRadiusDescription CONSTANT)
    Q_PROPERTY(double outerContourRadius READ outerContourRadius CONSTANT)
    Q_PROPERTY(QString outerContourRadiusDescription READ outerContourRadiusDescription CONSTANT)
    Q_PROPERTY(double energy READ energy CONSTANT)
    Q_PROPERTY(QString energyDescription READ energyDescription CONSTANT)
    Q_PROPERTY(double energyI READ energyI CONSTANT)
    Q_PROPERTY(QString energyIDescription READ energyIDescription CONSTANT)
    Q_PROPERTY(double energyAbs READ energyAbs CONSTANT)
    Q_PROPERTY(QString energyAbsDescription READ energyAbsDescription CONSTANT)
    Q_PROPERTY(Ellipse *ellipse READ ellipse CONSTANT)
    Q_PROPERTY(Spectrum *spectrum READ spectrum CONSTANT)
    Q_PROPERTY(Spectrum *spectrumFiltered READ spectrumFiltered CONSTANT)
    Q_PROPERTY(quint8 noiseLevel READ noiseLevel CONSTANT)
    Q_PROPERTY(QString noiseLevelDescription READ noiseLevelDescription CONSTANT)
    Q_PROPERTY(Contour *contour READ contour CONSTANT)
    Q_PROPERTY(QImage picture READ picture CONSTANT)
    Q_PROPERTY(QImage pictureEnergy READ pictureEnergy CONSTANT)
    Q_PROPERTY(QImage pictureNewEnergy READ pictureNewEnergy CONSTANT)
    Q_PROPERTY(QVector<QRgb> palette READ palette CONSTANT)
    Q_PROPERTY(QVector<QRgb> paletteEnergy READ paletteEnergy CONSTANT)
    Q_PROPERTY(QVector<QRgb> paletteNewEnergy READ paletteNewEnergy CONSTANT)
    Q_PROPERTY(QVariantList paletteData READ paletteData CONSTANT)
    Q_PROPERTY(QVariantList paletteEnergyData READ paletteEnergyData CONSTANT)
    Q_PROPERTY(QVariantList paletteNewEnergyData READ paletteNewEnergyData CONSTANT)
    Q_PROPERTY(QStringList sectorNames READ sectorNames CONSTANT)
    Q_PROPERTY(QStringList statSectorNames READ statSectorNames CONSTANT)
    Q_PROPERTY(double varS READ varS CONSTANT)
    Q_PROPERTY(double varSCal READ varSCal CONSTANT)
    Q_PROPERTY(double varI READ varI CONSTANT)
    Q_PROPERTY(double varR READ varR CONSTANT)
    Q_PROPERTY(double stress READ stress CONSTANT)
    Q_PROPERTY(QQmlListProperty<FingerSector> sectors READ sectors NOTIFY sectorsChanged)
    Q_PROPERTY(
            QQmlListProperty<FingerSector> statSectors READ statSectors NOTIFY statSectorsChanged)
    Q_PROPERTY(FingerDeviceInfo *deviceInfo READ deviceInfo CONSTANT)

public:
    // Leaves numbers at 0 and pictures and lists empty, but the ellipse, spectra, contour and
    // device info exist at once, so their getters never return null.
    explicit FingerParam(QObject *parent = nullptr);
    // Sectors with this object as parent, like the helper objects, are deleted by the QObject
    // destructor.
    ~FingerParam() override;

    // Fills the object from the parent's child node `key`; false, with
    // nothing changed, when there is no such node. Runs on a pool thread for
    // an object nobody else holds yet: the sectors it creates are moved to
    // this object's thread and wait there for adoptSectors().
    bool load(const VDFNode *parentNode, const QString &key, bool female);

    // Fills the object from the record of the live glow analysis of one frame
    // and the frame's picture.
    void setFromGlowResult(const GlowResult &result, const QImage &picture);

    // Sets the picture and derives the two coloured copies and the palettes.
    void setPicture(const QImage &image, bool useFilteredSpectrum);

    // Mean energy of the organ sectors; 0 without organ sectors.
    double sectorsMean() const;
    // Both name lists follow the order of their sector list and are built anew at each call.
    QStringList sectorNames() const;
    QStringList statSectorNames() const;

    // "Sector 1" .. "Sector 16".
    static QStringList defaultSectorNames();
    // The translated first names of the organ sectors of a finger.
    static QStringList organNamesOfSectors(int finger);

    // Makes this object the parent of every sector of both lists; on the
    // thread that owns this object, after a document load.
    void adoptSectors();

    // One map {"r", "g", "b"} per colour, alpha dropped.
    static QVariantList paletteToVariantList(const QVector<QRgb> &palette);

    // The getters return what the last fill stored. As the properties are CONSTANT, QML gets no
    // signal when a value changes later.
    QString name() const { return m_name; }
    QString nameDescription() const;
    FingerType::Type finger() const { return m_finger; }
    QString fingerDescription() const;
    int area() const { return m_area; }
    QString areaDescription() const;
    // Not stored: it is worked out from the organ sectors at each call, so it is 0 until they
    // exist.
    double areaC() const { return sectorsMean(); }
    QString areaCDescription() const;
    double innerArea() const { return m_innerArea; }
    QString innerAreaDescription() const;
    int innerNoiseArea() const { return m_innerNoiseArea; }
    QString innerNoiseAreaDescription() const;
    double innerNoiseAreaPercent() const { return m_innerNoiseAreaPercent; }
    QString innerNoiseAreaPercentDescription() const;
    int intensity() const { return m_intensity; }
    QString intensityDescription() const;
    double midIntensity() const { return m_midIntensity; }
    QString midIntensityDescription() const;
    double normArea() const { return m_normArea; }
    QString normAreaDescription() const;
    double coeffEntropy() const { return m_coeffEntropy; }
    QString coeffEntropyDescription() const;
    double outerFormCoeff() const { return m_outerFormCoeff; }
    QString outerFormCoeffDescription() const;
    double innerContourLength() const { return m_innerContourLength; }
    QString innerContourLengthDescription() const;
    double outerContourLength() const { return m_outerContourLength; }
    QString outerContourLengthDescription() const;
    int outerContourArea() const { return m_outerContourArea; }
    QString outerContourAreaDescription() const;
    double innerContourRadius() const { return m_innerContourRadius; }
    QString innerContourRadiusDescription() const;
    double outerContourRadius() const { return m_outerContourRadius; }
    QString outerContourRadiusDescription() const;
    double energy() const { return m_energy; }
    QString energyDescription() const;
    // energy(), energyI() and energyAbs() share one member; they exist as separate properties with
    // their own descriptions.
    double energyI() const { return m_energy; }
    QString energyIDescription() const;
    double energyAbs() const { return m_energy; }
    QString energyAbsDescription() const;
    // The object stays owned by this one; callers must not delete it, and may keep the pointer
    // only as long as this object lives. The same goes for the spectra, the contour and the device
    // info.
    Ellipse *ellipse() const { return m_ellipse; }
    Spectrum *spectrum() const { return m_spectrum; }
    Spectrum *spectrumFiltered() const { return m_spectrumFiltered; }
    quint8 noiseLevel() const { return m_noiseLevel; }
    QString noiseLevelDescription() const;
    Contour *contour() const { return m_contour; }
    // Returned by value, but QImage shares its pixels until one side writes, so the copy is cheap
    // and changing it leaves the stored picture alone.
    QImage picture() const { return m_picture; }
    QImage pictureEnergy() const { return m_pictureEnergy; }
    QImage pictureNewEnergy() const { return m_pictureNewEnergy; }
    QVector<QRgb> palette() const { return m_palette; }
    QVector<QRgb> paletteEnergy() const { return m_paletteEnergy; }
    QVector<QRgb> paletteNewEnergy() const { return m_paletteNewEnergy; }
    // The palettes as lists of maps, for scripts that want the colour parts by name. Each call
    // builds the whole list again, so keep the result rather than calling in a loop.
    QVariantList paletteData() const { return paletteToVariantList(m_palette); }
    QVariantList paletteEnergyData() const { return paletteToVariantList(m_paletteEnergy); }
    QVariantList paletteNewEnergyData() const { return paletteToVariantList(m_paletteNewEnergy); }
    double varS() const { return m_varS; }
    double varSCal() const { return m_varSCal; }
    double varI() const { return m_varI; }
    double varR() const { return m_varR; }
    double stress() const { return m_stress; }
    FingerDeviceInfo *deviceInfo() const { return m_deviceInfo; }

    // The list is a copy, the sectors are not: they belong to this object and are deleted by its
    // next fill.
    QList<FingerSector *> sectorList() const { return m_sectors; }
    QList<FingerSector *> statSectorList() const { return m_statSectors; }
    // Views for QML that read the current lists through the callbacks below, not snapshots like
    // sectorList().
    QQmlListProperty<FingerSector> sectors();
    QQmlListProperty<FingerSector> statSectors();
    // Static because QQmlListProperty takes plain function pointers; the FingerParam is recovered
    // from the list's object pointer. The at callbacks return nullptr for an index out of range.
    static int sectorsCount(QQmlListProperty<FingerSector> *list);
    static FingerSector *sectorsAt(QQmlListProperty<FingerSector> *list, int index);
    static int statSectorsCount(QQmlListProperty<FingerSector> *list);
    static FingerSector *statSectorsAt(QQmlListProperty<FingerSector> *list, int index);

signals:
    // Notify signals of the two sector lists, the only properties here that are not CONSTANT.
    void sectorsChanged();
    void statSectorsChanged();

private:
    // Deletes the sectors of both lists; the filling methods call it before they append new ones.
    void clearSectors();
    // Creates one sector without a parent, moves it to this object's thread and reads it from the
    // node. The caller puts it into a list, which is then the only hold on it until
    // adoptSectors().
    FingerSector *newLoadedSector(const VDFNode *node, int index, bool female,
                                  const QString &prefix);

    // Null before a fill and after loading a document without the "common" node; empty after
    // loading a code that has no name.
    QString m_name;
    // Starts as a real finger, so the value does not tell whether the object has been filled; the
    // result of load() does.
    FingerType::Type m_finger = FingerType::FINGER_1R;
    int m_area = 0;
    double m_innerArea = 0.0;
    int m_innerNoiseArea = 0;
    double m_innerNoiseAreaPercent = 0.0;
    int m_intensity = 0;
    double m_midIntensity = 0.0;
    double m_normArea = 0.0;
    double m_coeffEntropy = 0.0;
    double m_outerFormCoeff = 0.0;
    double m_innerContourLength = 0.0;
    double m_outerContourLength = 0.0;
    int m_outerContourArea = 0;
    double m_innerContourRadius = 0.0;
    double m_outerContourRadius = 0.0;
    double m_energy = 0.0;
    // Set in the constructor and never replaced, only refilled; the same holds for the other
    // helper pointers.
    Ellipse *m_ellipse;
    // Counts from the document or the live record; setPicture() replaces them with the picture's
    // own when told not to use the filtered spectrum.
    Spectrum *m_spectrum;
    // Equal to m_spectrum after loading a document with a histogram, a separate set of counts
    // after a live analysis.
    Spectrum *m_spectrumFiltered;
    // The threshold of the live record or, from a document, the level just below the first one
    // found in the histogram, never under 0.
    quint8 m_noiseLevel = 0;
    Contour *m_contour;
    // Null or in Format_Indexed8, since setPicture() converts any other format.
    QImage m_picture;
    // The same pixels as m_picture under another colour table, so a pixel position means the same
    // in all three.
    QImage m_pictureEnergy;
    QImage m_pictureNewEnergy;
    // Each palette is the colour table of the picture with the matching name. Without a picture
    // the entries are black, or there are none.
    QVector<QRgb> m_palette;
    QVector<QRgb> m_paletteEnergy;
    QVector<QRgb> m_paletteNewEnergy;
    double m_varS = 0.0;
    double m_varSCal = 0.0;
    double m_varI = 0.0;
    double m_varR = 0.0;
    double m_stress = 0.0;
    // Owning lists: clearSectors() deletes what they point to. The sectors have this object as
    // parent after setFromGlowResult(), but after load() only once adoptSectors() has run.
    QList<FingerSector *> m_sectors;
    QList<FingerSector *> m_statSectors;
    FingerDeviceInfo *m_deviceInfo;
};
