#pragma once

#include "document/paramsbase.h"

#include <QString>
#include <QStringList>

// The six lifestyle sphere values of an analysed experiment (percent),
// interpreted against a fixed table of norms, with a title, a status, the
// norm texts, a description and a conclusion per sphere.
class LifestyleParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double physical READ physical WRITE setPhysical NOTIFY physicalChanged)
    Q_PROPERTY(QString physicalDescription READ physicalDescription CONSTANT)
    Q_PROPERTY(double nutrition READ nutrition WRITE setNutrition NOTIFY nutritionChanged)
    Q_PROPERTY(QString nutritionDescription READ nutritionDescription CONSTANT)
    Q_PROPERTY(double environment READ environment WRITE setEnvironment NOTIFY environmentChanged)
    Q_PROPERTY(QString environmentDescription READ environmentDescription CONSTANT)
    Q_PROPERTY(double psychology READ psychology WRITE setPsychology NOTIFY psychologyChanged)
    Q_PROPERTY(QString psychologyDescription READ psychologyDescription CONSTANT)
    Q_PROPERTY(double sleeping READ sleeping WRITE setSleeping NOTIFY sleepingChanged)
    Q_PROPERTY(QString sleepingDescription READ sleepingDescription CONSTANT)
    Q_PROPERTY(double hormonal READ hormonal WRITE setHormonal NOTIFY hormonalChanged)
    Q_PROPERTY(QString hormonalDescription READ hormonalDescription CONSTANT)

public:
    enum LifeStyleStatus { STATUS_LOW = 0, STATUS_NORMAL = 1, STATUS_IDEAL = 2 };

    static constexpr int SphereCount = 6;
    // Low and high norm of each sphere, in percent.
    static const double norms[SphereCount][2];

    explicit LifestyleParams(QObject *parent = nullptr);

    // Reads the values from the node path + "/common" of the owner (the
    // female keys for a woman where present); without that node the set is
    // not loaded and keeps its values.
    void load(const QString &path, ExperimentTypes::Type type) override;

    // Per sphere index; 0.0, empty texts and STATUS_NORMAL outside 0 to 5.
    Q_INVOKABLE double value(int index) const;
    Q_INVOKABLE QString title(int index) const;
    Q_INVOKABLE LifeStyleStatus status(int index) const;
    // The three norm lines of a sphere; empty outside 0 to 5.
    Q_INVOKABLE QString normsText(int index) const;
    Q_INVOKABLE QString fullDescription(int index) const;
    Q_INVOKABLE QString conclusion(int index) const;
    // The HTML table of the norms of every sphere.
    static QString allNormsText();

    double physical() const { return m_physical; }
    double nutrition() const { return m_nutrition; }
    double environment() const { return m_environment; }
    double psychology() const { return m_psychology; }
    double sleeping() const { return m_sleeping; }
    double hormonal() const { return m_hormonal; }

    QString physicalDescription() const;
    QString nutritionDescription() const;
    QString environmentDescription() const;
    QString psychologyDescription() const;
    QString sleepingDescription() const;
    QString hormonalDescription() const;

public slots:
    void setPhysical(double value);
    void setNutrition(double value);
    void setEnvironment(double value);
    void setPsychology(double value);
    void setSleeping(double value);
    void setHormonal(double value);

signals:
    void physicalChanged();
    void nutritionChanged();
    void environmentChanged();
    void psychologyChanged();
    void sleepingChanged();
    void hormonalChanged();

private:
    double m_physical = 0.0;
    double m_nutrition = 0.0;
    double m_environment = 0.0;
    double m_psychology = 0.0;
    double m_sleeping = 0.0;
    double m_hormonal = 0.0;
    QStringList m_descriptions;
    QStringList m_conclusions;
};
