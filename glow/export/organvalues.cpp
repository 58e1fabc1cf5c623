/*
 * Turns the sector energies of ten finger records into organ values, organ values into group
 * values, and dosha groups into percentages. Both averaging steps keep left and right sums apart
 * and divide each by its own count, so a hand with more places does not weigh more.
 * computeOrganValues has to return true first, because computeGroupValues reads its rows and
 * recognises an absent side by the marker left in them. computeDoshaDeviations then works on the
 * finished dosha groups.
 */
#include "glow/export/organvalues.h"

#include "glow/glowmath.h"
#include "glow/glowresult.h"

#include <cstddef>

// The domination fields hold sums during the loop and are divided in place at the end, so a second
// call on the same balance without zeroing would add new differences to an old mean.
bool computeOrganValues(const GlowResult *const fingers[10], OrganProjectionList &organs,
                        OrganBalance &balance)
{
    double sumLeftMeans = 0.0;
    double sumRightMeans = 0.0;
    for (OrganProjection &organ : organs) {
        organ.value = 0.0;
        organ.leftValue = 0.0;
        organ.rightValue = 0.0;
        double leftSum = 0.0;
        double rightSum = 0.0;
        int leftCount = 0;
        int rightCount = 0;
        for (const FingerSectorPlace &place : organ.fingerSectors) {
            if (place.finger < 0 || place.finger > 9 || !fingers[place.finger])
                return false;
            const GlowSectorList &sectors = fingers[place.finger]->sectors;
            if (place.sector < 0 || place.sector >= static_cast<int>(sectors.size()))
                return false;
            const double energy = sectors[static_cast<size_t>(place.sector)].energyI;
            if (place.finger >= 5) {
                leftSum += energy;
                ++leftCount;
            } else {
                rightSum += energy;
                ++rightCount;
            }
        }

        organ.disbalance = 0.0;
        // Only organs with places on both hands reach the disbalance, domination and resilience
        // totals. A one-sided organ takes the mean of its present side as value, and an organ
        // without places keeps value 0 with both sides marked missing.
        if (leftCount > 0) {
            organ.leftValue = leftSum / leftCount;
            organ.value = organ.leftValue;
            if (rightCount > 0) {
                organ.rightValue = rightSum / rightCount;
                organ.value = (organ.leftValue + organ.rightValue) * 0.5;
                organ.disbalance = disbalancePercent(organ.leftValue, organ.rightValue, true);
                sumLeftMeans += organ.leftValue;
                sumRightMeans += organ.rightValue;
                // Exactly 20.0 does not count. The differences are added in energy units: two
                // left-heavy organs with differences 2.0 and 1.0 end in a leftDomination of 1.5.
                if (organ.disbalance > 20.0) {
                    if (organ.leftValue > organ.rightValue) {
                        ++balance.leftDisbalanceCount;
                        balance.leftDomination += organ.leftValue - organ.rightValue;
                    } else {
                        ++balance.rightDisbalanceCount;
                        balance.rightDomination += organ.rightValue - organ.leftValue;
                    }
                }
                const double m = organ.value;
                // Adds the distance outside the band 4 to 6: a value of 3.2 adds 0.8, 7.5 adds
                // 1.5, and 5.0 adds nothing.
                if (m < 4.0)
                    balance.resilienceK += 4.0 - m;
                else if (m > 6.0)
                    balance.resilienceK += m - 6.0;
            } else {
                organ.rightValue = MissingSideValue;
            }
        } else {
            organ.leftValue = MissingSideValue;
            if (rightCount > 0) {
                organ.rightValue = rightSum / rightCount;
                organ.value = organ.rightValue;
            } else {
                organ.rightValue = MissingSideValue;
            }
        }
    }

    // Both sums run over the same two-sided organs, so they can be compared without dividing by
    // the count.
    balance.totalDisbalance = disbalancePercent(sumRightMeans, sumLeftMeans, false);
    if (balance.leftDisbalanceCount > 0)
        balance.leftDomination /= balance.leftDisbalanceCount;
    if (balance.rightDisbalanceCount > 0)
        balance.rightDomination /= balance.rightDisbalanceCount;
    return true;
}

bool computeGroupValues(OrganGroupList &groups, const OrganProjectionList &organs,
                        double &midDisbalance)
{
    midDisbalance = 0.0;
    double disbalanceSum = 0.0;
    int twoSided = 0;
    for (OrganGroup &group : groups) {
        group.value = 0.0;
        group.leftValue = 0.0;
        group.rightValue = 0.0;
        group.disbalance = 0.0;
        double leftSum = 0.0;
        double rightSum = 0.0;
        int leftCount = 0;
        int rightCount = 0;
        for (int k : group.organs) {
            if (k < 0 || k >= static_cast<int>(organs.size()))
                return false;
            const OrganProjection &organ = organs[static_cast<size_t>(k)];
            // The sides are tested separately, so a left-only organ still adds to the left mean.
            // Without the test a single marker would swamp the real energies.
            if (organ.leftValue > PresentSideLimit) {
                leftSum += organ.leftValue;
                ++leftCount;
            }
            if (organ.rightValue > PresentSideLimit) {
                rightSum += organ.rightValue;
                ++rightCount;
            }
        }
        if (leftCount > 0 && rightCount > 0) {
            group.leftValue = leftSum / leftCount;
            group.rightValue = rightSum / rightCount;
            group.value = (group.leftValue + group.rightValue) * 0.5;
            group.disbalance = disbalancePercent(group.leftValue, group.rightValue, true);
            disbalanceSum += group.disbalance;
            ++twoSided;
        } else if (leftCount > 0) {
            group.leftValue = leftSum / leftCount;
            group.value = group.leftValue;
            group.rightValue = MissingSideValue;
        } else if (rightCount > 0) {
            group.leftValue = MissingSideValue;
            group.rightValue = rightSum / rightCount;
            group.value = group.rightValue;
        } else {
            group.leftValue = MissingSideValue;
            group.rightValue = MissingSideValue;
        }
    }
    // One-sided groups keep disbalance 0 but are not counted, so they do not pull the mean down.
    // With no two-sided group the result stays 0.
    if (twoSided > 0)
        midDisbalance = disbalanceSum / twoSided;
    return true;
}

void computeDoshaDeviations(const OrganGroupList &doshas, std::vector<double> &deviations,
                            std::vector<double> &shares)
{
    deviations.clear();
    shares.clear();
    std::vector<double> means;
    double sum = 0.0;
    for (const OrganGroup &dosha : doshas) {
        const double m = (dosha.leftValue + dosha.rightValue) * 0.5;
        means.push_back(m);
        sum += m;
        // Since 0.05 is a hundredth of 5, this is a percentage: a mean of 5.5 gives 10.
        deviations.push_back((m - 5.0) / 0.05);
    }
    // The shares need a second pass because the overall mean is known only now: means 4, 5 and 6
    // give shares 80, 100 and 120.
    const double mean = means.empty() ? 0.0 : sum / static_cast<double>(means.size());
    for (double m : means)
        shares.push_back(mean != 0.0 ? m / mean * 100.0 : 0.0);
}
