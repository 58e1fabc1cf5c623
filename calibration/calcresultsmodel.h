#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

class BaseOutFile;

// The measured values of the images of a scan series, one row each, with the
// running statistics over 10 and 20 consecutive images that calculate()
// fills when the series has ended.
class CalcResultsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CalcResultsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    void addRow(int area, double intensity, int innerRadius);
    void clear();
    void calculate();
    // The header line ("N" and the 13 titles), then one numbered line per row.
    void exportTo(BaseOutFile &file) const;

private:
    struct Row
    {
        qint32 area = 0;
        double intensity = 0.0;
        qint32 innerRadius = 0;
        double midArea20 = 0.0;
        double midIntensity20 = 0.0;
        double midArea10 = 0.0;
        double midIntensity10 = 0.0;
        double diffAreaPercent = 0.0;
        double diffIntensityPercent = 0.0;
        double stdDevArea = 0.0;
        double stdDevIntensity = 0.0;
        double stdDevAreaPercent = 0.0;
        double stdDevIntensityPercent = 0.0;

        double field(int column) const;
    };

    QVector<Row> m_rows;
    QStringList m_headers;
};
