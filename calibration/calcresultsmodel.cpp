/*
 * Holds one row of measurements per image and shows them as a flat table. Rows arrive through
 * addRow() with three measured values; calculate() later fills the other ten from sliding windows
 * over the neighbouring rows. The column number ties everything together: the titles set in the
 * constructor, the switch in Row::field() and the test for whole-number columns must agree on the
 * same order. Both the view, through data(), and exportTo() read their values by that number.
 */
#include "calibration/calcresultsmodel.h"

#include "widgets/baseoutfile.h"

#include <algorithm>
#include <cmath>

namespace {

// Columns shown as whole numbers: area and inner radius.
bool calcResultsIntegerColumn(int column)
{
    // exportTo() asks this function, while data() tests the same two columns itself, so a change
    // of the column order has to reach both.
    return column == 0 || column == 2;
}

} // namespace

// Maps a column number to its value, in the order of m_headers. The whole-number columns are
// widened to double without loss, since a double holds every 32-bit integer exactly. A number
// outside 0 to 12 gives 0.0.
double CalcResultsModel::Row::field(int column) const
{
    switch (column) {
    case 0:
        return area;
    case 1:
        return intensity;
    case 2:
        return innerRadius;
    case 3:
        return midArea20;
    case 4:
        return midIntensity20;
    case 5:
        return midArea10;
    case 6:
        return midIntensity10;
    case 7:
        return diffAreaPercent;
    case 8:
        return diffIntensityPercent;
    case 9:
        return stdDevArea;
    case 10:
        return stdDevIntensity;
    case 11:
        return stdDevAreaPercent;
    case 12:
        return stdDevIntensityPercent;
    default:
        return 0.0;
    }
}

// The length of this list is the column count everywhere in the model, so a new title also needs
// its case in Row::field().
CalcResultsModel::CalcResultsModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_headers({QStringLiteral("Area"), QStringLiteral("Intensity"),
                 QStringLiteral("Inner radius"), QStringLiteral("Mid Area(20)"),
                 QStringLiteral("Mid Intensity(20)"), QStringLiteral("Mid Area(10)"),
                 QStringLiteral("Mid Intensity(10)"), QStringLiteral("Diff Area,%"),
                 QStringLiteral("Diff Intensity,%"), QStringLiteral("St.Dev(Area)"),
                 QStringLiteral("St.Dev(Int)"), QStringLiteral("St.Dev(Area)/Mid(Area),%"),
                 QStringLiteral("St.Dev(Int)/Mid(In),%")})
{}

int CalcResultsModel::rowCount(const QModelIndex &) const
{
    return m_rows.size();
}

int CalcResultsModel::columnCount(const QModelIndex &) const
{
    return m_headers.size();
}

QVariant CalcResultsModel::data(const QModelIndex &index, int role) const
{
    // Other roles and indexes outside the table get an empty value, so the view falls back to its
    // defaults for alignment, colours and the like.
    if (!index.isValid() || role != Qt::DisplayRole || index.row() < 0
        || index.row() >= m_rows.size() || index.column() < 0 || index.column() >= m_headers.size())
        return QVariant();
    const Row &row = m_rows.at(index.row());
    if (index.column() == 0)
        return row.area;
    if (index.column() == 2)
        return row.innerRadius;
    // Two fixed decimals, so 3.14159 is shown as 3.14. The derived columns read 0.00 until
    // calculate() reaches their row.
    return QString::number(row.field(index.column()), 'f', 2);
}

QVariant CalcResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= m_headers.size())
        return QVariant();
    return m_headers.at(section);
}

// A range that does not fit is refused whole, not clipped: with 5 rows, row 3 and count 2 pass,
// count 3 does not. The statistics of the remaining rows stay as they are until calculate() runs
// again.
bool CalcResultsModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > m_rows.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_rows.remove(row, count);
    endRemoveRows();
    return true;
}

void CalcResultsModel::addRow(int area, double intensity, int innerRadius)
{
    Row row;
    row.area = area;
    row.intensity = intensity;
    row.innerRadius = innerRadius;
    // The view must hear of the insertion before the list grows; first and last are the same index
    // because one row is appended.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append(row);
    endInsertRows();
}

void CalcResultsModel::clear()
{
    // Without rows the range below would run from 0 to -1, which Qt does not accept.
    if (m_rows.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_rows.size() - 1);
    m_rows.clear();
    endRemoveRows();
}

// Fills the derived columns in two passes, one per window length. Each window ends at the row that
// receives the result, so row 10 gets the figures of rows 1 to 10 and row 20 those of rows 1 to
// 20. Rows below index 10, or 20 in the second pass, are not touched.
void CalcResultsModel::calculate()
{
    const int n = m_rows.size();
    for (int r = 10; r < n; ++r) {
        double sumArea = 0.0;
        double sumIntensity = 0.0;
        // The extremes start from the row itself, which is part of its own window.
        double minArea = m_rows.at(r).area;
        double maxArea = minArea;
        double minIntensity = m_rows.at(r).intensity;
        double maxIntensity = minIntensity;
        for (int i = r - 9; i <= r; ++i) {
            const Row &row = m_rows.at(i);
            sumArea += row.area;
            sumIntensity += row.intensity;
            minArea = std::min(minArea, double(row.area));
            maxArea = std::max(maxArea, double(row.area));
            minIntensity = std::min(minIntensity, row.intensity);
            maxIntensity = std::max(maxIntensity, row.intensity);
        }
        Row &row = m_rows[r];
        row.midArea10 = sumArea / 10;
        row.midIntensity10 = sumIntensity / 10;
        // The spread of the window in percent of its mean: extremes of 95 and 105 around a mean of
        // 100 give 10. A mean next to zero gives 100 instead of a division by zero.
        row.diffAreaPercent = std::abs(row.midArea10) < 0.00001
                                      ? 100.0
                                      : (maxArea - minArea) * 100 / row.midArea10;
        row.diffIntensityPercent
                = std::abs(row.midIntensity10) < 0.00001
                          ? 100.0
                          : (maxIntensity - minIntensity) * 100 / row.midIntensity10;
    }
    for (int r = 20; r < n; ++r) {
        double sumArea = 0.0;
        double sumIntensity = 0.0;
        for (int i = r - 19; i <= r; ++i) {
            sumArea += m_rows.at(i).area;
            sumIntensity += m_rows.at(i).intensity;
        }
        const double midArea = sumArea / 20;
        const double midIntensity = sumIntensity / 20;
        double squaresArea = 0.0;
        double squaresIntensity = 0.0;
        // The deviations need the finished mean, hence a second walk over the same window.
        for (int i = r - 19; i <= r; ++i) {
            squaresArea += std::pow(m_rows.at(i).area - midArea, 2);
            squaresIntensity += std::pow(m_rows.at(i).intensity - midIntensity, 2);
        }
        Row &row = m_rows[r];
        row.midArea20 = midArea;
        row.midIntensity20 = midIntensity;
        // Dividing by 19 and not 20 makes this the sample standard deviation of 20 values.
        row.stdDevArea = std::sqrt(squaresArea / 19);
        row.stdDevIntensity = std::sqrt(squaresIntensity / 19);
        // Here a mean next to zero gives 0, unlike the 100 of the difference columns.
        row.stdDevAreaPercent = std::abs(midArea) <= 0.00001 ? 0.0 : row.stdDevArea * 100 / midArea;
        row.stdDevIntensityPercent = std::abs(midIntensity) <= 0.00001
                                             ? 0.0
                                             : row.stdDevIntensity * 100 / midIntensity;
    }
    // Columns 0 to 2 hold the measured values, which calculate() leaves alone, so the change
    // starts at column 3. An empty model has no last row to name.
    if (n > 0)
        emit dataChanged(index(0, 3), index(n - 1, m_headers.size() - 1));
}

void CalcResultsModel::exportTo(BaseOutFile &file) const
{
    file.writeString(QStringLiteral("N"));
    for (const QString &title : m_headers) {
        file.skipColumns(1);
        file.writeString(title);
    }
    file.skipRows(1);
    int number = 1;
    for (const Row &row : m_rows) {
        file.writeInt(number++);
        for (int column = 0; column < m_headers.size(); ++column) {
            file.skipColumns(1);
            // field() returns a double for every column; the cast back to int is exact for these
            // two.
            if (calcResultsIntegerColumn(column))
                file.writeInt(int(row.field(column)));
            else
                file.writeDouble(row.field(column));
        }
        file.skipRows(1);
    }
}
