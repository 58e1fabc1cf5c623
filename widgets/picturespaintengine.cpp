/*
 * Splits a stream of paint calls into one QPicture per page. begin drops the pages of an earlier
 * run and opens the first, newPage opens another, and end closes the last one; in between, each
 * state change and drawing call is handed on to the engine of the page being recorded. The
 * finished pictures stay owned by this object and are valid until the next begin or its
 * destruction.
 */
#include "widgets/picturespaintengine.h"

#include <QPainter>
#include <QPicture>

PicturesPaintEngine::PicturesPaintEngine()
    : QPaintEngine(QPaintEngine::PaintEngineFeatures(QPaintEngine::AllFeatures)
                   & ~QPaintEngine::PaintEngineFeatures(QPaintEngine::ObjectBoundingModeGradients))
{}

PicturesPaintEngine::~PicturesPaintEngine()
{
    // The painter still records into the last picture, so it has to go before the pictures do.
    delete m_currentPainter;
    clearPages();
}

void PicturesPaintEngine::clearPages()
{
    qDeleteAll(m_pages);
    m_pages.clear();
}

void PicturesPaintEngine::startPage()
{
    QPicture *picture = new QPicture();
    // Deleting the old painter ends its recording and completes that page, whose picture stays in
    // the list.
    delete m_currentPainter;
    m_currentPainter = new QPainter(picture);
    // Borrowed, not owned: it is valid only while this page's painter and picture live, which is
    // why it is replaced or cleared together with the painter.
    m_currentEngine = m_currentPainter->paintEngine();
    m_pages.append(picture);
}

bool PicturesPaintEngine::begin(QPaintDevice *)
{
    delete m_currentPainter;
    m_currentPainter = nullptr;
    m_currentEngine = nullptr;
    clearPages();
    startPage();
    return true;
}

bool PicturesPaintEngine::newPage()
{
    startPage();
    return true;
}

bool PicturesPaintEngine::end()
{
    delete m_currentPainter;
    m_currentPainter = nullptr;
    m_currentEngine = nullptr;
    return true;
}

void PicturesPaintEngine::updateState(const QPaintEngineState &state)
{
    // Outside begin and end there is no page engine, and the call is dropped; the same holds for
    // the drawing methods below.
    if (m_currentEngine)
        m_currentEngine->updateState(state);
}

void PicturesPaintEngine::drawPath(const QPainterPath &path)
{
    if (m_currentEngine)
        m_currentEngine->drawPath(path);
}

void PicturesPaintEngine::drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode)
{
    if (m_currentEngine)
        m_currentEngine->drawPolygon(points, pointCount, mode);
}

void PicturesPaintEngine::drawPixmap(const QRectF &rect, const QPixmap &pixmap,
                                     const QRectF &source)
{
    if (m_currentEngine)
        m_currentEngine->drawPixmap(rect, pixmap, source);
}

void PicturesPaintEngine::drawTextItem(const QPointF &position, const QTextItem &textItem)
{
    if (m_currentEngine)
        m_currentEngine->drawTextItem(position, textItem);
}

void PicturesPaintEngine::drawTiledPixmap(const QRectF &rect, const QPixmap &pixmap,
                                          const QPointF &offset)
{
    if (m_currentEngine)
        m_currentEngine->drawTiledPixmap(rect, pixmap, offset);
}

QPaintEngine::Type PicturesPaintEngine::type() const
{
    return QPaintEngine::Picture;
}
