#pragma once

#include "document/paramsbase.h"

#include <QColor>
#include <QString>
#include <QStringList>

// The seven personality type values of an analysed experiment (percent),
// with the title, colour and description of each type. Type 6 is titled
// "Enthusiast" and is stored under the document key "loyalist"; type 7,
// "Peacemaker", under the key "enthusiast".
class EnneagramParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double reformer READ reformer WRITE setReformer NOTIFY reformerChanged)
    Q_PROPERTY(QString reformerDescription READ reformerDescription CONSTANT)
    Q_PROPERTY(double helper READ helper WRITE setHelper NOTIFY helperChanged)
    Q_PROPERTY(QString helperDescription READ helperDescription CONSTANT)
    Q_PROPERTY(double archiever READ archiever WRITE setArchiever NOTIFY archieverChanged)
    Q_PROPERTY(QString archieverDescription READ archieverDescription CONSTANT)
    Q_PROPERTY(double individualist READ individualist WRITE setIndividualist NOTIFY
                       individualistChanged)
    Q_PROPERTY(QString individualistDescription READ individualistDescription CONSTANT)
    Q_PROPERTY(
            double investigator READ investigator WRITE setInvestigator NOTIFY investigatorChanged)
    Q_PROPERTY(QString investigatorDescription READ investigatorDescription CONSTANT)
    Q_PROPERTY(double peacemaker READ peacemaker WRITE setPeacemaker NOTIFY peacemakerChanged)
    Q_PROPERTY(QString peacemakerDescription READ peacemakerDescription CONSTANT)
    Q_PROPERTY(double enthusiast READ enthusiast WRITE setEnthusiast NOTIFY enthusiastChanged)
    Q_PROPERTY(QString enthusiastDescription READ enthusiastDescription CONSTANT)

public:
    static constexpr int TypeCount = 7;
    // A type at or above this value counts as balanced.
    static constexpr double BalanceThreshold = 70.0;

    explicit EnneagramParams(QObject *parent = nullptr);

    // Reads the values from the node path + "/common" of the owner; without
    // that node the set is not loaded and keeps its values.
    void load(const QString &path, ExperimentTypes::Type type) override;

    // Per type index (0 is type 1); 0.0, an empty text or an invalid colour
    // outside 0 to 6.
    Q_INVOKABLE double value(int index) const;
    Q_INVOKABLE QString title(int index) const;
    Q_INVOKABLE QColor color(int index) const;
    // The description and the text of the type's state (balanced at 70 or
    // more); "<br><br>" alone outside 0 to 6.
    Q_INVOKABLE QString fullDescription(int index) const;

    double reformer() const { return m_reformer; }
    double helper() const { return m_helper; }
    double archiever() const { return m_archiever; }
    double individualist() const { return m_individualist; }
    double investigator() const { return m_investigator; }
    double peacemaker() const { return m_peacemaker; }
    double enthusiast() const { return m_enthusiast; }

    QString reformerDescription() const;
    QString helperDescription() const;
    QString archieverDescription() const;
    QString individualistDescription() const;
    QString investigatorDescription() const;
    QString peacemakerDescription() const;
    QString enthusiastDescription() const;

public slots:
    void setReformer(double value);
    void setHelper(double value);
    void setArchiever(double value);
    void setIndividualist(double value);
    void setInvestigator(double value);
    void setPeacemaker(double value);
    void setEnthusiast(double value);

signals:
    void reformerChanged();
    void helperChanged();
    void archieverChanged();
    void individualistChanged();
    void investigatorChanged();
    void peacemakerChanged();
    void enthusiastChanged();

private:
    double m_reformer = 0.0;
    double m_helper = 0.0;
    double m_archiever = 0.0;
    double m_individualist = 0.0;
    double m_investigator = 0.0;
    double m_peacemaker = 0.0;
    double m_enthusiast = 0.0;
    QStringList m_descriptions;
    QStringList m_imbalanceTexts;
    QStringList m_balanceTexts;
};
