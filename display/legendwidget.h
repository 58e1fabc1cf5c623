#pragma once

#include <QListWidget>
#include <QPixmap>

// The legend list of a picture or plot: one row per entry with a colour box,
// a text and a tooltip. The current row selects the picture's current entry
// (currentRowChanged).
class LegendWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit LegendWidget(QWidget *parent = nullptr);

    // A new panel captioned "Legend" that holds a new legend, returned
    // through legend.
    static QWidget *createPanel(LegendWidget **legend, QWidget *parent = nullptr);

    void addRow(const QColor &color, const QString &text, const QString &toolTip);
    // Selects an existing row and makes it current; nothing for another row.
    void setCurrentRow(int row);
    QColor rowColor(int row) const;
    // The height the rows need at that width (-1: the widget's width).
    int rowsHeight(int width, bool wrap) const;

    // The rows (colour box and text) on white at the pixel ratio.
    static QPixmap paintLegend(const LegendWidget *legend, double pixelRatio, bool wrap);
};
