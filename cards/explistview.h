#pragma once

#include "cloud/items/carditem.h"
#include "cloud/items/expitem.h"

#include <QItemSelection>
#include <QModelIndex>
#include <QSharedPointer>
#include <QSplitter>
#include <QVector>

#include <functional>

class ExpListContainer;
class ExpListWidgetBase;
class OverlayWidget;

// One experiment list page: the page's list on the left, the experiment
// viewer on the right. The current row becomes a shown document: its file is
// taken from the experiment download cache or queued for download, progress
// and failures go to the viewer's loading page, and changes of the
// experiment's extra data made in the viewer go back to the server.
//
// The viewer and the comparison panel belong to higher layers: the owner
// creates them, hands them in, and connects the viewer to the requests below
// (loadingRequested to its loading page, openRequested to its opening, whose
// result comes back through openFinished, saveRequested to its save, and its
// extra-data changes to onexpDataChanged).
class ExpListView : public QSplitter
{
    Q_OBJECT

public:
    // Whether the selected experiments may be added to the comparison list.
    using CompareTest = std::function<bool(const QVector<QSharedPointer<ExpItem>> &)>;

    // A null viewer is replaced by an empty widget.
    ExpListView(ExpListWidgetBase *listWidget, QWidget *mainWindow, const QString &settingsKey,
                int listWidth, QWidget *viewer, QWidget *parent = nullptr);
    ~ExpListView() override;

    // Lays the compare panel over the top of the room it is given, at its
    // parent's left edge (right edge in a right-to-left language): at most
    // 500 pixels wide, wider where its top row needs more (a language's
    // longer button texts), never wider than the room.
    static void placeComparePanel(QWidget *panel, const QSize &room);

    ExpListWidgetBase *listWidget() const { return m_listWidget; }
    QWidget *mainWindow() const { return m_mainWindow; }
    QString settingsKey() const { return m_settingsKey; }
    QWidget *viewer() const { return m_viewer; }
    QWidget *comparePanel() const { return m_comparePanel; }
    OverlayWidget *overlay() const { return m_overlay; }

    // The comparison panel lies over the viewer, hidden until showCompare.
    void setComparePanel(QWidget *panel);
    void setCompareTest(const CompareTest &test);

signals:
    // The viewer's loading page: text (empty or "Loading...") and detail.
    void loadingRequested(const QString &text, const QString &detail);
    // Open the cached file in the viewer; answer with openFinished.
    void openRequested(const QString &fileName, QSharedPointer<CardItem> card, int expId,
                       const QString &comments);
    // Write the shown document to its (cache) file.
    void saveRequested();
    // The state of the comparison panel's Add button.
    void compareAddEnabledChanged(bool enabled);

public slots:
    // The result of an openRequested.
    void openFinished(int expId, bool opened);
    // The window showing the document of experiment expId changed its extra
    // data; taken only for the experiment of the current row.
    void onexpDataChanged(int expId, const QString &expData);
    void currentExpRowChanged(const QModelIndex &current, const QModelIndex &previous);
    void expSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void expdownloadstarted(int id);
    void expdownloading(int id, int percent);
    void expdownloadfinished(int id, bool iserror, const QString &errorstring);
    void showCompare(bool compare);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ExpListContainer *container() const;
    // The road from the current row to a shown document; finishedId is the
    // experiment whose download just ended without error, -1 otherwise.
    void openCurrentRow(int finishedId);
    void showLoadingFor(int id, const QString &detail);
    void placeCompareList();
    void updateCompareActions();

    ExpListWidgetBase *m_listWidget = nullptr;
    QWidget *m_mainWindow = nullptr;
    QString m_settingsKey;
    QWidget *m_viewer = nullptr;
    QWidget *m_comparePanel = nullptr;
    OverlayWidget *m_overlay = nullptr;
    CompareTest m_compareTest;
    // Downloads of the current row that ended without leaving a valid file:
    // the first is retried, the second is reported as failed.
    int m_invalidDownloadId = -1;
    int m_invalidDownloads = 0;
};
