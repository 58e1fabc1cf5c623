/*
 * Exercises the experiment list view end to end: a real list page and view run against a local
 * service, while a small recorder plays the viewer. Showing the view gives the table a page size,
 * which loads the rows; the first row becomes current, its file is taken from the cache or
 * downloaded, and the view then asks the viewer to open it. The recorder notes those requests and
 * reports back at once whether opening worked. The tests rely on a fresh service, an empty cache
 * and no saved splitter state, and they attach the recorder before the view is shown so that the
 * first requests are caught.
 */
#include "tests/cards/listpagedata.h"

#include "app/appconfig.h"
#include "app/filehelpers.h"
#include "app/thememanager.h"
#include "cards/cardlistjsontable.h"
#include "cards/cardlistwidget.h"
#include "cards/explastwidget.h"
#include "cards/explistcontainer.h"
#include "cards/explistview.h"
#include "cards/explistwidget.h"
#include "cards/jsontableview.h"
#include "cloud/downloadsource.h"
#include "cloud/items/cardsjsonmodel.h"
#include "cloud/items/explistmodel.h"
#include "widgets/overlaywidget.h"

#include <QDir>
#include <QLabel>
#include <QVBoxLayout>

using namespace ListModelFixture;
using namespace ListPageData;

namespace {

// What the list view asked of its viewer; answers each opening with the
// result set in openResult.
struct ViewerRecord
{
    // Kept in the order of emission, so the first entry is the opening request and last() is what
    // the viewer shows now.
    QList<QPair<QString, QString>> loading; // text, detail
    struct Open
    {
        QString fileName;
        QSharedPointer<CardItem> card;
        int expId = -1;
        QString comments;
    };
    QList<Open> opens;
    int saves = 0;
    // A history of the reported states. The tests read last(), which needs at least one entry, so
    // they first wait for an opening or call the slot that reports.
    QList<bool> addEnabled;
    // Has to be set before the view is shown, because the first row is opened without any further
    // action of the test.
    bool openResult = true;

    // The view is also the context object of the connections, so they end when the view is
    // destroyed.
    void attach(ExpListView *view)
    {
        QObject::connect(view, &ExpListView::loadingRequested, view,
                         [this](const QString &text, const QString &detail) {
                             loading.append({text, detail});
                         });
        QObject::connect(view, &ExpListView::openRequested, view,
                         [this, view](const QString &file, QSharedPointer<CardItem> card, int id,
                                      const QString &comments) {
                             // The opening is recorded before the answer is given. The answer runs
                             // inside the view's own signal, so by the time a test sees an entry
                             // in opens, the view has already handled the result, including any
                             // error text it sends through loadingRequested.
                             opens.append({file, card, id, comments});
                             view->openFinished(id, openResult);
                         });
        QObject::connect(view, &ExpListView::saveRequested, view, [this] { ++saves; });
        QObject::connect(view, &ExpListView::compareAddEnabledChanged, view,
                         [this](bool enabled) { addEnabled.append(enabled); });
    }
};

// Counts requests that reached the service, not files that arrived, so refused or invalid
// downloads and retries count too. A request without an expid reads as 0 and matches none of the
// ids used here.
int downloadsOf(const CloudStandIn &service, int id)
{
    int count = 0;
    for (const CloudStandIn::HttpRequest &request : service.requests()) {
        if (request.path.endsWith(QLatin1String("expget.php"))
            && request.query.queryItemValue(QStringLiteral("expid")).toInt() == id)
            ++count;
    }
    return count;
}

// Brings the view to the state the tests start from, giving up with false at the first wait that
// fails. The page size is awaited before the idle check, since a model that has not yet asked for
// anything would also look idle. Tests that need another window size show the view themselves.
bool showView(ExpListView &view, ExpListWidgetBase &page)
{
    view.resize(900, 500);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return false;
    if (!waitUntil([&page] { return page.model->numLines() > 0; }))
        return false;
    return waitIdle(*page.model);
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function, so no test depends on the
// rows, files or settings of another.
class TestExpListView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initProcess(); }
    void init();
    void cleanup();

    void uncachedRowIsDownloadedThenOpened();
    void invalidDownloadIsRetriedOnceThenFailed();
    void failedDownloadShowsItsError();
    void unreadableFileShowsTheError();
    void databasePageOpensWithTheCurrentCard();
    void extraDataGoesOnlyToItsOwnRow();
    void emptyListShowsABlankPage();
    void compareFollowsTheSelection();
    void comparePanelOverTheViewer_data();
    void comparePanelOverTheViewer();
    void splitterStateIsKept();
    void damagedSplitterStateIsIgnored();
    void rendersInBothThemes();

private:
    CloudStandIn *m_service = nullptr;
};

void TestExpListView::init()
{
    // Reports 4 * 2^30 = 4294967296 bytes free whatever the real disk holds. The shift is done in
    // 64 bits because 4 << 30 does not fit in a 32-bit int.
    DownloadSource::setFreeSpaceFunction([](const QString &) { return qint64(4) << 30; });
    // A file left by an earlier test would be opened straight from the cache and make the download
    // counts too low. Removing a directory that does not exist also succeeds, so the first test
    // passes here.
    QVERIFY(QDir(dataSubDirPath(QStringLiteral("cache"))).removeRecursively());
    m_service = startService(this);
    QVERIFY(m_service);
    ContentSourceManager::init();
    setEditRight(true);
    QJsonArray rows;
    // Ids 31, 32 and 33 land in rows 0, 1 and 2. The tests depend on this: row 0 is opened first,
    // and index(2, 1) means experiment 33.
    for (int id = 31; id <= 33; ++id)
        rows.append(experiment(id, 0, QStringLiteral("Client %1").arg(id)));
    // The page of last scans and the page of one card ask different methods, and both get the same
    // three rows.
    m_service->addMethod(QStringLiteral("exp_getLastExpList"), expPage(rows));
    m_service->addMethod(QStringLiteral("exp_getExpList"), expPage(rows));
    m_service->addMethod(QStringLiteral("exp_editExp"), Answer(0));
    m_service->addMethod(QStringLiteral("cards_getCards"),
                         cardPage(QJsonArray{card(7, "Anna Berg"), card(8, "Bert Sand")}));
    m_service->addMethod(QStringLiteral("cards_findCard"),
                         Answer(QJsonObject{{"errorcode", 0}, {"pagenum", 0}}));
    for (int id = 31; id <= 33; ++id)
        m_service->setExperimentFile(id, validDocument(id));
    // A width saved by an earlier view would replace the default of 320 that some tests expect.
    for (const char *key : {"test/lastSplitter", "test/cardSplitter"})
        AppConfig::instance()->remove(QString::fromLatin1(key));
}

// Runs after a failed test as well. The views are locals of the test functions and are gone by
// now, so nothing still uses the service or the manager. The empty function takes back the fixed
// amount of free space.
void TestExpListView::cleanup()
{
    delete m_service;
    m_service = nullptr;
    ContentSourceManager::destroyInstance();
    DownloadSource::setFreeSpaceFunction(DownloadSource::FreeSpaceFunction());
}

void TestExpListView::uncachedRowIsDownloadedThenOpened()
{
    // The page is created on the heap because it becomes a child of the view, which is a splitter
    // and deletes its children.
    auto *page = new ExpLastWidget;
    ExpListView view(page, nullptr, QStringLiteral("test/lastSplitter"), 320, nullptr);
    ViewerRecord viewer;
    viewer.attach(&view);
    QVERIFY(showView(view, *page));
    QVERIFY(waitUntil([&viewer] { return !viewer.opens.isEmpty(); }));

    // The first request comes before any progress is known, so its detail is empty. value(0)
    // yields an empty pair for an empty list, which fails the comparison instead of stopping the
    // program.
    QCOMPARE(viewer.loading.value(0), qMakePair(ExpListView::tr("Loading..."), QString()));
    // How many progress steps arrive depends on timing, so just their form is checked: nothing or
    // a percentage.
    for (int i = 1; i < viewer.loading.size(); ++i) {
        QCOMPARE(viewer.loading.at(i).first, ExpListView::tr("Loading..."));
        QVERIFY(viewer.loading.at(i).second.isEmpty()
                || viewer.loading.at(i).second.endsWith(QLatin1Char('%')));
    }
    const ViewerRecord::Open &open = viewer.opens.first();
    QCOMPARE(open.expId, 31);
    // The viewer must get the path inside the cache, and the file must be there by the time it is
    // asked to open it.
    QCOMPARE(open.fileName, ContentSourceManager::instance()->getExpFileName(31));
    QVERIFY(QFile::exists(open.fileName));
    QCOMPARE(open.comments, QStringLiteral("note 31"));
    // The last scans carry the client data in the row.
    QCOMPARE(open.card->name(), QStringLiteral("Client 31"));
    QCOMPARE(open.card->sex(), 1);
    QCOMPARE(open.card->birthday(), QDate(1981, 2, 3));

    // Two selected: both are fetched, the current one is shown.
    viewer.opens.clear();
    QItemSelectionModel *selection = page->table->selectionModel();
    // Select without Clear adds the row to the selection and leaves the current index where it
    // was. Experiment 33 is thus selected but never current, so its download can come from the
    // selection alone.
    selection->select(page->model->index(2, 1),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->setCurrentIndex(page->model->index(1, 1),
                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(waitUntil(
            [&viewer] { return !viewer.opens.isEmpty() && viewer.opens.last().expId == 32; }));
    QVERIFY(waitUntil([] { return ContentSourceManager::instance()->expDownloaded(33); }));
    // Being selected while another row becomes current must not request the same file twice.
    QCOMPARE(downloadsOf(*m_service, 33), 1);
}

void TestExpListView::invalidDownloadIsRetriedOnceThenFailed()
{
    // The download itself succeeds but its content is no experiment file. It has to be in place
    // before the view is shown, since row 0 is fetched right away.
    m_service->setExperimentFile(31, "<html>maintenance</html>");
    auto *page = new ExpLastWidget;
    ExpListView view(page, nullptr, QStringLiteral("test/lastSplitter"), 320, nullptr);
    ViewerRecord viewer;
    viewer.attach(&view);
    const QString failed = ExpListView::tr("Download failed: %1")
                                   .arg(ExpListView::tr("no valid experiment file"));
    QVERIFY(showView(view, *page));
    // Progress texts come before the failure text, so the wait looks at the newest entry.
    const bool seen = waitUntil([&viewer, &failed] {
        return !viewer.loading.isEmpty() && viewer.loading.last().second == failed;
    });
    QVERIFY(seen);
    DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    QVERIFY(!source->isDownloading(31));
    // One request for the first try and one for the retry, after which the source must have let go
    // of the experiment.
    QCOMPARE(downloadsOf(*m_service, 31), 2);
    QVERIFY(viewer.opens.isEmpty());

    // Another download finishing does not start a third try.
    source->append(33);
    QVERIFY(waitUntil([source] { return source->exists(33); }));
    QVERIFY(!source->isDownloading(31));
    QCOMPARE(downloadsOf(*m_service, 31), 2);
    QCOMPARE(viewer.loading.last().second, failed);

    // The user coming back to the row tries again.
    m_service->setExperimentFile(31, validDocument(31));
    // Row 0 is already current, so selecting it again would change nothing. Going to row 1 and
    // back makes it newly current, which allows one more request: 2 + 1 = 3.
    page->table->selectWholeRow(1);
    page->table->selectWholeRow(0);
    QVERIFY(waitUntil(
            [&viewer] { return !viewer.opens.isEmpty() && viewer.opens.last().expId == 31; }));
    QCOMPARE(downloadsOf(*m_service, 31), 3);
}

void TestExpListView::failedDownloadShowsItsError()
{
    // Limited to the download path, so the list itself still loads and row 0 becomes current.
    m_service->injectFault(CloudStandIn::Fault::NotFoundHtml, -1,
                           QStringLiteral("/svc/expget.php"));
    auto *page = new ExpLastWidget;
    ExpListView view(page, nullptr, QStringLiteral("test/lastSplitter"), 320, nullptr);
    ViewerRecord viewer;
    viewer.attach(&view);
    QVERIFY(showView(view, *page));
    // Filling the placeholder with an empty text leaves the fixed beginning of the message. The
    // size check below then asks for some reason after it without tying the test to its wording.
    const QString prefix = ExpListView::tr("Download failed: %1").arg(QString());
    QVERIFY(waitUntil([&viewer, &prefix] {
        return !viewer.loading.isEmpty() && viewer.loading.last().second.startsWith(prefix);
    }));
    QVERIFY(viewer.loading.last().second.size() > prefix.size());
    QCOMPARE(viewer.loading.last().first, ExpListView::tr("Loading..."));
    QVERIFY(viewer.opens.isEmpty());
    m_service->clearFaults();
}

void TestExpListView::unreadableFileShowsTheError()
{
    auto *page = new ExpLastWidget;
    ExpListView view(page, nullptr, QStringLiteral("test/lastSplitter"), 320, nullptr);
    ViewerRecord viewer;
    // Turns the viewer's answer into a failure. The download works, the opening is tried, and the
    // view must then put the error in the loading page and switch off adding to the comparison.
    viewer.openResult = false;
    viewer.attach(&view);
    QVERIFY(showView(view, *page));
    QVERIFY(waitUntil([&viewer] { return !viewer.opens.isEmpty(); }));
    QCOMPARE(viewer.loading.last(), qMakePair(ExpListView::tr("Loading..."),
                                              ExpListView::tr("Error loading experiment file.")));
    QCOMPARE(viewer.addEnabled.last(), false);
}

void TestExpListView::databasePageOpensWithTheCurrentCard()
{
    // The card list supplies the current card, so it has to be loaded before row 1 can be
    // selected. Row 1 holds card 8, "Bert Sand".
    CardListWidget cards(true);
    cards.resize(300, 300);
    cards.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cards));
    QVERIFY(waitUntil([&cards] { return cards.cardsModel->numLines() > 0; }));
    QVERIFY(waitIdle(*cards.cardsModel));
    cards.cardsTable->selectWholeRow(1);

    // Already in the cache: opened without a download.
    TestSupport::writeFile(ContentSourceManager::instance()->getExpFileName(31), validDocument(31));
    auto *page = new ExpListWidget(&cards);
    // The page exposes its model through a base type, hence the cast. The card is set before the
    // view is shown, so the first list request is already made for card 8.
    qobject_cast<ExpListModel *>(page->model)->setCardId(8);
    ExpListView view(page, nullptr, QStringLiteral("test/cardSplitter"), 220, nullptr);
    ViewerRecord viewer;
    viewer.attach(&view);
    QVERIFY(showView(view, *page));
    QVERIFY(waitUntil([&viewer] { return !viewer.opens.isEmpty(); }));
    QCOMPARE(viewer.opens.first().expId, 31);
    // The row itself was built with "Client 31", so this name shows that the card comes from the
    // card list and not from the row, unlike on the page of last scans.
    QCOMPARE(viewer.opens.first().card->name(), QStringLiteral("Bert Sand"));
    QCOMPARE(viewer.opens.first().card->id(), 8);
    QCOMPARE(downloadsOf(*m_service, 31), 0);
}

void TestExpListView::extraDataGoesOnlyToItsOwnRow()
{
    auto *page = new ExpLastWidget;
    ExpListView view(page, nullptr, QStringLiteral("test/lastSplitter"), 320, nullptr);
    ViewerRecord viewer;
    viewer.attach(&view);
    QVERIFY(showView(view, *page));
    QVERIFY(waitUntil([&viewer] { return !viewer.opens.isEmpty(); }));
    // Forgets the calls made while loading, so that the counts below cover just the edits.
    m_service->clearRecords();

    // Experiment 31 is current here. Neither call may ask the viewer to save, send an edit or
    // change the data held in the row of 31.
    view.onexpDataChanged(31, QString());                      // empty data: nothing
    view.onexpDataChanged(32, QStringLiteral("labels of 32")); // not the current row
    QVERIFY(waitIdle(*page->model));
    QCOMPARE(viewer.saves, 0);
    QVERIFY(callsOf(*m_service, "exp_editExp").isEmpty());
    QVERIFY(page->model->getItem(31).dynamicCast<ExpItem>()->expdata().isEmpty());

    view.onexpDataChanged(31, QStringLiteral("a!expdatasplitter!b"));
    QVERIFY(waitIdle(*page->model));
    // One save request and one edit for one change. The text must reach the service unaltered,
    // with the separator between its two parts.
    QCOMPARE(viewer.saves, 1);
    const QList<CloudStandIn::RpcCall> edits = callsOf(*m_service, "exp_editExp");
    // A failed comparison leaves the test function, so at(0) below is not reached on an empty
    // list.
    QCOMPARE(edits.size(), 1);
    QCOMPARE(edits.at(0).params.value("expid").toInt(), 31);
    QCOMPARE(edits.at(0).params.value("expdata").toString(), QStringLiteral("a!expdatasplitter!b"));
}

void TestExpListView::emptyListShowsABlankPage()
{
    // Replaces the answer set in init(), before the view asks for its first page.
    m_service->addMethod(QStringLiteral("exp_getLastExpList"), expPage(QJsonArray()));
    auto *page = new ExpLastWidget;
    ExpListView view(page, nullptr, QStringLiteral("test/lastSplitter"), 320, nullptr);
    ViewerRecord viewer;
    viewer.attach(&view);
    // Would allow the comparison for any selection, so the disabled state below can only come from
    // having no current row.
    view.setCompareTest([](const QVector<QSharedPointer<ExpItem>> &) { return true; });
    QVERIFY(showView(view, *page));
    page->model->clearItems(); // a reset leaves no current index
    // With no rows there is no change of the current index to report, so the slot is called
    // directly with invalid indexes. The viewer must then get an empty text and detail and no
    // request to open.
    view.currentExpRowChanged(QModelIndex(), QModelIndex());
    QCOMPARE(viewer.loading.last(), qMakePair(QString(), QString()));
    QCOMPARE(viewer.addEnabled.last(), false);
    QVERIFY(viewer.opens.isEmpty());
}

void TestExpListView::compareFollowsTheSelection()
{
    auto *page = new ExpLastWidget;
    ExpListView view(page, nullptr, QStringLiteral("test/lastSplitter"), 320, nullptr);
    ViewerRecord viewer;
    viewer.attach(&view);
    // Holds the ids passed in the latest call, since the test function clears it each time.
    QList<int> tested;
    view.setCompareTest([&tested](const QVector<QSharedPointer<ExpItem>> &items) {
        tested.clear();
        for (const QSharedPointer<ExpItem> &item : items)
            tested.append(item->id());
        return items.size() == 2;
    });
    QVERIFY(showView(view, *page));
    QVERIFY(waitUntil([&viewer] { return !viewer.opens.isEmpty(); }));
    QCOMPARE(viewer.addEnabled.last(), false);
    // Adds row 2 while row 0 stays selected and current. The test function must see {31, 33}, and
    // as that makes two items, adding is enabled. Nothing is awaited because the selection signals
    // are delivered directly.
    page->table->selectionModel()->select(page->model->index(2, 1),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(tested, (QList<int>{31, 33}));
    QCOMPARE(viewer.addEnabled.last(), true);
}

void TestExpListView::comparePanelOverTheViewer_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// The panel lies over the viewer beside the list: at the viewer's left edge,
// at its right edge when the list stands on the right.
void TestExpListView::comparePanelOverTheViewer()
{
    QFETCH(bool, rightToLeft);
    auto *page = new ExpLastWidget;
    auto *viewerWidget = new QWidget;
    ExpListView view(page, nullptr, QStringLiteral("test/lastSplitter"), 320, viewerWidget);
    view.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QCOMPARE(view.viewer(), viewerWidget);
    QCOMPARE(view.widget(1), viewerWidget);
    auto *panel = new QWidget;
    view.setComparePanel(panel);
    // As a child of the viewer widget the panel moves with it, and its position can be mapped to
    // the view further down.
    QCOMPARE(panel->parentWidget(), viewerWidget);
    view.resize(1200, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(!panel->isVisible());
    QVERIFY(!view.overlay()->isVisible());
    view.showCompare(true);
    QVERIFY(panel->isVisible());
    QVERIFY(view.overlay()->isVisible());
    // Where the panel's edge beside the list lies in the view, and where the
    // list ends.
    const auto besideTheList = [&] {
        // QRect::right() is the last column inside the rectangle, so 1 is added to get the edge.
        // With a list 320 wide and a handle of 7 in a view of 1200, the panel starts at 327 from
        // left to right, and from right to left it ends at 1200 - 320 - 7 = 873.
        const QRect onView(panel->mapTo(&view, QPoint()), panel->size());
        return view.isRightToLeft() ? onView.right() + 1 : onView.left();
    };
    const auto listEdge = [&] {
        const QRect list = page->geometry();
        return view.isRightToLeft() ? list.left() - view.handleWidth()
                                    : list.right() + 1 + view.handleWidth();
    };
    // The panel takes the full height of the view and a width of 500. In the view of 420 by 380
    // further down it is narrowed to 420.
    QCOMPARE(panel->size(), QSize(500, 600));
    QCOMPARE(besideTheList(), listEdge());
    // The handle moved: the viewer is narrower.
    view.setSizes({600, 593});
    QTRY_COMPARE(besideTheList(), listEdge());
    // The language's direction changes while the panel is shown.
    view.setLayoutDirection(rightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
    QTRY_COMPARE(besideTheList(), listEdge());
    view.resize(420, 380);
    QCOMPARE(panel->size(), QSize(420, 380));
    view.showCompare(false);
    QVERIFY(!panel->isVisible());
    QVERIFY(!view.overlay()->isVisible());
}

void TestExpListView::splitterStateIsKept()
{
    // Declared outside the block so that the widths outlive the first view. The block ends that
    // view's life before the saved state is examined and read by the second one.
    QList<int> sizes;
    {
        auto *page = new ExpLastWidget;
        ExpListView view(page, nullptr, QStringLiteral("test/lastSplitter"), 320, nullptr);
        view.resize(1000, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The key was removed in init(), so the width passed to the constructor applies.
        QCOMPARE(view.sizes().value(0), 320);
        QVERIFY(!view.childrenCollapsible());
        QCOMPARE(view.handleWidth(), 7);
        view.setSizes({450, 543});
        // Read back instead of taken from the line above, as a splitter may adjust the sizes it is
        // given to the limits of its widgets.
        sizes = view.sizes();
    }
    QVERIFY(!AppConfig::instance()
                     ->value(QStringLiteral("test/lastSplitter"))
                     .toByteArray()
                     .isEmpty());
    auto *page = new ExpLastWidget;
    ExpListView view(page, nullptr, QStringLiteral("test/lastSplitter"), 320, nullptr);
    // The same width as before, because a splitter spreads restored sizes over the space it has
    // and the numbers would differ otherwise.
    view.resize(1000, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.sizes(), sizes);
}

void TestExpListView::damagedSplitterStateIsIgnored()
{
    // A splitter state whose size list claims 2^31-1 entries.
    AppConfig::instance()->setValue(QStringLiteral("test/lastSplitter"),
                                    QByteArray::fromHex("000000ff000000017fffffff"));
    auto *page = new ExpLastWidget;
    ExpListView view(page, nullptr, QStringLiteral("test/lastSplitter"), 320, nullptr);
    view.resize(1000, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The default width must apply as if nothing had been saved. The orientation is checked too
    // because a saved splitter state carries it, so a partly applied state could show there.
    QCOMPARE(view.sizes().value(0), 320);
    QCOMPARE(view.orientation(), Qt::Horizontal);
}

void TestExpListView::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        auto *page = new ExpLastWidget;
        // A stand-in for the viewer's loading page.
        auto *viewerWidget = new QWidget;
        auto *loadingLabel = new QLabel(viewerWidget);
        loadingLabel->setAlignment(Qt::AlignCenter);
        (new QVBoxLayout(viewerWidget))->addWidget(loadingLabel);
        ExpListView view(page, nullptr, QStringLiteral("test/lastSplitter"), 320, viewerWidget);
        // Connected before the view is shown, so the label also gets the first loading text.
        connect(&view, &ExpListView::loadingRequested, loadingLabel,
                [loadingLabel](const QString &text, const QString &detail) {
                    loadingLabel->setText(text + QLatin1Char(' ') + detail);
                });
        auto *panel = new QLabel(QStringLiteral("Comparison"));
        // A label paints no background of its own by default, and the viewer would show through
        // the panel in the pictures.
        panel->setAutoFillBackground(true);
        view.setComparePanel(panel);
        QVERIFY(showView(view, *page));
        // Runs the event loop for a moment so that pending layout and painting are done before the
        // picture is taken.
        QTest::qWait(20);
        saveShot(&view,
                 dark ? QStringLiteral("explistview_dark") : QStringLiteral("explistview_light"));
        view.showCompare(true);
        QTest::qWait(20);
        saveShot(&view, dark ? QStringLiteral("explistview_compare_dark")
                             : QStringLiteral("explistview_compare_light"));
        // Showing the comparison must not squeeze the list below 170, and the panel has to cover
        // the full height.
        QVERIFY(page->width() >= 170);
        QCOMPARE(panel->height(), view.height());
    }
    ThemeManager::instance()->setDark(false);
}

VELMORA_TEST_MAIN(TestExpListView)
#include "tst_explistview.moc"
