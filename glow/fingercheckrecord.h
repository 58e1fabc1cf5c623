#pragma once

#include <QPoint>
#include <QVector>

// What the finger position check needs of one captured finger image.
struct FingerCheckRecord
{
    struct EllipseValues
    {
        double cx = 0.0;
        double cy = 0.0;
        double axisA = 0.0;
        double axisB = 0.0;
        double theta = 0.0; // radians
    };

    int finger = 0;                  // FingerType::Type, 0-9
    EllipseValues ellipse;           // the fitted finger ellipse, image pixels
    double innerContourLength = 0.0; // the size measure of the inner glow
    QVector<QPoint> contour;         // the outer glow contour, image pixels
    int width = 0;                   // image size in pixels
    int height = 0;
};
