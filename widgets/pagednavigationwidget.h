#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

class QPainter;

// One entry of a PagedNavigationWidget: a page number, or an ellipsis (page -1).
struct PageLinkItem
{
    PageLinkItem() = default;
    PageLinkItem(int page, QPainter *painter, int padding);
    // An entry whose text and width are known.
    PageLinkItem(int page, const QString &text, int width);

    int page = -1;
    int x = 0;
    int width = 0;
    QString text;
};

// A one-line bar of page numbers: the first, the last and the current page
// with as many neighbours as fit, ellipses for the pages left out. A left
// click on a number emits pageSelected; the owner then calls setPages.
class PagedNavigationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PagedNavigationWidget(QWidget *parent = nullptr);

    void setPages(int count, int current);
    int pageCount() const { return m_pageCount; }
    int currentPage() const { return m_currentPage; }
    int hoveredPage() const { return m_hoveredPage; }
    const QVector<PageLinkItem> &entries() const { return m_entries; }
    // The page under x (widget coordinates), -2 for none or an ellipsis.
    int pageAt(int x) const;

    QSize sizeHint() const override;

signals:
    void pageSelected(int num);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void layoutPages(QPainter *painter);

    int m_padding = 3;
    int m_pageCount = 0;
    int m_currentPage = 1;
    int m_hoveredPage = -2;
    int m_layoutWidth = -1;
    QVector<PageLinkItem> m_entries;
};
