#pragma once

#include "cloud/items/carditem.h"
#include "cloud/items/expitem.h"
#include "document/experimenttypes.h"

#include <QMainWindow>
#include <QModelIndex>
#include <QSharedPointer>
#include <QVector>

namespace Ui {
class MainWindow;
}

class CardListWidget;
class CompareListWindow;
class CompareWindow;
class ExpLastWidget;
class ExpListView;
class ExpListWidget;
class ExpListWidgetBase;
class ExpRecvWidget;
class FeedReader;
class FeedWindow;
class NewExpWidget;
class QBoxLayout;
class QSplitter;
class TrackerWidget;
class UploadWidget;
class VideoListWindow;

// The application shell after a successful sign-in: a tool bar over eight
// pages (client cards with their experiments, the latest experiments, the
// comparison, the received experiments, the offline uploads, the scanning
// page, the recorded videos and the tracker), wired to each other, with the
// commands of the account menu. The event loop ends with 0 when the window
// closes and with LogoutExitCode on log out.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int LogoutExitCode = 1000;

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    Ui::MainWindow *form() const { return ui; }

    NewExpWidget *ensureNewExpWidget();
    CompareWindow *ensureCompareWindow();
    void showDatabasePage();
    // Whether a scan or an upload keeps the window open; says why.
    bool isBusy();
    // Whether the window and everything it holds may go (closed, logged out,
    // the desktop session ending): no scan or upload running, and every
    // window with unsaved work answered its question without Cancel.
    bool mayGo();
    // Opens a ".vdf" in a window of its own; false when it cannot be shown.
    static bool openExperimentFile(const QString &fileName);
    // Uploads an unfinished scan of this login kept from an earlier run.
    static void restoreUnfinishedExperiment(const QString &login);

    // The pages' objects, for the settings command and tests.
    CardListWidget *cards() const { return cardList; }
    ExpListWidget *experimentList() const { return expListWidget; }
    ExpLastWidget *latestList() const { return expLastWidget; }
    ExpRecvWidget *receivedList() const { return expRecvWidget; }
    ExpListView *databaseView() const { return expListView; }
    ExpListView *latestView() const { return lastScansView; }
    ExpListView *receivedView() const { return receivedScansView; }
    CardListWidget *trackerCards() const { return trackerCardList; }
    TrackerWidget *tracker() const { return trackerWidget; }
    UploadWidget *uploads() const { return uploadWidget; }
    VideoListWindow *videos() const { return videoListWindow; }
    NewExpWidget *scanPage() const { return newExpWidget; }
    CompareWindow *comparePage() const { return compareWindow; }
    FeedWindow *news() const { return feedWindow; }

signals:
    void needToShow();

public slots:
    void handleMessage(const QString &message);
    void beginNewExperiment(ExperimentTypes::Type mode);
    void currentCardsRowChanged(const QModelIndex &current, const QModelIndex &previous);
    void currentTrackerCardsRowChanged(const QModelIndex &current, const QModelIndex &previous);
    void on_actionNewEnergyField_triggered();
    void on_actionNewParameters_triggered();
    void on_actionNewEnv_triggered();
    void on_actionNewOneFingerScan_triggered();
    void expEnded(bool iscalc, bool cancel);
    void on_actionImportOldFiles_triggered();
    void on_actionDatabase_triggered();
    void on_actionRecent_triggered();
    void on_actionCompare_triggered();
    void on_actionReceived_triggered();
    void on_actionUpload_triggered();
    void on_actionCalibration_triggered();
    void on_actionVideo_triggered();
    void on_actionTracker_triggered();
    void on_actionHelp_triggered();
    void on_actionMy_Account_triggered();
    void on_actionLog_out_triggered();
    void on_actionExpOpen_triggered();
    void endUploading();
    void updateUploadButton();
    void expListChanged();
    void expListLabelListChanged();
    void expLastChanged();
    void expLastLabelListChanged();
    void expRecvChanged();
    void expRecvLabelListChanged();
    void expDropped(int expid, int destcardid);
    void on_actionSaveDebugInfo_triggered();
    void on_actionViewDebugInfo_triggered();
    void onVideoRemoved();
    void updateAvailable(const QString &newVersion);
    void updateScanActions();
    void updateCounterIcons();
    void on_actionTuneDevice_triggered();
    void on_actionSettings_triggered();
    void on_actionNews_triggered();
    void feedNewItemsChanged();
    void expListDoubleClicked(QSharedPointer<ExpItem> item);
    void compare(int exptype);
    void backCompareClicked();
    void compareClicked(QAction *action, QSharedPointer<CardItem> citem,
                        QVector<QSharedPointer<ExpItem>> expitems);
    void compareNumRowsChanged();
    void compareRowsRemoved(int id);
    void updateCompareData();
    void compareExpDropped(QVector<int> idlist);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Stores the window's geometry and splitters, for the next window.
    void storeLayout();
    // A list page's view: the list, its viewer and its comparison panel.
    ExpListView *makeListView(ExpListWidgetBase *list, const QString &settingsKey, int width);
    void returnToListPage();
    CompareListWindow *currentComparePanel() const;
    // The Compare button is lit exactly while the comparison panels are up:
    // a page without a list takes them down and clears the button; a list
    // page shows them as the button says.
    void pageChosen();
    QSize toolbarIconSize() const;
    // Without a stored layout: as wide as the whole tool bar, as far as the
    // screen allows, and centred.
    void widenForToolBar();

    CardListWidget *cardList = nullptr;
    Ui::MainWindow *ui;
    CompareWindow *compareWindow = nullptr;
    QSplitter *databaseSplitter = nullptr;
    ExpListView *expListView = nullptr;
    ExpListWidget *expListWidget = nullptr;
    ExpListView *lastScansView = nullptr;
    ExpLastWidget *expLastWidget = nullptr;
    ExpListView *receivedScansView = nullptr;
    ExpRecvWidget *expRecvWidget = nullptr;
    NewExpWidget *newExpWidget = nullptr;
    UploadWidget *uploadWidget = nullptr;
    CardListWidget *trackerCardList = nullptr;
    TrackerWidget *trackerWidget = nullptr;
    QSplitter *trackerSplitter = nullptr;
    QString logPassword;
    VideoListWindow *videoListWindow = nullptr;
    FeedReader *feedReader = nullptr;
    FeedWindow *feedWindow = nullptr;
    // The panel's own size; it is made lower where the window is.
    QSize feedSize;
    int previousPageIndex = 0;
};
