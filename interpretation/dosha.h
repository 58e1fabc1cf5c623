#pragma once

#include "interpretation/system.h"

// One dosha of a full scan: a group entry whose value is stored shifted by
// 5, with its deviation and percentage.
class Dosha : public System
{
    Q_OBJECT
    Q_PROPERTY(double dev READ dev CONSTANT)
    Q_PROPERTY(double perc READ perc CONSTANT)

public:
    explicit Dosha(QObject *parent = nullptr);

    bool load(const VDFNode *node, int index) override;

    double dev() const { return m_dev; }
    double perc() const { return m_perc; }

private:
    double m_dev = 0.0;
    double m_perc = 0.0;
};
