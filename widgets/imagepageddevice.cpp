/*
 * Records painted pages as pictures and replays them into images the size of the page's paint
 * area. QPainter draws through the recording engine that paintEngine() hands out, newPage() is
 * passed on to that engine, and toImages() draws each recorded picture onto a fresh image.
 * metric() and toImages() derive the pixel size from the same layout and m_resolution, so both
 * must stay unchanged between painting and rendering, or the recorded content meets an image of
 * another size.
 */
#include "widgets/imagepageddevice.h"

#include "widgets/imagepageddevice_p.h"

#include <QPainter>
#include <QPicture>
#include <climits>

ImagePagedDevicePrivate::ImagePagedDevicePrivate()
    : m_layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
               QPageLayout::Point, QMarginsF(0, 0, 0, 0))
{}

ImagePagedDevicePrivate::~ImagePagedDevicePrivate() = default;

bool ImagePagedDevicePrivate::setPageLayout(const QPageLayout &newPageLayout)
{
    m_layout = newPageLayout;
    return m_layout.isEquivalentTo(newPageLayout);
}

bool ImagePagedDevicePrivate::setPageSize(const QPageSize &pageSize)
{
    m_layout.setPageSize(pageSize, QMarginsF(0, 0, 0, 0));
    return m_layout.pageSize().isEquivalentTo(pageSize);
}

bool ImagePagedDevicePrivate::setPageOrientation(QPageLayout::Orientation orientation)
{
    m_layout.setOrientation(orientation);
    return m_layout.orientation() == orientation;
}

bool ImagePagedDevicePrivate::setPageMargins(const QMarginsF &margins, QPageLayout::Unit units)
{
    // Units go first: setUnits() converts the margins already stored, and setMargins() reads its
    // numbers in the current units. If 10 mm were set in the other order, the layout would store
    // 10 points and then convert them.
    m_layout.setUnits(units);
    m_layout.setMargins(margins);
    // The layout can refuse margins outside its allowed range and keep the old ones, so success is
    // judged by reading them back.
    const QMarginsF stored = m_layout.margins();
    return qFuzzyCompare(stored.left(), margins.left())
           && qFuzzyCompare(stored.top(), margins.top())
           && qFuzzyCompare(stored.right(), margins.right())
           && qFuzzyCompare(stored.bottom(), margins.bottom()) && m_layout.units() == units;
}

QPageLayout ImagePagedDevicePrivate::pageLayout() const
{
    return m_layout;
}

ImagePagedDevice::ImagePagedDevice()
    : QPagedPaintDevice(new ImagePagedDevicePrivate)
{}

ImagePagedDevice::~ImagePagedDevice() = default;

int ImagePagedDevice::devType() const
{
    return QInternal::UnknownDevice;
}

QPaintEngine *ImagePagedDevice::paintEngine() const
{
    return &m_engine;
}

bool ImagePagedDevice::newPage()
{
    m_engine.newPage();
    return true;
}

int ImagePagedDevice::metric(PaintDeviceMetric metric) const
{
    const QPageLayout layout = pageLayout();
    switch (metric) {
    case PdmWidth:
        return layout.paintRectPixels(m_resolution).width();
    case PdmHeight:
        return layout.paintRectPixels(m_resolution).height();
    case PdmWidthMM:
        return qRound(layout.paintRect(QPageLayout::Millimeter).width());
    case PdmHeightMM:
        return qRound(layout.paintRect(QPageLayout::Millimeter).height());
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
        return m_resolution;
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 1200;
    case PdmDevicePixelRatio:
        return 1;
    // The same ratio of 1 in Qt's fixed-point form, 1 * 0x10000.
    case PdmDevicePixelRatioScaled:
        return 0x10000;
    default:
        qWarning("ImagePagedDevice::metric: Invalid metric command");
        return 0;
    }
}

QList<QImage> ImagePagedDevice::toImages() const
{
    QList<QImage> images;
    const QSize size = pageLayout().paintRectPixels(m_resolution).size();
    for (const QPicture *page : m_engine.pages()) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(m_background);
        QPainter painter(&image);
        painter.drawPicture(0, 0, *page);
        // Ended before the append, because copying a QImage that is still being painted on makes a
        // deep copy instead of sharing the pixels.
        painter.end();
        images.append(image);
    }
    return images;
}
