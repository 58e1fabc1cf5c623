#pragma once

#include <QString>
#include <QVariant>

// Cell colouring of the report tables, handed to HtmlTable::toHtml: number
// cells get a bgcolor attribute from the energy scale (fingerEnergyColor) or
// the percentage scale (percentLevelColor).

// Organs table of the parameters report: rows from 1, columns from 2, on the
// energy scale until column 2 holds an empty text (the gap before the
// balance rows), on the percentage scale after it. A value cell with an empty text
// (an organ without a balance) shows a dash, as in the full report's table.
void paramsOrgansCellFormat(int row, int column, QString *attributes, QVariant *value);
// Set by the parameters report just before it renders its organs table.
void setOrgansEnergyScale(bool energyScale);
bool organsEnergyScale();

// Organs table of the energy full report: the "Energy" heading gets the
// energy unit; column 2 on the energy scale, the others in percent.
void organsCellFormat(int row, int column, QString *attributes, QVariant *value);

// Vertebrae and teeth tables of the energy full report: the heading of
// column 1 gets the energy unit; column 1 on the energy scale, the columns
// after it in percent.
void energyColumnCellFormat(int row, int column, QString *attributes, QVariant *value);
