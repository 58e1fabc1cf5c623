/*
 * Declares the plot widget that callers use and the function type for derived values. Series,
 * options and view state live in the private half, while the widget keeps the drag state, the
 * selection switch and a pointer to an optional legend. Many methods take a repaint or notify
 * flag, so a caller can group several changes and have them shown or announced once.
 */
#pragma once

#include "plot/lineplotpoint.h"

#include <QColor>
#include <QFrame>
#include <QVariant>
#include <QVector>

class DataFile;
class LegendWidget;
class LinePlotSeries;
// A forward declaration is enough for the pointer below, so users of the widget do not depend on
// the painter's header.
class LinePlotWidgetPrivate;

// A derived value of point index from a first and a second point list and an
// extra value; -2000000 for "no value".
using LinePlotComputeFunction
        = double (*)(const QVector<LinePlotPoint> &first, const QVector<LinePlotPoint> &second,
                     const QVariant &extra, int index);

// The time plot over its painter half (LinePlotWidgetPrivate): forwards the
// data and options, and adds panning, range selection, the value-scale dialog,
// the wheel zoom and the legend coupling.
class LinePlotWidget : public QFrame
{
    Q_OBJECT

public:
    explicit LinePlotWidget(QWidget *parent = nullptr);
    ~LinePlotWidget() override;

    // Series and values.
    void clear(bool notify);
    // Resets the view and ends any drag; notify sends selectionChanged().
    void clearValues(bool notify);
    void addSeries(const QString &name);
    void addStoredSeries(const QString &name, const QString &base64);
    void addComputedSeries(const QString &name, const QVector<LinePlotPoint> &first,
                           const QVector<LinePlotPoint> &second, const QVariant &extra,
                           LinePlotComputeFunction function);
    // Works on the last series and does nothing if there is none.
    void refillComputedSeries(const QVector<LinePlotPoint> &first,
                              const QVector<LinePlotPoint> &second, const QVariant &extra,
                              LinePlotComputeFunction function, bool clearFirst);
    // The plot is repainted only with scrollToEnd; otherwise the caller has to update it.
    void appendValue(double value, int time, bool scrollToEnd);
    void appendComputedValue(const QVector<LinePlotPoint> &first,
                             const QVector<LinePlotPoint> &second, const QVariant &extra,
                             LinePlotComputeFunction function, bool scrollToEnd);
    void padTo(int index, bool repaint, double value = 0.0);
    int seriesCount() const;
    // The pointer leads into the plot's own data. Changes made through it cause no repaint, and it
    // can be null, which cutFrom() checks for.
    LinePlotSeries *series(int i) const;
    QVector<LinePlotPoint> *seriesPoints(int i) const;
    LinePlotSeries *lastSeries() const;
    QVector<LinePlotPoint> *lastSeriesPoints() const;
    LinePlotSeries *currentSeries() const;
    QVector<LinePlotPoint> *currentPoints() const;
    const LinePlotPoint *lastPoint() const;
    int maxSeriesLength() const;
    int minSeriesLength() const;

    // Labels.
    void setLabel(const QString &text, int index, bool repaint);
    void setCurrentSeriesLabel(const QString &text, int index, bool repaint);
    QString labelAt(int index) const;
    int labelCount() const;

    // Options.
    void setLabelColor(const QColor &color);
    QColor labelColor() const;
    void setBlockColor(const QColor &color);
    QColor blockColor() const;
    void setAddNumbersColor(const QColor &color);
    QColor addNumbersColor() const;
    void setFontSize(int size);
    int fontSize() const;
    void setTitleFontSize(int size);
    int titleFontSize() const;
    void setGraduation(int graduation);
    int graduation() const;
    // Takes effect with the next paint, without requesting one.
    void setPrecision(int precision);
    int precision() const;
    void setShowSeconds(bool show);
    bool showSeconds() const;
    void setShowPoints(bool show);
    bool showPoints() const;
    void setBlockView(bool on);
    bool blockView() const;
    void setShowMinMax(bool show);
    bool showMinMax() const;
    void setTimeCaption(const QString &caption);
    QString timeCaption() const;
    void setUnit(const QString &unit);
    QString unit() const;
    void setTitle(const QString &title);
    QString title() const;
    // Governs selecting with the right mouse button only; the selection setters below work
    // regardless.
    void setSelectionEnabled(bool enabled) { m_selectionEnabled = enabled; }
    bool selectionEnabled() const { return m_selectionEnabled; }

    // View.
    void setHorizontalZoom(int level);
    int horizontalZoom() const;
    void zoomIn(int maxLevel);
    void zoomOut();
    void setVerticalZoom(int level);
    int verticalZoom() const;
    void zoomInVertical(int maxLevel);
    void zoomOutVertical();
    // With clamp the position is kept within the scrollable range.
    void setScrollPosition(int x, bool clamp);
    int scrollPosition() const;
    int scrollPositionY() const;
    int pointStep() const;
    QRect contentRect() const;
    QRect visibleRect() const;
    QRect plotRect() const;

    // Selection and editing.
    bool hasSelection() const;
    void setSelectionStart(int index);
    int selectionStart() const;
    // An end of -1 means that none is set yet.
    void setSelectionEnd(int index);
    int selectionEnd() const;
    void clearSelection(bool notify);
    void cutSelection(bool notify);
    void cropToSelection(bool notify);
    // Removes the points from index to the end in each series that reaches that far.
    void cutFrom(int index, bool repaint);
    void undo();

    // Legend, painting, persistence.
    void setLegend(LegendWidget *legend);
    // Null if no legend is set; the plot does not own it.
    LegendWidget *legend() const { return m_legend; }
    // Rebuilds the rows from the series; without a legend it does nothing.
    void updateLegend();
    void paintTo(QPainter *painter, int x1, int y1, int x2, int y2, bool dark, bool printing);
    bool exportValues(DataFile *file, const QString &path, const QString &key, bool selectionOnly);
    void saveSettings(const QString &group);
    void loadSettings(const QString &group);
    // Takes over the other plot's legend too, so both then react to the same current row.
    void copyFrom(const LinePlotWidget &other);

    bool automaticScale() const;
    double manualMinimum() const;
    double manualMaximum() const;

    // Direct access to the painter half, which stays owned by the widget. Changes made this way
    // skip the repaints and signals of the methods above.
    LinePlotWidgetPrivate *plotPrivate() const { return m_d; }

public slots:
    void currentLegendRowChanged(int currentrow);

signals:
    void selectionChanged();
    // Sent while painting, when the content or the visible part has changed, but not for printing.
    void visibleAreaChanged(int positionx, int positiony, int totalwidth, int pagewidth);
    // Sent for a right press on a point, even if selecting is disabled, but not in block view.
    void rightClicked(int idx);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Opened by a left press to the left of the plot area; blocks until the dialog is closed.
    void openScaleDialog();

    bool m_selectionEnabled = false;
    bool m_selecting = false;
    // Pointer position at the last pan step, in widget coordinates; -1 after a reset.
    int m_lastX = -1;
    int m_lastY = -1;
    bool m_panning = false;
    // Not owned and not cleared when the legend is destroyed, so setLegend() must detach it first.
    LegendWidget *m_legend = nullptr;
    // Created in the constructor and deleted in the destructor.
    LinePlotWidgetPrivate *m_d;
};
