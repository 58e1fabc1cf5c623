#pragma once

#include <QPixmap>

class LegendWidget;
class QWidget;

// Shared steps of the picture widgets that show a legend beside them.
namespace PictureLegend {

// Places the picture in the parent's layout (inserted at index in a box
// layout when index is not -1, else appended), beside a new legend panel in
// a splitter when withLegend is set. Returns the new legend or null.
LegendWidget *place(QWidget *picture, QWidget *parent, bool withLegend, int index = -1);

// The picture and the legend's rows side by side, 10 px apart, on white, the
// legend on the side the window shows it (on the left in a right-to-left
// language); the picture alone without a legend or without rows. Every
// picture that is saved with its legend joins them here.
QPixmap join(const QPixmap &picture, const LegendWidget *legend, double scale, bool wrap);

} // namespace PictureLegend
