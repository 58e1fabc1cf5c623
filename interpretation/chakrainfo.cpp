/*
 * Supplies the translated captions of a chakra description and the setters that change its values.
 * A setter hands its field, the new value and the matching signal to one of two helpers, which do
 * nothing when the value is unchanged and otherwise store it and then signal. Captions are
 * independent of the stored values: they are looked up at each call, so they follow the
 * translation installed at that moment.
 */
#include "interpretation/chakrainfo.h"

#include <QtGlobal>

namespace {

// Field and value must have the same type, since T is deduced from both; int, QString and QColor
// are used here. The signal comes after the assignment, so a receiver that calls the getter sees
// the new value.
template <typename T, typename Signal>
void store(ChakraInfo *info, T &field, const T &value, Signal signal)
{
    if (field == value)
        return;
    field = value;
    emit(info->*signal)();
}

// Doubles need their own helper because exact equality would report rounding noise as a change.
// With 100 stored, a value that differs by 1e-11 is ignored, while one that differs by 0.001 is
// stored and signalled.
template <typename Signal>
void storeDouble(ChakraInfo *info, double &field, double value, Signal signal)
{
    if (qFuzzyCompare(field, value))
        return;
    field = value;
    emit(info->*signal)();
}

} // namespace

ChakraInfo::ChakraInfo(QObject *parent)
    : QObject(parent)
{}

QString ChakraInfo::numberDescription() const
{
    return tr("Number of chakra");
}

QString ChakraInfo::nameDescription() const
{
    return tr("Name of chakra");
}

QString ChakraInfo::nameCenterDescription() const
{
    return tr("Name of center");
}

QString ChakraInfo::colorNameDescription() const
{
    // The colour's name and the colour itself share this source text and context, and therefore
    // one translation.
    return tr("Color");
}

QString ChakraInfo::projectionDescription() const
{
    return tr("Projection onto physical level");
}

QString ChakraInfo::keyWordsDescription() const
{
    return tr("Key words");
}

QString ChakraInfo::elementDescription() const
{
    return tr("Element");
}

QString ChakraInfo::energyDescription() const
{
    return tr("Energy");
}

QString ChakraInfo::feelingsDescription() const
{
    return tr("Controlled feeling");
}

QString ChakraInfo::feelingsOrganDescription() const
{
    // This is the same source text as for feelings, so a translator cannot word the two captions
    // differently unless one literal is changed or given a disambiguation.
    return tr("Controlled feeling");
}

QString ChakraInfo::psychologicalAspectsDescription() const
{
    return tr("Psychological aspects");
}

QString ChakraInfo::physicalAspectsDescription() const
{
    return tr("Physical aspects");
}

QString ChakraInfo::physicalAspectsCenterDescription() const
{
    // The centre variant differs from physicalAspects in its stored text, not in its caption.
    return tr("Physical aspects");
}

QString ChakraInfo::functionalDescription() const
{
    return tr("Functional manifestations");
}

QString ChakraInfo::effectDescription() const
{
    return tr("An effect from working with chakra");
}

QString ChakraInfo::colorDescription() const
{
    return tr("Color");
}

QString ChakraInfo::altColorDescription() const
{
    return tr("Alternative color");
}

QString ChakraInfo::valueDescription() const
{
    // The numeric value and the energy text have the same caption, so a view that shows both needs
    // another way to tell them apart.
    return tr("Energy");
}

QString ChakraInfo::alignDescription() const
{
    return tr("Alignment");
}

void ChakraInfo::setNumber(int number)
{
    // The number is stored as given, with no range check.
    store(this, m_number, number, &ChakraInfo::numberChanged);
}

void ChakraInfo::setName(const QString &name)
{
    store(this, m_name, name, &ChakraInfo::nameChanged);
}

void ChakraInfo::setNameCenter(const QString &nameCenter)
{
    store(this, m_nameCenter, nameCenter, &ChakraInfo::nameCenterChanged);
}

void ChakraInfo::setColorName(const QString &colorName)
{
    store(this, m_colorName, colorName, &ChakraInfo::colorNameChanged);
}

void ChakraInfo::setProjection(const QString &projection)
{
    store(this, m_projection, projection, &ChakraInfo::projectionChanged);
}

void ChakraInfo::setKeyWords(const QString &keyWords)
{
    store(this, m_keyWords, keyWords, &ChakraInfo::keyWordsChanged);
}

void ChakraInfo::setElement(const QString &element)
{
    store(this, m_element, element, &ChakraInfo::elementChanged);
}

void ChakraInfo::setEnergy(const QString &energy)
{
    store(this, m_energy, energy, &ChakraInfo::energyChanged);
}

void ChakraInfo::setFeelings(const QString &feelings)
{
    store(this, m_feelings, feelings, &ChakraInfo::feelingsChanged);
}

void ChakraInfo::setFeelingsOrgan(const QString &feelingsOrgan)
{
    store(this, m_feelingsOrgan, feelingsOrgan, &ChakraInfo::feelingsOrganChanged);
}

void ChakraInfo::setPsychologicalAspects(const QString &psychologicalAspects)
{
    store(this, m_psychologicalAspects, psychologicalAspects,
          &ChakraInfo::psychologicalAspectsChanged);
}

void ChakraInfo::setPhysicalAspects(const QString &physicalAspects)
{
    store(this, m_physicalAspects, physicalAspects, &ChakraInfo::physicalAspectsChanged);
}

void ChakraInfo::setPhysicalAspectsCenter(const QString &physicalAspectsCenter)
{
    store(this, m_physicalAspectsCenter, physicalAspectsCenter,
          &ChakraInfo::physicalAspectsCenterChanged);
}

void ChakraInfo::setFunctional(const QString &functional)
{
    store(this, m_functional, functional, &ChakraInfo::functionalChanged);
}

void ChakraInfo::setEffect(const QString &effect)
{
    store(this, m_effect, effect, &ChakraInfo::effectChanged);
}

void ChakraInfo::setColor(const QColor &color)
{
    // QColor equality also compares the colour model, so the same shade given once as RGB and once
    // as HSV counts as a change.
    store(this, m_color, color, &ChakraInfo::colorChanged);
}

void ChakraInfo::setAltColor(const QColor &altColor)
{
    store(this, m_altColor, altColor, &ChakraInfo::altColorChanged);
}

void ChakraInfo::setValue(double value)
{
    // Setting 0 on a new object sends no signal, because the field already starts at 0.
    storeDouble(this, m_value, value, &ChakraInfo::valueChanged);
}

void ChakraInfo::setAlign(double align)
{
    storeDouble(this, m_align, align, &ChakraInfo::alignChanged);
}
