#pragma once

#include "document/paramsbase.h"
#include "interpretation/dosha.h"
#include "interpretation/organ.h"
#include "interpretation/system.h"
#include "interpretation/tooth.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QQmlListProperty>
#include <QString>

class VDFNode;

Q_DECLARE_METATYPE(QQmlListProperty<System>)
Q_DECLARE_METATYPE(QQmlListProperty<Dosha>)
Q_DECLARE_METATYPE(QQmlListProperty<Tooth>)
Q_DECLARE_METATYPE(QQmlListProperty<Organ>)

// The organ-level result of a full scan: the organs and five groups built on
// them (organ systems, meridians, vertebrae, doshas, teeth), each with its
// mean energy and mean balance. The meridians come in display order with
// their descriptive texts. A load deletes the items of the previous one.
class OrgansParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double midEnergySystems READ midEnergySystems NOTIFY midEnergySystemsChanged)
    Q_PROPERTY(double midEnergyMeridians READ midEnergyMeridians NOTIFY midEnergyMeridiansChanged)
    Q_PROPERTY(double midEnergyVertebras READ midEnergyVertebras NOTIFY midEnergyVertebrasChanged)
    Q_PROPERTY(double midEnergyDoshas READ midEnergyDoshas NOTIFY midEnergyDoshasChanged)
    Q_PROPERTY(double midEnergyTeeth READ midEnergyTeeth NOTIFY midEnergyTeethChanged)
    Q_PROPERTY(double midBalanceSystems READ midBalanceSystems NOTIFY midBalanceSystemsChanged)
    Q_PROPERTY(
            double midBalanceMeridians READ midBalanceMeridians NOTIFY midBalanceMeridiansChanged)
    Q_PROPERTY(
            double midBalanceVertebras READ midBalanceVertebras NOTIFY midBalanceVertebrasChanged)
    Q_PROPERTY(double midBalanceDoshas READ midBalanceDoshas NOTIFY midBalanceDoshasChanged)
    Q_PROPERTY(double midBalanceTeeth READ midBalanceTeeth NOTIFY midBalanceTeethChanged)
    Q_PROPERTY(QQmlListProperty<System> systems READ systemsProperty NOTIFY systemsChanged)
    Q_PROPERTY(QQmlListProperty<System> meridians READ meridiansProperty NOTIFY meridiansChanged)
    Q_PROPERTY(QQmlListProperty<System> vertebras READ vertebrasProperty NOTIFY vertebrasChanged)
    Q_PROPERTY(QQmlListProperty<Dosha> doshas READ doshasProperty NOTIFY doshasChanged)
    Q_PROPERTY(QQmlListProperty<Tooth> teeths READ teethsProperty NOTIFY teethsChanged)
    Q_PROPERTY(QQmlListProperty<Organ> organs READ organsProperty NOTIFY organsChanged)

public:
    // Display position k shows the meridian at document position order[k].
    static const int meridianOrder[12];

    explicit OrgansParams(QObject *parent = nullptr);

    void load(const QString &path, ExperimentTypes::Type type) override;

    // The organs that a group entry names, in its order; numbers outside the
    // organ list are skipped.
    QList<Organ *> systemOrgans(const System *system) const;
    // The organs of entry i of a group; -1 gives the organs shown when no
    // entry is chosen, any other number outside the group none.
    QList<Organ *> organsOfSystem(int i) const;
    QList<Organ *> organsOfMeridian(int i) const;
    QList<Organ *> organsOfVertebra(int i) const;
    QList<Organ *> organsOfDosha(int i) const;
    QList<Organ *> organsOfTooth(int i) const;

    double midEnergySystems() const { return m_midEnergySystems; }
    double midEnergyMeridians() const { return m_midEnergyMeridians; }
    double midEnergyVertebras() const { return m_midEnergyVertebras; }
    double midEnergyDoshas() const { return m_midEnergyDoshas; }
    double midEnergyTeeth() const { return m_midEnergyTeeth; }
    double midBalanceSystems() const { return m_midBalanceSystems; }
    double midBalanceMeridians() const { return m_midBalanceMeridians; }
    double midBalanceVertebras() const { return m_midBalanceVertebras; }
    double midBalanceDoshas() const { return m_midBalanceDoshas; }
    double midBalanceTeeth() const { return m_midBalanceTeeth; }

    QList<System *> systems() const { return m_systems; }
    QList<System *> meridians() const { return m_meridians; }
    QList<System *> vertebras() const { return m_vertebras; }
    QList<Dosha *> doshas() const { return m_doshas; }
    QList<Tooth *> teeths() const { return m_teeths; }
    QList<Organ *> organs() const { return m_organs; }

    // The descriptive text of a meridian title, empty for an unknown one.
    QString meridianText(const QString &title) const { return m_meridianTexts.value(title); }

    QQmlListProperty<System> systemsProperty();
    QQmlListProperty<System> meridiansProperty();
    QQmlListProperty<System> vertebrasProperty();
    QQmlListProperty<Dosha> doshasProperty();
    QQmlListProperty<Tooth> teethsProperty();
    QQmlListProperty<Organ> organsProperty();

signals:
    void midEnergySystemsChanged();
    void midEnergyMeridiansChanged();
    void midEnergyVertebrasChanged();
    void midEnergyDoshasChanged();
    void midEnergyTeethChanged();
    void midBalanceSystemsChanged();
    void midBalanceMeridiansChanged();
    void midBalanceVertebrasChanged();
    void midBalanceDoshasChanged();
    void midBalanceTeethChanged();
    void systemsChanged();
    void meridiansChanged();
    void vertebrasChanged();
    void doshasChanged();
    void teethsChanged();
    void organsChanged();

private:
    template <typename Item>
    void loadGroup(const VDFNode *section, const QString &name, bool female, QList<Item *> &items,
                   double &midEnergy, double &midBalance);
    template <typename Item>
    QList<Organ *> organsOfEntry(const QList<Item *> &items, int i) const;
    void describeAndOrderMeridians();
    void renumberTeethMeridians();

    double m_midEnergySystems = 0.0;
    double m_midEnergyMeridians = 0.0;
    double m_midEnergyVertebras = 0.0;
    double m_midEnergyDoshas = 0.0;
    double m_midEnergyTeeth = 0.0;
    double m_midBalanceSystems = 0.0;
    double m_midBalanceMeridians = 0.0;
    double m_midBalanceVertebras = 0.0;
    double m_midBalanceDoshas = 0.0;
    double m_midBalanceTeeth = 0.0;
    QList<System *> m_systems;
    QList<System *> m_meridians;
    QList<System *> m_vertebras;
    QList<Dosha *> m_doshas;
    QList<Tooth *> m_teeths;
    QList<Organ *> m_organs;
    QHash<QString, QString> m_meridianTexts;
};
