#pragma once

#include "widgets/picturespaintengine.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPagedPaintDevice>

// A paged device whose pages end up as images: each page is recorded while it
// is painted, and after the painter has ended toImages() renders every page at
// the device's resolution onto the background colour.
class ImagePagedDevice : public QPagedPaintDevice
{
public:
    ImagePagedDevice();
    ~ImagePagedDevice() override;

    int devType() const override;
    QPaintEngine *paintEngine() const override;
    bool newPage() override;

    int resolution() const { return m_resolution; }
    void setResolution(int dpi) { m_resolution = dpi; }
    QColor background() const { return m_background; }

    QList<QImage> toImages() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    mutable PicturesPaintEngine m_engine;
    int m_resolution = 300;
    QColor m_background = Qt::white;
};
