/*
 * Sets the background colour and special texts of report table cells, one cell per call, by
 * changing the attributes and value in place. Numbers are coloured on an energy or a percent
 * scale, chosen by column or, in paramsOrgansCellFormat, by a flag shared between calls. That
 * function therefore needs the cells in table order and the flag set to true before each new
 * table.
 */
#include "reports/reportcellformats.h"

#include "app/drawhelpers.h"
#include "app/texthelpers.h"

#include <QCoreApplication>

namespace {

bool organsEnergyScaleFlag = true;

bool cellNumber(const QVariant *value, double *number)
{
    bool ok = false;
    *number = value->toDouble(&ok);
    return ok;
}

void colourCell(QString *attributes, const QColor &color)
{
    *attributes = QStringLiteral(" bgcolor=\"") + color.name() + QLatin1Char('"');
}

QString withEnergyUnit(const QVariant *value)
{
    return value->toString() + QLatin1Char(',') + energyUnitText(true);
}

// A value cell that holds an empty text: the balance of an organ that has
// sectors on one hand only.
bool organsMissingBalance(const QVariant &value)
{
    // An invalid QVariant also reads as empty text, but only a real string counts here.
    return value.userType() == QMetaType::QString && value.toString().isEmpty();
}

QString organsNoBalanceText()
{
    return QString(QChar(0x2013));
}

} // namespace

void setOrgansEnergyScale(bool energyScale)
{
    organsEnergyScaleFlag = energyScale;
}

bool organsEnergyScale()
{
    return organsEnergyScaleFlag;
}

void paramsOrgansCellFormat(int row, int column, QString *attributes, QVariant *value)
{
    // The gap before the balance block. (A balance without a value stands
    // in column 2 only in the balance block itself.)
    if (column == 2 && value->toString().trimmed().isEmpty())
        organsEnergyScaleFlag = false;
    if (row >= 1 && column >= 2 && organsMissingBalance(*value)) {
        *value = organsNoBalanceText();
        return;
    }
    // Once the gap has cleared the flag, the numbers that follow use the percent scale.
    double number = 0.0;
    if (row >= 1 && column >= 2 && cellNumber(value, &number))
        colourCell(attributes,
                   organsEnergyScaleFlag ? fingerEnergyColor(number) : percentLevelColor(number));
}

void organsCellFormat(int row, int column, QString *attributes, QVariant *value)
{
    if (row >= 1 && column >= 2 && organsMissingBalance(*value)) {
        *value = organsNoBalanceText();
        return;
    }
    double number = 0.0;
    if (!cellNumber(value, &number)) {
        // The header is recognised by its translated word, so it must come from the same
        // translation.
        if (value->toString() == QCoreApplication::translate("common", "Energy"))
            *value = withEnergyUnit(value);
        return;
    }
    colourCell(attributes, column == 2 ? fingerEnergyColor(number) : percentLevelColor(number));
}

void energyColumnCellFormat(int row, int column, QString *attributes, QVariant *value)
{
    if (row == 0 && column == 1) {
        *value = withEnergyUnit(value);
        return;
    }
    double number = 0.0;
    // Column 0 is never coloured, even if its text reads as a number.
    if (column >= 1 && cellNumber(value, &number))
        colourCell(attributes, column == 1 ? fingerEnergyColor(number) : percentLevelColor(number));
}
