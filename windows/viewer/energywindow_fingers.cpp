// The full-scan window: the fingers page, its palette and the finger details shown from any page.

#include "windows/viewer/energywindow.h"

#include "app/appconfig.h"
#include "display/fingerpanel.h"
#include "display/fingersgridwidget.h"
#include "document/datafile.h"
#include "document/fingerparams.h"
#include "ui_energywindow.h"
#include "windows/detail/viewfingerwindow.h"

#include <QActionGroup>

// The fingers and their palette, the one last chosen.
void EnergyWindow::buildFingersPage()
{
    AppConfig *config = AppConfig::instance();
    m_fingers = new FingersGridWidget(this);
    m_fingers->setupAllFingers(this, SLOT(fingerPanelClicked(FingerType::Type)), nullptr, nullptr);
    ui->FingersTabLayout->addWidget(m_fingers);
    auto *fingerPalette = new QActionGroup(this);
    const QList<QPair<QAction *, QToolButton *>> fingerButtons{
            {ui->actionShowOriginalImage, ui->ShowOriginalImageButton},
            {ui->actionShowOldPalette, ui->ShowOldPaletteButton},
            {ui->actionShowNewPalette, ui->ShowNewPaletteButton}};
    const int palette = config->intValue(QStringLiteral("viewFullScan/palette"), 2);
    for (int i = 0; i < fingerButtons.size(); ++i) {
        fingerPalette->addAction(fingerButtons.at(i).first);
        fingerButtons.at(i).second->setDefaultAction(fingerButtons.at(i).first);
        if (i == palette)
            fingerButtons.at(i).first->setChecked(true);
    }
    setFingerPalette(palette);
}

// Clicks, palettes and toggles ---------------------------------------------

void EnergyWindow::showFingerDetails(FingerType::Type finger, const QList<int> &sectors)
{
    FingerParams *params = m_dataFile ? m_dataFile->fingerParams(false) : nullptr;
    // A set that is not loaded holds the fingers of the document read before
    // (an offline document has none of its own): they are not this client's.
    FingerParam *data = params && params->loaded() ? params->get(finger) : nullptr;
    // A finger the document has no data for opens nothing.
    if (!data)
        return;
    const int palette = m_fingers->panel(0) ? m_fingers->panel(0)->showImagePalette() : 2;
    ViewFingerWindow::showFinger(data, sectors, defaultFileName(), false, palette);
}

void EnergyWindow::showFingerSector(FingerType::Type finger, int sector)
{
    showFingerDetails(finger, {sector});
}

void EnergyWindow::fingerPanelClicked(FingerType::Type finger)
{
    showFingerDetails(finger, {-1});
}

FingerPanel *EnergyWindow::namedPanel(const QString &pattern, FingerType::Type finger) const
{
    return findChild<FingerPanel *>(pattern.arg(int(finger)), Qt::FindChildrenRecursively);
}

void EnergyWindow::setFingerPalette(int palette)
{
    for (FingerPanel *panel : m_fingers->panels()) {
        if (panel->showImagePalette() != palette)
            panel->setShowImagePalette(palette);
    }
}

void EnergyWindow::on_actionShowOriginalImage_triggered()
{
    setFingerPalette(0);
}

void EnergyWindow::on_actionShowOldPalette_triggered()
{
    setFingerPalette(1);
}

void EnergyWindow::on_actionShowNewPalette_triggered()
{
    setFingerPalette(2);
}
