/*
 * Keeps a label's pixmap in step with the theme. follow() attaches an object to the label that
 * filters its events, and a palette change calls show() again when the dark state differs from the
 * one last shown.
 */
#include "widgets/themedlogo.h"

#include "app/imagehelpers.h"
#include "app/thememanager.h"

#include <QEvent>
#include <QLabel>

ThemedLogo::ThemedLogo(QLabel *label, const QString &lightPath, const Shape &shape)
    : QObject(label)
    , m_label(label)
    , m_lightPath(lightPath)
    , m_shape(shape)
{
    label->installEventFilter(this);
    show();
}

void ThemedLogo::follow(QLabel *label, const QString &lightPath, const Shape &shape)
{
    if (label)
        new ThemedLogo(label, lightPath, shape);
}

QString ThemedLogo::pathFor(const QString &lightPath, bool dark)
{
    // In the dark theme "logo.png" becomes "logo_dark.png"; a path with another ending is returned
    // unchanged.
    if (!dark || !lightPath.endsWith(QLatin1String(".png")))
        return lightPath;
    return lightPath.left(lightPath.size() - 4) + QStringLiteral("_dark.png");
}

bool ThemedLogo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label
        && (event->type() == QEvent::PaletteChange
            || event->type() == QEvent::ApplicationPaletteChange)
        && ThemeManager::isDarkApplied() != m_shownDark)
        show();
    return QObject::eventFilter(watched, event);
}

void ThemedLogo::show()
{
    m_shownDark = ThemeManager::isDarkApplied();
    const QPixmap pixmap = loadCachedPixmap(pathFor(m_lightPath, m_shownDark));
    // An empty shape shows the pixmap as loaded.
    m_label->setPixmap(m_shape ? m_shape(pixmap) : pixmap);
}
