/*
 * Shows the chakra picture of one current entry out of several and links it to a legend and the
 * mouse. Entries, options, hover state and hit testing live in the private object; this class
 * forwards to it and repaints. A legend row selects the entry through currentLegendRowChanged. A
 * click is reported as clickOnChakra, which createWithLegend can tie to showChakraInfo. The same
 * painting code serves the screen, paintTo and, through pixmaps, saved files.
 */
#include "display/chakrawidget.h"

#include "app/appconfig.h"
#include "app/drawhelpers.h"
#include "app/imagehelpers.h"
#include "app/thememanager.h"
#include "app/windowhelpers.h"
#include "display/legendwidget.h"
#include "display/picturelegend.h"
#include "interpretation/chakrainfo.h"
#include "interpretation/chakrainformation.h"
#include "pictures/chakrawidget_p.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

ChakraWidget::ChakraWidget(QWidget *parent)
    : QWidget(parent)
    , m_d(new ChakraWidgetPrivate)
{
    // Registered so that the pointer carried by mouseOverChakra can also travel through queued
    // connections.
    qRegisterMetaType<ChakraWidget *>("ChakraWidget*");
    // Without tracking, move events arrive only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
}

ChakraWidget::~ChakraWidget()
{
    delete m_d;
}

ChakraWidget *ChakraWidget::createWithLegend(QWidget *parent, bool withLegend, bool infoOnClick)
{
    auto *widget = new ChakraWidget(parent);
    if (LegendWidget *legend = PictureLegend::place(widget, parent, withLegend))
        widget->setLegendWidget(legend);
    if (infoOnClick)
        connect(widget, &ChakraWidget::clickOnChakra, widget, &ChakraWidget::showChakraInfo);
    return widget;
}

// Returns false for a null document or one that addExperiment refuses, leaving the current entry
// as it was. On success the last entry becomes current; the legend is not touched, so
// refreshLegend has to follow once the entries are in.
bool ChakraWidget::setChakraData(DataFile *document, const QString &title, bool after)
{
    if (!document || !m_d->addExperiment(document, title, after))
        return false;
    m_d->setCurrentEntry(m_d->entries().size() - 1);
    update();
    return true;
}

void ChakraWidget::clear()
{
    // The options outlive the entries.
    const bool balanced = m_d->circlesVisible();
    // The circles option is read before this call and set again after it, so the user's choice
    // survives. The hover index goes back to -1, meaning no chakra.
    m_d->clear();
    m_d->setCirclesVisible(balanced);
    m_d->setHoveredChakra(-1);
    if (m_legend)
        m_legend->clear();
    update();
}

void ChakraWidget::refreshLegend()
{
    if (!m_legend)
        return;
    m_legend->clear();
    for (const ChakraEntry &entry : m_d->entries())
        m_legend->addRow(entry.colour, entry.name, entry.comments);
    // Ends on the first row whichever entry was current before; the row change reaches the picture
    // through currentLegendRowChanged.
    m_legend->setCurrentRow(0);
}

int ChakraWidget::currentEntry() const
{
    return m_d->currentEntry();
}

void ChakraWidget::setTitle(const QString &title)
{
    m_d->setTitle(title);
    update();
}

void ChakraWidget::setShowTitle(bool on)
{
    m_d->setTitleVisible(on);
    update();
}

void ChakraWidget::setShowBalanced(bool on)
{
    m_d->setCirclesVisible(on);
    update();
}

void ChakraWidget::setShowAlignment(bool on)
{
    m_d->setAlignmentVisible(on);
    update();
}

void ChakraWidget::setSimpleView(bool on)
{
    m_d->setSimpleView(on);
    update();
}

bool ChakraWidget::simpleView() const
{
    return m_d->isSimpleView();
}

void ChakraWidget::setOnlyCenters(bool on)
{
    m_d->setOnlyCenters(on);
    update();
}

bool ChakraWidget::onlyCenters() const
{
    return m_d->isOnlyCenters();
}

void ChakraWidget::saveSettings(const QString &group) const
{
    m_d->writeSettings(group);
}

void ChakraWidget::loadSettings(const QString &group)
{
    m_d->readSettings(group);
    update();
}

void ChakraWidget::paintTo(QPainter *painter, const QRect &rect)
{
    // The last argument is the dark theme flag, so this output stays light whatever theme the
    // screen uses.
    m_d->paint(painter, rect, false);
}

void ChakraWidget::setLegendWidget(LegendWidget *legend)
{
    // Cuts all connections from the old legend to this widget, so its rows can no longer switch
    // the entry.
    if (m_legend)
        disconnect(m_legend, nullptr, this, nullptr);
    m_legend = legend;
    if (m_legend)
        connect(m_legend, &LegendWidget::currentRowChanged, this,
                &ChakraWidget::currentLegendRowChanged);
}

// A size of 0 x 200 gives a null pixmap, but a negative side is passed on to the private object.
// The legend is joined to the finished picture afterwards, at the same scale.
QPixmap ChakraWidget::renderPixmap(int width, int height, double scale, bool withLegend, bool wrap)
{
    // An empty picture has nothing to paint on.
    if ((width == 0 || height == 0) && width >= 0 && height >= 0)
        return QPixmap();
    const QPixmap picture = m_d->toPixmap(width, height, scale);
    return withLegend ? PictureLegend::join(picture, m_legend, scale, wrap) : picture;
}

bool ChakraWidget::saveImage(const QString &fileName, int width, int height, bool withLegend,
                             bool wrap)
{
    return savePictureFile(fileName, renderPixmap(width, height, 1.0, withLegend, wrap));
}

void ChakraWidget::currentLegendRowChanged(int currentrow)
{
    m_d->setCurrentEntry(currentrow);
    update();
}

void ChakraWidget::showChakraInfo(int index)
{
    ChakraEntry entry;
    // The index is used unchecked in the value and alignment arrays below, so only 0 to 6 may
    // pass, and there must be a current entry to fill the local copy.
    if (index < 0 || index > 6 || !m_d->currentEntryData(entry))
        return;
    const bool centres = m_d->isOnlyCenters();
    QMessageBox box(this);
    box.setWindowTitle(centres ? tr("Nervous center info") : tr("Chakra info"));
    box.setText(ChakraInformation::instance()->getChakraDescriptionStr(
            index, entry.values[size_t(index)], entry.alignments[size_t(index)], centres));
    QPixmap icon;
    if (centres) {
        const ChakraInfo *info = ChakraInformation::instance()->chakra(index);
        // Nervous centres have no picture of their own and get a dot in the chakra's colour, gray
        // if there is no information for the index.
        icon = colorDotPixmap(info ? info->color() : QColor(Qt::gray), 64, true);
    } else {
        // The picture files count from 1, so index 0 loads chakra_1.png.
        icon = loadCachedPixmap(QStringLiteral(":/images/chakra_%1.png").arg(index + 1));
    }
    // Keeps the icon sharp on scaled screens: 64 pixels at a ratio of 2 take up 32 logical pixels.
    // Setting it detaches this pixmap, so a shared cached copy keeps its own ratio.
    icon.setDevicePixelRatio(devicePixelRatioF());
    box.setIconPixmap(icon);
    box.setPalette(palette());
    // Blocks in a nested event loop until the box is closed.
    box.exec();
}

void ChakraWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    paintStyleBackground(this, &painter);
    m_d->paint(&painter, contentsRect(), ThemeManager::isDarkApplied());
}

void ChakraWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->localPos().toPoint();
    const int index = m_d->chakraAt(pos.x(), pos.y());
    // Repaints and signals only when the chakra under the mouse changes, not on every move. Moving
    // off a chakra counts as a change and emits index -1.
    if (index != m_d->hoveredChakra()) {
        m_d->setHoveredChakra(index);
        update();
        emit mouseOverChakra(this, index);
    }
    event->accept();
}

void ChakraWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint pos = event->localPos().toPoint();
        const int index = m_d->chakraAt(pos.x(), pos.y());
        if (index != -1)
            emit clickOnChakra(index);
    }
    // Accepted for every button and also beside the chakras, so the press does not travel on to
    // the parent widget.
    event->accept();
}
