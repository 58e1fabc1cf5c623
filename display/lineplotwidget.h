#pragma once

#include <QFrame>

class LinePlotSeries;
class LinePlotWidgetPrivate;

// The time-line plot widget over its painter half (LinePlotWidgetPrivate):
// paints it into the contents rectangle in the current theme and follows the
// current legend row.
class LinePlotWidget : public QFrame
{
    Q_OBJECT

public:
    explicit LinePlotWidget(QWidget *parent = nullptr);
    ~LinePlotWidget() override;

    int seriesCount() const;
    // Null when i is out of range.
    LinePlotSeries *series(int i) const;

    LinePlotWidgetPrivate *plotPrivate() const { return m_d; }

public slots:
    void currentLegendRowChanged(int currentrow);

signals:
    void selectionChanged();
    void visibleAreaChanged(int positionx, int positiony, int totalwidth, int pagewidth);
    void rightClicked(int idx);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LinePlotWidgetPrivate *m_d;
};
