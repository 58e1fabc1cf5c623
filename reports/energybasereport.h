#pragma once

#include "reports/report.h"

// The common base of the two energy reports: the chakra wording and the
// modules the report offers to the report options dialog.
class EnergyBaseReport : public Report
{
    Q_OBJECT

public:
    // The four with-flags only give the subclasses' parameter list; the base
    // ignores them.
    EnergyBaseReport(bool chakraCenters, bool withLifestyle, bool withDoshas, bool withVertebrae,
                     bool withTeeth, QObject *parent = nullptr);
    ~EnergyBaseReport() override;

    // The chakras are shown as nervous centres.
    bool chakraCenters() const { return m_chakraCenters; }

private:
    const bool m_chakraCenters;
};
