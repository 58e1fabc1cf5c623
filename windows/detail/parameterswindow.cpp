/*
 * Fills two pages of one stacked widget, finger pictures and analysis bars, from the document
 * handed to setDataFile, and lets the toolbar switch between them. What each page could load,
 * together with the account's permissions, decides which page actions are visible, and the CSV
 * export depends on both. The image palette has no member of its own: it lives in the finger
 * panels, is put there from the settings when the window is built, and is read back from the first
 * panel when the window goes or a finger's details open.
 */
#include "windows/detail/parameterswindow.h"
#include "app/bidihelpers.h"

#include "app/appconfig.h"
#include "app/filehelpers.h"
#include "app/windowhelpers.h"
#include "cloud/userdata.h"
#include "display/fingerpanel.h"
#include "display/fingersgridwidget.h"
#include "display/sebcontainerwidget.h"
#include "document/datafile.h"
#include "document/fingerparams.h"
#include "ui_parameterswindow.h"
#include "widgets/baseoutfile.h"
#include "windows/detail/viewfingerwindow.h"

#include <QActionGroup>
#include <QDir>
#include <QMessageBox>

namespace {

const char stressWindowPaletteKey[] = "viewParams/palette";

bool stressWindowMayView(const char *option)
{
    return UserData::instance()->checkPermission(QStringLiteral("view"), QLatin1String(option));
}

} // namespace

ParametersWindow::ParametersWindow(QWidget *parent, QWidget *host)
    : ExpWindow(parent, host)
    , ui(new Ui::ParametersWindow)
{
    ui->setupUi(this);
    updateToolbarBorders(ui->mainToolBar, true);

    m_viewGroup = new QActionGroup(this);
    m_viewGroup->setExclusive(true);
    m_viewGroup->addAction(ui->actionParameters);
    m_viewGroup->addAction(ui->actionFingers);

    m_fingers = new FingersGridWidget(this);
    // The slot is named as text and looked up at run time, so changing the signature of
    // fingerPanelClicked still compiles but leaves the panels' clicks unconnected.
    m_fingers->setupRingFingers(this, SLOT(fingerPanelClicked(FingerType::Type)), nullptr, nullptr);
    ui->FingersTabLayout->addWidget(m_fingers);

    auto *palettes = new QActionGroup(this);
    palettes->setExclusive(true);
    // The position in this list is the palette's number: a stored 1 checks the second entry, the
    // old palette. Reordering the entries would check an action that does not match the pictures.
    const QList<QPair<QAction *, QToolButton *>> paletteButtons{
            {ui->actionShowOriginalImage, ui->ShowOriginalImageButton},
            {ui->actionShowOldPalette, ui->ShowOldPaletteButton},
            {ui->actionShowNewPalette, ui->ShowNewPaletteButton}};
    for (const auto &pair : paletteButtons) {
        palettes->addAction(pair.first);
        // The button takes over the action's text, icon and checked state, so the exclusive group
        // governs the buttons as well.
        pair.second->setDefaultAction(pair.first);
    }
    const int palette = AppConfig::instance()->intValue(QLatin1String(stressWindowPaletteKey), 2);
    if (palette >= 0 && palette < paletteButtons.size())
        paletteButtons.at(palette).first->setChecked(true);
    // Checking an action from code emits toggled but not triggered, so the palette slots have not
    // run and the panels must be told here.
    applyImagePalette(palette);

    m_analysis = new SEBContainerWidget(true, this);
    for (int bar : {SEBContainerWidget::BalanceBar, SEBContainerWidget::ResilienceBar,
                    SEBContainerWidget::EnergyReserveBar})
        m_analysis->setBarExpanded(bar, false);
    ui->AnalysisTabLayout->addWidget(m_analysis);
}

ParametersWindow::~ParametersWindow()
{
    // The first panel speaks for all, since applyImagePalette gives every panel the same value.
    // The panels still exist here, because Qt deletes child widgets only after this body has run.
    // Without a panel the stored choice stays as it was.
    if (FingerPanel *first = m_fingers->panel(0))
        AppConfig::instance()->setValue(QLatin1String(stressWindowPaletteKey),
                                        int(first->showImagePalette()));
    delete ui;
}

QToolBar *ParametersWindow::toolBar()
{
    return ui->mainToolBar;
}

bool ParametersWindow::setDataFile(DataFile *file)
{
    // When the base class declines the document, both pages and all actions stay as they were.
    if (!ExpWindow::setDataFile(file))
        return false;

    // Both stay false for a null document, which hides both page actions and the export.
    bool fingers = false;
    bool analysis = false;
    if (file && !file->isOffline()) {
        fingers = m_fingers->loadFingerParams(file, false);
        m_analysis->clear();
        analysis = m_analysis->setBarData(file, defaultFileName(), false);
    } else if (file) {
        // The pictures of a scan made without a connection; its analysis is
        // not there yet, and the bars keep what they showed.
        fingers = m_fingers->loadOfflineImages(file->offlineDataString(), false);
    }

    ui->actionFingers->setVisible(fingers && stressWindowMayView("fingers"));
    ui->actionParameters->setVisible(analysis && stressWindowMayView("analysis"));
    // Reads the visibility set by the two lines above, so it has to follow them. A document with
    // fingers but no analysis, for example, offers its page without the export, whatever the
    // export permission says.
    ui->actionExport_to_CSV->setVisible(ui->actionParameters->isVisible()
                                        && ui->actionFingers->isVisible()
                                        && stressWindowMayView("export_to_csv"));

    const bool shown = ensureCheckedAction(m_viewGroup->actions(), true);
    ui->stackedWidget->setVisible(shown);
    updateToolbarBorders(ui->mainToolBar, true);
    return true;
}

void ParametersWindow::applyImagePalette(int palette)
{
    // The panel announces and repaints the change itself.
    for (FingerPanel *panel : m_fingers->panels()) {
        if (panel->showImagePalette() != palette)
            panel->setShowImagePalette(palette);
    }
}

void ParametersWindow::fingerPanelClicked(FingerType::Type finger)
{
    // No document, no parameter set and a set that is not loaded all end in a null here, so the
    // one check below covers them.
    FingerParams *params = m_dataFile ? m_dataFile->fingerParams(false) : nullptr;
    FingerParam *data = params && params->loaded() ? params->get(finger) : nullptr;
    // The pictures of an offline document have no parameter set behind them:
    // there is nothing to show in detail.
    if (!data)
        return;
    // The detail window opens with the palette the grid shows now, or with the contrast palette
    // when the grid has no panel.
    FingerPanel *first = m_fingers->panel(0);
    const int palette = first ? first->showImagePalette() : CONTRAST_PALETTE;
    ViewFingerWindow::showFinger(data, -1, defaultFileName(), false, palette);
}

void ParametersWindow::on_actionFingers_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->FingersTab);
}

void ParametersWindow::on_actionParameters_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->AnalysisTab);
}

void ParametersWindow::on_actionExport_to_CSV_triggered()
{
    if (!m_dataFile)
        return;
    // A cancelled dialog writes nothing; a file that cannot be written is
    // reported.
    QSharedPointer<BaseOutFile> out;
    if (!chooseExportFileOrWarn(out, this,
                                defaultFileName(QStringLiteral("csv"), tr("(parameters)"))))
        return;
    // The chooser has filled in the file only when it returned true, and the file is finished only
    // after the export has written to it.
    m_dataFile->exportSingleStressTest(out);
    finishExportFile(out, this);
}

QString ParametersWindow::askPictureFile(const QString &suffix)
{
    return getSaveFileNameRemembered(this, tr("Save as picture"),
                                     defaultFileName(QStringLiteral("png"), suffix),
                                     tr("PNG files (*.png)"));
}

void ParametersWindow::reportPictureNotSaved(const QString &fileName)
{
    QMessageBox::warning(this, tr("Save as picture"),
                         tr("The file %1 could not be written.").arg(pathInText(fileName)));
}

void ParametersWindow::on_AnalysisSaveAsPictureButton_clicked()
{
    const QString fileName = askPictureFile(tr("(energy scan analysis)"));
    if (fileName.isEmpty())
        return;
    // The picture must be written to the path handed to the lambda, not to the chosen name: the
    // helper decides where the writing goes. The result of saveImage goes back to the helper, and
    // a false from the helper brings up the warning.
    if (!produceFileSafely(fileName, [this](const QString &path) {
            return m_analysis->saveImage(path, -1, -1, false);
        }))
        reportPictureNotSaved(fileName);
}

void ParametersWindow::on_FingersSaveAsPictureButton_clicked()
{
    const QString fileName = askPictureFile(tr("(fingers)"));
    if (fileName.isEmpty())
        return;
    if (!produceFileSafely(fileName, [this](const QString &path) {
            return m_fingers->saveAsPng(path, false);
        }))
        reportPictureNotSaved(fileName);
}

void ParametersWindow::on_actionShowOriginalImage_triggered()
{
    // The constants passed by these three slots must keep matching the list positions in the
    // constructor, which picks the checked action by the same number.
    applyImagePalette(GREY_IMAGE);
}

void ParametersWindow::on_actionShowOldPalette_triggered()
{
    applyImagePalette(ENERGY_PALETTE);
}

void ParametersWindow::on_actionShowNewPalette_triggered()
{
    applyImagePalette(CONTRAST_PALETTE);
}
