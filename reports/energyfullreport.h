#pragma once

#include "reports/energybasereport.h"

// The printable full report of one full-scan experiment: a title page and
// up to sixteen modules that the user chooses and orders.
class EnergyFullReport : public EnergyBaseReport
{
    Q_OBJECT

public:
    EnergyFullReport(bool chakraCenters, bool withLifestyle, bool withDoshas, bool withVertebrae,
                     bool withTeeth, QObject *parent = nullptr);
    ~EnergyFullReport() override;

protected:
    void fillValues() override;

private:
    QString meridiansText() const;
    void fillLifestyleValues();
};
