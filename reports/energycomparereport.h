#pragma once

#include "reports/energybasereport.h"

// The printable report of the comparison page: the compared full-scan
// experiments side by side, each with its legend colour and label, in the
// modules the user chooses and orders.
class EnergyCompareReport : public EnergyBaseReport
{
    Q_OBJECT

public:
    EnergyCompareReport(bool chakraCenters, bool withLifestyle, bool withDoshas, bool withVertebrae,
                        bool withTeeth, QObject *parent = nullptr);
    ~EnergyCompareReport() override;

protected:
    void fillValues() override;
};
