#pragma once

#include "reports/report.h"

// The partner edition's comparison report of several experiments: energy
// fields and energy centres side by side, energy distribution and
// biorhythms.
class TzCompareReport : public Report
{
    Q_OBJECT

public:
    explicit TzCompareReport(QObject *parent = nullptr);
    ~TzCompareReport() override;

protected:
    void fillValues() override;
};
