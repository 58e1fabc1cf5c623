/*
 * Shows the three doshas as a column of pictures, each above a zone bar with one row per
 * experiment. addExperiment() puts the values into the bars and into m_experiments in the same
 * order, so a bar's row number is also the index into m_experiments, and clear() empties both.
 * Clicks on pictures and bars meet in clicked(), which looks the values up by that index. For
 * files and reports toPixmap() builds the column anew from pictures, bars and legend.
 */
#include "pictures/doshaswidget.h"

#include "app/drawhelpers.h"
#include "app/imagehelpers.h"
#include "app/picturestack.h"
#include "app/sharedcolors.h"
#include "app/svgcache.h"
#include "app/texthelpers.h"
#include "app/windowhelpers.h"
#include "display/hzonesbarwidget.h"
#include "display/legendwidget.h"
#include "display/simpleimagepanel.h"
#include "document/datafile.h"
#include "interpretation/analysiszones.h"
#include "interpretation/analysiszoneslist.h"
#include "interpretation/dosha.h"
#include "interpretation/doshainformation.h"
#include "interpretation/organsparams.h"
#include "plot/hzonesbarwidget_p.h"

#include <QLayout>
#include <QMessageBox>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

double doshaDeviceRatio(const QWidget *widget)
{
    return widget->devicePixelRatioF();
}

} // namespace

DoshasWidget::DoshasWidget(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);

    const double ratio = doshaDeviceRatio(this);
    // The SVG is rendered in device pixels for a panel of fixed logical size: at a ratio of 2, 128
    // pixels for 64.
    const int side = int(pictureSize * ratio);
    const AnalysisZones *zones = AnalysisZonesList::instance()->doshas();
    for (int d = 0; d < 3; ++d) {
        auto *panel = new SimpleImagePanel(this);
        panel->setProperty("index", d);
        panel->setAttribute(Qt::WA_OpaquePaintEvent, false);
        panel->setPixmap(SVGCache::pixmap(QStringLiteral(":/images/dosha%1.svg").arg(d + 1),
                                          QSize(side, side), Qt::KeepAspectRatio));
        panel->setFixedSize(pictureSize, pictureSize);
        layout->addWidget(panel, 0, Qt::AlignHCenter);
        // A picture stands for no single experiment, so it passes -1 and clicked() chooses the
        // row.
        connect(panel, &SimpleImagePanel::clicked, this,
                [this, panel]() { clicked(panel->property("index").toInt(), -1); });
        m_pictures.append(panel);

        auto *bar = new HZonesBarWidget(this);
        bar->setProperty("index", d);
        const DoshaInfo *info = DoshaInformation::instance()->dosha(d);
        const QString name = info ? info->name() : QString();
        bar->setCaption(name);
        bar->setCaptionCentered(true);
        bar->setShowZoneName(false);
        bar->setCaption(QStringLiteral("%1 %2, %3")
                                .arg(name, tr("Energy deviation"), energyUnitText(false)));
        if (zones) {
            for (const AnalysisZone *zone : zones->zones())
                bar->addZone(zone, 2.0);
        }
        connect(bar, &HZonesBarWidget::clicked, this,
                [this, bar](int row) { clicked(bar->property("index").toInt(), row); });
        layout->addWidget(bar);
        m_bars.append(bar);
    }
    layout->addStretch();
    updateScales();
}

DoshasWidget::~DoshasWidget() = default;

// Returns the inner widget, not the scroll area or splitter around it. A parent's layout takes the
// outer widget; a parent without one only becomes its owner, and its size is left to the caller.
DoshasWidget *DoshasWidget::createWithLegend(QWidget *parent, bool withLegend)
{
    auto *widget = new DoshasWidget(parent);
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(widget);
    QLayout *layout = parent ? parent->layout() : nullptr;
    if (!withLegend) {
        if (layout)
            layout->addWidget(scroll);
        else
            scroll->setParent(parent);
        return widget;
    }
    auto *splitter = new QSplitter(parent);
    splitter->addWidget(scroll);
    LegendWidget *legend = nullptr;
    splitter->addWidget(LegendWidget::createPanel(&legend));
    widget->setLegend(legend);
    styleSplitter(splitter);
    if (layout)
        layout->addWidget(splitter);
    // QSplitter takes these as proportions of the width it has, so the legend starts with about a
    // sixth.
    splitter->setSizes({1000, 200});
    return widget;
}

// Everything that can fail is checked before the first bar is touched, so a false return leaves
// bars and m_experiments in step.
bool DoshasWidget::addExperiment(const DataFile *file, const QString &name)
{
    const OrgansParams *organs = file ? file->organsParams() : nullptr;
    if (!organs || !organs->loaded())
        return false;
    const QList<Dosha *> doshas = organs->doshas();
    if (doshas.size() < 3)
        return false;
    DoshaValues values;
    for (int d = 0; d < 3; ++d) {
        const double v = doshas.at(d)->value();
        values.value[d] = v;
        values.dev[d] = doshas.at(d)->dev();
        m_bars.at(d)->addValue(name, v, file->comments(), v < 0.0 ? colorGreen : colorLightBlue);
    }
    m_experiments.append(values);
    updateScales();
    return true;
}

void DoshasWidget::clear()
{
    m_experiments.clear();
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->clear();
}

void DoshasWidget::setLegend(LegendWidget *legend)
{
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->setLegendWidget(legend);
}

LegendWidget *DoshasWidget::legend() const
{
    return m_bars.isEmpty() ? nullptr : m_bars.first()->legendWidget();
}

void DoshasWidget::fillLegend()
{
    if (!m_bars.isEmpty())
        m_bars.first()->refreshLegend();
}

void DoshasWidget::updateScales()
{
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->recalculate();
}

// contentHeight() and toPixmap() go by the flag, which holds even while the widget is not shown
// and isVisible() is false for the panels.
void DoshasWidget::setPicturesVisible(bool visible)
{
    m_picturesVisible = visible;
    for (SimpleImagePanel *panel : qAsConst(m_pictures))
        panel->setVisible(visible);
}

int DoshasWidget::contentHeight() const
{
    int height = 0;
    for (const HZonesBarWidget *bar : m_bars)
        height += bar->sizeHint().height();
    if (m_picturesVisible) {
        // setFixedSize() also set the minimum height, so each picture counts 64 before any layout
        // has run.
        for (const SimpleImagePanel *panel : m_pictures)
            height += panel->minimumHeight();
    }
    if (const LegendWidget *list = legend())
        height += list->rowsHeight(-1, false);
    return height;
}

QPixmap DoshasWidget::toPixmap(int width, int height, double ratio, bool wrapLegend)
{
    // The bars are painted straight into the picture: at three times their
    // size for a report they are large.
    PictureStack parts;
    const int side = int(pictureSize * ratio);
    for (int d = 0; d < 3; ++d) {
        if (m_picturesVisible)
            parts.addPixmap(m_pictures.at(d)->pixmap().scaled(side, side, Qt::KeepAspectRatio,
                                                              Qt::SmoothTransformation));
        // A bar without width has no picture.
        if (width == 0 && height >= 0)
            continue;
        HZonesBarWidgetPrivate *bar = m_bars.at(d)->barPrivate();
        // The lambda copies width, height and the bar's pointer, so it does not depend on this
        // pass of the loop, only on the bar staying alive.
        parts.addPainted(bar->pixmapSize(width, height, ratio), ratio,
                         [bar, width, height](QPainter *painter) {
                             bar->paintPicture(painter, width, height);
                         });
    }
    if (const LegendWidget *list = legend()) {
        QPixmap picture = LegendWidget::paintLegend(list, ratio, wrapLegend);
        // The parts are joined in device pixels; the ratio is put on the finished picture below.
        picture.setDevicePixelRatio(1.0);
        if (!picture.isNull())
            parts.addPixmap(picture);
    }
    QPixmap joined = parts.join(Qt::white, Qt::AlignHCenter);
    joined.setDevicePixelRatio(ratio);
    return joined;
}

bool DoshasWidget::saveToFile(const QString &file, int width, int height, bool wrapLegend)
{
    return savePictureFile(file, toPixmap(width, height, 1.0, wrapLegend));
}

// Paints at the content's own height and a width in the proportion of the size, then scales to
// three times the width asked for. For 400 x 200 and a content height of 500, toPixmap() gets a
// width of 400 * 500 / 200 = 1000, and the result is 1200 pixels wide.
QPixmap DoshasWidget::toReportPixmap(const QSize &size)
{
    if (size.height() <= 0 || size.width() <= 0)
        return QPixmap();
    const int h = contentHeight();
    QPixmap pixmap = toPixmap(size.width() * h / size.height(), h, 3.0, false);
    pixmap.setDevicePixelRatio(1.0);
    return pixmap.scaledToWidth(3 * size.width(), Qt::SmoothTransformation);
}

// An index of -1 stands for the first bar's current row, or for the first experiment if no row is
// current. With no experiments nothing opens.
void DoshasWidget::clicked(int doshaIndex, int index)
{
    if (doshaIndex < 0 || doshaIndex > 2)
        return;
    if (index == -1) {
        index = m_bars.first()->currentRow();
        if (index == -1) {
            if (m_experiments.isEmpty())
                return;
            index = 0;
        }
    }
    if (index < 0 || index >= m_experiments.size())
        return;
    // The reference is read only before exec(), whose event loop could let the experiments change.
    const DoshaValues &values = m_experiments.at(index);
    QMessageBox box(this);
    box.setWindowTitle(tr("Dosha info"));
    box.setText(DoshaInformation::instance()->getDoshaDescriptionStr(
            doshaIndex, values.value[doshaIndex], values.dev[doshaIndex], true));
    QPixmap icon = m_pictures.at(doshaIndex)->pixmap();
    // The icon is a copy, so setting its ratio leaves the panel's pixmap as it was.
    icon.setDevicePixelRatio(doshaDeviceRatio(this));
    box.setIconPixmap(icon);
    box.setPalette(palette());
    box.exec();
}
