#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

class FingerParam;
class QWidget;
class ViewFingerWindow;

// The finger windows of the comparison's finger tabs. Each window is built
// when its tab is first shown, or when it is asked for, and then shows the
// finger last handed to it: a finger handed over before waits for the window.
// The comparison hands the chosen document's ten fingers over on every legend
// change, and only the windows built so far are filled at once.
class CompareFingerWindows : public QObject
{
    Q_OBJECT

public:
    explicit CompareFingerWindows(QObject *parent = nullptr);

    // The tab page of the next finger; its window is placed in the page's
    // layout, with the title.
    void addPage(QWidget *page, const QString &title);

    int size() const { return m_entries.size(); }
    // The window of the i-th finger, built when it is not yet.
    ViewFingerWindow *at(int i) const;
    // The finger of the i-th window: shown at once when the window is built.
    void setFingerParam(int i, FingerParam *param, bool statSectors);

    // Every window, each built when it is not yet.
    QList<ViewFingerWindow *>::const_iterator begin() const;
    QList<ViewFingerWindow *>::const_iterator end() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        QWidget *page = nullptr;
        QString title;
        ViewFingerWindow *window = nullptr;
        FingerParam *param = nullptr;
        bool statSectors = false;
    };

    const QList<ViewFingerWindow *> &all() const;

    mutable QVector<Entry> m_entries;
    mutable QList<ViewFingerWindow *> m_all;
};
