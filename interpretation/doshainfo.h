/*
 * Carries the descriptive texts and two numbers of one dosha as QML properties. DoshaInformation
 * creates the records and fills the six texts through the setters; it leaves energy and deviation
 * alone, so these stay 0.0 until another caller sets them. Views bind to the values and follow the
 * change signals, while the captions are computed on request and not stored.
 */
#pragma once

#include <QObject>
#include <QString>

// The texts of one dosha in the language of the last build, with a value
// slot for an experiment's energy deviation and deviation. Each value has a
// caption property (name + "Description") translated at every read.
class DoshaInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameDescription READ nameDescription CONSTANT)
    Q_PROPERTY(QString association READ association WRITE setAssociation NOTIFY associationChanged)
    Q_PROPERTY(QString associationDescription READ associationDescription CONSTANT)
    Q_PROPERTY(QString governs READ governs WRITE setGoverns NOTIFY governsChanged)
    Q_PROPERTY(QString governsDescription READ governsDescription CONSTANT)
    Q_PROPERTY(QString organs READ organs WRITE setOrgans NOTIFY organsChanged)
    Q_PROPERTY(QString organsDescription READ organsDescription CONSTANT)
    Q_PROPERTY(QString imbalance READ imbalance WRITE setImbalance NOTIFY imbalanceChanged)
    Q_PROPERTY(QString imbalanceDescription READ imbalanceDescription CONSTANT)
    Q_PROPERTY(QString balance READ balance WRITE setBalance NOTIFY balanceChanged)
    Q_PROPERTY(QString balanceDescription READ balanceDescription CONSTANT)
    Q_PROPERTY(double energy READ energy WRITE setEnergy NOTIFY energyChanged)
    Q_PROPERTY(QString energyDescription READ energyDescription CONSTANT)
    Q_PROPERTY(double deviation READ deviation WRITE setDeviation NOTIFY deviationChanged)
    Q_PROPERTY(QString deviationDescription READ deviationDescription CONSTANT)

public:
    // DoshaInformation passes itself as parent but also deletes its records explicitly on a
    // rebuild, so a parent does not guarantee that a record lives as long as the parent does.
    explicit DoshaInfo(QObject *parent = nullptr);

    QString name() const { return m_name; }
    QString association() const { return m_association; }
    QString governs() const { return m_governs; }
    QString organs() const { return m_organs; }
    QString imbalance() const { return m_imbalance; }
    QString balance() const { return m_balance; }
    double energy() const { return m_energy; }
    double deviation() const { return m_deviation; }

    // The matching properties are CONSTANT and have no notify signal: a QML binding is not told
    // when a caption would come out in another language.
    QString nameDescription() const;
    QString associationDescription() const;
    QString governsDescription() const;
    QString organsDescription() const;
    QString imbalanceDescription() const;
    QString balanceDescription() const;
    QString energyDescription() const;
    QString deviationDescription() const;

public slots:
    // The texts arrive already translated; the record stores them as given and cannot translate
    // them again itself.
    void setName(const QString &name);
    void setAssociation(const QString &association);
    void setGoverns(const QString &governs);
    void setOrgans(const QString &organs);
    void setImbalance(const QString &imbalance);
    void setBalance(const QString &balance);
    void setEnergy(double energy);
    void setDeviation(double deviation);

signals:
    // Emitted by the setter of the same property, and only when the stored value was replaced.
    void nameChanged();
    void associationChanged();
    void governsChanged();
    void organsChanged();
    void imbalanceChanged();
    void balanceChanged();
    void energyChanged();
    void deviationChanged();

private:
    QString m_name;
    QString m_association;
    QString m_governs;
    QString m_organs;
    QString m_imbalance;
    QString m_balance;
    // The HTML descriptions do not read these two; they take energy and deviation as arguments.
    double m_energy = 0.0;
    double m_deviation = 0.0;
};
