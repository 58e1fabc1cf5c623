#pragma once

#include "document/paramsbase.h"
#include "interpretation/chakraparam.h"

#include <QList>
#include <QMetaType>
#include <QQmlListProperty>
#include <QString>

Q_DECLARE_METATYPE(QQmlListProperty<ChakraParam>)

// The seven chakras of an experiment (index 0 is chakra 1) with the mean
// energy and alignment. The seven entries live as long as the set; a load
// only changes their values. A document holds two: the experiment's and the
// "after" half of a before/after experiment.
class ChakraParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double midAlign READ midAlign WRITE setMidAlign NOTIFY midAlignChanged)
    Q_PROPERTY(QString midAlignDescription READ midAlignDescription CONSTANT)
    Q_PROPERTY(double midValue READ midValue WRITE setMidValue NOTIFY midValueChanged)
    Q_PROPERTY(QString midValueDescription READ midValueDescription CONSTANT)
    Q_PROPERTY(QQmlListProperty<ChakraParam> chakras READ chakrasProperty NOTIFY chakrasChanged)

public:
    static constexpr int ChakraCount = 7;

    explicit ChakraParams(QObject *parent = nullptr);

    // Reads the seven chakras from the node path + "/common" of the owner;
    // without that node the set is not loaded and keeps its values.
    void load(const QString &path, ExperimentTypes::Type type) override;

    // The HTML description of chakra index with this experiment's values;
    // empty outside 0 to 6.
    Q_INVOKABLE QString description(int index, bool centers) const;
    // The compact HTML table of chakra index; empty outside 0 to 6.
    Q_INVOKABLE QString smallDescription(int index, bool centers) const;

    double midAlign() const { return m_midAlign; }
    double midValue() const { return m_midValue; }
    QString midAlignDescription() const;
    QString midValueDescription() const;
    QList<ChakraParam *> chakras() const { return m_chakras; }
    // The chakra at index, null outside 0 to 6.
    ChakraParam *chakra(int index) const;

    QQmlListProperty<ChakraParam> chakrasProperty();
    static int chakrasCount(QQmlListProperty<ChakraParam> *list);
    static ChakraParam *chakrasAt(QQmlListProperty<ChakraParam> *list, int index);

public slots:
    void setMidAlign(double midAlign);
    void setMidValue(double midValue);

signals:
    void midAlignChanged();
    void midValueChanged();
    void chakrasChanged();

private:
    double m_midAlign = 0.0;
    double m_midValue = 0.0;
    QList<ChakraParam *> m_chakras;
};
