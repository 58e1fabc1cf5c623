/*
 * Shows the two halves of one before/after document in three switchable views and saves each view
 * as a PNG picture. setDataFile empties the views, then runs addHalf for the before half and for
 * the after half; each run fills the chakra widget, the energy-field widget and a compare panel,
 * in that order, because the panel is drawn from the energy-field widget's current entry.
 * m_auraHalves and m_chakraHalves record which half each entry belongs to, and the hover handlers
 * use them to turn an entry index back into the flag that the document's getters take.
 */
#include "windows/comparison/bawindow.h"

#include "ui_bawindow.h"

#include "app/texthelpers.h"
#include "app/windowhelpers.h"
#include "cloud/userdata.h"
#include "display/aurawidget.h"
#include "display/chakrawidget.h"
#include "display/legendwidget.h"
#include "display/multiimagepanel.h"
#include "document/datafile.h"
#include "pictures/aurawidget_p.h"
#include "windows/comparison/comparefieldswidget.h"

#include <QActionGroup>
#include <QDateTime>
#include <QSplitter>
#include <QToolBar>

namespace {

bool baWindowRight(const char *option)
{
    return UserData::instance()->checkPermission(QStringLiteral("view"), QLatin1String(option));
}

// The time goes over as whole seconds since 1970, so its milliseconds are dropped.
QString baWindowHalfDate(const QDateTime &time)
{
    return formatDateTimeWithDuration(quint32(time.toSecsSinceEpoch()), 0, false);
}

} // namespace

BAWindow::BAWindow(QWidget *parent, QWidget *host)
    : ExpWindow(parent, host)
    , ui(new Ui::BAWindow)
{
    // Registering the enum under its written name lets signals that carry it pass through queued
    // connections, which look argument types up by name.
    qRegisterMetaType<FingerType::Type>("FingerType::Type");
    ui->setupUi(this);
    updateToolbarBorders(ui->mainToolBar, true);

    viewActions = new QActionGroup(this);
    viewActions->setExclusive(true);
    for (QAction *action : {ui->actionCompare, ui->actionEnergy_field, ui->actionChakras})
        viewActions->addAction(action);

    // The right is asked for once here; setDataFile later goes by the hidden state of the
    // description box.
    const bool description = baWindowRight("chakras_description");
    chakraWidget = ChakraWidget::createWithLegend(ui->ChakraContainerWidget, true, description);
    if (description)
        connect(chakraWidget, &ChakraWidget::mouseOverChakra, this,
                &BAWindow::showChakraDescription);
    else
        ui->ChakraDescriptionWidget->hide();
    connect(ui->BalancedChakrasButton, &QToolButton::toggled, chakraWidget,
            &ChakraWidget::setShowBalanced);

    const bool sectors = baWindowRight("efield_sectors");
    // auraDetails is handed over by address for the call to fill in. It may stay null, so its uses
    // test it first.
    auraWidget = AuraWidget::createWithLegend(ui->EnergyFieldTab, true, sectors, &auraDetails);
    auraWidget->setShowEnergyValues(false);
    auraWidget->setLensEnabled(true);
    // With the sector right the panel beside the picture shows the sector
    // under the mouse.
    auraWidget->setHoverSelection(sectors);
    connect(auraWidget, &AuraWidget::currentSelectionChanged, this,
            &BAWindow::currentAuraSelectionChanged);
    if (auraDetails)
        auraDetails->clear();
    if (auto *legend = ui->EnergyFieldTab->findChild<LegendWidget *>())
        connect(legend, &LegendWidget::currentRowChanged, this,
                &BAWindow::currentAuraLegendRowChanged);

    // The legends are wide enough for the halves' titles with their dates.
    for (QWidget *picture :
         {static_cast<QWidget *>(auraWidget), static_cast<QWidget *>(chakraWidget)})
        if (auto *splitter = qobject_cast<QSplitter *>(picture->parentWidget()))
            splitter->setSizes({1000, 290});

    compareFields = new CompareFieldsWidget(this);
    ui->CompareContainerLayout->addWidget(compareFields);
}

BAWindow::~BAWindow()
{
    delete ui;
}

QToolBar *BAWindow::toolBar()
{
    return ui->mainToolBar;
}

// A null document is accepted and leaves empty views with all three actions hidden. When the base
// class refuses, the views keep what they showed. The base call has to come first because addHalf
// reads m_dataFile, not the parameter.
bool BAWindow::setDataFile(DataFile *document)
{
    const bool result = ExpWindow::setDataFile(document);
    if (!result)
        return false;
    // The widgets and the two lists are emptied together: element i of a list must describe entry
    // i of its widget.
    auraWidget->clear();
    chakraWidget->clear();
    compareFields->clear();
    m_auraHalves.clear();
    m_chakraHalves.clear();
    m_hasChakras = false;
    m_hasField = false;

    if (document) {
        // The before half goes first, so m_auraHalves becomes {false, true} when both halves have
        // a field. When only the after half has one it is {true}, and entry 0 is then the after
        // half.
        addHalf(tr("Before - %1")
                        .arg(baWindowHalfDate(document->getDateTime(
                                QStringLiteral("before"), QStringLiteral("created"), true))),
                true);
        addHalf(tr("After - %1").arg(baWindowHalfDate(document->created())), false);
    } else {
        for (QAction *action : {ui->actionCompare, ui->actionEnergy_field, ui->actionChakras})
            action->setVisible(false);
    }

    auraWidget->refreshLegend();
    if (auraDetails)
        auraDetails->clear();
    // isHidden() tells whether the box itself was hidden, as the constructor does without the
    // right. isVisible() would also be false while the window or the page is not on screen, and
    // the old text would stay.
    if (!ui->ChakraDescriptionWidget->isHidden())
        showChakraDescription(nullptr, -1);
    chakraWidget->refreshLegend();
    // The common sizes depend on the panels of both halves, so this waits until both are in.
    compareFields->alignImageSizes();
    currentAuraLegendRowChanged(m_auraHalves.isEmpty() ? -1 : 0);

    const bool shown = ensureCheckedAction(viewActions->actions(), true);
    ui->stackedWidget->setVisible(shown);
    ui->mainToolBar->setVisible(shown);
    updateToolbarBorders(ui->mainToolBar, true);
    return result;
}

void BAWindow::addHalf(const QString &title, bool before)
{
    const bool after = !before;
    DataFile *document = m_dataFile;

    // The flag is appended only when the widget took the half. m_hasChakras is not reset between
    // the halves, so a before half with chakras keeps the action on offer even if the after half
    // has none.
    if (chakraWidget->setChakraData(document, title, after)) {
        m_chakraHalves.append(after);
        m_hasChakras = true;
    }
    ui->actionChakras->setVisible(m_hasChakras && baWindowRight("chakras"));
    // If the button was on, unchecking it emits toggled, which also switches the balanced display
    // of the chakra widget off.
    ui->BalancedChakrasButton->setChecked(false);

    // A half without an energy field adds no entry and no compare panel, so
    // that every entry and every panel stands for a half that has one.
    const bool field = auraWidget->setAuraData(document, title, after);
    if (field) {
        m_auraHalves.append(after);
        m_hasField = true;
    }
    ui->actionEnergy_field->setVisible(m_hasField && baWindowRight("efield"));
    // The compare view needs the same right and the same data as the energy field.
    // QAction::isVisible() is the action's own setting, so this also holds while the window is not
    // shown.
    ui->actionCompare->setVisible(ui->actionEnergy_field->isVisible());
    if (!field)
        return;
    // The order matters: the panel takes its captions from the values as they are now,
    // setSectorValues then gives the entry its sector values and energy, and refreshLastValueText
    // renews the front captions from the result. The energy is -1.0 when the half has no loaded
    // analysis.
    compareFields->addExperiment(document, auraWidget);
    const AnalysisParams *analysis = document->analysisParams(after);
    const double energy = analysis && analysis->loaded() ? analysis->energy() : -1.0;
    auraWidget->setSectorValues(document->fingerParams(after), energy);
    compareFields->refreshLastValueText(auraWidget);

    // Both panels come from one document: each is named for its half, and
    // the front energy just worked out stands under the front projection in
    // every rendering.
    MultiImagePanel *panel = compareFields->panels().last();
    const AuraProjection *front = auraWidget->projectionData(auraWidget->selectedIndex(), 1);
    const QString frontText = energyText(front ? front->value : 0.0, true, false);
    // The nine images run through the three projections once per rendering, so k % 3 == 1 picks
    // the front ones, 1, 4 and 7. The title replaces the caption made from the document's file
    // name, which would be the same for both halves.
    for (int k = 0; k < panel->count(); ++k)
        panel->setImage(k, panel->pixmap(k), title,
                        k % 3 == 1 ? frontText : panel->bottomCaption(k));
    // With nine images this selects index 8 only for now: alignImageSizes, at the end of
    // setDataFile, goes back to the front projection, index 7.
    panel->setCurrentImage(panel->count() - 1);
}

// A row outside the entries, such as the -1 that setDataFile passes when no half has a field,
// gives the plain heading without a value.
void BAWindow::currentAuraLegendRowChanged(int currentrow)
{
    const AuraProjection *front = currentrow >= 0 && currentrow < auraWidget->viewCount()
                                          ? auraWidget->projectionData(currentrow, 1)
                                          : nullptr;
    ui->EnergyHeaderLabel->setText(front ? energyText(front->value, true, true) : tr("Energy"));
}

void BAWindow::currentAuraSelectionChanged(FingerType::Type finger, int sector)
{
    if (!auraDetails)
        return;
    // Clearing comes before the checks, so that a sector of -1 or missing finger values leave the
    // panel empty instead of showing the previous sector.
    auraDetails->clear();
    if (sector == -1 || !m_dataFile)
        return;
    const int entry = auraWidget->selectedIndex();
    if (entry < 0 || entry >= m_auraHalves.size())
        return;
    // The entry index is not the half itself: with m_auraHalves {true}, entry 0 asks for the after
    // half's fingers.
    const FingerParams *fingers = m_dataFile->fingerParams(m_auraHalves.at(entry));
    const FingerParam *param = fingers && fingers->loaded() ? fingers->get(finger) : nullptr;
    if (param)
        auraDetails->showSector(param, sector);
}

// The hint to hover stands in whenever no description is found: without a sender or document, with
// an entry outside m_chakraHalves, without chakra values, or when the description is empty.
// setDataFile passes null and -1 to get it.
void BAWindow::showChakraDescription(ChakraWidget *sender, int index)
{
    QString text;
    if (sender && m_dataFile) {
        const int entry = sender->currentEntry();
        if (entry >= 0 && entry < m_chakraHalves.size()) {
            const ChakraParams *params = m_dataFile->chakraParams(m_chakraHalves.at(entry));
            if (params)
                text = params->smallDescription(index, sender->onlyCenters());
        }
    }
    if (text.isEmpty())
        text = QStringLiteral("<p align=\"center\"><span style=\"font-size: 12px; color: "
                              "rgb(98,97,98);\">%1</span></p>")
                       .arg(tr("Hover over each Chakra to see description"));
    ui->ChakraDescriptionLabel->setText(text);
}

// setupUi connects this slot and the ones below by their names, object name and signal included.
// Renaming a slot or its object in the form breaks the link without a compile error.
void BAWindow::on_actionCompare_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->CompareTab);
}

void BAWindow::on_actionEnergy_field_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->EnergyFieldTab);
}

void BAWindow::on_actionChakras_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->ChakrasFieldTab);
}

void BAWindow::on_EnergyFieldSaveAsPictureButton_clicked()
{
    const QString fileName = getSaveFileNameRemembered(
            this, tr("Save energy field"),
            defaultFileName(QStringLiteral("png"), tr("(energy field)")), tr("PNG files (*.png)"));
    // An empty name means that the dialog was cancelled.
    if (fileName.isEmpty())
        return;
    saveFileOrWarn(this, tr("Save energy field"), fileName, [this](const QString &path) {
        return auraWidget->saveImage(path, -1, -1, true, false, auraWidget->auraPalette());
    });
}

void BAWindow::on_ChakraSaveAsPictureButton_clicked()
{
    const QString fileName = getSaveFileNameRemembered(
            this, tr("Save as picture"), defaultFileName(QStringLiteral("png"), tr("(chakras)")),
            tr("PNG files (*.png)"));
    if (fileName.isEmpty())
        return;
    saveFileOrWarn(this, tr("Save as picture"), fileName, [this](const QString &path) {
        return chakraWidget->saveImage(path, -1, -1, false, false);
    });
    // The focus returns to the chakras after a failed save too, but not after a cancelled dialog.
    chakraWidget->setFocus(Qt::OtherFocusReason);
}

void BAWindow::on_CompareSaveAsPictureButton_clicked()
{
    if (compareFields->isEmpty())
        return;
    // Hours and minutes are joined by an underscore because Windows allows no colon in file names.
    // fileNameSafe is applied to the title alone, since a translation may bring in other
    // characters.
    const QString proposal
            = DataFile::fileNameSafe(tr("Compare fields")).simplified() + QLatin1Char(' ')
              + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh_mm"))
              + QStringLiteral(".png");
    const QString fileName = getSaveFileNameRemembered(this, tr("Save as picture"), proposal,
                                                       tr("PNG files (*.png)"));
    if (fileName.isEmpty())
        return;
    saveFileOrWarn(this, tr("Save as picture"), fileName,
                   [this](const QString &path) { return compareFields->saveImage(path); });
}
