#pragma once

#include "glow/export/organbalance.h"
#include "glow/export/organgroup.h"
#include "glow/export/organprojection.h"

#include <vector>

struct GlowResult;

// The organ projection: organ values from the angle-normalised sector
// energies (energyI) of the 10 fingers of a scan, kept apart for the right
// hand (fingers 0-4) and the left hand (5-9), and group values as means over
// their member organs. A missing hand side is the marker -1000000.0.

constexpr double MissingSideValue = -1000000.0;
// A side value above this is present.
constexpr double PresentSideLimit = -900000.0;

// Fills every organ row and accumulates the totals into balance (zeroed by
// the caller). fingers holds 10 records indexed by finger number. False when a
// place names a finger outside 0-9, a missing record or a sector beyond the
// finger's organ sector list; the rows are then incomplete and must not be used.
bool computeOrganValues(const GlowResult *const fingers[10], OrganProjectionList &organs,
                        OrganBalance &balance);

// Fills every group row from the finished organ list of the same sex;
// midDisbalance receives the mean disbalance of the two-sided groups. False
// when a member index lies outside the organ list.
bool computeGroupValues(OrganGroupList &groups, const OrganProjectionList &organs,
                        double &midDisbalance);

// Deviation of each dosha from the value 5, (M - 5) / 0.05, and its share of
// the mean of all doshas, M / mean * 100, with M the mean of its two side
// values as they stand; the share is 0 when that mean is 0.
void computeDoshaDeviations(const OrganGroupList &doshas, std::vector<double> &deviations,
                            std::vector<double> &shares);
