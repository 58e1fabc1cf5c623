#pragma once

#include "app/htmltable.h"
#include "plot/lineplotpoint.h"

#include <QColor>
#include <QDialog>
#include <QRect>
#include <QStringList>
#include <QVector>

class MultiPlotWidget;
class QPainter;
class QPlotWidget;
class QPrinter;
namespace Ui {
class MonStatwindow;
}

// The statistics of one area of a curve: its start name, the mean and the
// sample standard deviation S of its values, its span in seconds and its
// number of points; and how many measured values the statistics took (none
// for an area past the curve's end: it has no statistics).
struct SegmentStats
{
    QString name;
    double mean = 0.0;
    double deviation = 0.0;
    int span = 0;
    int count = 0;
    int taken = 0;
};

// One area compared with as many points before it (its background).
struct StatisticsSeries
{
    // How much of the area's background lies within the recording: all of
    // it, a part that is enough for the tests, or too little (no tests).
    enum class Background { Whole, Partial, Missing };

    QString startName;
    QString endName;
    QVector<double> backgroundSample;
    QVector<double> areaSample;
    double uTestP = 1.0;
    double tTestP = 1.0;
    Background background = Background::Whole;

    // The tests were made (their p-values may still be missing when the
    // tests' module is).
    bool tested() const { return !areaSample.isEmpty() && background != Background::Missing; }
};

// The fill and text colour of one cell of a drawn table.
struct CellStyle
{
    QColor background;
    QColor text;
};

// The colour of the activity level's class: Abnormal above 100, Hyperactive
// above 75, High above 55, Normal above 40, Low above 25, else Hypoactive.
QColor activityLevelColor(double level);

// The statistics window of a monitoring recording, run modally by the window
// that opens it, on its own copy of the recording's plots. Labels put on the
// curves (by right click or the labels dialog) cut them into areas; Calculate
// compares every area with its background by Student's t-test and the
// Mann-Whitney U-test, rates the environment's activity level and shows the
// result in a print preview whose table can be exported. The opener reads the
// window-modified flag and the labels of plot's first plot afterwards.
class MonStatwindow : public QDialog
{
    Q_OBJECT

public:
    // Window of segmentStats over the whole area.
    static constexpr int WholeArea = -1;
    // Points of the activity statistics, centred in the area.
    static constexpr int ActivityWindow = 360;
    // Values below it stay out of mean and deviation (not out of the tests).
    static constexpr double LowestValue = -1000000.0;
    // The value of the points that even out a shorter curve: missing, so
    // neither drawn nor counted, and past a curve's end nothing is compared.
    static constexpr double MissingValue = -2000000.0;
    // Activity level = S / ActivityDivisor.
    static constexpr double ActivityDivisor = 2.96;
    // The fewest points of a background that only partly lies within the
    // recording for the area to be tested against it.
    static constexpr int MinimumPartialBackground = 5;

    explicit MonStatwindow(QWidget *parent = nullptr);
    ~MonStatwindow() override;

    // Takes over the source's curves, labels and visibility choices (the
    // curves only when both have as many plots) and evens out the curves'
    // lengths with points of the missing value.
    void setSourcePlot(MultiPlotWidget *source);
    // The title names what the statistics are of: "<title> - <subject>", with
    // the mark of unsaved label changes.
    void setSubject(const QString &subject);
    // Writes an empty label at every point index of every curve, which
    // removes every label; the Calculate action and the modified flag stay as
    // they are.
    void addIndexLabels();
    void clearLabels() { addIndexLabels(); }
    // The cells of the last painted result, as the export writes them.
    const HtmlTable &resultTable() const { return m_table; }
    // The note of a report whose two-sample tests are not available ("–" in
    // their cells).
    static QString sampleTestsMissingText();
    // What an area without a background within the recording shows instead
    // of its tests, and why; said in the information line and the report.
    static QString backgroundMissingText();

    // The calculation: pure functions of the points they are given.
    // Mean and deviation of the points first .. last - 1, over `window`
    // points centred in them (WholeArea or 0: all); name, span and count
    // are left to the caller.
    static SegmentStats segmentStats(const LinePlotPoints &points, int first, int last, int window);
    // One record per area of the curve, in order; an area's span ends at
    // the curve's last value where the curve ends within it.
    static void segmentStatsList(const LinePlotPoints &points, QVector<SegmentStats> &out,
                                 int window);
    // The area first .. last - 1 against as many points before it; names
    // empty. Only the part before the curve's end (its trailing missing
    // values) counts: an area wholly past it has empty samples. Where the
    // recording holds fewer points before the area, those are the background
    // when they are at least MinimumPartialBackground, else the area is not
    // tested (p-values not a number, background Missing).
    static StatisticsSeries compareSegments(const LinePlotPoints &points, int first, int last);
    static void segmentComparisons(const LinePlotPoints &points, QVector<StatisticsSeries> &out);
    // The areas with their activity level in place of the deviation (0 for
    // an area shorter than ActivityWindow); false when no area is that long.
    static bool activityLevels(const LinePlotPoints &points, QVector<SegmentStats> &out);
    // "hh:mm:ss" without a leading "00:"; the hours run on past 23.
    static QString spanText(int seconds);

    // The report.
    void paintStatistics(QPrinter *printer, QPainter *painter, int curve, HtmlTable &table,
                         const QString &title);
    static void drawTable(QPainter *painter, QPrinter *printer, QRect area,
                          const QStringList &cells, const QVector<CellStyle> &styles,
                          const QColor &gridColor, int rows, int columns, QRect *bounds);
    static QPlotWidget *createMeanChart(const QString &title, const QString &yTitle,
                                        const QVector<SegmentStats> &stats);
    static QPlotWidget *createDeviationChart(const QString &title, const QString &yTitle,
                                             const QVector<SegmentStats> &stats,
                                             QColor (*barColor)(double));

    MultiPlotWidget *plot;
    Ui::MonStatwindow *ui;

private slots:
    void on_actionEdit_labels_triggered();
    void on_actionZoomIn_triggered();
    void on_actionZoomOut_triggered();
    void on_actionTo_begin_triggered();
    void on_actionTo_end_triggered();
    void on_actionPrevious_triggered();
    void on_actionNext_triggered();
    void on_actionZoomInVertical_triggered();
    void on_actionZoomOutVertical_triggered();
    void on_SB_valueChanged(int value);
    void updateScrollBar(int positionx, int positiony, int totalwidth, int pagewidth);
    void rightClicked(int index);
    void on_actionCalculate_triggered();
    void paintRequested(QPrinter *printer);
    void onExport();

private:
    void updateActions();
    void applyLabelRule();
    QString plainTitle() const;
    void paintActivityPage(QPrinter *printer, QPainter *painter, const QRect &page, int curve,
                           HtmlTable &table);

    HtmlTable m_table;
    QString m_baseTitle;
    // The report has said that the two-sample tests are not available.
    bool m_testsMissingNoted = false;
};
