#pragma once

#include "display/lineplotwidget.h"

#include <QList>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

class DataFile;
class HtmlTable;
class LegendWidget;
class QAction;
class QMenu;
class QVBoxLayout;

// The time plots of one recording stacked under one another with one time
// scale: area, intensity, energy, area deviation and entropy (and on request
// a stored entropy and the mid area). Zoom, scrolling, selection and options
// are kept equal in all plots.
class MultiPlotWidget : public QWidget
{
    Q_OBJECT

public:
    struct PlotEntry
    {
        QString title;
        QString name;
        QAction *action = nullptr;
        LinePlotWidget *plot = nullptr;
        QVariant extra;
        LinePlotComputeFunction valueFunction = nullptr;
    };

    explicit MultiPlotWidget(QWidget *parent = nullptr);
    ~MultiPlotWidget() override;

    // Value functions of the derived plots (first: area, second: intensity).
    static double energyValue(const QVector<LinePlotPoint> &area,
                              const QVector<LinePlotPoint> &intensity, const QVariant &extra,
                              int index);
    static double areaDeviation(const QVector<LinePlotPoint> &points, int count, int index);
    static double areaDeviationValue(const QVector<LinePlotPoint> &area,
                                     const QVector<LinePlotPoint> &intensity, const QVariant &extra,
                                     int index);
    static double entropyValue(const QVector<LinePlotPoint> &area,
                               const QVector<LinePlotPoint> &intensity, const QVariant &extra,
                               int index);
    static double midAreaValue(const QVector<LinePlotPoint> &area,
                               const QVector<LinePlotPoint> &intensity, const QVariant &extra,
                               int index);

    // Building.
    void addPlot(const QString &title, const QString &unit, const QString &name,
                 LinePlotComputeFunction valueFunction, bool actionVisible);
    void addEntropyPlots();
    QMenu *viewMenu() const { return m_menu; }
    const QList<PlotEntry *> &entries() const { return m_entries; }

    // Forwarded to every plot.
    void setFontSize(int size);
    void setGraduation(int graduation);
    void setPrecision(int precision);
    void setLabelColor(const QColor &color);
    void setBlockColor(const QColor &color);
    void setShowSeconds(bool show);
    void setShowPoints(bool show);
    void setBlockView(bool on);
    void setShowMinMax(bool show);
    void setSelectionEnabled(bool enabled);
    void setHorizontalZoom(int level);
    void zoomIn(int maxLevel);
    void zoomInVertical(int maxLevel);
    void zoomOut();
    void zoomOutVertical();
    void setLegend(LegendWidget *legend);
    void addSeries(const QString &name);
    void clear();
    void scrollTo(int x, bool clamp);
    void padTo(int index, bool repaint, double value = 0.0);
    void addLabel(const QString &text, int index);
    void setCurrentSeriesLabel(const QString &text, int index);

    // Read from the first plot.
    int horizontalZoom() const;
    int verticalZoom() const;
    bool hasSelection() const;
    bool blockView() const;
    bool showSeconds() const;
    bool showPoints() const;
    int pointCount() const;
    int minPointCount() const;
    QColor labelColor() const;
    QColor blockColor() const;
    int fontSize() const;
    int graduation() const;
    int precision() const;
    int currentLabelCount() const;
    int durationSeconds(int startIndex) const;
    void updateLegend();

    // Read from the first visible plot.
    int scrollPosition() const;
    int totalWidth() const;
    int pageWidth() const;
    QString labelAt(int index) const;
    void scrollToIndex(int index);

    // Values.
    void addEnvironmentValue(double area, double intensity, int time, bool scrollToEnd);
    void addValue(const QString &name, double value, int time, bool scrollToEnd);
    double lastValue(const QString &name) const;
    void startEntropy();
    void recomputeDerivedPlots();
    void clearValues();

    // Selection and editing.
    void clearSelection(bool notify);
    void cropToSelection(bool notify);
    void cutSelection();
    void cutFrom(int index, bool repaint);
    void undo();

    // Visibility.
    void setPlotVisible(int index, bool visible, bool allowNone);
    void setAllPlotsVisible(bool visible, bool allowNone);
    void setPlotVisibleByName(const QString &name, bool visible, bool allowNone);
    void setEntryVisible(PlotEntry *entry, bool visible);
    PlotEntry *firstVisiblePlot() const;
    PlotEntry *findPlot(const QString &name) const;

    // Persistence and copy.
    void saveSettings(const QString &group);
    void loadSettings(const QString &group);
    bool setDataFile(DataFile *file, const QString &path, const QString &seriesName);
    bool exportValues(DataFile *file, const QString &path, bool selectionOnly);
    void copyFrom(const MultiPlotWidget &other);

    // Output.
    void paint(QPainter *painter, int x1, int y1, int x2, int y2, bool dark, bool printing);
    QPixmap renderPixmap(bool wrap);
    // False when the picture could not be written.
    bool saveImage(const QString &fileName, bool wrap);
    // Asks for the table file itself; false when a file was chosen but could
    // not be opened for writing (nothing is written then). True when written
    // or when there was nothing to write or the choice was cancelled.
    bool exportToCsv(QWidget *parent, const QString &suggestedName);
    void fillExportTable(HtmlTable &table, int j, bool sideBySide, bool withSeriesName);

signals:
    void visibleAreaChanged(int positionx, int positiony, int totalwidth, int pagewidth);
    void selectionChanged();
    void rightClicked(int idx);
    void eventClicked();

public slots:
    void onPlotVisibleAreaChanged(int positionx, int positiony, int totalwidth, int pagewidth);
    void onPlotBlockSelectionChanged();
    void actionViewTriggered();
    void onRightClicked(int idx);

private:
    LinePlotWidget *firstPlot() const;
    QVector<LinePlotPoint> measuredPoints(const QString &name) const;
    static QVariant initialExtra(const PlotEntry *entry);

    QList<PlotEntry *> m_entries;
    QVBoxLayout *m_layout;
    QMenu *m_menu;
};
