#include "display/aurawidget.h"

#include "app/imagehelpers.h"
#include "app/texthelpers.h"
#include "app/thememanager.h"
#include "app/windowhelpers.h"
#include "display/fingerpanel.h"
#include "display/legendwidget.h"
#include "display/lenswidget.h"
#include "display/picturelegend.h"
#include "document/fingerparam.h"
#include "document/fingersector.h"
#include "pictures/aurawidget_p.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

AuraWidget::AuraWidget(QWidget *parent)
    : QWidget(parent)
    , m_lens(new LensWidget())
    , m_d(new AuraWidgetPrivate)
{
    qRegisterMetaType<FingerType::Type>("FingerType::Type");
    m_lens->setZoom(m_lensZoom);
    m_lens->setSourceWidget(this);
    setMouseTracking(true);
    clear();
}

AuraWidget::~AuraWidget()
{
    delete m_lens;
    delete m_d;
}

AuraWidget *AuraWidget::createWithLegend(QWidget *parent, bool withLegend, bool withDetails,
                                         AuraDetailsWidget **details)
{
    auto *container = new QWidget(parent);
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    if (parent && parent->layout())
        parent->layout()->addWidget(container);
    auto *widget = new AuraWidget(container);
    if (LegendWidget *legend = PictureLegend::place(widget, container, withLegend)) {
        widget->setLegendWidget(legend);
        if (auto *splitter = qobject_cast<QSplitter *>(widget->parentWidget()))
            splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    AuraDetailsWidget *panel = nullptr;
    if (withDetails) {
        panel = new AuraDetailsWidget(container);
        layout->addWidget(panel);
    }
    if (details)
        *details = panel;
    return widget;
}

bool AuraWidget::setAuraData(DataFile *document, const QString &title, bool after)
{
    if (!document || !m_d->addExperiment(document, title, after))
        return false;
    update();
    return true;
}

void AuraWidget::setSectorValues(FingerParams *fingers, double frontValue)
{
    m_d->setSectorValues(fingers, frontValue);
    update();
}

void AuraWidget::clear()
{
    m_d->clear();
    if (m_legend)
        m_legend->clear();
    update();
}

void AuraWidget::refreshLegend()
{
    if (m_legend) {
        m_legend->clear();
        for (const AuraEntry &entry : m_d->entries())
            m_legend->addRow(entry.colour, entry.name, entry.comments);
        m_legend->setCurrentRow(0);
    }
    update();
}

int AuraWidget::selectedIndex() const
{
    return m_d->currentEntry();
}

int AuraWidget::viewCount() const
{
    return m_d->entryCount();
}

AuraProjection *AuraWidget::projectionData(int entry, int projection)
{
    return m_d->projection(entry, projection);
}

int AuraWidget::auraPalette() const
{
    return m_d->displayMode();
}

bool AuraWidget::paletteSupported() const
{
    return m_d->paletteSupported();
}

bool AuraWidget::showFieldImages() const
{
    return m_d->imagesVisible();
}

void AuraWidget::setAuraPalette(int palette)
{
    if (palette < 0 || palette > 2)
        return;
    m_d->setDisplayMode(palette);
    update();
}

void AuraWidget::setShowFieldImages(bool on)
{
    m_d->setImagesVisible(on);
    update();
}

void AuraWidget::setShowEnergyValues(bool on)
{
    m_d->setValuesVisible(on);
    update();
}

void AuraWidget::setProjectionFlag(bool on)
{
    m_d->setSectorLinesVisible(on);
    update();
}

bool AuraWidget::projectionFlag() const
{
    return m_d->sectorLinesVisible();
}

void AuraWidget::setDataSetColor(int entry, const QColor &colour)
{
    m_d->setEntryColour(entry, colour);
    update();
}

void AuraWidget::setDataSetVisible(int entry, bool visible)
{
    m_d->setEntryVisible(entry, visible);
    update();
}

void AuraWidget::showAllDataSets()
{
    m_d->showAllEntries();
    update();
}

void AuraWidget::hideAllDataSets()
{
    m_d->hideAllEntries();
    update();
}

QPixmap AuraWidget::renderImage(int entry, int projection, bool current, bool fieldImages,
                                bool several, double scale, int palette, bool darkPage)
{
    return m_d->renderProjection(entry, projection, current, fieldImages, several, scale, palette,
                                 darkPage);
}

void AuraWidget::setLegendWidget(LegendWidget *legend)
{
    if (m_legend)
        disconnect(m_legend, nullptr, this, nullptr);
    m_legend = legend;
    if (m_legend)
        connect(m_legend, &LegendWidget::currentRowChanged, this,
                &AuraWidget::currentLegendRowChanged);
}

QPixmap AuraWidget::renderPixmap(int width, int height, bool captions, double scale,
                                 bool withLegend, bool wrap, int palette)
{
    // An empty picture has nothing to paint on.
    if ((width == 0 || height == 0) && width >= 0 && height >= 0)
        return QPixmap();
    const QPixmap picture = m_d->toPixmap(width, height, captions, scale, palette);
    return withLegend ? PictureLegend::join(picture, m_legend, scale, wrap) : picture;
}

bool AuraWidget::saveImage(const QString &fileName, int width, int height, bool captions, bool wrap,
                           int palette)
{
    return savePictureFile(fileName,
                           renderPixmap(width, height, captions, 1.0, true, wrap, palette));
}

void AuraWidget::currentLegendRowChanged(int currentrow)
{
    m_d->setCurrentEntry(currentrow);
    update();
}

void AuraWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    if (m_d->displayMode() == 0)
        painter.fillRect(contentsRect(), Qt::black);
    else
        paintStyleBackground(this, &painter);
    m_d->paint(&painter, contentsRect(), ThemeManager::isDarkApplied(), true, m_d->displayMode());
}

void AuraWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_lensActive) {
        const QPoint at = event->localPos().toPoint();
        m_lens->setPosition(at.x(), at.y());
        event->accept();
        return;
    }
    if (!m_hoverSelection) {
        event->ignore();
        return;
    }
    FingerType::Type finger = FingerType::FINGER_1R;
    int sector = -1;
    if (m_d->sectorAt(event->localPos().toPoint(), finger, sector)) {
        update();
        emit currentSelectionChanged(finger, sector);
    }
    event->accept();
}

void AuraWidget::clearHover()
{
    if (m_d->clearSelection())
        update();
    emit currentSelectionChanged(FingerType::Type(0), -1);
    update();
}

void AuraWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        FingerType::Type finger = FingerType::FINGER_1R;
        int sector = -1;
        if (m_d->currentSelection(finger, sector))
            emit clickedOnSector(finger, sector);
    } else if (event->button() == Qt::RightButton && m_lensEnabled) {
        clearHover();
        const QSize size = contentsRect().size();
        const qreal ratio = screen() ? screen()->devicePixelRatio() : devicePixelRatioF();
        const qreal lensRatio = m_lensZoom * ratio;
        QPixmap picture((QSizeF(size) * lensRatio).toSize());
        picture.setDevicePixelRatio(lensRatio);
        picture.fill(palette().color(QPalette::Window));
        {
            QPainter painter(&picture);
            m_d->paint(&painter, QRect(QPoint(0, 0), size), ThemeManager::isDarkApplied(), true,
                       m_d->displayMode());
        }
        picture.setDevicePixelRatio(ratio);
        m_lens->resize(199, 199);
        m_lens->setPixmap(picture);
        m_lens->show();
        const QPoint at = event->localPos().toPoint();
        m_lens->setPosition(at.x(), at.y());
        m_lensActive = true;
    } else if (event->button() == Qt::RightButton && m_d->entryCount() > 1) {
        m_d->setImagesVisible(!m_d->imagesVisible());
        update();
    }
    event->accept();
}

void AuraWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && m_lensActive) {
        m_lensActive = false;
        m_lens->hide();
        m_lens->setPixmap(QPixmap());
    }
    event->accept();
}

void AuraWidget::leaveEvent(QEvent *event)
{
    clearHover();
    event->accept();
}

AuraDetailsWidget::AuraDetailsWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *caption = new QLabel(tr("Energy View Details"), this);
    caption->setProperty("class", QStringLiteral("panellabel"));
    layout->addWidget(caption);

    auto *body = new QWidget(this);
    body->setProperty("class", QStringLiteral("panelwidget"));
    auto *row = new QHBoxLayout(body);
    auto *panelBox = new QWidget(body);
    panelBox->setFixedSize(150, 120);
    auto *panelLayout = new QVBoxLayout(panelBox);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    m_panel = new FingerPanel(panelBox);
    panelLayout->addWidget(m_panel);
    row->addWidget(panelBox);

    auto *info = new QWidget(body);
    info->setMaximumHeight(120);
    auto *infoLayout = new QVBoxLayout(info);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(info);
    m_title->setProperty("class", QStringLiteral("title"));
    m_headline = new QLabel(info);
    m_headline->setProperty("class", QStringLiteral("headline"));
    infoLayout->addWidget(m_title);
    infoLayout->addWidget(m_headline);
    auto *grid = new QWidget(info);
    grid->setObjectName(QStringLiteral("AuraFingerParamsWidget"));
    auto *gridLayout = new QGridLayout(grid);
    gridLayout->setSpacing(4);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(new QLabel(tr("Area"), grid), 0, 0);
    gridLayout->addWidget(new QLabel(tr("%1,%2").arg(tr("Energy"), energyUnitText(true)), grid), 1,
                          0);
    gridLayout->addWidget(new QLabel(tr("Average glow intensity"), grid), 2, 0);
    m_area = new QLabel(grid);
    m_energy = new QLabel(grid);
    m_intensity = new QLabel(grid);
    gridLayout->addWidget(m_area, 0, 1);
    gridLayout->addWidget(m_energy, 1, 1);
    gridLayout->addWidget(m_intensity, 2, 1);
    gridLayout->setColumnStretch(0, 30);
    gridLayout->setColumnStretch(1, 70);
    infoLayout->addWidget(grid);
    row->addWidget(info, 1);
    layout->addWidget(body);
}

void AuraDetailsWidget::clear()
{
    m_headline->clear();
    m_title->clear();
    m_area->clear();
    m_energy->clear();
    m_intensity->clear();
    m_panel->clearImage(
            tr("Hover over each energy view image to select an organ or system to view."));
    m_panel->setShowFingerName(false);
}

void AuraDetailsWidget::showSector(const FingerParam *finger, int sector)
{
    m_panel->setFingerParam(finger);
    m_panel->setShowFingerName(true);
    if (sector != -1) {
        m_panel->addSelectedSector(-1);
        m_panel->addSelectedSector(sector);
        const QList<FingerSector *> sectors
                = finger ? finger->sectorList() : QList<FingerSector *>();
        // An index outside the finger's sectors keeps the texts as they were.
        if (sector >= 0 && sector < sectors.size() && sectors.at(sector)) {
            const FingerSector *data = sectors.at(sector);
            m_title->setText(data->name());
            m_area->setText(QString::number(data->area()));
            m_energy->setText(QString::number(data->energyI(), 'f', 2));
            m_intensity->setText(QString::number(data->midIntensity(), 'f', 2));
        }
    }
    m_headline->setText(finger ? finger->name() : QString());
}
