#pragma once

#include <QPixmap>
#include <QVector>
#include <QWidget>

class DataFile;
class HZonesBarWidget;
class LegendWidget;
class SimpleImagePanel;

// The energy deviation of the three doshas of one experiment and their
// deviations in percent.
struct DoshaValues
{
    double value[3] = {0.0, 0.0, 0.0};
    double dev[3] = {0.0, 0.0, 0.0};
};

// The three doshas of one or several experiments as three stacked panels of a
// picture and a zone bar with one row per experiment.
class DoshasWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int pictureSize = 64;

    explicit DoshasWidget(QWidget *parent = nullptr);
    ~DoshasWidget() override;

    static DoshasWidget *createWithLegend(QWidget *parent, bool withLegend);

    bool addExperiment(const DataFile *file, const QString &name);
    void clear();
    bool isEmpty() const { return m_experiments.isEmpty(); }
    void setLegend(LegendWidget *legend);
    LegendWidget *legend() const;
    void fillLegend();
    void updateScales();
    void setPicturesVisible(bool visible);
    bool picturesVisible() const { return m_picturesVisible; }
    int contentHeight() const;
    QPixmap toPixmap(int width, int height, double ratio, bool wrapLegend);
    bool saveToFile(const QString &file, int width, int height, bool wrapLegend);
    QPixmap toReportPixmap(const QSize &size);

    const QVector<HZonesBarWidget *> &bars() const { return m_bars; }
    const QVector<DoshaValues> &experiments() const { return m_experiments; }
    SimpleImagePanel *picture(int index) const { return m_pictures.value(index); }

public slots:
    void clicked(int doshaIndex, int index);

private:
    QVector<HZonesBarWidget *> m_bars;
    QVector<SimpleImagePanel *> m_pictures;
    QVector<DoshaValues> m_experiments;
    bool m_picturesVisible = true;
};
