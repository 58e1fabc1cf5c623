/*
 * Shows a tool button whose menu lists the share targets and runs one share for the entry picked.
 * Both constructors reduce their provider to the form that returns a bool, so the slot has a
 * single path. Each action carries its target number as data, and the slot reads it from the
 * sending action, so a call without such a sender does nothing. The share blocks, and the cover
 * and the helper live only as long as it runs.
 */
#include "cloud/sharebutton.h"

#include "app/windowhelpers.h"
#include "cloud/sharehelper.h"
#include "widgets/overlaywidget.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>

ShareButton::ShareButton(QWidget *parent, const ContentProvider &contentProvider)
    : QToolButton(parent)
{
    // An empty provider must stay empty: wrapped in the lambda it would pass the test in share()
    // and then throw when called.
    if (contentProvider) {
        m_contentProvider = [contentProvider](QString &title, QString &content, QString &type) {
            contentProvider(title, content, type);
            return true;
        };
    }
    setUp();
}

ShareButton::ShareButton(QWidget *parent, const CheckedContentProvider &contentProvider)
    : QToolButton(parent)
    , m_contentProvider(contentProvider)
{
    setUp();
}

void ShareButton::setUp()
{
    setIcon(QIcon(QStringLiteral(":/images/icons/share-variant.svg")));
    setIconSize(QSize(24, 24));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setToolTip(tr("Share picture"));

    auto *menu = new QMenu(this);
    const struct
    {
        QString text;
        const char *icon;
        int target;
    } entries[] = {
            {QStringLiteral("Facebook"), ":/images/icons/facebook.svg", ShareHelper::Facebook},
            {QStringLiteral("Twitter"), ":/images/icons/twitter.svg", ShareHelper::Twitter},
            {QStringLiteral("Telegram"), ":/images/icons/telegram.svg", ShareHelper::Telegram},
            {tr("Link"), ":/images/icons/link.svg", ShareHelper::Link},
    };
    for (const auto &entry : entries) {
        QAction *action = menu->addAction(QIcon(QLatin1String(entry.icon)), entry.text);
        action->setData(entry.target);
        action->setShortcut(QKeySequence());
        connect(action, &QAction::triggered, this, &ShareButton::share);
    }
    setMenu(menu);
    // Sharing opens a window of its own.
    setInstantMenuPopup(this);
}

void ShareButton::share()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action || !m_contentProvider)
        return;
    const int target = action->data().toInt();

    QString title;
    QString content;
    QString type;
    // Asked before the cover is shown, so a provider that fails leaves nothing to undo.
    if (!m_contentProvider(title, content, type))
        return;

    OverlayWidget *overlay = nullptr;
    // A button without a parent has no window to cover; overlay then stays null, and deleting it
    // at the end does nothing.
    if (QWidget *window = parentWidget() ? nativeWindowWidget(parentWidget()) : nullptr) {
        overlay = new OverlayWidget(window);
        overlay->setAlpha(196);
        overlay->setBgColor(QColor(0xFF, 0xFF, 0xFF));
        overlay->setIcon(QIcon(QStringLiteral(":/images/icons/cloud-upload.svg")));
        // The cover takes the clicks: the window cannot be used while sharing.
        overlay->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        overlay->show();
    }

    // The button is passed as the parent because the helper disables its parent widget during the
    // remote call. share() returns after its dialogs are closed, so both objects can be deleted
    // straight away.
    auto *helper = new ShareHelper(this);
    helper->share(title, content, type, target);
    delete helper;

    delete overlay;
}
