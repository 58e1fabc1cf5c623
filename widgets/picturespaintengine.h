#pragma once

#include <QList>
#include <QPaintEngine>

class QPainter;
class QPicture;

// Records what is painted on a paged device as one QPicture per page.
class PicturesPaintEngine : public QPaintEngine
{
public:
    PicturesPaintEngine();
    ~PicturesPaintEngine() override;

    bool begin(QPaintDevice *device) override;
    bool end() override;
    // Ends the current page's recording and starts the next one.
    bool newPage();

    void updateState(const QPaintEngineState &state) override;
    void drawPath(const QPainterPath &path) override;
    void drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode) override;
    using QPaintEngine::drawPolygon;
    void drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source) override;
    void drawTextItem(const QPointF &position, const QTextItem &textItem) override;
    void drawTiledPixmap(const QRectF &rect, const QPixmap &pixmap, const QPointF &offset) override;
    Type type() const override;

    const QList<QPicture *> &pages() const { return m_pages; }

private:
    void clearPages();
    void startPage();

    QList<QPicture *> m_pages;
    QPaintEngine *m_currentEngine = nullptr;
    QPainter *m_currentPainter = nullptr;
};
