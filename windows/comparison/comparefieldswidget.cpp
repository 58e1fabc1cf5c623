/*
 * Keeps a grid of panels, each with nine pictures of one energy field, and switches them all
 * together through two button groups. A picture's index is 3 * rendering + projection, with left
 * 0, front 1 and right 2, and original 0, old palette 1 and new palette 2; adding, choosing,
 * captioning and padding all rely on this order. Panels are added one at a time, and
 * alignImageSizes then brings them to common sizes and sets the choice shown. saveImage reads the
 * panels back from the grid cells that m_row and m_column gave them.
 */
#include "windows/comparison/comparefieldswidget.h"
#include "app/bidihelpers.h"

#include "ui_comparefieldswidget.h"

#include "app/imagehelpers.h"
#include "app/sharedcolors.h"
#include "app/texthelpers.h"
#include "app/thememanager.h"
#include "display/aurawidget.h"
#include "display/multiimagepanel.h"
#include "document/datafile.h"
#include "pictures/aurawidget_p.h"

#include <QButtonGroup>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

// A missing projection is written as the value 0.0.
QString compareFieldsValueText(AuraWidget *aura, int entry, int projection)
{
    const AuraProjection *data = aura->projectionData(entry, projection);
    return energyText(data ? data->value : 0.0, true, false);
}

} // namespace

CompareFieldsWidget::CompareFieldsWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CompareFieldsWidget)
    , m_projectionGroup(new QButtonGroup(this))
    , m_renderingGroup(new QButtonGroup(this))
{
    ui->setupUi(this);
    m_projectionGroup->setExclusive(true);
    m_projectionGroup->addButton(ui->CompareEFieldProjLeftButton);
    m_projectionGroup->addButton(ui->CompareEFieldProjFrontButton);
    m_projectionGroup->addButton(ui->CompareEFieldProjRightButton);
    m_renderingGroup->setExclusive(true);
    m_renderingGroup->addButton(ui->ShowOriginalImageButton);
    m_renderingGroup->addButton(ui->ShowOldPaletteButton);
    m_renderingGroup->addButton(ui->ShowNewPaletteButton);
    // Checked before the connections are made, so that no slot runs during construction.
    ui->ShowNewPaletteButton->setChecked(true);
    // A change within an exclusive group toggles two buttons, one off and one on, so the slot runs
    // twice. It reads the buttons' state afresh each time, and the last call settles the picture.
    for (QAbstractButton *button : m_projectionGroup->buttons() + m_renderingGroup->buttons())
        connect(button, &QAbstractButton::toggled, this, &CompareFieldsWidget::reloadProjections);
    connect(ui->ShowOriginalImageButton, &QAbstractButton::toggled, this,
            &CompareFieldsWidget::setPanelsBackground);
}

CompareFieldsWidget::~CompareFieldsWidget()
{
    clear();
    delete ui;
}

// Right with the new palette gives 2 + 6 = 8, front with the old palette 1 + 3 = 4. With neither
// palette button checked nothing is added, which leaves the original rendering.
void CompareFieldsWidget::reloadProjections()
{
    int projection = 0;
    if (ui->CompareEFieldProjRightButton->isChecked())
        projection = 2;
    else if (ui->CompareEFieldProjFrontButton->isChecked())
        projection = 1;
    int index = projection;
    if (ui->ShowOldPaletteButton->isChecked())
        index += 3;
    if (ui->ShowNewPaletteButton->isChecked())
        index += 6;
    for (MultiImagePanel *panel : qAsConst(m_panels))
        panel->setCurrentImage(index);
}

// Connected to the original button alone, so a change between the two palettes leaves the
// background as it is.
void CompareFieldsWidget::setPanelsBackground(bool original)
{
    // The palette pictures lie on white; on the dark page they are drawn
    // without it, on the page.
    const QColor colour = original                        ? QColor(Qt::black)
                          : ThemeManager::isDarkApplied() ? QColor(Qt::transparent)
                                                          : colorWhite;
    for (MultiImagePanel *panel : qAsConst(m_panels))
        panel->setBgColor(colour);
}

void CompareFieldsWidget::addExperiment(DataFile *document, AuraWidget *aura)
{
    if (!document || !aura)
        return;
    // The time of the name ("09_38") stays in one piece in a right-to-left
    // language.
    const QString name = document->defaultSaveFileName(QString(), QString());
    const QString caption = rightToLeftLanguage() ? isolateLeftToRightPieces(name, false) : name;
    auto *panel = new MultiImagePanel(this);
    panel->setBgColor(Qt::transparent);
    // A ratio below 1.0 is raised to 1.0, so the pictures are not rendered with fewer pixels than
    // their logical size.
    const double ratio = std::max(1.0, devicePixelRatioF());
    const int entry = aura->selectedIndex();
    // Rendering outside and projection inside give the index order: picture 5 is rendering 1,
    // projection 2.
    for (int rendering = 0; rendering < 3; ++rendering) {
        for (int projection = 0; projection < 3; ++projection) {
            const QPixmap picture = aura->renderImage(entry, projection, true, true, false, ratio,
                                                      rendering, ThemeManager::isDarkApplied());
            panel->addImage(picture, caption, compareFieldsValueText(aura, entry, projection));
        }
    }
    ui->CompareEfieldsLayout->addWidget(panel, m_row, m_column);
    m_panels.append(panel);
    // Three panels fill a row; the fourth goes to row 1, column 0.
    if (++m_column > 2) {
        m_column = 0;
        ++m_row;
    }
}

void CompareFieldsWidget::refreshLastValueText(AuraWidget *aura)
{
    if (m_panels.isEmpty() || !aura)
        return;
    // The front projection in each of the three renderings: the panel shows
    // whichever the buttons choose.
    const QString text = compareFieldsValueText(aura, aura->selectedIndex(), 1);
    for (int rendering = 0; rendering < 3; ++rendering)
        m_panels.last()->setBottomCaption(1 + 3 * rendering, text);
}

void CompareFieldsWidget::alignImageSizes()
{
    int widths[3] = {0, 0, 0};
    int heights[3] = {0, 0, 0};
    for (MultiImagePanel *panel : qAsConst(m_panels)) {
        // The first three pictures, one per projection, set the sizes for all renderings. Sizes
        // are in logical pixels: 600 pixels at a ratio of 2 count as 300.
        for (int p = 0; p < 3 && p < panel->count(); ++p) {
            const QPixmap image = panel->pixmap(p);
            const double dpr = image.devicePixelRatioF();
            widths[p] = std::max(widths[p], qRound(image.width() / dpr));
            heights[p] = std::max(heights[p], qRound(image.height() / dpr));
        }
    }
    const double ratio = devicePixelRatioF();
    for (MultiImagePanel *panel : qAsConst(m_panels)) {
        const int current = panel->currentIndex();
        for (int k = 0; k < panel->count(); ++k) {
            const int p = k % 3;
            const QPixmap old = panel->pixmap(k);
            const double dpr = old.devicePixelRatioF();
            const int oldWidth = qRound(old.width() / dpr);
            const int oldHeight = qRound(old.height() / dpr);
            // The new pixmap is made for this widget's own ratio: a logical width of 300 at 1.5
            // takes 450 pixels.
            QPixmap padded(qRound(widths[p] * ratio), qRound(heights[p] * ratio));
            // The originals are padded in black, like their panel background. The padding of the
            // palette pictures stays transparent and lets the panel's colour through.
            padded.fill(k < 3 ? QColor(Qt::black) : QColor(Qt::transparent));
            padded.setDevicePixelRatio(ratio);
            {
                QPainter painter(&padded);
                // With the ratio set on the pixmap the painter counts in logical pixels: a picture
                // 260 wide in a width of 300 starts at 20. The enclosing block ends the painter
                // before the pixmap is passed on.
                painter.drawPixmap((widths[p] - oldWidth) / 2, (heights[p] - oldHeight) / 2, old);
            }
            panel->setImage(k, padded, panel->topCaption(k), panel->bottomCaption(k));
        }
        panel->setCurrentImage(current);
    }
    // Already checked buttons do not toggle: show the choice in any case.
    ui->CompareEFieldProjFrontButton->setChecked(true);
    ui->ShowNewPaletteButton->setChecked(true);
    reloadProjections();
}

bool CompareFieldsWidget::saveImage(const QString &fileName)
{
    const int n = m_panels.size();
    if (n == 0)
        return false;
    // Four panels give 3 / 3 + 1 = 2 rows and the full 3 columns; two panels give 1 row and 1 % 3
    // + 1 = 2 columns.
    const int rows = (n - 1) / 3 + 1;
    const int columns = rows >= 2 ? 3 : (n - 1) % 3 + 1;
    // Each cell is 500 by 700 with a gap of 8, and the gap after the last one is taken off: 3
    // columns and 2 rows make 1516 by 1408.
    QImage picture(columns * 508 - 8, rows * 708 - 8, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; the white also fills the gaps and the cells without a
    // panel.
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                // The last row may be partly empty: with four panels, two of its cells have no
                // item and are passed over.
                QLayoutItem *item = ui->CompareEfieldsLayout->itemAtPosition(r, c);
                auto *panel = item ? qobject_cast<MultiImagePanel *>(item->widget()) : nullptr;
                if (!panel)
                    continue;
                painter.drawPixmap(c * 508, r * 708, panel->renderPixmap(500, 700, 1.0));
            }
        }
    }
    return savePictureFile(fileName, picture);
}

// A deleted widget leaves its layout by itself, so only the list and the next free cell need
// resetting. Pointers taken from panels() before are no longer valid.
void CompareFieldsWidget::clear()
{
    qDeleteAll(m_panels);
    m_panels.clear();
    m_row = 0;
    m_column = 0;
}
