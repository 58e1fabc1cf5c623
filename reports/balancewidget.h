#pragma once

#include <QString>
#include <QWidget>

class DataFile;
class EnergyBalancePlot;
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
    QComboBox *systemBox() const { return m_systems; }
    EnergyBalancePlot *plot() const { return m_plot; }

private:
    void refresh();

    DataFile *m_file = nullptr;
    QComboBox *m_systems;
    EnergyBalancePlot *m_plot;
    QLabel *m_legend;
};
