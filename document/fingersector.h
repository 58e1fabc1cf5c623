/*
 * Holds the measured numbers of one sector behind read-only properties; the name alone can be
 * written and notifies. A new sector holds zeros and an empty name until load or setFromGlowSector
 * replaces the whole set. The numeric properties are declared CONSTANT, so QML bindings do not
 * follow a later refill: fill the sector before exposing it. hasSector lets a caller test for an
 * index before loading it.
 */
#pragma once

#include <QObject>
#include <QString>

// Forward declarations are enough because this header uses both types only by pointer or
// reference; the source file includes their definitions.
struct GlowSector;
class VDFNode;

// The measured values of one angular sector of a finger's glow image, with a
// translated description of each value. Angles are radians; a sector whose end
// is smaller than its start wraps through 0. `areaC` reads the energy value.
class FingerSector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameDescription READ nameDescription CONSTANT)
    Q_PROPERTY(double startAngle READ startAngle CONSTANT)
    Q_PROPERTY(QString startAngleDescription READ startAngleDescription CONSTANT)
    Q_PROPERTY(double endAngle READ endAngle CONSTANT)
    Q_PROPERTY(QString endAngleDescription READ endAngleDescription CONSTANT)
    Q_PROPERTY(int area READ area CONSTANT)
    Q_PROPERTY(QString areaDescription READ areaDescription CONSTANT)
    Q_PROPERTY(double areaC READ areaC CONSTANT)
    Q_PROPERTY(QString areaCDescription READ areaCDescription CONSTANT)
    Q_PROPERTY(int innerArea READ innerArea CONSTANT)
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
    Q_PROPERTY(int startContourIndex READ startContourIndex CONSTANT)
    Q_PROPERTY(QString startContourIndexDescription READ startContourIndexDescription CONSTANT)
    Q_PROPERTY(int endContourIndex READ endContourIndex CONSTANT)
    Q_PROPERTY(QString endContourIndexDescription READ endContourIndexDescription CONSTANT)

public:
    // With a parent, the sector is deleted along with it; without one, the creator has to delete
    // it.
    explicit FingerSector(QObject *parent = nullptr);

    // Whether the node holds the item "Area" + prefix + index.
    static bool hasSector(const VDFNode *node, int index, const QString &prefix);

    // Fills every value from the items of the node whose names end in
    // prefix + index; the female flag prefers the name "NameW".
    void load(const VDFNode *node, int index, bool female, const QString &prefix);
    // Fills every value from one sector of the live glow analysis.
    void setFromGlowSector(const GlowSector &sector);

    // Stores the text as given. Translation happens earlier, in the two fill methods, so a caller
    // passes the text to be displayed.
    void setName(const QString &name);

    // Returns the translated name, not the stored English one.
    QString name() const { return m_name; }
    QString nameDescription() const;
    // For a wrapping sector, add a full turn to the difference: start 6.0 and end 0.5 span 0.5 -
    // 6.0 + 2 * pi, about 0.78 radians.
    double startAngle() const { return m_startAngle; }
    QString startAngleDescription() const;
    double endAngle() const { return m_endAngle; }
    QString endAngleDescription() const;
    int area() const { return m_area; }
    QString areaDescription() const;
    // Has no field of its own, so any change to how m_energy is filled also changes this value.
    double areaC() const { return m_energy; }
    QString areaCDescription() const;
    int innerArea() const { return m_innerArea; }
    QString innerAreaDescription() const;
    int innerNoiseArea() const { return m_innerNoiseArea; }
    QString innerNoiseAreaDescription() const;
    // Taken from the source like the other values, not recomputed from innerNoiseArea and an area.
    double innerNoiseAreaPercent() const { return m_innerNoiseAreaPercent; }
    QString innerNoiseAreaPercentDescription() const;
    int intensity() const { return m_intensity; }
    QString intensityDescription() const;
    // A separate stored value; nothing here derives it from intensity or keeps the two in step.
    double midIntensity() const { return m_midIntensity; }
    QString midIntensityDescription() const;
    // Independent of area: both are read from their own item, and this one keeps its fraction.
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
    // Also what areaC returns, under a different description.
    double energy() const { return m_energy; }
    QString energyDescription() const;
    double energyI() const { return m_energyI; }
    QString energyIDescription() const;
    // After load, this may be a value worked out from intensity when the node lacks the item:
    // 500000 gives 2.0. After setFromGlowSector it is the struct's own value.
    double energyAbs() const { return m_energyAbs; }
    QString energyAbsDescription() const;
    // Taken over as given; no order between the start and end index is enforced here.
    int startContourIndex() const { return m_startContourIndex; }
    QString startContourIndexDescription() const;
    int endContourIndex() const { return m_endContourIndex; }
    QString endContourIndexDescription() const;

signals:
    // Concerns the name only. There is no signal for the numbers, so code that refills a sector
    // must tell its users by other means.
    void nameChanged();

private:
    // Holds the text already translated. The English source is not kept, so after a language
    // change the sector must be filled again to get the new name.
    QString m_name;
    // The zero defaults here and below make an unfilled sector read as zeros instead of
    // indeterminate values.
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
    int m_area = 0;
    int m_innerArea = 0;
    int m_innerNoiseArea = 0;
    double m_innerNoiseAreaPercent = 0.0;
    // load must set this before m_energyAbs, whose fallback uses it.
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
    // Backs two properties, energy and areaC.
    double m_energy = 0.0;
    double m_energyI = 0.0;
    // The in-class zero is not the fallback of load, which uses intensity * 4 * 0.000001 instead.
    double m_energyAbs = 0.0;
    // Zero is both the default and the fallback for a missing item, so a zero index does not prove
    // that one was stored.
    int m_startContourIndex = 0;
    int m_endContourIndex = 0;
};
