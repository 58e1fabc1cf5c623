#pragma once

// A paint device that keeps the texts painted on it with where they stand,
// so that a test can ask what a painter wrote (a label, a value, a dash)
// instead of reading pixels. Shapes and pictures are taken and dropped.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextItem>
#include <QTransform>
#include <QVector>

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
            m_device->m_texts.append({textItem.text(), m_transform.map(p)});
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
