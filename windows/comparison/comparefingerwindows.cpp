/*
 * Builds each finger window late and once: an event filter on the page waits for its Show event,
 * and at() creates the window and hands it the finger stored meanwhile. Iterating from begin() to
 * end() goes through all() and so builds every window.
 */
#include "windows/comparison/comparefingerwindows.h"

#include "windows/detail/viewfingerwindow.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

CompareFingerWindows::CompareFingerWindows(QObject *parent)
    : QObject(parent)
{}

void CompareFingerWindows::addPage(QWidget *page, const QString &title)
{
    Entry entry;
    entry.page = page;
    entry.title = title;
    m_entries.append(entry);
    page->installEventFilter(this);
}

ViewFingerWindow *CompareFingerWindows::at(int i) const
{
    Entry &entry = m_entries[i];
    if (entry.window)
        return entry.window;
    // The filter is no longer needed once the window is built.
    entry.page->removeEventFilter(const_cast<CompareFingerWindows *>(this));
    auto *window = new ViewFingerWindow(entry.page);
    window->setWindowTitle(entry.title);
    entry.window = window;
    if (QLayout *layout = entry.page->layout()) {
        layout->addWidget(window);
        // A page that is being shown lays its children out only later.
        if (entry.page->isVisible())
            layout->activate();
    }
    if (entry.page->isVisible())
        window->show();
    // Without a stored finger the new window is left unfilled.
    if (entry.param)
        window->setFingerParam(entry.param, entry.statSectors);
    return window;
}

void CompareFingerWindows::setFingerParam(int i, FingerParam *param, bool statSectors)
{
    Entry &entry = m_entries[i];
    // Only the pointer is kept, so the finger must outlive its wait for the window.
    entry.param = param;
    entry.statSectors = statSectors;
    if (entry.window)
        entry.window->setFingerParam(param, statSectors);
}

const QList<ViewFingerWindow *> &CompareFingerWindows::all() const
{
    // The sizes differ after addPage; the list is then refilled, which invalidates earlier
    // iterators but keeps windows already built.
    if (m_all.size() != m_entries.size()) {
        m_all.clear();
        for (int i = 0; i < m_entries.size(); ++i)
            m_all.append(at(i));
    }
    return m_all;
}

QList<ViewFingerWindow *>::const_iterator CompareFingerWindows::begin() const
{
    return all().constBegin();
}

QList<ViewFingerWindow *>::const_iterator CompareFingerWindows::end() const
{
    return all().constEnd();
}

bool CompareFingerWindows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        for (int i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).page == watched) {
                at(i);
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
