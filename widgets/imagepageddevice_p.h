/*
 * Keeps the QPageLayout behind the page calls of QPagedPaintDevice, which passes them on to its
 * private object; the setters report whether the layout holds the requested value afterwards.
 */
#pragma once

#include <QPageLayout>
#include <private/qpagedpaintdevice_p.h>

// The page layout of an ImagePagedDevice.
class ImagePagedDevicePrivate : public QPagedPaintDevicePrivate
{
public:
    ImagePagedDevicePrivate();
    ~ImagePagedDevicePrivate() override;

    bool setPageLayout(const QPageLayout &newPageLayout) override;
    bool setPageSize(const QPageSize &pageSize) override;
    bool setPageOrientation(QPageLayout::Orientation orientation) override;
    bool setPageMargins(const QMarginsF &margins, QPageLayout::Unit units) override;
    QPageLayout pageLayout() const override;

private:
    QPageLayout m_layout;
};
