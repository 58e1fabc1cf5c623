/*
 * Keeps the chakra wording given at construction for the life of the report; the other four flags
 * are accepted and left unused.
 */
#include "reports/energybasereport.h"

EnergyBaseReport::EnergyBaseReport(bool chakraCenters, bool withLifestyle, bool withDoshas,
                                   bool withVertebrae, bool withTeeth, QObject *parent)
    : Report(parent)
    , m_chakraCenters(chakraCenters)
{
    Q_UNUSED(withLifestyle)
    Q_UNUSED(withDoshas)
    Q_UNUSED(withVertebrae)
    Q_UNUSED(withTeeth)
}

EnergyBaseReport::~EnergyBaseReport() = default;
