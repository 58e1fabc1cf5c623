#include "reports/pagemetrics.h"

#include "app/drawhelpers.h"

double mmToPixels(double mm, bool horizontal)
{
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

PageMetrics::PageMetrics(QPageSize::PageSizeId id, const QMarginsF &margins)
{
    setPageSize(id, margins);
}

void PageMetrics::setPageSize(QPageSize::PageSizeId id, const QMarginsF &margins)
{
    m_pageSizeId = id;
    m_pageSize = QPageSize(id).size(QPageSize::Millimeter);
    m_margins = margins;
    m_pageSizePixels
            = QSizeF(mmToPixels(m_pageSize.width(), true), mmToPixels(m_pageSize.height(), false));
    m_marginsPixels
            = QMarginsF(mmToPixels(margins.left(), true), mmToPixels(margins.top(), false),
                        mmToPixels(margins.right(), true), mmToPixels(margins.bottom(), false));
}
