#pragma once

#include "display/qplotwidget.h"

class Contour;

// The inner and outer contour distances of a finger picture and the glow
// width between them, plotted against the angle from the finger's axis.
class IsolinePlot : public QPlotWidget
{
    Q_OBJECT

public:
    explicit IsolinePlot(QWidget *parent = nullptr);

    // Rotation in radians; the fallback distance sets the scale when no
    // outer distance is above 0.
    void setContours(const Contour *contour, int fallbackDistance, double rotation);
};
