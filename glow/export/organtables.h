#pragma once

#include "glow/export/organgroup.h"
#include "glow/export/organprojection.h"
#include "glow/export/toothdiagramrow.h"

#include <vector>

// The fixed tables of the organ projection: 51 organs and zones (50 for a
// female subject, who has no "Prostate" row) with their finger sector places,
// and the groupings built on them: systems, meridians, vertebras, teeth (with
// the tooth diagram) and doshas. The female tables follow from the male ones:
// the "Prostate" row and the vertebra "L4" are dropped and the indices after
// them move up by one; organ row 28 carries its female name.
namespace OrganTables {

constexpr int MaleOrganCount = 51;
constexpr int FemaleOrganCount = 50;
constexpr int SystemCount = 9;
constexpr int MeridianCount = 12;
constexpr int MaleVertebraCount = 26;
constexpr int FemaleVertebraCount = 25;
constexpr int DoshaCount = 3;
constexpr int ToothCount = 32;

// The male organ row that a female subject does not have.
constexpr int ProstateRow = 42;
// The male vertebra row that a female subject does not have.
constexpr int L4VertebraRow = 22;

} // namespace OrganTables

// Empties the six lists and fills them from the tables for the given sex, with
// every value, side value and disbalance at 0.
void buildOrganTables(OrganProjectionList &organs, OrganGroupList &systems,
                      OrganGroupList &meridians, OrganGroupList &doshas, OrganGroupList &vertebras,
                      OrganGroupList &teeth, bool female);

// The 32 rows of the tooth diagram for the given sex, in teeth-table order.
std::vector<ToothDiagramRow> buildToothDiagram(bool female);
