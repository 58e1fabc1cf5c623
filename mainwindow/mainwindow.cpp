/*
 * Builds the main window and joins its pages: cards and experiments, comparison, tracker, upload,
 * video and new scans. The checked tool bar action names the current list page; scans, comparison
 * and the return from a scan read it instead of the stacked widget. A change in one experiment
 * list refreshes the other two. A scan or comparison hides the tool bar until it ends, so the
 * checked action stays as it was. Closing and logging out ask mayGo() first and then store the
 * layout that the next constructor restores.
 */
#include "mainwindow/mainwindow.h"
#include "app/bidihelpers.h"

#include "ui_mainwindow.h"
#include "ui_settingsdialog.h"

#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/custommessageform.h"
#include "app/debuglogger.h"
#include "app/iconbadges.h"
#include "app/imagehelpers.h"
#include "app/productinfo.h"
#include "app/thememanager.h"
#include "app/themeproxystyle.h"
#include "app/unsavedwork.h"
#include "app/windowhelpers.h"
#include "calibration/tunedevicedialog.h"
#include "cards/cardlistjsontable.h"
#include "cards/cardlistwidget.h"
#include "cards/explastwidget.h"
#include "cards/explistcontainer.h"
#include "cards/explistview.h"
#include "cards/explistwidget.h"
#include "cards/exprecvwidget.h"
#include "cards/jsontableview.h"
#include "cloud/feedreader.h"
#include "cloud/feedwindow.h"
#include "cloud/items/cardsjsonmodel.h"
#include "cloud/items/comparemodel.h"
#include "cloud/items/explistmodel.h"
#include "cloud/items/labeljsonmodel.h"
#include "cloud/items/lastexpitem.h"
#include "cloud/rpcworker.h"
#include "cloud/uploadwidget.h"
#include "cloud/userdata.h"
#include "display/chakrawidget.h"
#include "display/multiplotwidget.h"
#include "document/datafile.h"
#include "mainwindow/compare.h"
#include "mainwindow/comparelistwindow.h"
#include "mainwindow/settingsdialog.h"
#include "mainwindow/updater.h"
#include "mainwindow/viewlogswindow.h"
#include "scan/newexpwidget.h"
#include "scan/unfinishedscan.h"
#include "scan/videolistwindow.h"
#include "widgets/themedlogo.h"
#include "windows/comparison/comparewindow.h"
#include "windows/comparison/trackerwidget.h"
#include "windows/detail/singleexperimentwindow.h"
#include "windows/detail/viewfingerwindow.h"
#include "windows/viewer/energywindow.h"
#include "windows/viewer/expwindow.h"
#include "windows/viewer/viewexpwidget.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSessionManager>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <memory>

namespace {

// The constructor reads this key and the two splitter keys, and storeLayout() writes them; a
// changed name loses the layout users have stored.
const QString geometryKey = QStringLiteral("main/geometry");
const QString cardsSplitterKey = QStringLiteral("main/cardsSplitter");
const QString trackerSplitterKey = QStringLiteral("main/trackerSplitter");
const QString servicePasswordKey = QStringLiteral("service/password");
const QString messageSeparator = QStringLiteral("##########");

// The account's address of the "urls" function.
QString mainWindowAccountUrl(const QString &option)
{
    return UserData::instance()->getFunctionOptionString(QStringLiteral("urls"), option, QString());
}

// Opens the account's address in the browser; only web addresses open.
void mainWindowOpenAccountUrl(QWidget *parent, const QString &caption, const QString &option)
{
    const QUrl url(mainWindowAccountUrl(option), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    // An account without the address gives an empty string, which has no host, so nothing opens
    // and no message appears.
    if (url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        openInBrowser(parent, caption, url);
}

// The main tool bar's style: the program's style (the theme manager's Fusion
// base) with an overflow button wide enough to see and to hit; Fusion's is 12
// pixels, of which the tool buttons' padding leaves a sliver for its arrow.
class MainToolBarStyle : public ThemeProxyStyle
{
public:
    MainToolBarStyle()
        : ThemeProxyStyle(QStringLiteral("Fusion"))
    {}

    // Overrides one metric and passes the rest on. The constructor sets this style on the tool bar
    // alone, so other widgets keep their metrics.
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_ToolBarExtensionExtent)
            return 24;
        return ThemeProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

// The order of the parts matters. The page actions are connected first, while the list views do
// not exist yet, so pageChosen() checks for them. Models are filled after their signals are
// connected, so that no change is missed. updateUploadButton() needs the upload widget,
// updateScanActions() needs the card and experiment lists, and the window is widened last, when
// the tool bar has its buttons.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    applyLayoutDirection(this);
    ui->setupUi(this);
    UserData *user = UserData::instance();
    setWindowTitle(ProductInfo::name() + QLatin1Char(' ') + ProductInfo::version()
                   + QStringLiteral(" - ") + user->login());
    centerWindow(this);
    // Added to the window itself, the action can react to a shortcut without a tool bar button or
    // menu entry.
    addAction(ui->actionImportOldFiles);

    auto *logo = new QLabel(this);
    ThemedLogo::follow(logo, QStringLiteral(":/images/logo_small.png"));
    logo->setScaledContents(true);
    logo->setFixedSize(103, 32);
    logo->setContentsMargins(4, 1, 4, 1);
    ui->toolBar->insertWidget(ui->actionDatabase, logo);

    auto *pages = new QActionGroup(this);
    pages->setExclusive(true);
    for (QAction *action :
         {ui->actionDatabase, ui->actionRecent, ui->actionReceived, ui->actionUpload,
          ui->actionCalibration, ui->actionVideo, ui->actionTracker}) {
        pages->addAction(action);
        // Switching pages toggles two actions of the exclusive group, the new one on and the old
        // one off. Only the one switched on calls pageChosen(), so it runs once for a switch.
        connect(action, &QAction::toggled, this, [this](bool checked) {
            if (checked)
                pageChosen();
        });
    }

    auto *accountMenu = new QMenu(this);
    accountMenu->addAction(ui->actionMy_Account);
    accountMenu->addSeparator();
    accountMenu->addAction(ui->actionSettings);
    accountMenu->addSeparator();
    accountMenu->addAction(ui->actionViewDebugInfo);
    accountMenu->addAction(ui->actionSaveDebugInfo);
    accountMenu->addSeparator();
    accountMenu->addAction(ui->actionTuneDevice);
    accountMenu->addSeparator();
    accountMenu->addAction(ui->actionLog_out);
    ui->actionAccount->setMenu(accountMenu);
    if (QToolButton *button = addToolbarAction(ui->toolBar, ui->actionAccount, QString(),
                                               Qt::ToolButtonTextUnderIcon)) {
        // Settings and Tune device open dialogs from the menu.
        setInstantMenuPopup(button);
    }

    // The end of the desktop session takes every window: the same
    // questions as a close, and a refusal keeps the session. Qt's own
    // answer, a close of every window, would ask each question twice.
    QGuiApplication::setFallbackSessionManagementEnabled(false);
    // mayGo() can show message boxes, so it is asked only when the session manager allows
    // interaction; otherwise the session end is not held up.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        if (manager.allowsInteraction() && !mayGo())
            manager.cancel();
    });

    ui->toolBar->setIconSize(toolbarIconSize());
    // setStyle() does not take ownership, so the tool bar is made the parent and deletes the
    // style.
    auto *toolBarStyle = new MainToolBarStyle;
    toolBarStyle->setParent(ui->toolBar);
    ui->toolBar->setStyle(toolBarStyle);

    const bool canEdit
            = user->checkPermission(QStringLiteral("database"), QStringLiteral("can_edit"));

    // Database page.
    cardList = new CardListWidget(true, this);
    cardList->setMinimumWidth(130);
    if (canEdit) {
        cardList->cardsTable->setDragEnabled(true);
        cardList->cardsTable->setDragDropMode(QAbstractItemView::DropOnly);
    }
    // An experiment moves to another card by being dragged from the list, which only drags, onto a
    // card, which only accepts drops. Both ends are set up just for users who may edit; the drop
    // arrives in expDropped().
    connect(cardList->cardsModel, &CardsJSONModel::dropped, this, &MainWindow::expDropped);
    connect(cardList->cardsTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &MainWindow::currentCardsRowChanged);
    connect(cardList, &CardListWidget::onUpdateCardList, this, &MainWindow::updateScanActions);

    expListWidget = new ExpListWidget(cardList, this);
    expListWidget->setMinimumWidth(170);
    if (canEdit)
        expListWidget->setDragDrop(true, QAbstractItemView::DragOnly);
    connect(expListWidget, &ExpListWidgetBase::compareClicked, this, &MainWindow::compareClicked);
    connect(expListWidget, &ExpListWidgetBase::dataChanged, this, &MainWindow::expListChanged);
    connect(expListWidget->container, &ExpListContainer::labelListChanged, this,
            &MainWindow::expListLabelListChanged);
    expListView = makeListView(expListWidget, QStringLiteral("main/expListSplitter"), 220);

    // Scan group.
    if (user->checkPermission(QStringLiteral("scan"))) {
        addToolbarSpacer(ui->toolBar, nullptr, 0);
        // One row per scan kind: its action, its permission option and the key of its translated
        // name. The row order is the order in which the buttons are added. A kind without
        // permission is skipped, and an empty translation leaves the text from the form.
        const struct
        {
            QAction *action;
            const char *option;
            const char *nameKey;
        } scans[] = {{ui->actionNewEnergyField, "full_scan", "full_scan_name"},
                     {ui->actionNewParameters, "stress_test", "stress_test_name"},
                     {ui->actionNewOneFingerScan, "one_finger", "one_finger_name"},
                     {ui->actionNewEnv, "environment", "environment_name"}};
        for (const auto &scan : scans) {
            if (!user->checkPermission(QStringLiteral("scan"), QLatin1String(scan.option)))
                continue;
            const QString name
                    = user->getTranslated(QStringLiteral("scan"), QLatin1String(scan.nameKey));
            if (!name.isEmpty()) {
                scan.action->setText(name);
                scan.action->setToolTip(name);
            }
            addToolbarAction(ui->toolBar, scan.action, QString(), Qt::ToolButtonTextUnderIcon);
        }
        ui->actionCalibration->setVisible(
                user->checkPermission(QStringLiteral("scan"), QStringLiteral("calibration")));
    } else {
        ui->actionCalibration->setVisible(false);
    }

    databaseSplitter = new QSplitter(this);
    databaseSplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    databaseSplitter->addWidget(cardList);
    databaseSplitter->addWidget(expListView);
    // The default widths come first and stay in force when no stored state can be restored.
    databaseSplitter->setSizes({200, 1000});
    restoreSplitterState(databaseSplitter,
                         AppConfig::instance()->value(cardsSplitterKey).toByteArray());
    styleSplitter(databaseSplitter);
    ui->DatabaseLayout->addWidget(databaseSplitter);

    // Latest page.
    expLastWidget = new ExpLastWidget(this);
    expLastWidget->setMinimumWidth(170);
    expLastWidget->table->setColumnWidth(1, 130);
    expLastWidget->setDragDrop(true, QAbstractItemView::DragOnly);
    connect(expLastWidget, &ExpListWidgetBase::compareClicked, this, &MainWindow::compareClicked);
    connect(expLastWidget, &ExpListWidgetBase::dataChanged, this, &MainWindow::expLastChanged);
    connect(expLastWidget->container, &ExpListContainer::labelListChanged, this,
            &MainWindow::expLastLabelListChanged);
    connect(expLastWidget, &ExpListWidgetBase::listChanged, this, &MainWindow::updateScanActions);
    connect(expLastWidget, &ExpLastWidget::doubleClicked, this, &MainWindow::expListDoubleClicked);
    lastScansView = makeListView(expLastWidget, QStringLiteral("main/lastScansSplitter"), 320);
    ui->LastScansLayout->addWidget(lastScansView);

    // Received page.
    expRecvWidget = new ExpRecvWidget(this);
    expRecvWidget->setMinimumWidth(170);
    expRecvWidget->setDragDrop(true, QAbstractItemView::DragOnly);
    connect(expRecvWidget, &ExpListWidgetBase::compareClicked, this, &MainWindow::compareClicked);
    connect(expRecvWidget, &ExpListWidgetBase::dataChanged, this, &MainWindow::expRecvChanged);
    connect(expRecvWidget->container, &ExpListContainer::labelListChanged, this,
            &MainWindow::expRecvLabelListChanged);
    connect(expRecvWidget, &ExpListWidgetBase::listChanged, this, &MainWindow::updateScanActions);
    connect(expRecvWidget, &ExpRecvWidget::doubleClicked, this, &MainWindow::expListDoubleClicked);
    receivedScansView
            = makeListView(expRecvWidget, QStringLiteral("main/receivedScansSplitter"), 320);
    ui->RecvScansLayout->addWidget(receivedScansView);

    // The comparison list.
    Compare *comparison = Compare::instance();
    connect(comparison, &Compare::numRowsChanged, this, &MainWindow::compareNumRowsChanged);
    connect(comparison->model(), &BaseListModel::itemRemoved, this,
            &MainWindow::compareRowsRemoved);
    connect(comparison->model(), &CompareModel::expDropped, this, &MainWindow::compareExpDropped);
    for (ExpListWidgetBase *list : {static_cast<ExpListWidgetBase *>(expListWidget),
                                    static_cast<ExpListWidgetBase *>(expLastWidget),
                                    static_cast<ExpListWidgetBase *>(expRecvWidget)})
        connect(list, &ExpListWidgetBase::dataChanged, this, &MainWindow::updateCompareData);
    ui->actionCompare->setVisible(user->checkPermission(QStringLiteral("view")));

    // Tracker page.
    trackerCardList = new CardListWidget(false, this);
    trackerCardList->setMinimumWidth(200);
    connect(trackerCardList->cardsTable->selectionModel(), &QItemSelectionModel::currentRowChanged,
            this, &MainWindow::currentTrackerCardsRowChanged);
    connect(trackerCardList, &CardListWidget::onUpdateCardList, this,
            &MainWindow::updateScanActions);
    trackerWidget = new TrackerWidget(this);
    trackerSplitter = new QSplitter(this);
    trackerSplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    trackerSplitter->addWidget(trackerCardList);
    trackerSplitter->addWidget(trackerWidget);
    trackerSplitter->setSizes({200, 1000});
    restoreSplitterState(trackerSplitter,
                         AppConfig::instance()->value(trackerSplitterKey).toByteArray());
    styleSplitter(trackerSplitter);
    ui->TrackerLayout->addWidget(trackerSplitter);
    ui->actionTracker->setVisible(
            user->checkPermission(QStringLiteral("addons"), QStringLiteral("tracker")));

    const bool geometryRestored
            = restoreGeometry(AppConfig::instance()->value(geometryKey).toByteArray());

    cardList->cardsModel->refreshData();
    cardList->labelsModel->refreshData();
    for (ExpListWidgetBase *list : {static_cast<ExpListWidgetBase *>(expListWidget),
                                    static_cast<ExpListWidgetBase *>(expLastWidget),
                                    static_cast<ExpListWidgetBase *>(expRecvWidget)})
        list->container->labelModel()->refreshData();

    // Upload page.
    uploadWidget = new UploadWidget(this);
    connect(uploadWidget, &UploadWidget::endUploading, this, &MainWindow::endUploading);
    connect(uploadWidget, &UploadWidget::uploadRemoved, this, &MainWindow::updateUploadButton);
    ui->UploadLayout->addWidget(uploadWidget);
    updateUploadButton();

    restoreUnfinishedExperiment(user->login());

    // Video page.
    videoListWindow = new VideoListWindow(this);
    connect(videoListWindow, &VideoListWindow::videoRemoved, this, &MainWindow::onVideoRemoved);
    ui->VideosLayout->addWidget(videoListWindow);
    ui->actionVideo->setVisible(
            user->checkPermission(QStringLiteral("addons"), QStringLiteral("record_video")));

    if (user->sentExperimentCount() > 0) {
        if (user->receivedExperimentsCount() > 0)
            setActionIconWithBadge(
                    ui->actionReceived, QStringLiteral(":/images/icons/inbox-arrow-down.svg"),
                    ui->toolBar->iconSize(), user->receivedExperimentsCount(), true, false);
        user->viewReceived();
    }

    // currentChanged is not emitted when the Database page is already the current one, so
    // updateScanActions() is also called directly below.
    connect(ui->MainStackedWidget, &QStackedWidget::currentChanged, this,
            &MainWindow::updateScanActions);
    showDatabasePage();
    updateScanActions();

    Updater *updater = Updater::instance();
    connect(updater, &Updater::updateAvailable, this, &MainWindow::updateAvailable);
    updater->check(mainWindowAccountUrl(QStringLiteral("update")) + QStringLiteral("%1"),
                   ProductInfo::version());

    connect(ThemeManager::instance(), &ThemeManager::changed, this,
            &MainWindow::updateCounterIcons);

    feedReader = new FeedReader(this);
    connect(feedReader, &FeedReader::newItemsChanged, this, &MainWindow::feedNewItemsChanged);
    feedWindow = new FeedWindow(feedReader, this);
    // The full size is remembered once, because on_actionNews_triggered() shrinks the window to
    // fit and must be able to grow it again.
    feedSize = feedWindow->size();

    if (!geometryRestored)
        widenForToolBar();
}

// Widens a window without a restored size until the tool bar fits, but not past the screen, and
// never makes it narrower. With a tool bar of 1500, a screen of 1366 and a frame of 16, the width
// becomes 1350.
void MainWindow::widenForToolBar()
{
    // the tool bar's buttons take their size from the style sheet
    ui->toolBar->ensurePolished();
    const int wanted = ui->toolBar->sizeHint().width();
    if (wanted <= width())
        return;
    // not shown yet, the window has no screen of its own: the one it will open on
    QScreen *screen = windowHandle() ? windowHandle()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    // The local width hides QWidget::width() from here on, so the window's present width has to be
    // read through this.
    const int width = qMin(wanted, available.width() - frame.width());
    if (width <= this->width())
        return;
    resize(width, height());
    // Centres the window with its frame. The qMax() keeps the top edge on the screen when the
    // window is higher than the screen.
    move(available.left() + (available.width() - width - frame.width()) / 2,
         available.top() + qMax(0, (available.height() - height() - frame.height()) / 2));
}

// Widgets created with this window as their parent are deleted by Qt; the form object is not one
// of them and needs its own delete.
MainWindow::~MainWindow()
{
    delete ui;
}

QSize MainWindow::toolbarIconSize() const
{
    AppEngineWidgets *engine = AppEngineWidgets::instance();
    return engine && engine->largeIcons() ? QSize(32, 32) : QSize(24, 24);
}

// Joins a list with its own viewer and comparison panel. The view asks the viewer to show loading,
// open and save, and the viewer reports changed data back. The viewer is created without a parent
// and handed to the view. The three calls pass different settings keys, so that the views do not
// share one stored state.
ExpListView *MainWindow::makeListView(ExpListWidgetBase *list, const QString &settingsKey,
                                      int width)
{
    auto *viewer = new ViewExpWidget;
    auto *view = new ExpListView(list, this, settingsKey, width, viewer, this);
    connect(view, &ExpListView::loadingRequested, viewer,
            [viewer](const QString &text, const QString &detail) {
                viewer->showLoading(detail, text);
            });
    // The result of openExperiment() goes back to the view with the same expId, so the view can
    // tell which request has ended.
    connect(view, &ExpListView::openRequested, viewer,
            [view, viewer](const QString &fileName, QSharedPointer<CardItem> card, int expId,
                           const QString &comments) {
                view->openFinished(expId, viewer->openExperiment(fileName, card, expId, comments));
            });
    connect(view, &ExpListView::saveRequested, viewer, [viewer] { viewer->save(); });
    // A change without a window or a data file has no experiment id to report, so it is dropped.
    connect(viewer, &ViewExpWidget::expDataChanged, view, [view](ExpWindow *window) {
        if (window && window->dataFile())
            view->onexpDataChanged(window->dataFile()->expId(), window->expData());
    });

    auto *panel = new CompareListWindow(this);
    view->setComparePanel(panel);
    // Adding is possible when the selection can be compared as a whole and at least one of it is
    // not in the list yet. compareClicked() applies the same rule after adding, so the two must
    // agree.
    view->setCompareTest([](const QVector<QSharedPointer<ExpItem>> &items) {
        Compare *comparison = Compare::instance();
        return comparison->canCompareAll(items) && !comparison->containsAll(items);
    });
    connect(view, &ExpListView::compareAddEnabledChanged, panel, &CompareListWindow::setAddEnabled);
    connect(panel, &CompareListWindow::compare, this, &MainWindow::compare);
    // compareExpDropped() does not use its list of ids, so an empty one serves.
    connect(panel, &CompareListWindow::addClicked, this, [this] { compareExpDropped({}); });
    return view;
}

// ---------------------------------------------------------------- pages

void MainWindow::on_actionDatabase_triggered()
{
    ui->MainStackedWidget->setCurrentWidget(ui->DatabasePage);
}

// setupUi() connects slots named on_object_signal by that name, so renaming an action or a slot
// cuts the link without a compile error. triggered comes from a click or from trigger(), not from
// setChecked().
void MainWindow::on_actionRecent_triggered()
{
    ui->MainStackedWidget->setCurrentWidget(ui->LastScansPage);
}

void MainWindow::on_actionReceived_triggered()
{
    ui->MainStackedWidget->setCurrentWidget(ui->ReceivedScansPage);
}

void MainWindow::on_actionUpload_triggered()
{
    ui->MainStackedWidget->setCurrentWidget(ui->UploadPage);
}

// The cards and labels are loaded again on each visit, also after a scan, because
// returnToListPage() calls this slot directly.
void MainWindow::on_actionTracker_triggered()
{
    trackerCardList->cardsModel->refreshData();
    trackerCardList->labelsModel->refreshData();
    ui->MainStackedWidget->setCurrentWidget(ui->TrackerPage);
}

void MainWindow::on_actionVideo_triggered()
{
    videoListWindow->refresh();
    ui->MainStackedWidget->setCurrentWidget(ui->VideoPage);
}

// setChecked() sends no triggered signal, so the page has to be switched here as well.
void MainWindow::showDatabasePage()
{
    ui->actionDatabase->setChecked(true);
    ui->MainStackedWidget->setCurrentWidget(ui->DatabasePage);
}

// On a page without experiment lists, switching the action on changes nothing yet; it stays
// checked, and pageChosen() applies it if a list page comes next. Switching off works on every
// page. The three views get the same state, so the panel stays as it was when the user goes from
// one list page to another.
void MainWindow::on_actionCompare_triggered()
{
    const bool listPage = ui->actionDatabase->isChecked() || ui->actionRecent->isChecked()
                          || ui->actionReceived->isChecked();
    const bool shown = ui->actionCompare->isChecked();
    if (!listPage && shown)
        return;
    for (ExpListView *view : {expListView, lastScansView, receivedScansView})
        view->showCompare(shown);
}

// Leaving the list pages clears the Compare action. setChecked() does not run
// on_actionCompare_triggered(), so the views are told here. A view can still be null while the
// constructor runs.
void MainWindow::pageChosen()
{
    const bool listPage = ui->actionDatabase->isChecked() || ui->actionRecent->isChecked()
                          || ui->actionReceived->isChecked();
    if (!listPage)
        ui->actionCompare->setChecked(false);
    const bool shown = ui->actionCompare->isChecked();
    for (ExpListView *view : {expListView, lastScansView, receivedScansView})
        if (view)
            view->showCompare(shown);
}

// The scan actions have three states: a list with rows shows and enables them, an empty list shows
// them disabled, and a page without a list hides them. The checked action decides, not the page in
// the stacked widget, so during a scan the answer is that of the page the scan came from.
void MainWindow::updateScanActions()
{
    QAbstractItemModel *list = nullptr;
    if (ui->actionDatabase->isChecked())
        list = cardList->cardsModel;
    else if (ui->actionRecent->isChecked())
        list = expLastWidget->model;
    else if (ui->actionReceived->isChecked())
        list = expRecvWidget->model;
    else if (ui->actionTracker->isChecked())
        list = trackerCardList->cardsModel;
    const bool enabled = list && list->rowCount() > 0;
    const bool visible = list != nullptr;
    for (QAction *action : {ui->actionNewEnergyField, ui->actionNewParameters,
                            ui->actionNewOneFingerScan, ui->actionNewEnv}) {
        action->setEnabled(enabled);
        action->setVisible(visible);
    }
}

// ---------------------------------------------------------------- lists in step

void MainWindow::expListChanged()
{
    // The list that reported the change is left out here. The same holds for the next two slots,
    // which also update the scan actions, because these depend on the row count of the list that
    // changed.
    expLastWidget->refreshData();
    expRecvWidget->refreshData();
}

void MainWindow::expLastChanged()
{
    expListWidget->refreshData();
    expRecvWidget->refreshData();
    updateScanActions();
}

void MainWindow::expRecvChanged()
{
    expLastWidget->refreshData();
    expListWidget->refreshData();
    updateScanActions();
}

void MainWindow::onVideoRemoved()
{
    expLastWidget->refreshData();
    expListWidget->refreshData();
}

void MainWindow::expListLabelListChanged()
{
    expLastWidget->container->labelModel()->refreshData();
    expRecvWidget->container->labelModel()->refreshData();
}

void MainWindow::expLastLabelListChanged()
{
    expListWidget->container->labelModel()->refreshData();
    expRecvWidget->container->labelModel()->refreshData();
}

void MainWindow::expRecvLabelListChanged()
{
    expListWidget->container->labelModel()->refreshData();
    expLastWidget->container->labelModel()->refreshData();
}

void MainWindow::endUploading()
{
    cardList->cardsModel->refreshData();
    expLastWidget->refreshData();
    updateUploadButton();
}

// current is invalid, with row -1, when no card is current; the row goes through getIdByRow() in
// that case too.
void MainWindow::currentCardsRowChanged(const QModelIndex &current, const QModelIndex &)
{
    auto *model = qobject_cast<ExpListModel *>(expListWidget->model);
    if (model)
        model->setCardId(cardList->cardsModel->getIdByRow(current.row()));
}

void MainWindow::currentTrackerCardsRowChanged(const QModelIndex &current, const QModelIndex &)
{
    QSharedPointer<CardItem> card
            = trackerCardList->cardsModel->getItemByRow(current.row()).dynamicCast<CardItem>();
    // A missing item or one of another type gives null. An empty card takes its place, so
    // setCard() never receives null.
    if (!card)
        card = QSharedPointer<CardItem>::create();
    trackerWidget->setCard(card);
}

void MainWindow::expDropped(int expid, int destcardid)
{
    expListWidget->moveExperiment(expid, destcardid);
}

// Only an item that knows its card can be followed to the Database page. The card is selected
// first. Then trigger() is used rather than setChecked(), because it also runs the slot that
// switches the page.
void MainWindow::expListDoubleClicked(QSharedPointer<ExpItem> item)
{
    auto last = item.dynamicCast<LastExpItem>();
    if (!last)
        return;
    cardList->selectCardById(last->cardid());
    ui->actionDatabase->trigger();
}

// ---------------------------------------------------------------- comparison

CompareListWindow *MainWindow::currentComparePanel() const
{
    ExpListView *view = nullptr;
    if (ui->actionDatabase->isChecked())
        view = expListView;
    else if (ui->actionRecent->isChecked())
        view = lastScansView;
    else if (ui->actionReceived->isChecked())
        view = receivedScansView;
    return view ? qobject_cast<CompareListWindow *>(view->comparePanel()) : nullptr;
}

// Items of the Latest and Received lists carry their own card data, so a card is built for each of
// them; other items share citem. The button state is worked out after the adding: with three
// comparable experiments all taken in, containsAll() is true and the button goes off. If one was
// not taken in, it stays on.
void MainWindow::compareClicked(QAction *action, QSharedPointer<CardItem> citem,
                                QVector<QSharedPointer<ExpItem>> expitems)
{
    if (expitems.isEmpty())
        return;
    Compare *comparison = Compare::instance();
    for (const QSharedPointer<ExpItem> &item : qAsConst(expitems)) {
        if (auto last = item.dynamicCast<LastExpItem>()) {
            auto card = QSharedPointer<CardItem>::create();
            last->fillCardItem(card);
            comparison->add(card, item);
        } else {
            comparison->add(citem, item);
        }
    }
    const bool enabled = comparison->canCompareAll(expitems) && !comparison->containsAll(expitems);
    if (action)
        action->setEnabled(enabled);
    if (CompareListWindow *panel = currentComparePanel())
        panel->setAddEnabled(enabled);
}

void MainWindow::compareExpDropped(QVector<int>)
{
    // The ids are ignored: the drop counts as a click on Compare in the list of the checked page.
    if (ui->actionDatabase->isChecked())
        expListWidget->onCompareClicked();
    else if (ui->actionRecent->isChecked())
        expLastWidget->onCompareClicked();
    else if (ui->actionReceived->isChecked())
        expRecvWidget->onCompareClicked();
}

// The page to return to is stored before the switch, since backCompareClicked() goes by this
// index. With the tool bar hidden, its buttons cannot change the page meanwhile.
void MainWindow::compare(int exptype)
{
    previousPageIndex = ui->MainStackedWidget->currentIndex();
    ui->MainStackedWidget->setCurrentWidget(ui->ComparePage);
    ui->toolBar->hide();
    ensureCompareWindow()->loadExperiments(exptype);
}

// Creates the window on first need, either for a comparison or for the settings dialog, which asks
// it for its tabs. Later calls return the same window, and backClicked is connected just once.
CompareWindow *MainWindow::ensureCompareWindow()
{
    if (!compareWindow) {
        compareWindow = new CompareWindow(this);
        connect(compareWindow, &CompareWindow::backClicked, this, &MainWindow::backCompareClicked);
        ui->CompareLayout->addWidget(compareWindow);
    }
    return compareWindow;
}

void MainWindow::backCompareClicked()
{
    ui->MainStackedWidget->setCurrentIndex(previousPageIndex);
    ui->toolBar->show();
}

void MainWindow::compareRowsRemoved(int id)
{
    expListWidget->onCompareRowRemoved(id);
    expLastWidget->onCompareRowRemoved(id);
    expRecvWidget->onCompareRowRemoved(id);
}

// Carries fresh data into the comparison list after an experiment list has changed. It depends on
// sender(), so it has to run as a slot of the three lists; with another sender nothing happens.
void MainWindow::updateCompareData()
{
    Compare *comparison = Compare::instance();
    QObject *source = sender();
    if (source == expListWidget) {
        // The Database list holds the experiments of the current card, so that card goes with each
        // item. Without a current card nothing is updated.
        const QModelIndex current = cardList->cardsTable->currentIndex();
        if (!current.isValid())
            return;
        QSharedPointer<CardItem> card
                = cardList->cardsModel->getItemByRow(current.row()).dynamicCast<CardItem>();
        if (!card)
            return;
        for (const QSharedPointer<BaseItem> &item : expListWidget->model->items())
            comparison->update(card, item.dynamicCast<ExpItem>());
    } else if (source == expLastWidget || source == expRecvWidget) {
        // The cast needs no check: source has just been found equal to one of these two lists.
        auto *list = static_cast<ExpListWidgetBase *>(source);
        for (const QSharedPointer<BaseItem> &item : list->model->items()) {
            auto last = item.dynamicCast<LastExpItem>();
            if (!last)
                continue;
            auto card = QSharedPointer<CardItem>::create();
            last->fillCardItem(card);
            comparison->update(card, last);
        }
    }
}

// ---------------------------------------------------------------- badges

void MainWindow::compareNumRowsChanged()
{
    setActionIconWithBadge(ui->actionCompare, QStringLiteral(":/images/icons/scale-balance.svg"),
                           ui->toolBar->iconSize(), Compare::instance()->model()->rowCount(), true,
                           false);
}

// The button is offered to users who may edit, and while something can be uploaded. If it
// disappears while its page is chosen, the Database page is shown first, so that the user is not
// left on a page without a button.
void MainWindow::updateUploadButton()
{
    const bool show = UserData::instance()->checkPermission(QStringLiteral("database"),
                                                            QStringLiteral("can_edit"))
                      && uploadWidget->isAnyUploadsCanBe();
    if (show) {
        ui->actionUpload->setVisible(true);
        setActionIconWithBadge(ui->actionUpload, QStringLiteral(":/images/icons/cloud-upload.svg"),
                               ui->toolBar->iconSize(), uploadWidget->uploadableCount(), true,
                               false);
        return;
    }
    if (ui->actionUpload->isVisible() && ui->actionUpload->isChecked())
        showDatabasePage();
    ui->actionUpload->setVisible(false);
}

// Draws the icons with a count again after a theme change. The inbox badge is set only for a count
// above zero. The upload icon is left alone while its action is hidden, because
// updateUploadButton() draws it on showing.
void MainWindow::updateCounterIcons()
{
    UserData *user = UserData::instance();
    if (user->sentExperimentCount() > 0) {
        if (user->receivedExperimentsCount() > 0)
            setActionIconWithBadge(
                    ui->actionReceived, QStringLiteral(":/images/icons/inbox-arrow-down.svg"),
                    ui->toolBar->iconSize(), user->receivedExperimentsCount(), true, false);
        user->viewReceived();
    }
    compareNumRowsChanged();
    if (ui->actionUpload->isVisible())
        setActionIconWithBadge(ui->actionUpload, QStringLiteral(":/images/icons/cloud-upload.svg"),
                               ui->toolBar->iconSize(), uploadWidget->uploadableCount(), true,
                               false);
}

void MainWindow::feedNewItemsChanged()
{
    ui->actionNews->setIcon(QIcon(QStringLiteral(":/images/icons/%1.svg")
                                          .arg(feedReader->newItems() ? QStringLiteral("bell-badge")
                                                                      : QStringLiteral("bell"))));
}

// ---------------------------------------------------------------- scans

void MainWindow::on_actionNewEnergyField_triggered()
{
    beginNewExperiment(ExperimentTypes::FULL_SCAN);
}

void MainWindow::on_actionNewParameters_triggered()
{
    beginNewExperiment(ExperimentTypes::STRESSTEST_SCAN);
}

void MainWindow::on_actionNewEnv_triggered()
{
    beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
}

void MainWindow::on_actionNewOneFingerScan_triggered()
{
    beginNewExperiment(ExperimentTypes::ONEFINGER_SCAN);
}

void MainWindow::on_actionCalibration_triggered()
{
    beginNewExperiment(ExperimentTypes::CALIBRATION_SCAN);
}

// A scan other than calibration needs a card, taken from the current row of the list whose page is
// checked. Without one the method returns before the page or the tool bar changes. The card data
// is handed over before startMode(), and the tool bar stays hidden until expEnded() shows it
// again.
void MainWindow::beginNewExperiment(ExperimentTypes::Type mode)
{
    if (mode != ExperimentTypes::CALIBRATION_SCAN) {
        NewExpWidget *page = ensureNewExpWidget();
        int cardId = 0;
        QString name;
        int sex = 0;
        QDate birthday;
        // Both helpers fill the four variables only on success and tell by their result whether a
        // row was found. fromCards reads the card itself; fromLatest reads the card data that an
        // experiment of the Latest or Received list carries.
        auto fromCards = [&](CardListWidget *list) {
            const int row = list->cardsTable->currentRow();
            if (row < 0)
                return false;
            auto card = list->cardsModel->getItemByRow(row).dynamicCast<CardItem>();
            if (!card)
                return false;
            cardId = card->id();
            name = card->name();
            sex = card->sex();
            birthday = card->birthday();
            return true;
        };
        auto fromLatest = [&](ExpListWidgetBase *list) {
            const int row = list->table->currentRow();
            if (row < 0)
                return false;
            auto item = list->model->getItemByRow(row).dynamicCast<LastExpItem>();
            if (!item)
                return false;
            cardId = item->cardid();
            name = item->name();
            sex = item->sex();
            birthday = item->birthday();
            return true;
        };
        bool chosen = false;
        if (ui->actionDatabase->isChecked())
            chosen = fromCards(cardList);
        else if (ui->actionRecent->isChecked())
            chosen = fromLatest(expLastWidget);
        else if (ui->actionReceived->isChecked())
            chosen = fromLatest(expRecvWidget);
        else if (ui->actionTracker->isChecked())
            chosen = fromCards(trackerCardList);
        if (!chosen)
            return;
        page->setCardId(cardId);
        page->setUserName(name);
        page->setUserSex(sex);
        page->setUserBirthday(birthday);
    }
    ensureNewExpWidget()->startMode(mode);
    ui->MainStackedWidget->setCurrentWidget(ui->NewExpPage);
    ui->toolBar->hide();
}

// One scan page serves the whole life of the window. The member is null until the first scan,
// which is why isBusy() tests it.
NewExpWidget *MainWindow::ensureNewExpWidget()
{
    if (!newExpWidget) {
        newExpWidget = new NewExpWidget(false, this);
        connect(newExpWidget, &NewExpWidget::expEnded, this, &MainWindow::expEnded);
        ui->NewExpLayout->addWidget(newExpWidget);
    }
    return newExpWidget;
}

// With both flags false nothing happens and the scan page stays open. With iscalc set, the lists
// are reloaded before the page switches. With cancel alone the window only goes back and checks
// the upload button.
void MainWindow::expEnded(bool iscalc, bool cancel)
{
    if (!iscalc && !cancel)
        return;
    if (iscalc) {
        expListWidget->table->reloadFromFirstPage();
        expLastWidget->refreshData();
        trackerCardList->cardsModel->refreshData();
    }
    ui->toolBar->show();
    returnToListPage();
    updateUploadButton();
}

// A scan leaves the page actions as they were, so the checked one still names the page it was
// started from. The Tracker page goes through its slot to load its cards again. When no list
// action is checked, as after a calibration, the Database page is the fallback.
void MainWindow::returnToListPage()
{
    if (ui->actionDatabase->isChecked())
        ui->MainStackedWidget->setCurrentWidget(ui->DatabasePage);
    else if (ui->actionRecent->isChecked())
        ui->MainStackedWidget->setCurrentWidget(ui->LastScansPage);
    else if (ui->actionReceived->isChecked())
        ui->MainStackedWidget->setCurrentWidget(ui->ReceivedScansPage);
    else if (ui->actionTracker->isChecked())
        on_actionTracker_triggered();
    else
        showDatabasePage();
}

void MainWindow::on_actionImportOldFiles_triggered()
{
    // The action belongs to the whole window but does something only while the scan page is shown.
    if (ui->MainStackedWidget->currentWidget() != ui->NewExpPage)
        return;
    ensureNewExpWidget()->processImportEvent();
}

// Goes through the left-over scan files and decides for each. A file that does not load is kept.
// One without offline data is removed, whoever owns it, because this is tested before the login.
// One of another login is kept; an empty login skips this test. The rest are uploaded, and a file
// goes only when the result is 0, so a failed upload is tried again when the next main window is
// built.
void MainWindow::restoreUnfinishedExperiment(const QString &login)
{
    for (const QString &path : unfinishedScanFiles()) {
        DataFile document;
        QString storedLogin;
        int cardId = -1;
        if (!loadUnfinishedScan(path, &document, storedLogin, cardId))
            continue;
        if (document.offlineDataString().isEmpty()) {
            QFile::remove(path);
            continue;
        }
        if (!login.isEmpty() && login != storedLogin)
            continue;
        if (RPCWorker::uploadExperimentBlocking(document, cardId) == 0)
            QFile::remove(path);
    }
}

// ---------------------------------------------------------------- files

void MainWindow::on_actionExpOpen_triggered()
{
    const QString fileName = getOpenFileNameRemembered(
            this, tr("Open File..."), QString(),
            tr("%1 files (*.vdf);;All Files (*)").arg(ProductInfo::name()));
    openExperimentFile(fileName);
}

bool MainWindow::openExperimentFile(const QString &fileName)
{
    return SingleExperimentWindow::showFile(fileName) != nullptr;
}

// A single part other than -d is taken as a file to open. So "a.vdf" opens a file, while "-d"
// alone, an empty message or one with two parts opens nothing. In each case needToShow is emitted.
void MainWindow::handleMessage(const QString &message)
{
    const QStringList parts = message.split(messageSeparator, Qt::SkipEmptyParts);
    if (parts.size() == 1 && parts.first() != QLatin1String("-d"))
        openExperimentFile(parts.first());
    emit needToShow();
}

// ---------------------------------------------------------------- account and closing

void MainWindow::on_actionLog_out_triggered()
{
    // Nothing may be cut off by the new sign-in.
    if (!mayGo())
        return;
    // The window of the next sign-in opens as this one was left.
    storeLayout();
    // exit() sends no close event, so closeEvent() neither asks nor stores the layout on this
    // path. The exit code lets the caller of the event loop tell a logout from a normal end.
    QCoreApplication::exit(LogoutExitCode);
}

void MainWindow::storeLayout()
{
    AppConfig *config = AppConfig::instance();
    config->setValue(geometryKey, saveGeometry());
    config->setValue(cardsSplitterKey, databaseSplitter->saveState());
    config->setValue(trackerSplitterKey, trackerSplitter->saveState());
}

// Besides answering, this tells the user the reason in a message box, so it should be called once
// for one decision. A running scan is reported before an upload.
bool MainWindow::isBusy()
{
    QString reason;
    if (newExpWidget && newExpWidget->isExperimentRunning())
        reason = tr("Please stop the experiment.");
    else if (uploadWidget && uploadWidget->isUploading())
        reason = tr("Can't close while uploading.");
    if (reason.isEmpty())
        return false;
    QMessageBox::information(this, windowTitle(), reason);
    return true;
}

// While a scan or an upload runs, the questions about unsaved work are not asked, as the window
// stays anyway.
bool MainWindow::mayGo()
{
    // The report editors, the script window and the monitoring and
    // meditation windows go with this window without a close of their own.
    return !isBusy() && UnsavedWork::allMayGo();
}

// A refused close keeps the window. An accepted one ends the program explicitly: a window without
// a parent, such as the device tuning dialog, could otherwise keep the event loop running.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!mayGo()) {
        event->ignore();
        return;
    }
    storeLayout();
    event->accept();
    QCoreApplication::quit();
}

void MainWindow::on_actionHelp_triggered()
{
    mainWindowOpenAccountUrl(this, ui->actionHelp->text(), QStringLiteral("help"));
}

void MainWindow::on_actionMy_Account_triggered()
{
    mainWindowOpenAccountUrl(this, ui->actionMy_Account->text(), QStringLiteral("account"));
}

// The time in the proposed name tells several exports of a day apart: 14:05:09.120 gives
// Debug_information_14_05_09_120.zip.
void MainWindow::on_actionSaveDebugInfo_triggered()
{
    const QString proposed
            = QStringLiteral("Debug_information_%1.zip")
                      .arg(QTime::currentTime().toString(QStringLiteral("hh_mm_ss_zzz")));
    const QString path = getSaveFileNameRemembered(this, tr("Save debug information"), proposed,
                                                   tr("Zip files (*.zip)"));
    if (path.isEmpty())
        return;
    auto *wait = new CustomMessageForm(CustomMessageForm::Progress, tr("Saving debug information"),
                                       tr("Please be patient. This may take a few moments."),
                                       ui->centralWidget);
    wait->show();
    // Lets the wait form paint itself before exportArchive() holds up the event loop. Leaving out
    // user input keeps a click from starting something else here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const bool saved = DebugLogger::instance()->exportArchive(path);
    delete wait;
    if (!saved)
        QMessageBox::warning(this, windowTitle(),
                             tr("Can't write the file %1.").arg(pathInText(path)));
}

void MainWindow::on_actionViewDebugInfo_triggered()
{
    // A matching password stays in the member, so it is not asked for again while this window
    // lives. A cancelled or wrong entry clears it, and the next try asks again.
    if (logPassword.isEmpty())
        logPassword = QInputDialog::getText(this, windowTitle(), tr("Please enter password"),
                                            QLineEdit::Password, QString(), nullptr,
                                            windowFlags() | Qt::MSWindowsFixedSizeDialogHint)
                              .trimmed();
    // The service password of the sign-in dialog's shortcut; without a stored
    // one the log stays closed.
    const QString stored = AppConfig::instance()->stringValue(servicePasswordKey, QString());
    if (logPassword.isEmpty() || stored.isEmpty() || logPassword != stored) {
        logPassword.clear();
        return;
    }
    auto *window = new ViewLogsWindow;
    window->setWindowModality(Qt::ApplicationModal);
    window->showMaximized();
}

// The dialog has no parent and deletes itself on closing, so no pointer to it is kept.
void MainWindow::on_actionTuneDevice_triggered()
{
    auto *dialog = new TuneDeviceDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

// Fills the form from live widgets, or from temporary ones with the stored settings when there are
// none, and applies the answers only after Accepted, so a cancelled dialog has nothing to undo.
// Applying first stores a setting and then tells the open windows to take it over; that order has
// to stay.
void MainWindow::on_actionSettings_triggered()
{
    ThemeManager *theme = ThemeManager::instance();
    AppEngineWidgets *engine = AppEngineWidgets::instance();
    auto *dialog = new SettingsDialog(this);
    Ui::SettingsDialog *form = dialog->form();

    if (theme->isAuto())
        form->AutoThemeRadio->setChecked(true);
    else
        form->ManualThemeRadio->setChecked(true);
    if (theme->isDark())
        form->DarkThemeRadio->setChecked(true);
    else
        form->LightThemeRadio->setChecked(true);
    form->LargeIconsCheck->setChecked(engine->largeIcons());

    // The sources may go away while the dialog runs (a finishing scan, a
    // reply that rebuilds a page): they are held so that a destroyed one is
    // skipped.
    QPointer<ChakraWidget> chakras = findChild<ChakraWidget *>();
    // Set only when no live widget was found. chakras then points to it, so that reading, changing
    // and saving take the same path in both cases. The plots below work in the same way.
    ChakraWidget *temporaryChakras = nullptr;
    if (!chakras) {
        temporaryChakras = new ChakraWidget;
        temporaryChakras->loadSettings(QStringLiteral("chakrawidget"));
        chakras = temporaryChakras;
    }
    if (chakras->onlyCenters())
        form->EnergyCentersRadio->setChecked(true);
    else
        form->ChakrasRadio->setChecked(true);
    if (chakras->simpleView())
        form->SimpleViewRadio->setChecked(true);
    else
        form->ColorViewRadio->setChecked(true);

    QPointer<MultiPlotWidget> plots = findChild<MultiPlotWidget *>();
    MultiPlotWidget *temporaryPlots = nullptr;
    if (!plots) {
        temporaryPlots = new MultiPlotWidget;
        temporaryPlots->loadSettings(QStringLiteral("plots"));
        plots = temporaryPlots;
    }
    dialog->setColor(QStringLiteral("LabelColor"), plots->labelColor());
    dialog->setColor(QStringLiteral("BlockColor"), plots->blockColor());
    form->FontSizeSpinBox->setValue(plots->fontSize());
    form->GraduationSpinBox->setValue(plots->graduation());
    form->PrecissionSpinBox->setValue(plots->precision());
    form->ShowSecondsCheckBox->setChecked(plots->showSeconds());
    form->ShowPointsCheckBox->setChecked(plots->showPoints());

    {
        // A temporary window stores its own chakra and palette settings when
        // it goes: that happens here, before the chakra options are applied.
        EnergyWindow *fullScan = findChild<EnergyWindow *>();
        std::unique_ptr<EnergyWindow> temporaryFullScan;
        if (!fullScan) {
            temporaryFullScan = std::make_unique<EnergyWindow>();
            fullScan = temporaryFullScan.get();
        }
        for (const IconTextItem &item : fullScan->tabActions())
            form->FullScanTabs->addItem(item.text, item.icon, item.key, true);
    }
    AppConfig *config = AppConfig::instance();
    // The tabs must be in the list before a stored order can be put on them.
    form->FullScanTabs->restoreOrder(config->pairListValue(QStringLiteral("viewFullScan/tabs")));
    // This creates the comparison window if no comparison has been opened yet, as the tabs are
    // read from the window itself.
    for (const TabActionInfo &item : ensureCompareWindow()->tabActions())
        form->FullScanCompareTabs->addItem(item.text, item.icon, item.key, true);
    form->FullScanCompareTabs->restoreOrder(
            config->pairListValue(QStringLiteral("viewCompare/tabs")));

    if (dialog->exec() == QDialog::Accepted) {
        const bool large = form->LargeIconsCheck->isChecked();
        theme->setAuto(form->AutoThemeRadio->isChecked());
        if (!form->AutoThemeRadio->isChecked())
            theme->setDark(form->DarkThemeRadio->isChecked());
        if (large != engine->largeIcons())
            engine->setLargeIcons(large);

        for (CardListWidget *list : findChildren<CardListWidget *>())
            setToolBarsIconSize(list, large);
        for (ExpListContainer *container : findChildren<ExpListContainer *>()) {
            setToolBarsIconSize(container, large);
            if (auto *note
                = container->findChild<QToolButton *>(QStringLiteral("AddNoteToExperimentButton")))
                note->setIconSize(engine->toolbarIconSize());
        }
        // A finger window can be a top-level window outside this window's children or a descendant
        // of it, so both are searched. One found by both searches just gets the same sizes twice.
        auto fingerWindowIcons = [large](ViewFingerWindow *window) {
            setToolBarsIconSize(window, large);
            if (auto *bar
                = window->findChild<QWidget *>(QStringLiteral("FingerParamsToolbarWidget")))
                setToolButtonsIconSize(bar, large);
        };
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<ViewFingerWindow *>(top))
                fingerWindowIcons(window);
        }
        for (ViewFingerWindow *window : findChildren<ViewFingerWindow *>())
            fingerWindowIcons(window);
        for (ViewExpWidget *viewer : findChildren<ViewExpWidget *>())
            setToolBarsIconSize(viewer, large);

        // restoreTabs() takes no argument, so the new orders have to be in the configuration
        // before it is called on the comparison and energy windows below.
        config->setPairList(QStringLiteral("viewFullScan/tabs"),
                            form->FullScanTabs->currentOrder());
        config->setPairList(QStringLiteral("viewCompare/tabs"),
                            form->FullScanCompareTabs->currentOrder());

        // Saved before applyChakraWidgetSettings() runs on the open windows, as that call is not
        // given the new values either.
        if (chakras) {
            chakras->setOnlyCenters(form->EnergyCentersRadio->isChecked());
            chakras->setSimpleView(form->SimpleViewRadio->isChecked());
            chakras->saveSettings(QStringLiteral("chakrawidget"));
        }

        CompareWindow *comparison = ensureCompareWindow();
        comparison->restoreTabs();
        comparison->applyChakraWidgetSettings();
        setToolBarsIconSize(comparison, large);
        for (const char *name : {"TopViewWidget", "EnTopWidget"}) {
            if (auto *buttons = comparison->findChild<QWidget *>(QLatin1String(name)))
                setToolButtonsIconSize(buttons, large);
        }
        // These are the sizes of toolbarIconSize(); the two places have to be changed together.
        ui->toolBar->setIconSize(large ? QSize(32, 32) : QSize(24, 24));
        for (EnergyWindow *window : findChildren<EnergyWindow *>()) {
            window->restoreTabs();
            window->applyChakraWidgetSettings();
        }

        if (plots) {
            plots->setLabelColor(dialog->color(QStringLiteral("LabelColor")));
            plots->setBlockColor(dialog->color(QStringLiteral("BlockColor")));
            plots->setFontSize(form->FontSizeSpinBox->value());
            plots->setGraduation(form->GraduationSpinBox->value());
            plots->setPrecision(form->PrecissionSpinBox->value());
            plots->setShowSeconds(form->ShowSecondsCheckBox->isChecked());
            plots->setShowPoints(form->ShowPointsCheckBox->isChecked());
            plots->saveSettings(QStringLiteral("plots"));
            // plots has the new values already; the other plot widgets load what was just saved. A
            // temporary widget means that there was no live one when the dialog opened.
            if (!temporaryPlots) {
                for (MultiPlotWidget *widget : findChildren<MultiPlotWidget *>())
                    widget->loadSettings(QStringLiteral("plots"));
            }
        }
    }

    // Both temporaries are null when live widgets were used, and deleting null does nothing. They
    // have no parent, so they have to be deleted by hand.
    delete temporaryChakras;
    delete temporaryPlots;
    delete dialog;
}

void MainWindow::on_actionNews_triggered()
{
    // widgetForAction() gives null when the action has no widget on the tool bar, and the panel
    // then has nothing to hang from.
    auto *button = qobject_cast<QToolButton *>(ui->toolBar->widgetForAction(ui->actionNews));
    if (!button)
        return;
    // Below the button, and within the window: a button near the window's
    // far edge opens the panel towards the window, not past its edge.
    const QRect anchor(button->mapToGlobal(QPoint(0, 0)), button->size());
    // No lower than the window below the button: an unmaximised window's
    // panel hung past its bottom edge.
    const int below = frameGeometry().bottom() - anchor.bottom();
    // The panel's title and borders count as part of its height. With 740 below the button, a
    // frame of 30 and a remembered height of 900, the panel gets 710; the minimum size hint is the
    // lower limit. The resize comes before the move, because the position is worked out from the
    // new size.
    const int frameExtra = feedWindow->frameGeometry().height() - feedWindow->height();
    feedWindow->resize(feedSize.width(), qMax(feedWindow->minimumSizeHint().height(),
                                              qMin(feedSize.height(), below - frameExtra)));
    feedWindow->move(popupPositionBelow(anchor, feedWindow->frameGeometry().size(), frameGeometry(),
                                        availableScreenGeometry(this),
                                        layoutDirection() == Qt::RightToLeft));
    feedWindow->show();
}

// Name and version are escaped because the text is read as HTML for its bold tag; a "<" in them
// would otherwise be taken as markup.
void MainWindow::updateAvailable(const QString &newVersion)
{
    QMessageBox box;
    box.setText(tr("Software Update"));
    box.setInformativeText(
            tr("New version of %1 is available (<b>%2</b>). Would you like to "
               "download and install now?")
                    .arg(ProductInfo::name().toHtmlEscaped(), newVersion.toHtmlEscaped()));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setIcon(QMessageBox::Information);
    if (box.exec() != QMessageBox::Yes)
        return;
    // Asked only after a Yes, so a user who declines does not get the busy message.
    if (isBusy())
        return;
    if (!Updater::instance()->startUpdate())
        QMessageBox::warning(this, windowTitle(),
                             tr("The updater %1 could not be started.")
                                     .arg(pathInText(Updater::updaterProgram())));
}
