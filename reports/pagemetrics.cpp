/*
 * Converts millimetres to inches and screen pixels, maps page sizes to names and back, and
 * supplies the default page options. Each default is a plain function, so the options dialog can
 * restore it without keeping a copy. PageMetrics stores one format in millimetres and derives the
 * pixel values from the same input in setPageSize, which the constructor also runs, so the two
 * sets stay in step.
 */
#include "reports/pagemetrics.h"

#include "app/drawhelpers.h"

double mmToInches(double mm)
{
    return mm / 25.4;
}

double mmToPixels(double mm, bool horizontal)
{
    // The flag is negated for screenDpi. At 96 dots per inch, 210 mm gives 210 / 25.4 * 96, about
    // 793.7 pixels.
    return screenDpi(!horizontal) * (mm / 25.4);
}

QString pageSizeName(QPageSize::PageSizeId id)
{
    switch (id) {
    case QPageSize::A4:
        return QStringLiteral("A4");
    case QPageSize::A0:
        return QStringLiteral("A0");
    case QPageSize::A1:
        return QStringLiteral("A1");
    case QPageSize::A2:
        return QStringLiteral("A2");
    case QPageSize::A3:
        return QStringLiteral("A3");
    case QPageSize::A5:
        return QStringLiteral("A5");
    case QPageSize::A6:
        return QStringLiteral("A6");
    default:
        return QString();
    }
}

QPageSize::PageSizeId pageSizeFromName(const QString &name)
{
    // A4 is left out of the list because the fallback below returns it anyway.
    for (const QPageSize::PageSizeId id : {QPageSize::A0, QPageSize::A1, QPageSize::A2,
                                           QPageSize::A3, QPageSize::A5, QPageSize::A6}) {
        if (name == pageSizeName(id))
            return id;
    }
    return QPageSize::A4;
}

QMarginsF defaultPageMargins()
{
    // The order is left, top, right, bottom, so the 25 mm is at the top, where the default header
    // of about 21.2 mm fits.
    return QMarginsF(10, 25, 10, 10);
}

bool defaultShowPageNumbers()
{
    return true;
}

int defaultPageNumbersAlignment()
{
    return Qt::AlignRight | Qt::AlignBottom;
}

int defaultPageNumbersFontSize()
{
    return 9;
}

int defaultHeaderPagePosition()
{
    return Qt::AlignHCenter | Qt::AlignTop;
}

int defaultHeaderAlignment()
{
    return Qt::AlignCenter;
}

QSizeF defaultHeaderSize()
{
    return QSizeF(190.5, 21.16666667);
}

QImage defaultHeaderImage()
{
    return QImage(QStringLiteral(":/reports/header.png"));
}

int defaultFooterPagePosition()
{
    return Qt::AlignHCenter | Qt::AlignBottom;
}

int defaultFooterAlignment()
{
    return Qt::AlignCenter;
}

QSizeF defaultFooterSize()
{
    // A zero size goes with the null default image: no footer is drawn.
    return QSizeF(0, 0);
}

QImage defaultFooterImage()
{
    return QImage();
}

int defaultLogoPagePosition()
{
    return Qt::AlignHCenter | Qt::AlignTop;
}

int defaultLogoAlignment()
{
    return Qt::AlignRight | Qt::AlignVCenter;
}

QSizeF defaultLogoSize()
{
    return QSizeF(14.11111111, 14.11111111);
}

QImage defaultLogoImage()
{
    return QImage(QStringLiteral(":/reports/logo.png"));
}

PageMetrics::PageMetrics(QPageSize::PageSizeId id, const QMarginsF &margins)
{
    setPageSize(id, margins);
}

void PageMetrics::setPageSize(QPageSize::PageSizeId id, const QMarginsF &margins)
{
    m_pageSizeId = id;
    // Set before the pixel size below, which is computed from it.
    m_pageSize = QPageSize(id).size(QPageSize::Millimeter);
    m_margins = margins;
    m_pageSizePixels
            = QSizeF(mmToPixels(m_pageSize.width(), true), mmToPixels(m_pageSize.height(), false));
    m_marginsPixels
            = QMarginsF(mmToPixels(margins.left(), true), mmToPixels(margins.top(), false),
                        mmToPixels(margins.right(), true), mmToPixels(margins.bottom(), false));
}
