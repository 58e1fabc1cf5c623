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

#include <algorithm>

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
                checkLater(static_cast<QWindow *>(watched));
            break;
        case QEvent::MouseMove: {
            const auto *move = static_cast<QMouseEvent *>(event);
            if (move->buttons() != Qt::NoButton)
                break;
            if (!watched->isWidgetType()) {
                // Every move comes to its window first; then, after the
                // widgets' enter and leave, to the widget under the pointer
                // (also one without mouse tracking, for the application's
                // filters), and then to the widgets that hold it. The first
                // widget it comes to is where the pointer is: the check
                // runs there, at no cost of asking the system.
                if (watched->isWindowType()) {
                    m_pointer = move->globalPos();
                    m_receiverPending = true;
                }
            } else if (m_receiverPending) {
                m_receiverPending = false;
                if (!m_checkPending)
                    check(static_cast<QWidget *>(watched));
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    // The pointer left the window: none of its widgets is under it.
    void checkLater(QWindow *left)
    {
        m_left = left;
        if (m_checkPending)
            return;
        m_checkPending = true;
        QMetaObject::invokeMethod(
                this, [this] { check(); }, Qt::QueuedConnection);
    }

    // Without a widget under the pointer the window was left (m_left).
    void check(QWidget *pointed = nullptr)
    {
        m_checkPending = false;
        m_lit.removeAll(nullptr);
        if (m_lit.isEmpty())
            return;
        // A pressed button, a menu or a widget that holds the pointer see it
        // as the toolkit's own.
        if (QGuiApplication::mouseButtons() != Qt::NoButton || QApplication::activePopupWidget()
            || QWidget::mouseGrabber())
            return;
        // Held guarded while the leaves go out: a leave's handler may
        // delete the widget under the pointer.
        const QPointer<QWidget> under = pointed;
        if (!under && !m_left)
            return;
        // A tip shown under the pointer stands above the widget it explains.
        if (under && under->window()->windowType() == Qt::ToolTip)
            return;
        const auto needsLeave = [this, pointed](const QWidget *widget) {
            if (!widget || !widget->testAttribute(Qt::WA_UnderMouse))
                return false;
            return pointed ? !holdsPointer(widget, pointed)
                           : widget->window()->windowHandle() == m_left;
        };
        // Mostly every lit widget holds the pointer: nothing to copy or send.
        if (std::none_of(
                    m_lit.cbegin(), m_lit.cend(),
                    [&needsLeave](const QPointer<QWidget> &widget) { return needsLeave(widget); }))
            return;
        const QVector<QPointer<QWidget>> lit = m_lit;
        for (const QPointer<QWidget> &widget : lit) {
            if (pointed && !under)
                return;
            if (needsLeave(widget))
                sendLeave(widget, m_pointer);
        }
    }

    QVector<QPointer<QWidget>> m_lit;
    QPointer<QWindow> m_left;
    // Where the last move without a button came.
    QPoint m_pointer;
    bool m_receiverPending = false;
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
