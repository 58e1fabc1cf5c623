/*
 * Holds one page picture with its size and placement, stores it in the settings and draws it. On
 * each paint it scales the source to the resolution the device needs, keeps that copy for the next
 * page, finds the page band named by the page position and aligns the picture inside it. The
 * margins passed to paint describe the whole page's bands, while margins() tells what this picture
 * alone needs. Replacing the image drops the scaled copy and marks the picture for saving.
 */
#include "reports/pagepicture.h"

#include "app/appconfig.h"
#include "reports/pagemetrics.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

PagePicture::PagePicture(const QString &name)
    : m_name(name)
{}

bool PagePicture::setImage(const QImage &image)
{
    m_image = image.copy();
    // paint compares only the size of the scaled copy, so a new image of the same dimensions would
    // otherwise be drawn with the old content.
    m_scaledImage = QImage();
    if (m_image.isNull())
        m_size = QSizeF(0, 0);
    m_changed = true;
    return m_image.isNull();
}

void PagePicture::clearScaledImage()
{
    m_scaledImage = QImage();
}

QMarginsF PagePicture::margins() const
{
    if (m_image.isNull())
        return QMarginsF();
    // A centre flag reserves nothing. A 190.5 x 21.2 mm picture at top centre takes 21.2 mm from
    // the top and nothing from the sides; at top left it would also take 190.5 mm from the left.
    return QMarginsF((m_pagePosition & Qt::AlignLeft) ? m_size.width() : 0,
                     (m_pagePosition & Qt::AlignTop) ? m_size.height() : 0,
                     (m_pagePosition & Qt::AlignRight) ? m_size.width() : 0,
                     (m_pagePosition & Qt::AlignBottom) ? m_size.height() : 0);
}

QMarginsF PagePicture::marginsPixels() const
{
    const QMarginsF mm = margins();
    return QMarginsF(mmToPixels(mm.left(), true), mmToPixels(mm.top(), false),
                     mmToPixels(mm.right(), true), mmToPixels(mm.bottom(), false));
}

void PagePicture::save(const QString &prefix) const
{
    if (prefix.isEmpty())
        return;
    AppConfig *config = AppConfig::instance();
    config->beginGroup(prefix + QLatin1Char('_') + m_name);
    // The picture is written only if it was replaced since the last load; size and placement are
    // written each time. The flag is not reset here, so a later save writes the picture again.
    if (m_changed)
        config->setImage(QStringLiteral("picture"), m_image, "PNG", -1);
    config->setValue(QStringLiteral("size"), m_size);
    config->setValue(QStringLiteral("alignment"), m_alignment);
    config->setValue(QStringLiteral("pagepos"), m_pagePosition);
    config->endGroup();
}

void PagePicture::load(const QString &prefix)
{
    if (prefix.isEmpty()) {
        setImage(QImage());
        // setImage has just raised the flag, but an empty picture from loading is not an edit.
        m_changed = false;
        return;
    }
    AppConfig *config = AppConfig::instance();
    config->beginGroup(prefix + QLatin1Char('_') + m_name);
    // The present values are passed as fallbacks for entries that are not stored.
    m_size = config->value(QStringLiteral("size"), m_size).toSizeF();
    m_alignment = config->intValue(QStringLiteral("alignment"), m_alignment);
    m_pagePosition = config->intValue(QStringLiteral("pagepos"), m_pagePosition);
    const QImage image = config->imageValue(QStringLiteral("picture"), m_image);
    config->endGroup();
    // Comes after the size is read, because a null image must reset that size to 0 x 0.
    setImage(image);
    m_changed = false;
}

void PagePicture::paint(QPainter *painter, const QRectF &page, const QMarginsF &margins)
{
    // The initial size of -1 x -1 also ends here, so nothing is drawn until a size is set or
    // loaded.
    if (!painter || m_image.isNull() || m_size.width() <= 0 || m_size.height() <= 0)
        return;

    const double wpx = mmToPixels(m_size.width(), true);
    const double hpx = mmToPixels(m_size.height(), false);
    const double dpr
            = qMax<qreal>(1.0, painter->device() ? painter->device()->devicePixelRatioF() : 1.0);

    // The cached copy carries as many pixels as the device shows, but not
    // more than the source has (up to a whole factor).
    const QTransform transform = painter->worldTransform();
    double scale = dpr;
    if (transform.m11() > 1 && transform.m22() > 1) {
        scale = qMax(qMax(transform.m11(), transform.m22()), dpr);
        // Example: a 1500 pixel wide source shown 720 wide under a sixfold transform would need
        // 4320 pixels, so the scale drops to ceil(1500 / 720) = 3.
        if (scale * wpx > m_image.width())
            scale = std::ceil(m_image.width() / wpx);
        if (scale * hpx > m_image.height())
            scale = std::ceil(m_image.height() / hpx);
    }

    const QSize target(static_cast<int>(wpx * scale), static_cast<int>(hpx * scale));
    // Truncation can bring a very small picture down to zero pixels.
    if (target.isEmpty())
        return;
    // The same fitting rule as in the scaling below, so equal sizes mean that the cached copy can
    // be reused.
    const QSize fitted = m_image.size().scaled(target, Qt::KeepAspectRatio);
    if (m_scaledImage.size() != fitted) {
        m_scaledImage = m_image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_scaledImage.setDevicePixelRatio(dpr);
    }
    // Back to document pixels. Taken from the fitted copy, which can be smaller than the requested
    // box in one direction.
    const int lw = qRound(m_scaledImage.width() / scale);
    const int lh = qRound(m_scaledImage.height() / scale);

    // Starts from the whole page and narrows it. For a 794 x 1123 page at 0, 0 with side margins
    // of 38 and a top margin of 94, top centre gives x 38, width 718 and height 94.
    double x = page.x();
    double y = page.y();
    double w = page.width();
    double h = page.height();
    if (m_pagePosition & Qt::AlignLeft)
        w = margins.left();
    if (m_pagePosition & Qt::AlignRight) {
        // x needs the full page width, so it is moved before w is replaced.
        x = x + w - margins.right();
        w = margins.right();
    }
    if (m_pagePosition & Qt::AlignHCenter) {
        x = x + margins.left();
        w = w - margins.left() - margins.right();
    }
    if (m_pagePosition & Qt::AlignTop)
        h = margins.top();
    if (m_pagePosition & Qt::AlignBottom) {
        y = y + h - margins.bottom();
        h = margins.bottom();
    }
    if (m_pagePosition & Qt::AlignVCenter) {
        y = y + margins.top();
        h = h - margins.top() - margins.bottom();
    }

    // Left and top apply when no other flag is set. Centred in a band at 38 of width 718, a 700
    // wide picture starts at 38 + 359 - 350 = 47.
    double left = x;
    if (m_alignment & Qt::AlignHCenter)
        left = x + w / 2 - lw / 2.0;
    else if (m_alignment & Qt::AlignRight)
        left = x + w - lw;
    double top = y;
    if (m_alignment & Qt::AlignVCenter)
        top = y + h / 2 - lh / 2.0;
    else if (m_alignment & Qt::AlignBottom)
        top = y + h - lh;

    painter->drawImage(QRectF(qRound(left), qRound(top), lw, lh), m_scaledImage,
                       QRectF(QPointF(0, 0), QSizeF(m_scaledImage.size())));
}
