#include "app/unsavedwork.h"

#include <QApplication>
#include <QPointer>
#include <QVector>
#include <QWidget>

namespace {

// Whether the widget is the ancestor or one of its children at any depth,
// across windows of their own.
bool unsavedWorkGoesWith(const QWidget *widget, const QWidget *ancestor)
{
    for (const QWidget *p = widget; p; p = p->parentWidget()) {
        if (p == ancestor)
            return true;
    }
    return false;
}

} // namespace

bool UnsavedWork::allMayGo(const QWidget *within)
{
    // Gathered first: a question's own event loop may create or delete
    // widgets, and a holder deleted meanwhile has nothing left to ask about.
    QVector<QPointer<QWidget>> holders;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (dynamic_cast<UnsavedWork *>(widget) && (!within || unsavedWorkGoesWith(widget, within)))
            holders.append(widget);
    }
    for (const QPointer<QWidget> &widget : holders) {
        auto *holder = widget ? dynamic_cast<UnsavedWork *>(widget.data()) : nullptr;
        if (holder && !holder->mayDropUnsavedWork())
            return false;
    }
    return true;
}
