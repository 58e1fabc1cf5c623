#pragma once

#include <vector>

// One row of a grouping of organs (systems, meridians, vertebras, teeth or
// doshas) with its values, computed over its member organs.
struct OrganGroup
{
    static constexpr int NameSize = 104;

    char name[NameSize] = {};
    double value = 0.0;
    double leftValue = 0.0;
    double rightValue = 0.0;
    double disbalance = 0.0;
    // Indices into the organ list of the same sex, in table order; a repeated
    // index counts twice.
    std::vector<int> organs;

    // Copies a name, cut to NameSize - 1 characters.
    void setName(const char *text);
};

using OrganGroupList = std::vector<OrganGroup>;
