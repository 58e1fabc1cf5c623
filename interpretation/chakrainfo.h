/*
 * Declares a passive record of nineteen values, each with a getter, a setter slot, a change signal
 * and a caption, all reachable from QML by property name. Whoever fills the record calls the
 * setters; views read through the getters and are woken by the signals. The setters work one at a
 * time and there is no signal for a finished update, so a view may briefly see new and old texts
 * side by side. After a language change the captions follow by themselves at the next read, but
 * the stored texts must be set again.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// What the program says about one chakra, independent of any experiment: its
// number, names, colours and short texts in the language of the last build.
// Each value has a caption property (name + "Description") translated at
// every read.
class ChakraInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int number READ number WRITE setNumber NOTIFY numberChanged)
    Q_PROPERTY(QString numberDescription READ numberDescription CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameDescription READ nameDescription CONSTANT)
    Q_PROPERTY(QString nameCenter READ nameCenter WRITE setNameCenter NOTIFY nameCenterChanged)
    Q_PROPERTY(QString nameCenterDescription READ nameCenterDescription CONSTANT)
    Q_PROPERTY(QString colorName READ colorName WRITE setColorName NOTIFY colorNameChanged)
    Q_PROPERTY(QString colorNameDescription READ colorNameDescription CONSTANT)
    Q_PROPERTY(QString projection READ projection WRITE setProjection NOTIFY projectionChanged)
    Q_PROPERTY(QString projectionDescription READ projectionDescription CONSTANT)
    Q_PROPERTY(QString keyWords READ keyWords WRITE setKeyWords NOTIFY keyWordsChanged)
    Q_PROPERTY(QString keyWordsDescription READ keyWordsDescription CONSTANT)
    Q_PROPERTY(QString element READ element WRITE setElement NOTIFY elementChanged)
    Q_PROPERTY(QString elementDescription READ elementDescription CONSTANT)
    Q_PROPERTY(QString energy READ energy WRITE setEnergy NOTIFY energyChanged)
    Q_PROPERTY(QString energyDescription READ energyDescription CONSTANT)
    Q_PROPERTY(QString feelings READ feelings WRITE setFeelings NOTIFY feelingsChanged)
    Q_PROPERTY(QString feelingsDescription READ feelingsDescription CONSTANT)
    Q_PROPERTY(QString feelingsOrgan READ feelingsOrgan WRITE setFeelingsOrgan NOTIFY
                       feelingsOrganChanged)
    Q_PROPERTY(QString feelingsOrganDescription READ feelingsOrganDescription CONSTANT)
    Q_PROPERTY(QString psychologicalAspects READ psychologicalAspects WRITE setPsychologicalAspects
                       NOTIFY psychologicalAspectsChanged)
    Q_PROPERTY(
            QString psychologicalAspectsDescription READ psychologicalAspectsDescription CONSTANT)
    Q_PROPERTY(QString physicalAspects READ physicalAspects WRITE setPhysicalAspects NOTIFY
                       physicalAspectsChanged)
    Q_PROPERTY(QString physicalAspectsDescription READ physicalAspectsDescription CONSTANT)
    Q_PROPERTY(QString physicalAspectsCenter READ physicalAspectsCenter WRITE
                       setPhysicalAspectsCenter NOTIFY physicalAspectsCenterChanged)
    Q_PROPERTY(
            QString physicalAspectsCenterDescription READ physicalAspectsCenterDescription CONSTANT)
    Q_PROPERTY(QString functional READ functional WRITE setFunctional NOTIFY functionalChanged)
    Q_PROPERTY(QString functionalDescription READ functionalDescription CONSTANT)
    Q_PROPERTY(QString effect READ effect WRITE setEffect NOTIFY effectChanged)
    Q_PROPERTY(QString effectDescription READ effectDescription CONSTANT)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QString colorDescription READ colorDescription CONSTANT)
    Q_PROPERTY(QColor altColor READ altColor WRITE setAltColor NOTIFY altColorChanged)
    Q_PROPERTY(QString altColorDescription READ altColorDescription CONSTANT)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString valueDescription READ valueDescription CONSTANT)
    Q_PROPERTY(double align READ align WRITE setAlign NOTIFY alignChanged)
    Q_PROPERTY(QString alignDescription READ alignDescription CONSTANT)

public:
    // A new object is empty but readable: its texts are empty, its numbers are 0 and its colours
    // are invalid. Being a QObject it cannot be copied, so it is passed around by pointer.
    explicit ChakraInfo(QObject *parent = nullptr);

    int number() const { return m_number; }
    // Texts are returned by value. QString shares its data until one copy is changed, so this
    // costs little, and a caller cannot alter the stored text through the result.
    QString name() const { return m_name; }
    QString nameCenter() const { return m_nameCenter; }
    // This is the colour as a word for the reader; color() is the one to paint with. Nothing here
    // keeps the two in step, so whoever changes one has to set the other as well.
    QString colorName() const { return m_colorName; }
    QString projection() const { return m_projection; }
    QString keyWords() const { return m_keyWords; }
    QString element() const { return m_element; }
    // A text, unlike value(), which is a number, although both carry the caption "Energy".
    QString energy() const { return m_energy; }
    QString feelings() const { return m_feelings; }
    QString feelingsOrgan() const { return m_feelingsOrgan; }
    QString psychologicalAspects() const { return m_psychologicalAspects; }
    QString physicalAspects() const { return m_physicalAspects; }
    QString physicalAspectsCenter() const { return m_physicalAspectsCenter; }
    QString functional() const { return m_functional; }
    QString effect() const { return m_effect; }
    QColor color() const { return m_color; }
    QColor altColor() const { return m_altColor; }
    double value() const { return m_value; }
    double align() const { return m_align; }

    // The captions are built by a translation look-up at each call and are not stored. Their
    // properties are CONSTANT, so a binding that is already evaluated keeps the old language until
    // something makes it evaluate again.
    QString numberDescription() const;
    QString nameDescription() const;
    QString nameCenterDescription() const;
    QString colorNameDescription() const;
    QString projectionDescription() const;
    QString keyWordsDescription() const;
    QString elementDescription() const;
    QString energyDescription() const;
    QString feelingsDescription() const;
    QString feelingsOrganDescription() const;
    // Each caption name is the value name plus "Description". A new value should follow the same
    // pattern so that QML code can rely on it.
    QString psychologicalAspectsDescription() const;
    QString physicalAspectsDescription() const;
    QString physicalAspectsCenterDescription() const;
    QString functionalDescription() const;
    QString effectDescription() const;
    QString colorDescription() const;
    QString altColorDescription() const;
    QString valueDescription() const;
    QString alignDescription() const;

public slots:
    // The setters are slots and also the WRITE accessors of their properties, so a QML assignment
    // takes the same path as a C++ call, including the check that skips unchanged values.
    void setNumber(int number);
    void setName(const QString &name);
    void setNameCenter(const QString &nameCenter);
    void setColorName(const QString &colorName);
    void setProjection(const QString &projection);
    void setKeyWords(const QString &keyWords);
    void setElement(const QString &element);
    void setEnergy(const QString &energy);
    void setFeelings(const QString &feelings);
    void setFeelingsOrgan(const QString &feelingsOrgan);
    void setPsychologicalAspects(const QString &psychologicalAspects);
    void setPhysicalAspects(const QString &physicalAspects);
    void setPhysicalAspectsCenter(const QString &physicalAspectsCenter);
    void setFunctional(const QString &functional);
    void setEffect(const QString &effect);
    void setColor(const QColor &color);
    void setAltColor(const QColor &altColor);
    // Neither number is limited to a range here; a view that draws them has to deal with values
    // outside its scale.
    void setValue(double value);
    void setAlign(double align);

signals:
    // No signal carries the new value, so a receiver reads it from the getter. Filling a new
    // object can send up to nineteen signals, one for each value that differs from its default.
    void numberChanged();
    void nameChanged();
    void nameCenterChanged();
    void colorNameChanged();
    void projectionChanged();
    void keyWordsChanged();
    void elementChanged();
    void energyChanged();
    void feelingsChanged();
    void feelingsOrganChanged();
    void psychologicalAspectsChanged();
    void physicalAspectsChanged();
    void physicalAspectsCenterChanged();
    void functionalChanged();
    void effectChanged();
    void colorChanged();
    void altColorChanged();
    void valueChanged();
    void alignChanged();

private:
    // Zero is the state before the first setNumber call.
    int m_number = 0;
    QString m_name;
    // The texts whose names end in Center or Organ are fields of their own and not derived from
    // their counterparts: setting name leaves nameCenter unchanged.
    QString m_nameCenter;
    QString m_colorName;
    QString m_projection;
    QString m_keyWords;
    QString m_element;
    QString m_energy;
    QString m_feelings;
    QString m_feelingsOrgan;
    QString m_psychologicalAspects;
    QString m_physicalAspects;
    QString m_physicalAspectsCenter;
    QString m_functional;
    QString m_effect;
    // A default QColor is invalid, so isValid() tells whether a real colour has been set.
    QColor m_color;
    QColor m_altColor;
    // These start at 0, so a first value of 0 is not signalled; a view must read the starting
    // value itself and not wait for the signal.
    double m_value = 0.0;
    double m_align = 0.0;
};
