#pragma once

// A paint device that keeps the texts painted on it with where they stand,
// so that a test can ask what a painter wrote (a label, a value, a dash)
// instead of reading pixels. Shapes and pictures are taken and dropped.

#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextItem>
#include <QTransform>
#include <QVector>

#include <algorithm>
#include <climits>
#include <memory>

class TextRecorder : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        // Where the text's base line starts, in device coordinates.
        QPointF position;
        // How far the text reaches along its base line, in device pixels.
        qreal width = 0;
        // The face it was drawn in.
        QFont font;
    };

    explicit TextRecorder(const QSize &size, int dpi = 96)
        : m_size(size)
        , m_dpi(dpi)
        , m_engine(std::make_unique<Engine>(this))
    {}
    ~TextRecorder() override = default;

    QSize size() const { return m_size; }
    const QVector<Text> &texts() const { return m_texts; }
    QStringList strings() const
    {
        QStringList all;
        for (const Text &text : m_texts)
            all.append(text.text);
        return all;
    }
    void clear() { m_texts.clear(); }

    // What a reader's eye meets in each drawn line, top to bottom and from
    // left to right: the pieces that touch on one base line joined as they
    // stand, without the marks that steer the direction, so that a sign that
    // moved to the other side of its number shows ("%42", "32.52-"). Pieces
    // whose base lines lie within a pixel of each other share a base line;
    // a gap of more than two pixels starts another line.
    QStringList lines() const
    {
        QVector<Text> sorted = m_texts;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Text &a, const Text &b) {
            if (qAbs(a.position.y() - b.position.y()) > 1.0)
                return a.position.y() < b.position.y();
            return a.position.x() < b.position.x();
        });
        QStringList result;
        qreal base = 0;
        qreal end = 0;
        for (const Text &text : sorted) {
            QString piece = text.text;
            for (const ushort mark : {0x200e, 0x200f, 0x202a, 0x202b, 0x202c, 0x202d, 0x202e,
                                      0x2060, 0x2066, 0x2067, 0x2068, 0x2069})
                piece.remove(QChar(mark));
            if (result.isEmpty() || qAbs(text.position.y() - base) > 1.0
                || text.position.x() - end > 2.0) {
                result.append(piece);
                base = text.position.y();
            } else {
                result.last() += piece;
            }
            end = text.position.x() + text.width;
        }
        return result;
    }

    QPaintEngine *paintEngine() const override { return m_engine.get(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return qRound(m_size.width() * 25.4 / m_dpi);
        case PdmHeightMM:
            return qRound(m_size.height() * 25.4 / m_dpi);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(TextRecorder *device)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , m_device(device)
        {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform)
                m_transform = state.transform();
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &p, const QTextItem &textItem) override
        {
            const QPointF start = m_transform.map(p);
            const qreal width
                    = QLineF(start, m_transform.map(p + QPointF(textItem.width(), 0))).length();
            m_device->m_texts.append({textItem.text(), start, width, textItem.font()});
        }
        Type type() const override { return QPaintEngine::User; }

    private:
        TextRecorder *m_device;
        QTransform m_transform;
    };

    QSize m_size;
    int m_dpi;
    QVector<Text> m_texts;
    std::unique_ptr<Engine> m_engine;
};
