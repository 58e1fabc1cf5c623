// The full-scan window: the energy field page and its palette.

#include "windows/viewer/energywindow.h"

#include "app/appconfig.h"
#include "cloud/sharebutton.h"
#include "cloud/userdata.h"
#include "display/aurawidget.h"
#include "display/fingerpanel.h"
#include "document/datafile.h"
#include "document/fingerparams.h"
#include "ui_energywindow.h"

#include <QActionGroup>

// The energy field and its palette, the one last chosen.
void EnergyWindow::buildEnergyFieldPage()
{
    UserData *user = UserData::instance();
    AppConfig *config = AppConfig::instance();
    // One right governs both how the widget is created and whether a sector is selected under the
    // mouse.
    const bool sectors
            = user->checkPermission(QStringLiteral("view"), QStringLiteral("efield_sectors"));
    // The details widget comes back through the last argument and may be null, so the other
    // methods here test m_auraDetails before using it.
    m_aura = AuraWidget::createWithLegend(ui->EnergyFieldTab, false, sectors, &m_auraDetails);
    m_aura->setShowEnergyValues(false);
    m_aura->setLensEnabled(true);
    m_aura->setHoverSelection(sectors);
    connect(m_aura, &AuraWidget::currentSelectionChanged, this,
            &EnergyWindow::currentAuraSelectionChanged);
    connect(m_aura, &AuraWidget::clickedOnSector, this, &EnergyWindow::clickedOnAuraSector);
    if (m_auraDetails)
        m_auraDetails->clear();
    ui->energyFieldTopButtonsLayout->addWidget(
            new ShareButton(this, [this](QString &title, QString &picture, QString &type) {
                shareEnergyFieldPicture(title, picture, type);
            }));
    auto *auraPalette = new QActionGroup(this);
    // The position in this list is the palette's number: 0 original image, 1 old palette, 2 new
    // palette. The stored setting and the three triggered slots use the same numbers, so the order
    // must not change.
    const QList<QPair<QAction *, QToolButton *>> auraButtons{
            {ui->actionShowOriginalImageAura, ui->ShowOriginalImageButtonAura},
            {ui->actionShowOldPaletteAura, ui->ShowOldPaletteButtonAura},
            {ui->actionShowNewPaletteAura, ui->ShowNewPaletteButtonAura}};
    const int paletteAura = config->intValue(QStringLiteral("viewFullScan/paletteAura"), 2);
    for (int i = 0; i < auraButtons.size(); ++i) {
        auraPalette->addAction(auraButtons.at(i).first);
        // As default action it gives the tool button its icon, text and checked state, so checking
        // the action is enough to show the button pressed.
        auraButtons.at(i).second->setDefaultAction(auraButtons.at(i).first);
        if (i == paletteAura)
            auraButtons.at(i).first->setChecked(true);
    }
    // setChecked() above does not emit triggered(), so the palette has to be handed to the widget
    // here.
    m_aura->setAuraPalette(paletteAura);
}

void EnergyWindow::currentAuraSelectionChanged(FingerType::Type finger, int sector)
{
    if (!m_auraDetails)
        return;
    // Clearing comes first, so that leaving the sectors, having no document or having no data for
    // the finger leaves the panel empty instead of showing the previous sector.
    m_auraDetails->clear();
    if (sector == -1 || !m_dataFile)
        return;
    FingerParams *params = m_dataFile->fingerParams(false);
    // A finger set that is not loaded is treated like a missing one, as in showFingerDetails().
    if (const FingerParam *data = params && params->loaded() ? params->get(finger) : nullptr)
        m_auraDetails->showSector(data, sector);
}

void EnergyWindow::clickedOnAuraSector(FingerType::Type finger, int sector)
{
    // -1 stands for a click beside the sectors. It must stop here, because showFingerDetails()
    // gets the same number from fingerPanelClicked() when a whole finger is meant.
    if (sector != -1)
        showFingerSector(finger, sector);
}

// Keeps the finger image in the details panel in the same palette as the body picture. The panel
// is set just when its palette differs, which spares it a needless change.
void EnergyWindow::setAuraPalette(int palette)
{
    m_aura->setAuraPalette(palette);
    if (m_auraDetails && m_auraDetails->fingerPanel()
        && m_auraDetails->fingerPanel()->showImagePalette() != palette)
        m_auraDetails->fingerPanel()->setShowImagePalette(palette);
}

void EnergyWindow::on_actionShowOriginalImageAura_triggered()
{
    setAuraPalette(0);
}

void EnergyWindow::on_actionShowOldPaletteAura_triggered()
{
    setAuraPalette(1);
}

void EnergyWindow::on_actionShowNewPaletteAura_triggered()
{
    setAuraPalette(2);
}
