#pragma once

#include "interpretation/system.h"

#include <QVector>

// One tooth of a full scan: a group entry with its number and the meridians
// and vertebrae it is linked with.
class Tooth : public System
{
    Q_OBJECT
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(QVector<int> meridians READ meridians WRITE setMeridians NOTIFY meridiansChanged)
    Q_PROPERTY(QVector<int> vertebra READ vertebra CONSTANT)

public:
    explicit Tooth(QObject *parent = nullptr);

    bool load(const VDFNode *node, int index) override;

    int index() const { return m_index; }
    QVector<int> meridians() const { return m_meridians; }
    QVector<int> vertebra() const { return m_vertebra; }

public slots:
    void setMeridians(const QVector<int> &meridians);

signals:
    void meridiansChanged();

private:
    int m_index = 0;
    QVector<int> m_meridians;
    QVector<int> m_vertebra;
};
