#pragma once

#include "interpretation/lifestyleparams.h"

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class DataFile;

// One lifestyle sphere of the picture: its place relative to the body
// picture, its number, title, value and status, and its square of the last
// painting (also its hover and click area).
struct LifestyleSphere
{
    QRect rect;
    double x = 0.0;
    double y = 0.0;
    int index = 0;
    QString title;
    double value = 0.0;
    bool hovered = false;
    LifestyleParams::LifeStyleStatus status = LifestyleParams::STATUS_NORMAL;
};

// The six lifestyle spheres of one experiment as icons around a body picture.
class LifeStyleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LifeStyleWidget(QWidget *parent = nullptr);

    bool setParams(const DataFile *file);
    // Forgets the values: every sphere without title, value 0 and normal.
    void clear();
    LifestyleSphere sphere(int i) const;

    static QPixmap sphereIcon(int sphere, const QSize &size, double ratio, bool dark, bool hover);
    static QPixmap cachedPixmap(const QString &path, const QSize &size, double ratio, bool flag);
    // The cache key of cachedPixmap.
    static QString cacheKey(const QString &path, const QSize &size, double ratio, bool flag);
    // The picture of cachedPixmap stretched to the pixels that a rectangle of
    // the size takes at the ratio, cached: drawn at a point it is copied as
    // it is, where drawn into a rectangle the painter would scale it in the
    // toolkit's threads (see smoothScaledImage).
    static QPixmap drawnPixmap(const QString &path, const QSize &size, double ratio, bool flag);

    void paint(QPainter *painter, const QRect &rect, bool dark);
    QPixmap toPixmap(int width, int height, double ratio);
    bool saveToFile(const QString &file, int width, int height);

signals:
    void clicked(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawSphere(QPainter *painter, const LifestyleSphere &sphere, double ratio, bool dark);

    QList<LifestyleSphere> m_spheres;
};
