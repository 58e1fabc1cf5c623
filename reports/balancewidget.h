#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class DataFile;
class EnergyBalancePlot;
class Organ;
class QComboBox;
class QLabel;

// The left and right energy of the paired organs of a document, for all
// systems or for one system chosen in the list above the chart, with the
// numbered organ names below it.
class BalanceWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BalanceWidget(QWidget *parent = nullptr);

    // Refills the system list from the document's organ parameters; with
    // reset the list goes back to "All systems". Nothing when the organ
    // parameters are not loaded.
    void setDataFile(DataFile *file, bool reset);
    // Forgets the document: the list holds "All systems" only and the
    // chart is empty.
    void clear();
    QString currentSystemName() const;
    QLabel *legendLabel() const { return m_legend; }
    // The organ legend of the selected system, or of all systems.
    QString legendText(bool allSystems) const;
    // The chart at that size (900 x 650 for a negative size) and pixel
    // ratio, white, in the light colours; with allSystems the chart shows
    // "All systems" for the rendering and then the selected system again;
    // with withLegend the legend text of the chart's organs follows below.
    QPixmap renderPixmap(int width, int height, double scale, bool allSystems, bool withLegend);
    // The chart at scale 1 with its legend below, as PNG; false when the
    // file could not be written.
    bool savePicture(const QString &file, bool allSystems);
    QComboBox *systemBox() const { return m_systems; }
    EnergyBalancePlot *plot() const { return m_plot; }

private:
    void refresh();
    // The paired organs of the system (-1: all systems), numbered from 1.
    QList<const Organ *> pairedOrgans(int system) const;

    DataFile *m_file = nullptr;
    QComboBox *m_systems;
    EnergyBalancePlot *m_plot;
    QLabel *m_legend;
};
