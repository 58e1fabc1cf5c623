#pragma once

#include "reports/report.h"

// The parameters report of the comparison page: the parameter tables of
// all compared full-scan experiments side by side, one section per view the
// account may see, each later section on a new page.
class ParamsReport : public Report
{
    Q_OBJECT

public:
    explicit ParamsReport(bool chakraCenters, QObject *parent = nullptr);
    ~ParamsReport() override;

protected:
    void fillValues() override;

private:
    const bool chakraCenters;
};
