#pragma once

#include "reports/pagemetrics.h"

#include <QList>
#include <QMarginsF>
#include <QObject>
#include <QPrinter>
#include <QRectF>
#include <QString>

class PagePicture;
class QPagedPaintDevice;
class QPainter;
class QTextDocument;

// The page options of one kind of printed document (page size, margins, page
// numbers) with the pictures "Logo", "Header" and "Footer", kept in a
// settings group of their own. Prepares a rich-text document so that its
// layout is paginated to these options and prints it page by page on any
// paged device, with the pictures and the page number on every page.
class ReportPrinter : public QObject
{
    Q_OBJECT

public:
    explicit ReportPrinter(const QString &settingsGroup, QObject *parent = nullptr);
    ~ReportPrinter() override;

    void readSettings();
    void writeSettings();

    QPageSize::PageSizeId pageSizeId() const { return m_pageMetrics.pageSizeId(); }
    QString pageSizeName() const;
    QSizeF pageSize() const { return m_pageMetrics.pageSize(); }
    QSizeF pageSizePixels() const { return m_pageMetrics.pageSizePixels(); }
    QMarginsF pageMargins() const { return m_pageMetrics.margins(); }
    // The page margins in pixels, widened to the space the pictures take.
    QMarginsF effectiveMarginsPixels() const { return m_contentMargins; }
    bool showPageNumbers() const { return m_showPageNumbers; }
    int pageNumbersAlignment() const { return m_pageNumbersAlignment; }
    int pageNumbersFontSize() const { return m_pageNumbersFontSize; }

    // Sets the page size with zero margins; set the margins afterwards.
    void setPageSizeId(QPageSize::PageSizeId id);
    void setPageMargins(const QMarginsF &marginsMm);
    void setShowPageNumbers(bool show);
    void setPageNumbersAlignment(int alignment);
    void setPageNumbersFontSize(int pointSize);

    PagePicture *pagePicture(const QString &name) const;
    PagePicture *addPicture(const QString &name);

    void updateContentMargins();
    void prepareDocument(QTextDocument *document, const QSizeF &pageSizePixels);
    // fromPage and toPage both 0 print every page.
    void print(QPagedPaintDevice *device, QTextDocument *document, int fromPage = 0, int toPage = 0,
               QPrinter::PageOrder pageOrder = QPrinter::FirstPageFirst, int copyCount = 1,
               bool collateCopies = false);
    void drawPageDecorations(QPainter *painter, const QRectF &page, const QMarginsF &margins,
                             int pageNumber);

private:
    void printPage(int index, QPainter *painter, QTextDocument *document, const QRectF &body);
    void drawPageNumber(QPainter *painter, const QRectF &page, const QMarginsF &margins, int index);

    QString m_settingsGroup;
    bool m_showPageNumbers = true;
    int m_pageNumbersAlignment = Qt::AlignRight | Qt::AlignBottom;
    int m_pageNumbersFontSize = 9;
    PageMetrics m_pageMetrics;
    QMarginsF m_contentMargins;
    QList<PagePicture *> m_pictures;
};
