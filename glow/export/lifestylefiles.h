#pragma once

#include "glow/export/fingerresultfiles.h"
#include "glow/export/organbalance.h"
#include "glow/export/organprojection.h"

#include <QString>

struct GlowCalibration;
struct GlowResult;

// The lifestyle sphere values and the enneagram type values of a scan, from
// results computed earlier in the export run, and their files.

struct LifestyleValues
{
    double physical = 0.0;
    double nutrition = 0.0;
    double sleeping = 0.0;
    double hormonal = 0.0;
    double environment = 0.0;
    double psychology = 0.0;
};

constexpr int EnneagramTypeCount = 7;

// The six lifestyle values of one sex from the 10 finger records (indexed by
// finger number), the chakra rows, that sex's organ list and balance.
LifestyleValues computeLifestyleValues(const GlowResult *const results[10],
                                       const ChakraRow chakras[ChakraCount],
                                       const OrganProjectionList &organs,
                                       const OrganBalance &balance,
                                       const GlowCalibration &calibration, bool female);

// Writes the male values and then the female values ("W" keys) to path,
// whole or not at all; false (error gets the reason) when it was not stored.
bool writeLifestyleIni(const GlowResult *const results[10], const ChakraRow chakras[ChakraCount],
                       const OrganProjectionList &maleOrgans,
                       const OrganProjectionList &femaleOrgans, const OrganBalance &maleBalance,
                       const OrganBalance &femaleBalance, const GlowCalibration &calibration,
                       const QString &path, QString *error = nullptr);

// The enneagram value of one chakra row, 0..100.
double enneagramValue(const ChakraRow &chakra);
// Writes the seven enneagram type values to path, whole or not at all; false
// (error gets the reason) when it was not stored.
bool writeEnneagramFile(const ChakraRow chakras[ChakraCount], const QString &path,
                        QString *error = nullptr);
