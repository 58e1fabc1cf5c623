#pragma once

#include <QDialog>

class MultiPlotWidget;

// The statistics window of a monitoring recording, run modally by the window
// that opens it, on its own copy of the recording's plots. So far it holds
// only that copy: no tool bar, labels or calculation yet. The opener reads
// the window-modified flag and the labels of plot's first plot afterwards.
class MonStatwindow : public QDialog
{
    Q_OBJECT

public:
    explicit MonStatwindow(QWidget *parent = nullptr);

    // Copies the curves, labels and visibility of the source's plots.
    void setSourcePlot(MultiPlotWidget *source);

    MultiPlotWidget *plot;
};
