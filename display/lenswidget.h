#pragma once

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QWidget>

// A round magnifier: a frameless window floating over its source widget that
// shows an enlarged part of a picture around the mouse position.
class LensWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LensWidget(QWidget *parent = nullptr);

    void setZoom(int zoom) { m_zoom = zoom; }
    int zoom() const { return m_zoom; }
    void setSourceWidget(QWidget *source) { m_source = source; }
    QWidget *sourceWidget() const { return m_source; }
    void setPixmap(const QPixmap &pixmap) { m_pixmap = pixmap; }
    QPixmap pixmap() const { return m_pixmap; }
    // The picture point at the lens centre.
    QPoint offset() const { return m_offset; }

    // Centres the lens on the source's point (x, y), limited to the source's
    // contents; the same point twice moves it once.
    void setPosition(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPixmap m_pixmap;
    QPoint m_offset;
    QPoint m_lastPosition{-1, -1};
    int m_zoom = 2;
    QPointer<QWidget> m_source;
};
