#pragma once

#include "glow/glowsectorlist.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

class EllipsePosSettings;

// A camera frame, enlarged by a scale, with the finger ellipse of an
// EllipsePosSettings drawn over it. The two ends of each axis and the centre
// are handles that the mouse drags; the ellipse is written straight into the
// settings' Ellipse and kept inside the image.
class EllipsePositionWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool changed READ changed WRITE setChanged NOTIFY changedChanged)
    Q_PROPERTY(bool showSectors READ showSectors WRITE setShowSectors NOTIFY showSectorsChanged)
    Q_PROPERTY(bool showEraseRadius READ showEraseRadius WRITE setShowEraseRadius NOTIFY
                       showEraseRadiusChanged)

public:
    EllipsePositionWidget(EllipsePosSettings *settings, const QSize &imageSize,
                          QWidget *parent = nullptr);
    ~EllipsePositionWidget() override;

    bool changed() const { return m_changed; }
    bool showSectors() const { return m_showSectors; }
    bool showEraseRadius() const { return m_showEraseRadius; }
    void setChanged(bool changed);
    void setShowSectors(bool show);
    void setShowEraseRadius(bool show);

    void setImage(const QImage &image);
    void setScale(double scale);
    double scale() const { return m_scale; }
    void setSectors(const GlowSectorList &sectors);

    QSize sizeHint() const override;

signals:
    void changedChanged();
    void showSectorsChanged();
    void showEraseRadiusChanged();

public slots:
    void ellipseChanged();
    void resetEllipse();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum { NoHandle = 5 };

    void clampEllipse();
    void updateHandles();
    // The handle under a point in widget pixels, NoHandle when none.
    int hitTest(const QPoint &point) const;
    void dragHandle(const QPointF &point);

    bool m_changed = false;
    bool m_showSectors = false;
    bool m_showEraseRadius = true;
    QImage m_image;
    double m_scale = 1.0;
    int m_margin = 10;
    EllipsePosSettings *m_settings;
    GlowSectorList m_sectors;
    QPointF m_handles[5];
    double m_handleRadius = 2.0;
    int m_activeHandle = NoHandle;
    bool m_clamping = false;
};
