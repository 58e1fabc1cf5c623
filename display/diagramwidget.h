#pragma once

#include "scan/fingertype.h"

#include <QColor>
#include <QFuture>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QVector>
#include <QWidget>

class DataFile;
class DiagramWidgetPrivate;
class LegendWidget;
class QAction;
struct DiagramRecord;

// The organ and system diagram: two round halves of finger-sector values,
// one closed line per data set over coloured level rings. Shows the hovered
// item as a tooltip, reports clicks on it and follows the legend's current
// row.
class DiagramWidget : public QWidget
{
    Q_OBJECT

public:
    // scale0to10: the energy scale 0 .. 10, else the balance scale -3 .. 3.
    explicit DiagramWidget(bool scale0to10, QWidget *parent = nullptr);
    ~DiagramWidget() override;

    static DiagramWidget *createWithLegend(bool scale0to10, QWidget *parent, bool withLegend,
                                           int index = -1);

    // Adds the document's diagram values as a new, selected data set.
    bool setDiagramData(DataFile *document, const QString &title, bool useValueI, bool after);
    void clear();
    void refreshLegend();
    const QVector<DiagramRecord> &dataSets() const;
    void setDataSetVisible(int index, bool visible);
    void setDataSetColor(int index, const QColor &color);
    void setDataSetPenWidth(int index, int width);
    // Every item value v becomes factor x v + offset, kept in the range.
    void rescaleDataSet(int index, double offset, double factor);
    void setSectorColors(const QList<QPair<QColor, int>> &colors, bool left);

    void setShowScaleValues(bool on);
    void setShowSectorColors(bool on);
    // Only the painter's state changes; the next repaint shows them.
    void setShowZones(bool on);
    void setOptimalValue(double value);
    void setShowOptimalCircle(bool on);
    void setHighlightSelected(bool on);
    bool showLabels() const;
    bool showTitle() const;
    bool showParams() const;
    int selectedDiagram() const;

    LegendWidget *legendWidget() const { return m_legend; }
    void setLegendWidget(LegendWidget *legend);
    // 1400 x 600 for a negative size; the legend beside it when asked.
    QPixmap renderPixmap(int width, int height, double scale, bool withLegend, bool wrap);
    bool saveImage(const QString &fileName, int width, int height, bool wrap);
    // renderPixmap's picture without the legend, painted from a copy of the
    // diagram as it is now on a worker thread where the platform makes
    // pixmaps off the GUI thread, else at once. The widget itself is left
    // as it is, its screen layer included.
    QFuture<QPixmap> renderPixmapConcurrently(int width, int height, double scale) const;

    QAction *showLabelsAction() const { return m_showLabelsAction; }
    QAction *showTitleAction() const { return m_showTitleAction; }
    DiagramWidgetPrivate *diagram() const { return m_d; }

signals:
    void clickOnDiagram(QString name, double value, FingerType::Type finger, int sector);

public slots:
    void setSelectedDiagram(int index);
    void setShowLabels(bool val);
    void setShowTitle(bool val);
    void setShowParams(bool val);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    LegendWidget *m_legend = nullptr;
    QAction *m_showLabelsAction;
    QAction *m_showTitleAction;
    DiagramWidgetPrivate *m_d;
};
