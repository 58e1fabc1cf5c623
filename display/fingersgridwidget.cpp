/*
 * Lays out finger panels in a grid, fills them from a data file or an offline data string, and
 * joins their pictures into one. The setup methods go through setupPanels, which clears the grid
 * first; the load methods only fill panels that exist, so setup comes before loading. A panel is
 * known in two ways: by its position in m_panels and by its "pindex" number, which is also its key
 * in the image set m_images. The methods that add single panels need the scroll area from
 * createScrollArea, without which the new panel is not placed.
 */
#include "display/fingersgridwidget.h"

#include "app/drawhelpers.h"
#include "app/imagehelpers.h"
#include "app/windowhelpers.h"
#include "display/fingerpanel.h"
#include "document/datafile.h"
#include "document/ellipse.h"
#include "document/experimenttypes.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "document/scanimageset.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QThreadPool>
#include <QtConcurrent>

namespace {

// Carries an entry number into a pool task and the decoded result back. Apart from number, the
// fields mean something only when ok is true. The widgets themselves stay out of the tasks, since
// Qt allows them only on the GUI thread.
struct GridPanelLoad
{
    int number = 0;
    bool ok = false;
    int finger = 0;
    double cx = 0, cy = 0, a = 0, b = 0, theta = 0;
    QImage image;
    int histogram[256] = {};
};

// Runs on a pool thread: reads one entry of the set and decodes its picture.
void gridLoadPanelImage(const ScanImageSet *set, GridPanelLoad *load)
{
    // The entry is read into locals first, so a missing entry or a null picture leaves the result
    // untouched, with ok still false.
    Ellipse ellipse;
    QString text;
    QImage image;
    int tag = 0;
    if (!set->entry(load->number, tag, &ellipse, image, text) || image.isNull())
        return;
    // Both bounds matter: a list of 200 counts would fill levels 0 to 199 and leave 200 to 255 at
    // zero, and a longer list cannot run past the array.
    const QVector<quint32> counts = grayHistogram(image);
    for (int i = 0; i < 256 && i < counts.size(); ++i)
        load->histogram[i] = int(counts.at(i));
    load->finger = tag;
    load->cx = ellipse.cx();
    load->cy = ellipse.cy();
    load->a = ellipse.axisA();
    load->b = ellipse.axisB();
    load->theta = ellipse.theta();
    load->image = image;
    // Set last, after each field has its value.
    load->ok = true;
}

} // namespace

// The layout belongs to the widget, but the image set is a plain object that the destructor has to
// delete.
FingersGridWidget::FingersGridWidget(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QGridLayout(this))
    , m_images(new ScanImageSet)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_layout->setSpacing(4);
    m_layout->setContentsMargins(0, 0, 0, 0);
}

// Without the disconnect, deleting the child panels in the base class would run the lambda from
// createPanel on an m_panels that no longer exists.
FingersGridWidget::~FingersGridWidget()
{
    // The panels go with the widget's children, after this object's members.
    for (FingerPanel *panel : qAsConst(m_panels))
        disconnect(panel, nullptr, this, nullptr);
    m_panels.clear();
    delete m_images;
}

void FingersGridWidget::setupPanels(int columns, const QVector<FingerType::Type> &fingers,
                                    QObject *receiver, const char *clickedSlot,
                                    const char *editSlot, const char *removeSlot)
{
    clear();
    // At least one column, because the loop divides by this number.
    columns = qMax(1, columns);
    for (int i = 0; i < fingers.size(); ++i) {
        FingerPanel *panel
                = createPanel(fingers.at(i), receiver, clickedSlot, editSlot, removeSlot);
        // Fills row by row: with 5 columns, i = 7 gives row 1, column 2.
        m_layout->addWidget(panel, i / columns, i % columns);
    }
}

void FingersGridWidget::setupAllFingers(QObject *receiver, const char *clickedSlot,
                                        const char *editSlot, const char *removeSlot)
{
    QVector<FingerType::Type> fingers;
    for (int i = 0; i < FingerType::Count; ++i)
        fingers.append(FingerType::Type(i));
    // Panels follow the enum values, so position in m_panels equals the finger value right after
    // this setup.
    setupPanels(5, fingers, receiver, clickedSlot, editSlot, removeSlot);
}

void FingersGridWidget::setupRingFingers(QObject *receiver, const char *clickedSlot,
                                         const char *editSlot, const char *removeSlot)
{
    setupPanels(2, {FingerType::FINGER_4L, FingerType::FINGER_4R}, receiver, clickedSlot, editSlot,
                removeSlot);
}

void FingersGridWidget::setupOfflineImages(const QString &data, QObject *receiver,
                                           const char *clickedSlot, const char *editSlot,
                                           const char *removeSlot)
{
    // Leaves before setupPanels, so empty data keeps the present panels instead of clearing them.
    if (data.isEmpty())
        return;
    // Only non-empty pieces count: two pieces with a doubled separator between them still give 2.
    // Data made of separators alone gives 0 and also changes nothing.
    const int parts
            = data.split(QStringLiteral("!expdatasplitter!"), Qt::SkipEmptyParts, Qt::CaseSensitive)
                      .size();
    if (parts == 0)
        return;
    // As many columns as pieces puts all panels in one row. The cleared grid numbers them from 0,
    // and loadOfflineImages looks up the entries by these numbers and corrects the finger.
    setupPanels(parts, QVector<FingerType::Type>(parts, FingerType::FINGER_1R), receiver,
                clickedSlot, editSlot, removeSlot);
}

// Without loaded parameters it returns false and leaves the grid as it was. Once the panels are
// built, false comes from loadFingerParams and the new panels remain.
bool FingersGridWidget::setupOneFingerSeries(DataFile *file, QObject *receiver,
                                             const char *clickedSlot, const char *editSlot,
                                             const char *removeSlot)
{
    FingerParams *params = file ? file->fingerParams(false) : nullptr;
    if (!params || !params->loaded() || params->fingerList().isEmpty())
        return false;
    const QList<FingerParam *> list = params->fingerList();
    // The first entry decides the finger for the whole series; a null first entry falls back to
    // FINGER_1R.
    const FingerType::Type finger = list.first() ? list.first()->finger() : FingerType::FINGER_1R;
    setupPanels(list.size(), QVector<FingerType::Type>(list.size(), finger), receiver, clickedSlot,
                editSlot, removeSlot);
    return loadFingerParams(file, false);
}

void FingersGridWidget::clear()
{
    clearLayout(m_layout, true);
    // Panels created but never placed in the layout.
    const QVector<FingerPanel *> unplaced = m_panels;
    // The list is emptied before the panels are deleted, because each deletion runs the lambda
    // from createPanel, which changes m_panels. Walking m_panels itself here would mean changing
    // it during the loop.
    m_panels.clear();
    qDeleteAll(unplaced);
    // A grid layout never forgets its rows and columns: a fresh one, so that
    // the next setup's column count is its own.
    delete m_layout;
    // The old layout has to be gone first, as a widget accepts only one layout at a time.
    m_layout = new QGridLayout(this);
    m_layout->setSpacing(4);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // -1 means not measured, so the next added panel takes the width from the scroll area again.
    m_columnWidth = -1;
    // Panel numbers start again at 0 after a clear, so old entries would be taken for those of the
    // new panels.
    m_images->clear();
}

// Creates and registers a panel but does not place it; that is up to the caller. The destroyed
// handler only compares the pointer and never follows it, since the panel part of the object is
// gone by then.
FingerPanel *FingersGridWidget::createPanel(FingerType::Type finger, QObject *receiver,
                                            const char *clickedSlot, const char *editSlot,
                                            const char *removeSlot)
{
    // One above the highest number in use, so living panels never share one. With 0, 1, 2 and
    // panel 1 removed, the next is 3; with panel 2 removed instead, 2 is given again.
    const int number = maxPanelIndex() + 1;
    FingerPanel *panel = FingerPanel::createWithStatus(this, finger, receiver, clickedSlot,
                                                       editSlot, removeSlot);
    panel->setProperty("pindex", number);
    // Deleted by clearLayout, or by the grid as its child: forget it then.
    connect(panel, &QObject::destroyed, this,
            [this, panel]() { m_panels.removeAll(static_cast<FingerPanel *>(panel)); });
    m_panels.append(panel);
    return panel;
}

FingerPanel *FingersGridWidget::addPanelInColumn(int column, FingerType::Type finger,
                                                 QObject *receiver, const char *clickedSlot,
                                                 const char *editSlot, const char *removeSlot)
{
    FingerPanel *panel = createPanel(finger, receiver, clickedSlot, editSlot, removeSlot);
    // The panel is returned unplaced but stays in m_panels, where clear() finds and deletes it.
    if (!m_scrollArea)
        return panel;
    // Measured once and kept until clear(), so later panels match the earlier ones even if the
    // area has been resized. A width of 620 with spacing 4 gives (620 - 20) / 3 = 200, and a
    // minimum height of 150.
    if (m_columnWidth == -1)
        m_columnWidth = (m_scrollArea->width() - 5 * m_layout->horizontalSpacing()) / 3;
    panel->setMinimumHeight((3 * m_columnWidth) / 4);
    panel->setMaximumWidth(m_columnWidth);
    // rowCount() covers the whole grid, so the new row lies below the rows used by any column.
    m_layout->addWidget(panel, m_layout->rowCount(), column);
    scrollToEnd(true);
    return panel;
}

FingerPanel *FingersGridWidget::addPanelInRow(int row, FingerType::Type finger, QObject *receiver,
                                              const char *clickedSlot, const char *editSlot,
                                              const char *removeSlot)
{
    FingerPanel *panel = createPanel(finger, receiver, clickedSlot, editSlot, removeSlot);
    if (!m_scrollArea)
        return panel;
    // Shares m_columnWidth with addPanelInColumn: whichever runs first after a clear() fixes the
    // size for both.
    if (m_columnWidth == -1)
        m_columnWidth = (m_scrollArea->width() - 5 * m_layout->horizontalSpacing()) / 3;
    panel->setMinimumWidth(m_columnWidth);
    panel->setMaximumHeight((3 * m_columnWidth) / 4);
    m_layout->addWidget(panel, row, m_layout->columnCount());
    scrollToEnd(false);
    return panel;
}

// Must run after the panel is in the layout. The content is resized and pending events are handled
// first, so that the scroll bar's maximum includes the new panel when it is read. Other event
// handlers may therefore run before the caller gets its panel back.
void FingersGridWidget::scrollToEnd(bool vertical)
{
    if (!m_scrollArea)
        return;
    if (QWidget *content = m_scrollArea->widget())
        content->resize(content->sizeHint());
    QCoreApplication::processEvents();
    QScrollBar *bar
            = vertical ? m_scrollArea->verticalScrollBar() : m_scrollArea->horizontalScrollBar();
    // The bar is the parent, so the animation cannot outlive it; otherwise it deletes itself when
    // it stops.
    auto *animation = new QPropertyAnimation(bar, "sliderPosition", bar);
    animation->setDuration(1000);
    animation->setStartValue(bar->value());
    animation->setEndValue(bar->maximum());
    animation->setEasingCurve(QEasingCurve::OutSine);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Null and panels of another grid are ignored. The remaining panels keep their cells and numbers,
// but those after the removed one move down a position in m_panels.
void FingersGridWidget::removePanel(FingerPanel *panel)
{
    if (!panel || !m_panels.contains(panel))
        return;
    // The entry is removed while the panel still exists, because its number is read from the
    // panel.
    if (m_keepImages)
        m_images->removeImage(panelIndex(panel));
    m_layout->removeWidget(panel);
    m_panels.removeAll(panel);
    delete panel;
}

FingerPanel *FingersGridWidget::panel(int position) const
{
    // Takes a position in m_panels, which differs from the "pindex" number once a panel has been
    // removed; panelByIndex searches by number.
    return position >= 0 && position < m_panels.size() ? m_panels.at(position) : nullptr;
}

int FingersGridWidget::panelIndex(const FingerPanel *panel)
{
    // 0 is also the number of a real panel, so the result does not reveal a null argument.
    return panel ? panel->property("pindex").toInt() : 0;
}

int FingersGridWidget::maxPanelIndex() const
{
    // Starting at -1 gives the first panel of an empty grid the number 0.
    int result = -1;
    for (const FingerPanel *panel : m_panels) {
        bool ok = false;
        const int number = panel->property("pindex").toInt(&ok);
        if (ok)
            result = qMax(result, number);
    }
    return result;
}

FingerPanel *FingersGridWidget::panelByIndex(int number) const
{
    for (FingerPanel *panel : m_panels) {
        bool ok = false;
        // The check of ok keeps a panel without a usable number from matching 0, which toInt
        // returns on failure.
        if (panel->property("pindex").toInt(&ok) == number && ok)
            return panel;
    }
    return nullptr;
}

bool FingersGridWidget::isComplete() const
{
    for (const FingerPanel *panel : m_panels)
        if (panel->isNull())
            return false;
    // Also true for a grid without panels.
    return true;
}

// A position out of range leaves the active panel as it is. Otherwise the others are switched off
// before the new one is switched on, so two are never active together.
void FingersGridWidget::setActivePanel(int position)
{
    if (position < 0 || position >= m_panels.size())
        return;
    for (FingerPanel *panel : qAsConst(m_panels))
        if (panel->active())
            panel->setActive(false);
    m_panels.at(position)->setActive(true);
}

void FingersGridWidget::setActivePanel(FingerPanel *panel)
{
    const int position = m_panels.indexOf(panel);
    if (position >= 0)
        setActivePanel(position);
}

// Like the next two methods, it reaches only the panels present now; panels added later do not
// take over the setting.
void FingersGridWidget::setEditButtonsVisible(bool visible)
{
    for (FingerPanel *panel : qAsConst(m_panels))
        panel->setEditButtonVisible(visible);
}

void FingersGridWidget::setRemoveButtonsVisible(bool visible)
{
    for (FingerPanel *panel : qAsConst(m_panels))
        panel->setRemoveButtonVisible(visible);
}

void FingersGridWidget::setShowFingerNames(bool show)
{
    for (FingerPanel *panel : qAsConst(m_panels))
        panel->setShowFingerName(show);
}

// Empties what the panels show but keeps the panels and the entries in m_images, so
// offlineDataString still covers them.
void FingersGridWidget::clearImages()
{
    for (FingerPanel *panel : qAsConst(m_panels)) {
        panel->clearImage(tr("No image"));
        panel->setPanelState(Scanner::NO_STATE);
        panel->setEditButtonVisible(false);
    }
}

// Returns true only if each panel got its parameters. It stops at the first failure, and the
// panels filled before that keep their new data.
bool FingersGridWidget::loadFingerParams(DataFile *file, bool after)
{
    FingerParams *params = file ? file->fingerParams(after) : nullptr;
    if (!params || !params->loaded() || params->fingerList().isEmpty())
        return false;
    const QList<FingerParam *> list = params->fingerList();
    // In a one-finger file the finger cannot tell the entries apart, so they are matched by
    // position. With 3 entries and 5 panels, three are filled and the result is false; surplus
    // entries are ignored.
    if (file->expType() == ExperimentTypes::ONEFINGER_SCAN) {
        for (int k = 0; k < m_panels.size(); ++k) {
            if (k >= list.size())
                return false;
            m_panels.at(k)->setFingerParam(list.at(k));
        }
        return true;
    }
    for (FingerPanel *panel : qAsConst(m_panels)) {
        const FingerParam *param = params->get(panel->finger());
        if (!param)
            return false;
        panel->setFingerParam(param);
    }
    return true;
}

bool FingersGridWidget::loadOfflineImages(const QString &data, bool first)
{
    if (!m_images->fromOfflineDataString(data, first ? 1 : 0))
        return false;
    // Given its full size before the tasks start, because they hold pointers to its elements and a
    // later resize could move them.
    QVector<GridPanelLoad> loads(m_panels.size());
    QList<QFuture<void>> tasks;
    const ScanImageSet *set = m_images;
    for (int i = 0; i < m_panels.size(); ++i) {
        loads[i].number = panelIndex(m_panels.at(i));
        GridPanelLoad *load = &loads[i];
        tasks.append(QtConcurrent::run(QThreadPool::globalInstance(),
                                       [set, load]() { gridLoadPanelImage(set, load); }));
    }
    // All tasks must end before the results are read, and before this method returns, since they
    // write into its local list. The calling thread is blocked meanwhile.
    for (QFuture<void> &task : tasks)
        task.waitForFinished();
    bool all = true;
    for (int i = 0; i < m_panels.size(); ++i) {
        const GridPanelLoad &load = loads.at(i);
        // A panel whose entry could not be read keeps its present content; the others are still
        // filled and the result becomes false.
        if (!load.ok) {
            all = false;
            continue;
        }
        FingerPanel *panel = m_panels.at(i);
        if (load.finger != int(panel->finger()))
            panel->setFinger(FingerType::Type(load.finger));
        Ellipse ellipse;
        ellipse.set(load.cx, load.cy, load.a, load.b, load.theta);
        panel->setEllipse(ellipse);
        panel->setImage(load.image, load.histogram, false, true);
    }
    return all;
}

// Empties the image set whether keep is true or false, so it has to be called before the first
// addImage.
void FingersGridWidget::setKeepImages(bool keep)
{
    m_keepImages = keep;
    m_images->clear();
}

bool FingersGridWidget::addImage(int number, int finger, const Ellipse *ellipse,
                                 const QImage &image, const QString &text)
{
    // Stores the entry whatever m_keepImages says, and does not change what a panel shows.
    return m_images->addImage(number, finger, ellipse, image, text);
}

bool FingersGridWidget::addImage(FingerPanel *panel, int finger, const Ellipse *ellipse,
                                 const QImage &image, const QString &text)
{
    // The panel must not be null, since panelIndex would turn that into number 0.
    return addImage(panelIndex(panel), finger, ellipse, image, text);
}

bool FingersGridWidget::setPanelImage(FingerPanel *panel, int finger, const Ellipse *ellipse,
                                      const QImage &image)
{
    return m_images->replaceImage(panelIndex(panel), finger, ellipse, image);
}

QString FingersGridWidget::offlineDataString() const
{
    return m_images->toOfflineDataString();
}

// setWidget makes the scroll area the parent of this grid, so deleting the area deletes the grid
// too. The area is returned without a parent, and the caller has to place it.
QScrollArea *FingersGridWidget::createScrollArea()
{
    m_scrollArea = new QScrollArea;
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(this);
    return m_scrollArea;
}

void FingersGridWidget::updatePanelSizes()
{
    if (!m_scrollArea)
        return;
    int left = 0, top = 0, right = 0, bottom = 0;
    m_layout->getContentsMargins(&left, &top, &right, &bottom);
    // Sized for four panels side by side with three gaps. With width 814, no margins and spacing
    // 4, available is 802, w = 800 / 4 = 200 and h = 150.
    const int available = m_scrollArea->width() - left - right - 3 * m_layout->spacing();
    const int w = (available - 2) / 4;
    const int h = (3 * w) / 4;
    for (FingerPanel *panel : qAsConst(m_panels))
        panel->setFixedSize(w, h);
    m_scrollArea->setFixedHeight(h + top + bottom + m_scrollArea->verticalScrollBar()->height()
                                 + 2);
}

// Takes the pictures in the order of m_panels and breaks them into rows by the layout's column
// count; the actual cells are not consulted. An empty grid gives a null pixmap.
QPixmap FingersGridWidget::renderGrid(bool legendOnFirstOnly)
{
    if (m_panels.isEmpty())
        return QPixmap();
    const int columns = qMax(1, m_layout->columnCount());
    QList<QPixmap> pictures;
    QSize largest;
    for (int i = 0; i < m_panels.size(); ++i) {
        const bool names = legendOnFirstOnly ? i == 0 : true;
        pictures.append(m_panels.at(i)->renderPixmap(names));
        // Width and height grow separately: 300 x 200 and 250 x 240 give 300 x 240. If no panel
        // has a picture, the size stays empty and the null pictures are left alone.
        largest = largest.expandedTo(pictures.last().size());
    }
    // A panel without picture keeps its place as a white square, so that the
    // pictures stay under the columns of their fingers.
    for (QPixmap &picture : pictures)
        if (picture.isNull() && !largest.isEmpty()) {
            picture = QPixmap(largest);
            picture.fill(Qt::white);
        }
    QList<QPixmap> rows;
    QList<QPixmap> row;
    for (int i = 0; i < pictures.size(); ++i) {
        row.append(pictures.at(i));
        // The second condition closes a last row that is not full: 7 pictures in 5 columns make
        // rows of 5 and 2.
        if (row.size() == columns || i == m_panels.size() - 1) {
            rows.append(joinPixmaps(row, false, 10, Qt::white, Qt::AlignLeft | Qt::AlignTop));
            row.clear();
        }
    }
    return joinPixmaps(rows, true, 10, Qt::white, Qt::AlignLeft | Qt::AlignTop);
}

bool FingersGridWidget::saveAsPng(const QString &fileName, bool legendOnFirstOnly)
{
    if (fileName.isEmpty())
        return false;
    // An empty grid arrives here as a null pixmap, and the result is whatever savePictureFile
    // reports.
    return savePictureFile(fileName, renderGrid(legendOnFirstOnly));
}
