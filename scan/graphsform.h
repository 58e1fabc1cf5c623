#pragma once

#include <QWidget>

class MultiPlotWidget;
class QToolButton;

// The live plots of a running environment recording on the whole screen, to
// be watched from a distance. A copy of the recording page's plots, fed with
// every further point by the page; "Back" closes and deletes it.
class GraphsForm : public QWidget
{
    Q_OBJECT

public:
    explicit GraphsForm(MultiPlotWidget *source, QWidget *parent = nullptr);

    MultiPlotWidget *plots() const { return m_plots; }

    // The time zoom by the length of the recording so far: 5 from 4 minutes,
    // 2 from 10, 1 from 20; below 4 minutes it stays.
    static void applyRecordingZoom(MultiPlotWidget *plots);
    QToolButton *backButton() const { return m_backButton; }

public slots:
    void environmentValuesReceived(int area, double midIntensity, uint time, bool refresh);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeBackButton();

    MultiPlotWidget *m_plots = nullptr;
    QToolButton *m_backButton = nullptr;
};
