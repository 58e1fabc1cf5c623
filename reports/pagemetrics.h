#pragma once

#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <QString>

// Millimetres in inches.
double mmToInches(double mm);
// Millimetres in screen pixels at the primary screen's logical resolution
// (horizontal or vertical dots per inch); not rounded.
double mmToPixels(double mm, bool horizontal);
// "A4", "A0", "A1", "A2", "A3", "A5", "A6"; the empty text for other sizes.
QString pageSizeName(QPageSize::PageSizeId id);
// The size of one of those names (case as written); A4 for any other text.
QPageSize::PageSizeId pageSizeFromName(const QString &name);

// The default page options of printed documents. Sizes in millimetres,
// positions and alignments as Qt alignment flags.
QMarginsF defaultPageMargins();
bool defaultShowPageNumbers();
int defaultPageNumbersAlignment();
int defaultPageNumbersFontSize();
int defaultHeaderPagePosition();
int defaultHeaderAlignment();
QSizeF defaultHeaderSize();
QImage defaultHeaderImage();
int defaultFooterPagePosition();
int defaultFooterAlignment();
QSizeF defaultFooterSize();
QImage defaultFooterImage();
int defaultLogoPagePosition();
int defaultLogoAlignment();
QSizeF defaultLogoSize();
QImage defaultLogoImage();

// One page format: a page size and its margins, in millimetres and in screen
// pixels. The pixel values are computed whenever the size is set.
class PageMetrics
{
public:
    PageMetrics(QPageSize::PageSizeId id = QPageSize::A4, const QMarginsF &margins = QMarginsF());

    // To change only the margins, pass the current id again.
    void setPageSize(QPageSize::PageSizeId id, const QMarginsF &margins);

    QPageSize::PageSizeId pageSizeId() const { return m_pageSizeId; }
    QSizeF pageSize() const { return m_pageSize; }
    QMarginsF margins() const { return m_margins; }
    QSizeF pageSizePixels() const { return m_pageSizePixels; }
    QMarginsF marginsPixels() const { return m_marginsPixels; }

private:
    QPageSize::PageSizeId m_pageSizeId = QPageSize::A4;
    QSizeF m_pageSize = QSizeF(-1, -1);
    QMarginsF m_margins;
    QSizeF m_pageSizePixels = QSizeF(-1, -1);
    QMarginsF m_marginsPixels;
};
