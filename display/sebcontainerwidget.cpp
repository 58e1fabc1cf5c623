/*
 * Stacks five zone bars in a column, fills them from a document's analysis values and paints them
 * with their legend into pictures. The constructor builds the bars from the zone lists; values
 * come in through setBarData(), which ends with recalculate(), or through addBarValue() and
 * addBarRange(), which leave that call to the caller. Pictures are not grabbed from the screen:
 * pictureStack() copies the painters of the shown bars and the render methods join the results.
 * isBarShown() decides for both the height and the picture, so the two agree on which bars count.
 */
#include "display/sebcontainerwidget.h"

#include "app/bidihelpers.h"
#include "app/drawhelpers.h"
#include "app/imagehelpers.h"
#include "app/windowhelpers.h"
#include "display/hzonesbarwidget.h"
#include "display/legendwidget.h"
#include "document/datafile.h"
#include "interpretation/analysisparams.h"
#include "interpretation/analysiszones.h"
#include "interpretation/analysiszoneslist.h"
#include "plot/hzonesbarwidget_p.h"

#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// Without zones the bar stays bare but still takes its place in the layout, so the bar pointers
// are never null. stepForSpan gets the width of each zone, max minus min.
HZonesBarWidget *sebMakeBar(QWidget *parent, QVBoxLayout *layout, const AnalysisZones *zones,
                            const std::function<double(double)> &stepForSpan)
{
    auto *bar = new HZonesBarWidget(parent);
    if (zones) {
        bar->setCaption(zones->name());
        for (const AnalysisZone *zone : zones->zones())
            bar->addZone(zone, stepForSpan(zone->max() - zone->min()));
    }
    layout->addWidget(bar);
    return bar;
}

} // namespace

SEBContainerWidget::SEBContainerWidget(bool energyScale, QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);

    const AnalysisZonesList *list = AnalysisZonesList::instance();
    // The limit itself falls to the smaller step: a zone from 0 to 1 has span 1.0 and gets 0.5,
    // one from 0 to 2 gets 1.0.
    m_stress = sebMakeBar(this, layout, list->stress(),
                          [](double span) { return span > 1.0 ? 1.0 : 0.5; });
    m_energy = sebMakeBar(this, layout, energyScale ? list->energy() : list->energyOne(),
                          [energyScale](double) { return energyScale ? 10.0 : 1.0; });
    // The steps do not grow with the span, so the test for the widest zones has to come first:
    // span 3 gives 0.5, span 1.5 gives 0.85 and span 1 gives 0.4.
    m_balance = sebMakeBar(this, layout, list->organsDisbalanceDomination(), [](double span) {
        if (span > 2.0)
            return 0.5;
        return span > 1.0 ? 0.85 : 0.4;
    });
    m_balance->setAbsoluteValues(true);
    m_balance->setAbsoluteScale(true);
    m_balance->setShowValueLine(true);
    m_balance->setShowZoneName(false);
    m_resilience = sebMakeBar(this, layout, list->resilience(), [](double) { return 10.0; });
    m_energyReserve = sebMakeBar(this, layout, list->energyReserve(), [](double) { return 10.0; });
    layout->addStretch();

    // The order must follow the Bar enum, because callers and isBarShown() index this list with
    // its values. m_expanded holds one flag for each entry.
    m_bars = {m_stress, m_energy, m_balance, m_resilience, m_energyReserve};
    m_expanded = QVector<bool>(BarCount, true);
    recalculate();
}

SEBContainerWidget::~SEBContainerWidget() = default;

SEBContainerWidget *SEBContainerWidget::createWithLegend(QWidget *host, bool withLegend)
{
    auto *container = new SEBContainerWidget(true, host);
    container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *scroll = new QScrollArea();
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The scroll area takes the container over from the host as its child.
    scroll->setWidget(container);
    QLayout *hostLayout = host ? host->layout() : nullptr;
    if (!withLegend) {
        if (hostLayout)
            hostLayout->addWidget(scroll);
        else
            scroll->setParent(host);
        return container;
    }
    auto *splitter = new QSplitter(Qt::Horizontal, host);
    splitter->addWidget(scroll);
    LegendWidget *legend = nullptr;
    splitter->addWidget(LegendWidget::createPanel(&legend));
    container->setLegendWidget(legend);
    styleSplitter(splitter);
    if (hostLayout)
        hostLayout->addWidget(splitter);
    // Relative weights again: the scroll area gets about five times the width of the legend.
    splitter->setSizes({1000, 200});
    return container;
}

// The checks come before the first addValue(), so a document without loaded values leaves all bars
// as they were.
bool SEBContainerWidget::setBarData(DataFile *file, const QString &name, bool after)
{
    AnalysisParams *params = file ? file->analysisParams(after) : nullptr;
    if (!params || !params->loaded())
        return false;
    const QString description = file->comments();
    m_stress->addValue(name, params->stress(), description, QColor());
    m_energy->addValue(name, params->energy(), description, QColor());
    // The left share is negated to lie on the other side of zero: 3 on the left and 5 on the right
    // become the range -3 to 5. The constructor has switched this bar to absolute values.
    m_balance->addRange(name, -params->leftBalanceEnergyDomination(),
                        params->rightBalanceEnergyDomination(), description, QColor(), QColor());
    m_balance->setValueTexts(tr("L", "Side"), tr("R", "Side"));
    m_resilience->addValue(name, params->resilience(), description, QColor());
    m_energyReserve->addValue(name, params->energyReserve(), description, QColor());
    // Replaces an earlier setBarExpanded() choice for the last three bars by whether they hold
    // data; stress and energy keep theirs.
    for (int i = BalanceBar; i < BarCount; ++i)
        setBarExpanded(i, !m_bars.at(i)->isEmpty());
    recalculate();
    return true;
}

void SEBContainerWidget::addBarValue(int bar, const QString &name, double value,
                                     const QString &description, const QColor &color)
{
    // value() gives null for an index outside the list, so an unknown bar is ignored.
    if (HZonesBarWidget *widget = m_bars.value(bar))
        widget->addValue(name, value, description, color);
}

void SEBContainerWidget::addBarRange(int bar, const QString &name, double value1, double value2,
                                     const QString &description, const QColor &color1,
                                     const QColor &color2)
{
    if (HZonesBarWidget *widget = m_bars.value(bar))
        widget->addRange(name, value1, value2, description, color1, color2);
}

void SEBContainerWidget::clear()
{
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->clear();
}

void SEBContainerWidget::recalculate()
{
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->recalculate();
}

void SEBContainerWidget::setBarExpanded(int bar, bool expanded)
{
    if (bar < 0 || bar >= m_bars.size())
        return;
    m_expanded[bar] = expanded;
    m_bars.at(bar)->setVisible(expanded);
}

bool SEBContainerWidget::isBarExpanded(int bar) const
{
    return m_expanded.value(bar, false);
}

void SEBContainerWidget::setAllBarsExpanded(bool expanded)
{
    for (int i = 0; i < m_bars.size(); ++i)
        setBarExpanded(i, expanded);
}

void SEBContainerWidget::setLegendWidget(LegendWidget *legend)
{
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->setLegendWidget(legend);
}

LegendWidget *SEBContainerWidget::legendWidget() const
{
    // setLegendWidget() gives all bars the same legend, so the first one can answer for the stack.
    return m_stress->legendWidget();
}

void SEBContainerWidget::refreshLegend()
{
    m_stress->refreshLegend();
}

bool SEBContainerWidget::isBarShown(int index) const
{
    // Uses the stored flag and not the widget's visibility, which Qt reports as false while a
    // parent is hidden. The default also turns away a bad index before at() is reached below.
    if (!m_expanded.value(index, false))
        return false;
    return index < BalanceBar || !m_bars.at(index)->isEmpty();
}

int SEBContainerWidget::contentHeight() const
{
    int height = 0;
    for (int i = 0; i < m_bars.size(); ++i) {
        if (isBarShown(i))
            height += m_bars.at(i)->sizeHint().height();
    }
    // The legend's rows count too, as pictureStack() puts them under the bars; the layout's
    // spacing is left out.
    if (const LegendWidget *legend = legendWidget())
        height += legend->rowsHeight(-1, false);
    return height;
}

PictureStack SEBContainerWidget::pictureStack(int width, int height, double scale,
                                              bool wrapLegend) const
{
    // The bars are painted straight into the picture: at three times their
    // size for a report they are large.
    PictureStack stack;
    for (int i = 0; i < m_bars.size(); ++i) {
        // A bar without width has no picture.
        if (!isBarShown(i) || (width == 0 && height >= 0))
            continue;
        // Painting may happen later and on another thread, so it works on a copy that later
        // changes to the widget do not reach. The shared pointer in the lambda keeps the copy
        // alive until the last user is done.
        auto bar = std::make_shared<HZonesBarWidgetPrivate>(*m_bars.at(i)->barPrivate());
        stack.addPainted(bar->pixmapSize(width, height, scale), scale,
                         [bar, width, height](QPainter *painter) {
                             bar->paintPicture(painter, width, height);
                         });
    }
    if (const LegendWidget *legend = legendWidget()) {
        // Unlike the bars, the legend is painted right here, on the calling thread.
        const QPixmap rows = LegendWidget::paintLegend(legend, scale, wrapLegend);
        if (!rows.isNull())
            stack.addPixmap(rows);
    }
    return stack;
}

namespace {

// The legend's rows under the bars start where the bars do: on the right in a
// right-to-left language.
Qt::Alignment sebPictureAlignment()
{
    return (rightToLeftLanguage() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
}

} // namespace

QPixmap SEBContainerWidget::renderPixmap(int width, int height, double scale, bool wrapLegend)
{
    QPixmap joined
            = pictureStack(width, height, scale, wrapLegend).join(Qt::white, sebPictureAlignment());
    // The pixels already include the scale, so the ratio brings the logical size back: 1200 pixels
    // at scale 2 draw 600 wide.
    joined.setDevicePixelRatio(scale);
    return joined;
}

bool SEBContainerWidget::saveImage(const QString &fileName, int width, int height, bool wrapLegend)
{
    const QPixmap picture = renderPixmap(width, height, 1.0, wrapLegend);
    // A null picture returns false before any file is touched.
    return !picture.isNull() && savePictureFile(fileName, picture);
}

QPixmap SEBContainerWidget::renderForSize(const QSize &size)
{
    // Waits for the picture, so the caller is blocked until painting ends.
    return renderForSizeConcurrently(size).result();
}

QFuture<QPixmap> SEBContainerWidget::renderForSizeConcurrently(const QSize &size) const
{
    // A box without height leaves nothing to fit the picture into.
    if (size.width() <= 0 || size.height() <= 0)
        return finishedPicture(QPixmap());
    // The width is chosen to give the content the proportions of the box. For a box of 600 x 800
    // and a content height of 400 it is 600 * 400 / 800 = 300, and the joined picture is then
    // scaled to 3 * 600 = 1800. A content height of 0 gives width 0, for which pictureStack()
    // skips the bars.
    const int height = contentHeight();
    const PictureStack stack
            = pictureStack(size.width() * height / size.height(), height, 3.0, false);
    return stack.joinScaledToWidthConcurrently(Qt::white, sebPictureAlignment(), 3 * size.width());
}
