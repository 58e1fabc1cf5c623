#pragma once

#include <QObject>
#include <QString>
#include <QVector>

class VDFNode;

// One entry of a group of a full scan (an organ system, a meridian or a
// vertebra): its sides, mean and balance and the indexes of its organs in the
// organ list of its set.
class System : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(double leftValue READ leftValue CONSTANT)
    Q_PROPERTY(double rightValue READ rightValue CONSTANT)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double balance READ balance CONSTANT)
    Q_PROPERTY(bool isPair READ isPair CONSTANT)
    Q_PROPERTY(QVector<int> organs READ organs CONSTANT)

public:
    explicit System(QObject *parent = nullptr);

    // Reads entry index of the node; false when it has no name text.
    virtual bool load(const VDFNode *node, int index);

    QString name() const { return m_name; }
    QString description() const { return m_description; }
    double leftValue() const { return m_leftValue; }
    double rightValue() const { return m_rightValue; }
    double value() const { return m_value; }
    double balance() const { return m_balance; }
    bool isPair() const { return m_isPair; }
    QVector<int> organs() const { return m_organs; }

public slots:
    void setDescription(const QString &description);
    void setValue(double value);

signals:
    void descriptionChanged();
    void valueChanged();

private:
    QString m_name;
    QString m_description;
    double m_leftValue = 0.0;
    double m_rightValue = 0.0;
    double m_value = 0.0;
    double m_balance = 0.0;
    bool m_isPair = false;
    QVector<int> m_organs;
};
