/*
 * Shows one finger picture with sector lines, ellipse, contours, centre cross and a veil over
 * unselected sectors on top. Data comes in through the setters, setImage, setFingerParam or
 * copyFrom; drawFinger then draws it, for the screen from paintEvent and for a file from
 * renderPixmap. Overlay geometry is kept in picture pixels and mapped to the target while
 * painting. The dark picture is a cache: code that changes the picture or the palette empties it,
 * and drawFinger builds it again when needed. Of the two sector lists, m_statSectorsMode chooses
 * the one in use.
 */
#include "display/fingerpanel.h"

#include "app/appconfig.h"
#include "app/drawhelpers.h"
#include "app/imagehelpers.h"
#include "app/sharedcolors.h"
#include "app/svgcache.h"
#include "app/thememanager.h"
#include "app/windowhelpers.h"
#include "display/imagepalette.h"
#include "document/contour.h"
#include "document/ellipse.h"
#include "document/fingerparam.h"
#include "document/fingersector.h"
#include "glow/glowcontourpoint.h"
#include "glow/glowsectorlist.h"
#include "glow/glowsectorstatistics.h"
#include "widgets/overlaywidget.h"
#include "widgets/readablecolors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>
#include <QTextCodec>
#include <QToolButton>

#include <cmath>
#include <cstring>

namespace {

const QColor fingerPanelRightBand(0x0096d6);
const QColor fingerPanelLeftBand(0x6cb33e);
const QColor fingerPanelTextGrey(0x555555);
const QColor fingerPanelEllipseColor(0x00a14b);
const QColor fingerPanelAxisColor(0x004693);
const QColor fingerPanelSectorColor(0xd31145);
const QColor fingerPanelInactiveLight(0xe7e7e7);

// Relative comparison to about 12 digits. 100 and 100 + 1e-11 are equal, since 10 <= 100. Against
// zero the right side is 0, so 0 and 1e-15 differ and only an exact zero matches.
bool fingerPanelValuesEqual(double a, double b)
{
    return std::abs(a - b) * 1e12 <= qMin(std::abs(a), std::abs(b));
}

// The outermost pixels of `rect` in `color`: what a 1-pixel pen draws around
// it without antialiasing, by four fills (the pen's line drawing takes a good
// tenth of a millisecond for a panel, at every frame of a series).
void fingerPanelOutline(QPainter &painter, const QRect &rect, const QColor &color)
{
    // right() and bottom() are the last pixels inside the rectangle, so the strips stay within it.
    // The corners are filled twice, which shows no difference with an opaque colour.
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), color);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), color);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), color);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), color);
}

QToolButton *fingerPanelMakeButton(QWidget *parent, const QString &icon, const QString &toolTip)
{
    auto *button = new QToolButton(parent);
    button->setProperty("class", QStringLiteral("btn-transparent"));
    button->setFixedSize(28, 28);
    button->setIconSize(QSize(24, 24));
    button->setIcon(QIcon(icon));
    button->setToolTip(toolTip);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Hidden explicitly, or showing the panel would show the button with it. placeButtons and
    // editClicked read this state through isHidden.
    button->hide();
    return button;
}

void fingerPanelSetEllipse(Ellipse *target, double cx, double cy, double a, double b, double theta)
{
    if (!fingerPanelValuesEqual(target->cx(), cx))
        target->setCx(cx);
    if (!fingerPanelValuesEqual(target->cy(), cy))
        target->setCy(cy);
    if (!fingerPanelValuesEqual(target->axisA(), a))
        target->setAxisA(a);
    if (!fingerPanelValuesEqual(target->axisB(), b))
        target->setAxisB(b);
    if (!fingerPanelValuesEqual(target->theta(), theta))
        target->setTheta(theta);
}

// Copies the values, so the panel keeps no pointer into the caller's list. Null entries are
// dropped and later sectors move up; selected positions and drawn numbers count in the resulting
// list.
QVector<PanelSector> fingerPanelSectorsOf(const QList<FingerSector *> &list)
{
    QVector<PanelSector> result;
    for (const FingerSector *sector : list) {
        if (!sector)
            continue;
        result.append(PanelSector{sector->startAngle(), sector->endAngle(), sector->name()});
    }
    return result;
}

} // namespace

FingerPanel::FingerPanel(QWidget *parent)
    : QFrame(parent)
    , m_ellipse(new Ellipse)
{
    setFrameShape(QFrame::NoFrame);
    // Qt does not clear the background before paintEvent, so drawFinger has to fill the whole
    // rectangle it gets: the caption band and the area above it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCompactFonts(false);

    m_editButton = fingerPanelMakeButton(
            this, QStringLiteral(":/images/icons/square-edit-outline.svg"), tr("Edit image"));
    connect(m_editButton, &QToolButton::clicked, this, &FingerPanel::editClicked);
    m_removeButton = fingerPanelMakeButton(this, QStringLiteral(":/images/icons/delete.svg"),
                                           tr("Remove finger image"));
    connect(m_removeButton, &QToolButton::clicked, this, &FingerPanel::removeClicked);
    // The top left corner does not depend on the width, so this button is placed once, while the
    // edit button has to follow each resize.
    m_removeButton->move(0, 0);

    m_indicator = new OverlayWidget(this);
    m_indicator->setIcon(QIcon(QStringLiteral(":/images/icons/cloud-upload.svg")));
    m_indicator->hide();
}

FingerPanel::~FingerPanel()
{
    delete m_ellipse;
}

// Fingers 0 to 4 give R1 to R5 and 5 to 9 give L1 to L5, so 7 becomes L3. Any other number gives a
// null string, which createWithStatus turns into no picture file.
QString FingerPanel::pictureCode(int finger)
{
    if (finger >= 0 && finger <= 4)
        return QStringLiteral("R%1").arg(finger + 1);
    if (finger >= 5 && finger <= 9)
        return QStringLiteral("L%1").arg(finger - 4);
    return QString();
}

// The slots are strings as made by SLOT() and must accept a FingerType::Type. A button is shown
// only when its slot is given, and with a null receiver all three slots are ignored. The parent
// owns the panel.
FingerPanel *FingerPanel::createWithStatus(QWidget *parent, FingerType::Type finger,
                                           QObject *receiver, const char *clickedSlot,
                                           const char *editSlot, const char *removeSlot)
{
    auto *panel = new FingerPanel(parent);
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    panel->m_finger = finger;
    panel->m_warningIcon = QIcon(QStringLiteral(":/images/icons/alert-circle-outline_red.svg"));
    panel->m_okIcon = QIcon(QStringLiteral(":/images/icons/check-circle-outline_green.svg"));
    const QString code = pictureCode(finger);
    panel->setNoImageFile(code.isEmpty() ? QString() : QStringLiteral(":/images/%1.svg").arg(code));
    if (receiver) {
        if (clickedSlot)
            connect(panel, SIGNAL(clicked(FingerType::Type)), receiver, clickedSlot);
        if (editSlot) {
            connect(panel, SIGNAL(editButtonClicked(FingerType::Type)), receiver, editSlot);
            panel->setEditButtonVisible(true);
        }
        if (removeSlot) {
            connect(panel, SIGNAL(removeButtonClicked(FingerType::Type)), receiver, removeSlot);
            panel->setRemoveButtonVisible(true);
        }
    }
    return panel;
}

// An equal value neither signals nor repaints. The member is written before the signal goes out,
// so a receiver that reads it back sees the new value, and two objects bound to each other stop
// after one round.
#define FINGERPANEL_SETTER(setter, member, signal, type)                                           \
    void FingerPanel::setter(type value)                                                           \
    {                                                                                              \
        if (member == value)                                                                       \
            return;                                                                                \
        member = value;                                                                            \
        emit signal();                                                                             \
        update();                                                                                  \
    }

FINGERPANEL_SETTER(setFinger, m_finger, fingerChanged, FingerType::Type)
FINGERPANEL_SETTER(setNoImageText, m_noImageText, noImageTextChanged, const QString &)
FINGERPANEL_SETTER(setNoImageFile, m_noImageFile, noImageFileChanged, const QString &)
FINGERPANEL_SETTER(setPanelState, m_panelState, panelStateChanged, Scanner::FingerCheckState)
FINGERPANEL_SETTER(setShowSectors, m_showSectors, showSectorsChanged, bool)
FINGERPANEL_SETTER(setActive, m_active, activeChanged, bool)
FINGERPANEL_SETTER(setShowContours, m_showContours, showContoursChanged, bool)
FINGERPANEL_SETTER(setShowEllipse, m_showEllipse, showEllipseChanged, bool)
FINGERPANEL_SETTER(setShowCenter, m_showCenter, showCenterChanged, bool)
FINGERPANEL_SETTER(setImageCenter, m_imageCenter, imageCenterChanged, const QPoint &)
FINGERPANEL_SETTER(setShowFingerName, m_showFingerName, showFingerNameChanged, bool)

#undef FINGERPANEL_SETTER

void FingerPanel::setOverrideFingerName(const QString &name)
{
    // A null and an empty name differ: an empty one gives an empty caption.
    if (m_overrideFingerName == name && m_overrideFingerName.isNull() == name.isNull())
        return;
    m_overrideFingerName = name;
    emit overrideFingerNameChanged();
    update();
}

void FingerPanel::setShowImagePalette(ImagePaletteOptions palette)
{
    if (m_showImagePalette == palette)
        return;
    m_showImagePalette = palette;
    // The dark picture was made from the old palette; a null image tells drawFinger to build it
    // anew.
    m_darkImage = QImage();
    emit showImagePaletteChanged();
    update();
}

// No repaint here, as the drawing does not use the noise level.
void FingerPanel::setNoiseLevel(quint8 level)
{
    if (m_noiseLevel == level)
        return;
    m_noiseLevel = level;
    emit noiseLevelChanged();
}

// Pixel sizes for the sector numbers and the caption. The caption font also sets the height of the
// band in drawFinger and of the name lines in renderPixmap, so a change alters the room left for
// the picture on screen.
void FingerPanel::setCompactFonts(bool compact)
{
    m_sectorFont = widgetFontForPixels(this, compact ? 6 : 10);
    m_captionFont = widgetFontForPixels(this, compact ? 8 : 12);
    update();
}

void FingerPanel::setWarningIcon(const QIcon &icon)
{
    m_warningIcon = icon;
    update();
}

void FingerPanel::setOkIcon(const QIcon &icon)
{
    m_okIcon = icon;
    update();
}

void FingerPanel::centerFromImage()
{
    // (0, 0) means that no centre has been set, so a centre given earlier survives a new picture
    // until clearImage resets it. A picture of 320 x 240 gets (159, 119).
    if (m_imageCenter != QPoint(0, 0) || m_image.isNull())
        return;
    const QPoint center((m_image.width() - 1) / 2, (m_image.height() - 1) / 2);
    if (center != m_imageCenter) {
        m_imageCenter = center;
        emit imageCenterChanged();
        update();
    }
}

void FingerPanel::setImage(const QImage &image, const int *histogram, bool stripes, bool repaint)
{
    // The variants share the same pixel indices and differ only in their colour tables, which
    // needs an indexed format. setColorTable detaches the copies, so m_image keeps its own table.
    m_image = image.format() == QImage::Format_Indexed8
                      ? image
                      : image.convertToFormat(QImage::Format_Indexed8);
    int counts[256] = {};
    // The caller's array must hold 256 counts. Without one, both palettes are made from zero
    // counts.
    if (histogram)
        std::memcpy(counts, histogram, sizeof(counts));
    m_energyImage = m_image;
    m_energyImage.setColorTable(makePaletteTable(counts, stripes));
    m_contrastImage = m_image;
    m_contrastImage.setColorTable(makeSpectrumPaletteTable(counts, stripes));
    m_darkImage = QImage();
    std::memcpy(m_histogram, counts, sizeof(counts));
    centerFromImage();
    if (repaint)
        update();
}

// Resetting the centre lets the next picture get its own from centerFromImage. Sectors, ellipse
// and contours are kept, but drawFinger returns before drawing them while there is no picture. The
// text appears only when no picture file is set.
void FingerPanel::clearImage(const QString &text)
{
    m_image = QImage();
    m_energyImage = QImage();
    m_contrastImage = QImage();
    m_darkImage = QImage();
    m_noImageText = text;
    if (m_imageCenter != QPoint(0, 0)) {
        m_imageCenter = QPoint(0, 0);
        emit imageCenterChanged();
    }
    update();
}

// The table of the variant chosen by the palette, before the dark page's changes to white. It is
// empty without a picture or for an unknown palette value.
QVector<QRgb> FingerPanel::colorTable() const
{
    switch (m_showImagePalette) {
    case GREY_IMAGE:
        return m_image.colorTable();
    case ENERGY_PALETTE:
        return m_energyImage.colorTable();
    case CONTRAST_PALETTE:
        return m_contrastImage.colorTable();
    default:
        return {};
    }
}

// A null parameter leaves the panel as it is. A missing ellipse keeps the former one, while a
// missing contour clears both lines. The coloured variants are taken over ready made, not computed
// as in setImage, and the sector selection is left alone.
void FingerPanel::setFingerParam(const FingerParam *param)
{
    if (!param)
        return;
    m_finger = param->finger();
    if (const Ellipse *e = param->ellipse())
        fingerPanelSetEllipse(m_ellipse, e->cx(), e->cy(), e->axisA(), e->axisB(), e->theta());
    m_image = param->picture();
    m_energyImage = param->pictureEnergy();
    m_contrastImage = param->pictureNewEnergy();
    m_darkImage = QImage();
    centerFromImage();
    m_sectors = fingerPanelSectorsOf(param->sectorList());
    m_statSectors = fingerPanelSectorsOf(param->statSectorList());
    m_innerContour.clear();
    m_outerContour.clear();
    if (const Contour *contour = param->contour()) {
        m_innerContour = contour->innerPoints();
        m_outerContour = contour->outerPoints();
    }
    update();
}

// Takes over the picture, its overlays and the display options; the fonts, the active mark and the
// buttons remain this panel's own.
void FingerPanel::copyFrom(const FingerPanel *q)
{
    if (!q || q == this)
        return;
    m_warningIcon = q->m_warningIcon;
    m_okIcon = q->m_okIcon;
    m_panelState = q->m_panelState;
    m_noImageText = q->m_noImageText;
    m_noImageFile = q->m_noImageFile;
    m_selectedSectors = q->m_selectedSectors;
    m_showSectors = q->m_showSectors;
    m_showContours = q->m_showContours;
    m_showEllipse = q->m_showEllipse;
    m_showCenter = q->m_showCenter;
    m_imageCenter = q->m_imageCenter;
    m_showFingerName = q->m_showFingerName;
    m_overrideFingerName = q->m_overrideFingerName;
    m_noiseLevel = q->m_noiseLevel;
    m_finger = q->m_finger;
    m_showImagePalette = q->m_showImagePalette;
    m_image = q->m_image;
    m_energyImage = q->m_energyImage;
    m_contrastImage = q->m_contrastImage;
    m_darkImage = q->m_darkImage;
    // Copied by value: each panel deletes its own ellipse, so sharing the pointer would free it
    // twice.
    setEllipse(*q->m_ellipse);
    m_statSectorsMode = q->m_statSectorsMode;
    m_sectors = q->m_sectors;
    m_statSectors = q->m_statSectors;
    m_innerContour = q->m_innerContour;
    m_outerContour = q->m_outerContour;
    update();
}

void FingerPanel::setEllipse(const Ellipse &ellipse)
{
    fingerPanelSetEllipse(m_ellipse, ellipse.cx(), ellipse.cy(), ellipse.axisA(), ellipse.axisB(),
                          ellipse.theta());
    update();
}

void FingerPanel::setSectors(const GlowSectorList &sectors, bool statistic)
{
    QVector<PanelSector> &list = statistic ? m_statSectors : m_sectors;
    list.clear();
    for (const GlowSector &sector : sectors) {
        // The bounded length also copes with a name that fills its array without a closing zero.
        const int length = int(strnlen(sector.name, GlowSector::NameSize));
        list.append(PanelSector{sector.startAngle, sector.endAngle,
                                QString::fromUtf8(sector.name, length)});
    }
    update();
}

const QVector<PanelSector> &FingerPanel::currentSectors() const
{
    return m_statSectorsMode ? m_statSectors : m_sectors;
}

QVector<PanelSector> FingerPanel::sectors() const
{
    return currentSectors();
}

GlowSectorList FingerPanel::glowSectors() const
{
    GlowSectorList result;
    for (const PanelSector &entry : currentSectors()) {
        GlowSector sector;
        // Zeroing first also ends the name: at most NameSize - 1 bytes are copied over it, so the
        // last byte stays 0. The cast keeps compilers from warning about memset on a class type.
        std::memset(static_cast<void *>(&sector), 0, sizeof(GlowSector));
        sector.startAngle = entry.startAngle;
        sector.endAngle = entry.endAngle;
        // The panel keeps angles and names only, so no contour position can be given back.
        sector.startContourIndex = -1;
        sector.endContourIndex = -1;
        const QByteArray bytes = entry.name.toLocal8Bit();
        const int length = qMin(bytes.size(), GlowSector::NameSize - 1);
        std::memcpy(sector.name, bytes.constData(), size_t(length));
        result.push_back(sector);
    }
    return result;
}

void FingerPanel::setStatSectorsMode(bool statistic)
{
    m_statSectorsMode = statistic;
    // Selected positions belong to the list that was in use and would point at other sectors in
    // the new one. -1 empties the selection and repaints.
    addSelectedSector(-1);
}

void FingerPanel::setContours(const std::vector<GlowContourPoint> &samples)
{
    m_innerContour.clear();
    m_outerContour.clear();
    // Inner and outer points are added in pairs, so both lists have the same length and order.
    for (const GlowContourPoint &sample : samples) {
        m_innerContour.append(QPoint(sample.innerX, sample.innerY));
        m_outerContour.append(QPoint(sample.outerX, sample.outerY));
    }
    update();
}

void FingerPanel::setSelectedSectors(const QVector<int> &selection)
{
    m_selectedSectors = selection;
    update();
}

// Positions count from 0 in the current list, while the numbers drawn start at 1. A position
// already selected is ignored, and -1 clears the selection, which also removes the veil.
void FingerPanel::addSelectedSector(int position)
{
    if (m_selectedSectors.contains(position))
        return;
    if (position == -1)
        m_selectedSectors.clear();
    else
        m_selectedSectors.append(position);
    update();
}

void FingerPanel::removeSelectedSector(int position)
{
    const int at = m_selectedSectors.indexOf(position);
    if (at < 0)
        return;
    m_selectedSectors.remove(at);
    update();
}

void FingerPanel::setEditButtonVisible(bool visible)
{
    m_editButton->setVisible(visible);
    // While hidden the button was skipped by placeButtons, so it may still stand where an earlier
    // width put it.
    placeButtons();
}

void FingerPanel::setRemoveButtonVisible(bool visible)
{
    m_removeButton->setVisible(visible);
}

void FingerPanel::setTransferIndicator(bool visible, bool download)
{
    if (visible)
        m_indicator->setIcon(QIcon(download ? QStringLiteral(":/images/icons/cloud-download.svg")
                                            : QStringLiteral(":/images/icons/cloud-upload.svg")));
    m_indicator->setVisible(visible);
    placeButtons();
}

// In a panel 200 wide, the button of 28 goes to x = 200 - 28 - 1 = 171. isHidden is already false
// for a button switched on before the panel is shown, unlike a test of isVisible. raise() puts it
// above siblings such as the transfer indicator.
void FingerPanel::placeButtons()
{
    if (m_editButton->isHidden())
        return;
    m_editButton->move(width() - m_editButton->width() - 1, 0);
    m_editButton->raise();
}

void FingerPanel::editClicked()
{
    // A double click comes here too, and must not start editing where no edit button is offered.
    if (!m_editButton->isHidden())
        emit editButtonClicked(m_finger);
}

void FingerPanel::removeClicked()
{
    emit removeButtonClicked(m_finger);
}

void FingerPanel::saveSettings(const QString &group) const
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    config->setValue(QStringLiteral("showSectors"), m_showSectors);
    config->setValue(QStringLiteral("showContours"), m_showContours);
    config->setValue(QStringLiteral("showEllipse"), m_showEllipse);
    config->setValue(QStringLiteral("showImagePalette"), int(m_showImagePalette));
    config->endGroup();
}

void FingerPanel::loadSettings(const QString &group)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    m_showSectors = config->value(QStringLiteral("showSectors"), true).toBool();
    m_showContours = config->value(QStringLiteral("showContours"), false).toBool();
    m_showEllipse = config->value(QStringLiteral("showEllipse"), false).toBool();
    const int palette = config->value(QStringLiteral("showImagePalette"), 1).toInt();
    // The group is closed before the palette is set, since that may emit a signal and its
    // receivers could use the configuration themselves.
    config->endGroup();
    setShowImagePalette(palette);
}

// Draws from back to front, so later steps cover earlier ones. The order also fixes the space: the
// caption takes its band first, and all later steps work in what remains. Without a picture it
// returns before save(), so there is nothing to restore.
void FingerPanel::drawFinger(QPainter *p, const QRect &rect, bool dark)
{
    int x1 = rect.left();
    int y1 = rect.top();
    int x2 = rect.right();
    int y2 = rect.bottom();

    // 1. Caption band.
    if (m_showFingerName) {
        p->setFont(m_captionFont);
        // A font height of 15 gives a band of 21. With y2 = 199 it covers rows 179 to 199, and the
        // picture area then ends at 178; the + 1 is needed because both corners belong to a QRect.
        const int band = (7 * p->fontMetrics().height()) / 5;
        const QRect bandRect(QPoint(x1, y2 - band + 1), QPoint(x2, y2));
        const QColor bandColour = m_finger < 5 ? fingerPanelRightBand : fingerPanelLeftBand;
        p->fillRect(bandRect, bandColour);
        const QString text = !m_overrideFingerName.isNull() ? m_overrideFingerName
                                                            : FingerType::name(m_finger);
        // White where it reads on the band's colour, else black.
        p->setPen(textColorOn(bandColour, Qt::white));
        drawTextFitted(p, bandRect, Qt::AlignCenter, text);
        y2 -= band;
    }
    const QRect r(QPoint(x1, y1), QPoint(x2, y2));

    // 2. No picture.
    if (m_image.isNull()) {
        p->fillRect(r, dark ? Qt::black : Qt::white);
        if (m_noImageFile.isEmpty()) {
            p->setFont(m_captionFont);
            p->setPen(readableColor(fingerPanelTextGrey,
                                    dark ? QColor(Qt::black) : QColor(Qt::white)));
            drawTextFitted(p, r.adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap,
                           m_noImageText);
        } else {
            // Leaves 5 pixels on each side: for x from 0 to 199 the width is 199 - 9 = 190,
            // starting at 5.
            SVGCache::render(m_noImageFile, p, QRectF(x1 + 5, y1 + 5, x2 - x1 - 9, y2 - y1 - 9),
                             Qt::KeepAspectRatio);
        }
        return;
    }

    // 3. Background.
    p->save();
    p->fillRect(r, (dark || m_showImagePalette == GREY_IMAGE) ? Qt::black : Qt::white);

    // 4. The picture variant.
    const QImage *picture = &m_contrastImage;
    if (!dark) {
        if (m_showImagePalette == GREY_IMAGE)
            picture = &m_image;
        else if (m_showImagePalette == ENERGY_PALETTE)
            picture = &m_energyImage;
    } else if (m_showImagePalette == GREY_IMAGE) {
        picture = &m_image;
    } else {
        // Built once and kept until the picture or the palette changes, so that repaints need no
        // loop over the pixels.
        if (m_darkImage.isNull()) {
            const QImage &source
                    = m_showImagePalette == ENERGY_PALETTE ? m_energyImage : m_contrastImage;
            QImage argb = source.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < argb.height(); ++y) {
                // Pure white becomes transparent and lets the black background through; the rest
                // is made opaque. The premultiplied format afterwards is the one QPainter blends
                // fastest.
                auto *line = reinterpret_cast<QRgb *>(argb.scanLine(y));
                for (int x = 0; x < argb.width(); ++x)
                    line[x] = line[x] == 0xffffffffu ? 0u : (line[x] | 0xff000000u);
            }
            m_darkImage = argb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        picture = &m_darkImage;
    }

    // 5. Scale into r.
    const QSize scaled = m_image.size().scaled(r.size(), Qt::KeepAspectRatio);
    const int sw = scaled.width();
    const int sh = scaled.height();
    const int left = (x1 + x2) / 2 - sw / 2;
    const int top = (y1 + y2) / 2 - sh / 2;
    // Rays and cross lines run far beyond the picture; the clip keeps them off the caption band.
    p->setClipRect(r, Qt::ReplaceClip);
    p->drawImage(QRect(left, top, sw, sh), *picture);

    // 6. Picture transform.
    const double scaleX = double(sw) / m_image.width();
    const double scaleY = double(sh) / m_image.height();
    const QTransform t(scaleX, 0, 0, scaleY, left, top);
    // A ray of this length from a point inside the picture is certain to leave it: for 320 x 240
    // it is 640, while the diagonal is 400.
    const double r2 = 2.0 * qMax(m_image.width(), m_image.height());

    // 7.
    if (p->device() && p->device()->devicePixelRatioF() > 1.0)
        p->setRenderHint(QPainter::Antialiasing, true);

    // 8. Sector veil.
    if (!m_selectedSectors.isEmpty())
        drawSectorMask(p, t, dark || m_showImagePalette == GREY_IMAGE);

    const double cx = m_ellipse->cx();
    const double cy = m_ellipse->cy();
    const double a = m_ellipse->axisA();
    const double b = m_ellipse->axisB();
    const double theta = m_ellipse->theta();
    const double cosT = std::cos(theta);
    const double sinT = std::sin(theta);

    // 9. Ellipse.
    if (m_showEllipse && a > 0 && b > 0) {
        p->save();
        // The left factor acts first: turn by theta, move to the centre in picture pixels, then
        // scale into the target. Inside this system the ellipse lies on the axes and can be drawn
        // around (0, 0).
        const QTransform e = QTransform(cosT, sinT, -sinT, cosT, cx, cy) * t;
        p->setTransform(e);
        QPen pen(fingerPanelEllipseColor);
        pen.setWidthF(0.5);
        // Cosmetic, so the line keeps its width on screen whatever the scale of the picture.
        pen.setCosmetic(true);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(QRect(int(-a), int(-b), int(2 * a), int(2 * b)));
        pen.setColor(fingerPanelAxisColor);
        p->setPen(pen);
        p->drawLine(QPointF(0, 0), QPointF(r2, 0));
        p->restore();
    }

    // 10. Centre mark.
    if (m_showCenter) {
        QPen pen(fingerPanelEllipseColor);
        pen.setWidthF(0.5);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        const QPoint c = t.map(m_imageCenter);
        p->drawLine(c.x(), y1, c.x(), y2);
        p->drawLine(x1, c.y(), x2, c.y());
        // The radius counts in picture pixels and shrinks with the picture: at a scale of 0.625 it
        // is 36.25.
        p->drawEllipse(QPointF(c), 58 * scaleX, 58 * scaleY);
    }

    // 11. Contours.
    if (m_showContours && !m_innerContour.isEmpty()) {
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(fingerPanelAxisColor, 1));
        p->drawPolygon(t.map(QPolygon(m_innerContour)), Qt::OddEvenFill);
        p->drawPolygon(t.map(QPolygon(m_outerContour)), Qt::OddEvenFill);
    }

    // 12. Sectors.
    if (m_showSectors && a > 0 && b > 0) {
        p->setFont(m_sectorFont);
        // The centre is cut to whole pixels as drawSectorMask does with its apex, so the sector
        // lines and the edges of the veil start from the same point.
        const QTransform s
                = QTransform(cosT, sinT, -sinT, cosT, std::trunc(cx), std::trunc(cy)) * t;
        p->setPen(QPen(fingerPanelSectorColor, 1));
        // The numbers in the lines' red where it reads on the picture's
        // background (black on the dark page and for grey pictures), else a
        // lighter red.
        const QColor sectorText = readableColor(
                fingerPanelSectorColor,
                (dark || m_showImagePalette == GREY_IMAGE) ? QColor(Qt::black) : QColor(Qt::white));
        const QFontMetrics metrics = p->fontMetrics();
        const int th = metrics.height();
        const int tw = metrics.horizontalAdvance(QLatin1Char('0'));
        // Drawn in by a digit's width and a line's height, so that numbers placed on its edge stay
        // inside the picture area.
        const QRect textRect(QPoint(x1 + tw, y1 + th), QPoint(x2 - tw, y2 - th));
        const QPoint origin = s.map(QPoint(0, 0));
        const QVector<PanelSector> &list = currentSectors();
        for (int n = 1; n <= list.size(); ++n) {
            const PanelSector &sector = list.at(n - 1);
            // Only the start of each sector gets a line. The angles are relative to the ellipse's
            // axis; s adds theta.
            p->drawLine(origin, s.map(pointOnCircleRad(QPoint(0, 0), sector.startAngle, r2)));
            // The number goes in the middle of the sector: a start of 1.0 and a span of 0.4 give
            // 1.2. q1 lies far out in that direction, and the line back to the origin is cut with
            // textRect to find the place near the edge.
            const double mid
                    = sector.startAngle + 0.5 * angleSpan(sector.startAngle, sector.endAngle);
            const QPoint q1 = s.map(QPoint(int(r2 * std::cos(mid)), int(r2 * std::sin(mid))));
            const QPoint q = lineRectIntersection(q1, origin, textRect);
            // The pen is put back after the number, or the next sector line would take the text
            // colour.
            const QPen line = p->pen();
            p->setPen(sectorText);
            // drawText takes the left end of the baseline, so half a digit left and half a line
            // down roughly centres a single digit on q.
            p->drawText(QPoint(q.x() - tw / 2, q.y() + th / 2), QString::number(n));
            p->setPen(line);
        }
        // Step 9 draws the same axis together with the ellipse; this keeps the zero direction of
        // the angles visible without it.
        if (!m_showEllipse) {
            p->setPen(QPen(fingerPanelAxisColor, 1));
            p->drawLine(origin, s.map(QPoint(int(r2), 0)));
        }
    }

    // 13. Status icon.
    const QIcon *icon = nullptr;
    // Other states show no icon. y2 already excludes the caption band, so the icon sits in the
    // picture's lower right corner.
    if (m_panelState == Scanner::IMG_WARNING)
        icon = &m_warningIcon;
    else if (m_panelState == Scanner::IMG_OK)
        icon = &m_okIcon;
    if (icon && !icon->isNull())
        icon->paint(p, QRect(x2 - 25, y2 - 25, m_iconSize.width(), m_iconSize.height()),
                    Qt::AlignCenter, QIcon::Normal, QIcon::Off);

    // Also lifts the clip. paintEvent outlines the caption band afterwards and renderPixmap writes
    // names below the picture, both outside it.
    p->restore();
}

// Covers the sectors that are not selected, so that the selected ones stand out. The caller skips
// it for an empty selection, which would veil all of them. Pen and brush are left changed; later
// steps set what they need.
void FingerPanel::drawSectorMask(QPainter *p, const QTransform &t, bool dark)
{
    p->setPen(Qt::NoPen);
    QColor color = dark ? Qt::black : Qt::white;
    // 230 of 255 is about 90 percent, so the picture still shows faintly through.
    color.setAlpha(230);
    p->setBrush(color);
    const QPoint apex(int(m_ellipse->cx()), int(m_ellipse->cy()));
    const double r2 = 2.0 * qMax(m_image.width(), m_image.height());
    const double theta = m_ellipse->theta();
    // The triangles are merged before filling. Drawn one by one, the translucent colour would be
    // laid twice where they overlap and show as darker or lighter seams.
    QPainterPath united;
    const QVector<PanelSector> &list = currentSectors();
    for (int i = 0; i < list.size(); ++i) {
        if (m_selectedSectors.contains(i))
            continue;
        QPolygon triangle;
        // Here the points are in picture pixels without the turn that s contains, so theta is
        // added by hand. For a sector of 60 degrees and r2 = 640 the far side is still 640 *
        // cos(30°), about 554, from the apex, beyond a 320 x 240 picture.
        triangle << apex << pointOnCircleRad(apex, list.at(i).startAngle + theta, r2)
                 << pointOnCircleRad(apex, list.at(i).endAngle + theta, r2);
        QPainterPath path;
        path.addPolygon(triangle);
        path.closeSubpath();
        united = united.united(path);
    }
    // Nothing is left to veil when each sector is selected or the list is empty.
    if (united.isEmpty())
        return;
    const QList<QPolygonF> polygons = t.map(united).toFillPolygons();
    for (const QPolygonF &polygon : polygons)
        p->drawPolygon(polygon.toPolygon());
}

void FingerPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const bool dark = ThemeManager::isDarkApplied();
    // The outlines come after the picture because they lie on its outermost pixels and would be
    // painted over. An active panel gets two nested ones, which make a border of 2 pixels.
    drawFinger(&painter, contentsRect(), dark);
    const QRect c = contentsRect();
    if (m_active) {
        const QColor colour = dark || m_showImagePalette == GREY_IMAGE ? colorRed : Qt::black;
        fingerPanelOutline(painter, c, colour);
        fingerPanelOutline(painter, c.adjusted(1, 1, -1, -1), colour);
    } else {
        fingerPanelOutline(painter, c, dark ? fingerPanelTextGrey : fingerPanelInactiveLight);
    }
}

// Paints at the picture's own size in the light colours, whatever the panel's size on screen.
// Without a picture the result is a null pixmap; in the statistic mode the names are left out even
// when asked for.
QPixmap FingerPanel::renderPixmap(bool withSectorNames)
{
    if (m_image.isNull())
        return QPixmap();
    if (m_statSectorsMode)
        withSectorNames = false;
    const int w = m_image.width();
    const int h = m_image.height();
    QPixmap probe(1, 1);
    // Measured for a pixmap as the target, because font sizes can differ between paint devices.
    const int lineHeight = QFontMetrics(m_captionFont, &probe).height();
    const int band = m_showFingerName ? (7 * lineHeight) / 5 : 0;
    const QVector<PanelSector> &list = currentSectors();
    const int names = withSectorNames ? lineHeight * list.size() : 0;
    // A 320 x 240 picture with a line height of 15, the caption and 8 names becomes 240 + 21 + 8 *
    // 15 = 381 high.
    QPixmap pixmap(w, h + band + names);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    // The band is part of this height and drawFinger takes it off again, which leaves w x h for
    // the picture and a scale of 1.
    drawFinger(&painter, QRect(QPoint(0, 0), QPoint(w - 1, h + band - 1)), false);
    if (withSectorNames) {
        painter.setFont(m_captionFont);
        painter.setPen(fingerPanelTextGrey);
        const QFontMetrics metrics = painter.fontMetrics();
        for (int n = 1; n <= list.size(); ++n) {
            const QString line = QStringLiteral("%1. %2").arg(n).arg(list.at(n - 1).name);
            painter.drawText(QRect(0, h + band + (n - 1) * lineHeight, w, lineHeight),
                             Qt::AlignLeft | Qt::AlignTop,
                             metrics.elidedText(line, Qt::ElideRight, w));
        }
    }
    return pixmap;
}

void FingerPanel::saveImage(const QString &fileName, bool withSectorNames)
{
    // Without a picture no file is written.
    if (m_image.isNull())
        return;
    savePictureFile(fileName, renderPixmap(withSectorNames));
}

void FingerPanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked(m_finger);
    else if (event->button() == Qt::RightButton)
        emit rightClicked(m_finger);
}

void FingerPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends the second press as a double click instead of a press event. Emitting here gives
    // each of the two presses its clicked signal, and editing starts after the second.
    emit clicked(m_finger);
    editClicked();
}

void FingerPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The edit button hangs on the right edge and has to move with it.
    placeButtons();
}

void FingerPanel::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // Places the button once more with the width the panel has when it appears.
    placeButtons();
}
