#pragma once

#include <vector>

// One place of the organ projection: a finger (FingerType::Type, 0-9) and an
// index into that finger's organ sector list.
struct FingerSectorPlace
{
    int finger = 0;
    int sector = 0;
};

// One organ or zone of the organ projection with its values. A hand side
// without places holds the marker -1000000.0 (present means above -900000.0).
struct OrganProjection
{
    static constexpr int NameSize = 103;

    char name[NameSize] = {};
    bool showInOrgans = false; // false for the one-sided rows at the end of the table
    double value = 0.0;
    double leftValue = 0.0;  // mean over the left-hand places
    double rightValue = 0.0; // mean over the right-hand places
    double disbalance = 0.0; // absolute left/right disbalance, percent; 0 with one side
    std::vector<FingerSectorPlace> fingerSectors; // in table order

    // Copies a name, cut to NameSize - 1 characters.
    void setName(const char *text);
};

using OrganProjectionList = std::vector<OrganProjection>;
