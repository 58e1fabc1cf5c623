#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class DataFile;
class EnergyBalancePlot;
class OrgansParams;
class QComboBox;
class QLabel;

// The left and right energy of the paired organs of a document, for all
// systems or for one system chosen in the list under the chart, with the
// numbered organ names below it.
class BalanceWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BalanceWidget(QWidget *parent = nullptr);
    ~BalanceWidget() override;

    // Takes the document's organ parameters and refills the system list;
    // with reset the list goes back to "All systems", else it keeps the
    // chosen entry. The list stays as it is when the organ parameters are
    // not loaded.
    void setDataFile(DataFile *file, bool reset);
    // Forgets the document: the list holds "All systems" only and the
    // chart is empty.
    void clear();
    QString currentSystemName() const;
    void setCurrentSystem(int index);
    QLabel *legendLabel() const { return m_legend; }
    QComboBox *systemBox() const { return m_systems; }
    EnergyBalancePlot *plot() const { return m_plot; }

    // The legend of "All systems"; the chosen system stays shown.
    QString allSystemsLegendText();
    // The chart (900 x 650 for a negative size) at the pixel ratio, with
    // the legend under it on white when asked; with allSystems the chart
    // shows every system for the picture and the choice is kept.
    QPixmap renderPixmap(int width, int height, double ratio, bool allSystems, bool withLegend);
    // The organ legend of all systems, or of the chosen one.
    QString legendText(bool allSystems);
    // The chart with its legend at its default size, as PNG; false when the
    // file could not be written.
    bool savePicture(const QString &fileName, bool allSystems);

public slots:
    // Rebuilds the chart and the legend for the list entry.
    void currentIndexChanged(int index);

private:
    QComboBox *m_systems;
    QLabel *m_legend;
    EnergyBalancePlot *m_plot;
    OrgansParams *m_organs = nullptr;
};
