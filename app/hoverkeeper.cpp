#include "app/hoverkeeper.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QVector>
#include <QWidget>
#include <QWindow>

namespace {

// What the toolkit does for a widget that the pointer leaves.
void sendLeave(QWidget *widget, const QPoint &pointer)
{
    widget->setAttribute(Qt::WA_UnderMouse, false);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
    if (widget->testAttribute(Qt::WA_Hover)) {
        QHoverEvent hover(QEvent::HoverLeave, QPointF(-1, -1), widget->mapFromGlobal(pointer),
                          QGuiApplication::keyboardModifiers());
        QCoreApplication::sendEvent(widget, &hover);
    }
    widget->update();
}

// Whether the widget is the one under the pointer or holds it.
bool holdsPointer(const QWidget *widget, const QWidget *under)
{
    return under && (widget == under || widget->isAncestorOf(under));
}

class HoverKeeperFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Enter:
            if (watched->isWidgetType())
                m_lit.append(static_cast<QWidget *>(watched));
            break;
        case QEvent::Leave:
            if (watched->isWidgetType())
                m_lit.removeAll(static_cast<QWidget *>(watched));
            else if (watched->isWindowType())
                checkLater(static_cast<QWindow *>(watched), QPoint());
            break;
        case QEvent::MouseMove:
            // Every move comes to its window first; the widgets' enter and
            // leave follow, and the check after them.
            if (!watched->isWidgetType() && watched->isWindowType()) {
                const auto *move = static_cast<QMouseEvent *>(event);
                if (move->buttons() == Qt::NoButton)
                    checkLater(nullptr, move->globalPos());
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // left: the window the pointer left (its widgets are not under it);
    // otherwise the pointer is at pointer.
    void checkLater(QWindow *left, const QPoint &pointer)
    {
        m_left = left;
        m_pointer = pointer;
        if (m_checkPending)
            return;
        m_checkPending = true;
        QMetaObject::invokeMethod(
                this, [this] { check(); }, Qt::QueuedConnection);
    }

    void check()
    {
        m_checkPending = false;
        m_lit.removeAll(nullptr);
        // A pressed button, a menu or a widget that holds the pointer see it
        // as the toolkit's own.
        if (QGuiApplication::mouseButtons() != Qt::NoButton || QApplication::activePopupWidget()
            || QWidget::mouseGrabber())
            return;
        QWidget *under = m_left ? nullptr : QApplication::widgetAt(m_pointer);
        // A tip shown under the pointer stands above the widget it explains.
        if (under && under->window()->windowType() == Qt::ToolTip)
            return;
        const QPoint pointer = m_left ? QCursor::pos() : m_pointer;
        const QVector<QPointer<QWidget>> lit = m_lit;
        for (const QPointer<QWidget> &widget : lit) {
            if (!widget || !widget->testAttribute(Qt::WA_UnderMouse))
                continue;
            if (m_left && widget->window()->windowHandle() != m_left)
                continue;
            if (!holdsPointer(widget, under))
                sendLeave(widget, pointer);
        }
    }

    QVector<QPointer<QWidget>> m_lit;
    QPointer<QWindow> m_left;
    QPoint m_pointer;
    bool m_checkPending = false;
};

} // namespace

namespace HoverKeeper {

void install()
{
    auto *application = QCoreApplication::instance();
    const QString name = QStringLiteral("hoverKeeper");
    if (!application || application->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *filter = new HoverKeeperFilter(application);
    filter->setObjectName(name);
    application->installEventFilter(filter);
}

void leaveUnlessUnderPointer(QWidget *widget)
{
    if (!widget || !widget->testAttribute(Qt::WA_UnderMouse))
        return;
    const QPoint pointer = QCursor::pos();
    if (!widget->rect().contains(widget->mapFromGlobal(pointer)))
        sendLeave(widget, pointer);
}

} // namespace HoverKeeper
