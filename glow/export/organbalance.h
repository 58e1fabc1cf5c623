#pragma once

// The totals of the organ projection for one sex. Zeroed by the caller before
// the organ values are computed, which accumulate into it.
struct OrganBalance
{
    double leftDomination = 0.0;  // mean left excess over the left-dominated organs
    double rightDomination = 0.0; // mean right excess over the right-dominated organs
    int leftDisbalanceCount = 0;  // organs with disbalance above 20, left above right
    int rightDisbalanceCount = 0; // organs with disbalance above 20, left not above right
    double totalDisbalance = 0.0; // signed disbalance of the summed right against left means
    double resilienceK = 0.0;     // summed distances of two-sided organ values from 4..6
};
