/*
 * Joins an experiment list and a viewer in a splitter and decides when the viewer may open the
 * current row. A row change or a finished download leads to openCurrentRow, which either queues
 * the missing file or emits openRequested with the path, a card, the id and the comments. The
 * outcome comes back through openFinished, and only then does a freshly opened row have its
 * compare action tested again. Download reports pass through showLoadingFor, which lets through
 * only those of the current row. The compare panel and the overlay lie on top of the viewer, so
 * the panel is placed again whenever the splitter or the viewer changes size.
 */
#include "cards/explistview.h"

#include "app/appconfig.h"
#include "app/texthelpers.h"
#include "app/windowhelpers.h"
#include "cards/cardlistjsontable.h"
#include "cards/cardlistwidget.h"
#include "cards/explistcontainer.h"
#include "cards/explistwidget.h"
#include "cards/explistwidgetbase.h"
#include "cards/jsontableview.h"
#include "cards/jsontablewidget.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/downloadsource.h"
#include "cloud/items/cardsjsonmodel.h"
#include "cloud/items/explastmodel.h"
#include "cloud/items/explistmodel.h"
#include "cloud/items/exprecvmodel.h"
#include "cloud/items/lastexpitem.h"
#include "ui_explistcontainer.h"
#include "widgets/overlaywidget.h"

#include <QItemSelectionModel>
#include <QTimer>

ExpListView::ExpListView(ExpListWidgetBase *listWidget, QWidget *mainWindow,
                         const QString &settingsKey, int listWidth, QWidget *viewer,
                         QWidget *parent)
    : QSplitter(Qt::Horizontal, parent)
    , m_listWidget(listWidget)
    , m_mainWindow(mainWindow)
    , m_settingsKey(settingsKey)
{
    // Lets Qt carry this pointer type in a queued connection, as openRequested has it among its
    // arguments.
    qRegisterMetaType<QSharedPointer<CardItem>>("QSharedPointer<CardItem>");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    if (DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
                ContentSourceManager::EXP_DOWNLOAD_SOURCE)) {
        connect(source, &DownloadSource::started, this, &ExpListView::expdownloadstarted);
        connect(source, &DownloadSource::downloading, this, &ExpListView::expdownloading);
        connect(source, &DownloadSource::finished, this, &ExpListView::expdownloadfinished);
    }

    // The current row decides what is opened, the selection what is downloaded and compared, so
    // the two signals have separate slots.
    ExpListContainer *box = container();
    connect(box->table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ExpListView::currentExpRowChanged);
    connect(box->table()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ExpListView::expSelectionChanged);
    connect(box->tableWidget(), &JSONTableWidget::onUpdateList, this,
            &ExpListView::updateCompareActions);

    // Without a viewer from the caller a plain widget stands in, so the code below can rely on
    // m_viewer being set.
    m_viewer = viewer ? viewer : new QWidget;
    m_viewer->setParent(this);
    m_viewer->installEventFilter(this);

    addWidget(m_listWidget);
    addWidget(m_viewer);

    m_overlay = new OverlayWidget(m_viewer);
    m_overlay->hide();

    // The viewer takes what the splitter gains or loses, so that the list
    // keeps its width.
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    // The starting widths come before the restore, so that a state stored by the destructor can
    // replace them.
    setSizes({listWidth, 1000});
    restoreSplitterState(this, AppConfig::instance()->value(m_settingsKey).toByteArray());
    styleSplitter(this);
}

ExpListView::~ExpListView()
{
    // The list and the viewer are destroyed after this body, so saveState() still sees their
    // widths.
    AppConfig::instance()->setValue(m_settingsKey, saveState());
}

ExpListContainer *ExpListView::container() const
{
    return m_listWidget->container;
}

// The panel becomes a child of the viewer, not a third splitter pane, and stays hidden until
// showCompare(true). Null leaves the view without a panel.
void ExpListView::setComparePanel(QWidget *panel)
{
    m_comparePanel = panel;
    if (!m_comparePanel)
        return;
    m_comparePanel->setParent(m_viewer);
    m_comparePanel->move(0, 0);
    m_comparePanel->hide();
    placeCompareList();
}

void ExpListView::setCompareTest(const CompareTest &test)
{
    m_compareTest = test;
    updateCompareActions();
}

void ExpListView::currentExpRowChanged(const QModelIndex &current, const QModelIndex &previous)
{
    Q_UNUSED(current)
    Q_UNUSED(previous)
    // A row the user comes back to is downloaded afresh.
    m_invalidDownloadId = -1;
    m_invalidDownloads = 0;
    // -1 says that no download has just ended, so none is counted as a failed try.
    openCurrentRow(-1);
}

// Opens the current row, whichever id has just finished; finishedId only serves to count downloads
// that brought no file. For row 7 without a file, the first call sets the count to 0 and queues
// it, the first finish makes it 1 and queues again, the second makes it 2 and stops with a
// message.
void ExpListView::openCurrentRow(int finishedId)
{
    ExpListContainer *box = container();
    // Comparing stays off while the row is being loaded; updateCompareActions can switch it on
    // again.
    box->form()->actionCompare->setEnabled(false);
    emit compareAddEnabledChanged(false);

    const QModelIndex current = box->table()->currentIndex();
    if (!current.isValid() || current.row() < 0 || current.column() < 0 || !current.model()) {
        emit loadingRequested(QString(), QString());
        return;
    }
    const QSharedPointer<ExpItem> item
            = box->model()->getItemByRow(current.row()).dynamicCast<ExpItem>();
    if (!item)
        return;
    const int id = item->id();

    ContentSourceManager *manager = ContentSourceManager::instance();
    DownloadSource *source = manager->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    if (!source || !source->exists(id)) {
        // The count belongs to one id, so another row starts again from 0.
        if (m_invalidDownloadId != id) {
            m_invalidDownloadId = id;
            m_invalidDownloads = 0;
        }
        if (finishedId == id)
            ++m_invalidDownloads;
        if (m_invalidDownloads >= 2) {
            // Two downloads brought no usable file: no more tries until the
            // user selects the row again.
            showLoadingFor(id, tr("Download failed: %1").arg(tr("no valid experiment file")));
            return;
        }
        if (finishedId == id) {
            // The queue still counts the finished download as running while
            // it reports it: the second try is queued once that is over.
            QTimer::singleShot(0, this, [id]() {
                ContentSourceManager::instance()->appendExpToDownloadQueue(id);
            });
        } else {
            manager->appendExpToDownloadQueue(id);
        }
        showLoadingFor(id, QString());
        return;
    }

    // Starts as a blank card, so receivers of openRequested get an object even when no card or row
    // data is found below.
    QSharedPointer<CardItem> card(new CardItem);
    if (qobject_cast<ExpListModel *>(box->model())) {
        auto *page = qobject_cast<ExpListWidget *>(m_listWidget);
        CardListWidget *cards = page ? page->cardList() : nullptr;
        if (cards) {
            const QSharedPointer<CardItem> current
                    = cards->cardsModel->getItem(cards->cardsTable->currentId())
                              .dynamicCast<CardItem>();
            if (current)
                card = current;
        }
    } else if (qobject_cast<ExpLastModel *>(box->model())
               || qobject_cast<ExpRecvModel *>(box->model())) {
        // These lists have no card list beside them, so the card is put together from the name,
        // sex and birthday in the row itself.
        const QSharedPointer<LastExpItem> row
                = box->model()->getItemByRow(box->table()->currentRow()).dynamicCast<LastExpItem>();
        if (row) {
            if (card->name() != row->name())
                card->setName(row->name());
            if (card->sex() != row->sex())
                card->setSex(row->sex());
            if (card->birthday() != row->birthday())
                card->setBirthday(row->birthday());
        }
    }

    emit openRequested(manager->getExpFileName(id), card, id, item->comments());
}

// A failure of an experiment that is no longer current shows nothing, since showLoadingFor drops
// it.
void ExpListView::openFinished(int expId, bool opened)
{
    if (!opened)
        showLoadingFor(expId, tr("Error loading experiment file."));
    else if (container()->table()->currentId() == expId)
        updateCompareActions();
}

void ExpListView::showLoadingFor(int id, const QString &detail)
{
    if (container()->table()->currentId() == id)
        emit loadingRequested(tr("Loading..."), detail);
}

void ExpListView::expdownloadstarted(int id)
{
    showLoadingFor(id, QString());
}

void ExpListView::expdownloading(int id, int percent)
{
    showLoadingFor(id, percentValueText(percent));
}

void ExpListView::expdownloadfinished(int id, bool iserror, const QString &errorstring)
{
    // A reported error is final here: it is neither counted nor queued again, unlike a download
    // that ends without a usable file.
    if (iserror) {
        showLoadingFor(id, tr("Download failed: %1").arg(errorstring));
        return;
    }
    openCurrentRow(id);
}

void ExpListView::expSelectionChanged(const QItemSelection &selected,
                                      const QItemSelection &deselected)
{
    Q_UNUSED(selected)
    Q_UNUSED(deselected)
    const QVector<int> ids = container()->table()->selectedIds();
    // Every selected experiment is queued, not just the current one.
    for (int id : ids)
        ContentSourceManager::instance()->appendExpToDownloadQueue(id);
    updateCompareActions();
}

void ExpListView::updateCompareActions()
{
    ExpListContainer *box = container();
    bool enabled = false;
    // Without an installed test comparing stays disabled. The selection may hold null entries,
    // which the test receives as they are.
    if (!box->isListEmpty() && m_compareTest)
        enabled = m_compareTest(box->selectedExperiments());
    box->form()->actionCompare->setEnabled(enabled);
    emit compareAddEnabledChanged(enabled);
}

void ExpListView::onexpDataChanged(int expId, const QString &expData)
{
    if (expData.isEmpty())
        return;
    // The document may belong to another experiment than the row that is
    // current by now: its data never goes to a row of another id.
    if (expId < 0 || expId != container()->table()->currentId())
        return;
    // Emitted before the next call, which stores the data and sends the experiment to the server.
    emit saveRequested();
    container()->setCurrentExpData(expData);
}

void ExpListView::placeComparePanel(QWidget *panel, const QSize &room)
{
    if (!panel)
        return;
    // At least 500 wide, more if the panel needs it, but never wider than the room: a minimum hint
    // of 620 gives 620 in a room of 1200 and 400 in a room of 400.
    const int wanted = qMax(500, panel->minimumSizeHint().width());
    const int width = qMin(room.width(), wanted);
    panel->resize(width, room.height());
    // Beside the list: the panel's parent's left edge, its right edge in a
    // right-to-left language (the list stands on the right then).
    const QWidget *parent = panel->parentWidget();
    // Right to left, a panel 620 wide in a parent of 900 starts at x = 280.
    panel->move(parent && panel->isRightToLeft() ? parent->width() - width : 0, 0);
}

bool ExpListView::eventFilter(QObject *watched, QEvent *event)
{
    // The viewer is resized by the splitter's handle as well, and mirrored
    // with a language; the panel stays beside the list.
    if (watched == m_viewer
        && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange))
        placeCompareList();
    // The event is only observed; the viewer still gets it unless the base class filters it.
    return QSplitter::eventFilter(watched, event);
}

void ExpListView::placeCompareList()
{
    // The room is the size of the whole splitter, not of the viewer.
    placeComparePanel(m_comparePanel, size());
}

void ExpListView::resizeEvent(QResizeEvent *event)
{
    // size() is already the new one here. If the base call then resizes the viewer, eventFilter
    // places the panel once more.
    placeCompareList();
    QSplitter::resizeEvent(event);
}

void ExpListView::showCompare(bool compare)
{
    placeCompareList();
    m_overlay->setVisible(compare);
    if (m_comparePanel) {
        m_comparePanel->setVisible(compare);
        // The overlay is a sibling inside the viewer, so the panel has to be raised above it.
        m_comparePanel->raise();
    }
}
