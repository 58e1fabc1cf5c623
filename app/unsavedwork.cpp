#include "app/unsavedwork.h"

#include <QApplication>
#include <QPointer>
#include <QVector>
#include <QWidget>

bool UnsavedWork::allMayGo()
{
    // Gathered first: a question's own event loop may create or delete
    // widgets, and a holder deleted meanwhile has nothing left to ask about.
    QVector<QPointer<QWidget>> holders;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (dynamic_cast<UnsavedWork *>(widget))
            holders.append(widget);
    }
    for (const QPointer<QWidget> &widget : holders) {
        auto *holder = widget ? dynamic_cast<UnsavedWork *>(widget.data()) : nullptr;
        if (holder && !holder->mayDropUnsavedWork())
            return false;
    }
    return true;
}
