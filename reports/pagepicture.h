#pragma once

#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

// A picture printed on every page of a document (header, footer, logo). Its
// page position (alignment flags) names the page band it occupies, its
// alignment its place inside that band; its size is in millimetres.
class PagePicture
{
public:
    explicit PagePicture(const QString &name);

    QString name() const { return m_name; }

    int pagePosition() const { return m_pagePosition; }
    void setPagePosition(int flags) { m_pagePosition = flags; }
    int alignment() const { return m_alignment; }
    void setAlignment(int flags) { m_alignment = flags; }
    QSizeF size() const { return m_size; }
    void setSize(const QSizeF &sizeMm) { m_size = sizeMm; }

    QImage image() const { return m_image; }
    // Keeps a deep copy and marks the picture changed; a null image also sets
    // the size to 0 x 0. Returns whether the image is null.
    bool setImage(const QImage &image);
    void clearScaledImage();

    // The space the picture takes on the page edges named by its page
    // position, in millimetres and in screen pixels.
    QMarginsF margins() const;
    QMarginsF marginsPixels() const;

    // Settings group: prefix + "_" + name. An empty prefix stores nothing;
    // loading with it gives a null image.
    void save(const QString &prefix) const;
    void load(const QString &prefix);

    // Draws the picture on one page; page rectangle and margins in the
    // painter's document pixels.
    void paint(QPainter *painter, const QRectF &page, const QMarginsF &margins);

private:
    QString m_name;
    int m_pagePosition = 0x21;
    int m_alignment = 0x84;
    QSizeF m_size = QSizeF(-1, -1);
    QImage m_image;
    QImage m_scaledImage;
    bool m_changed = false;
};
