/*
 * Shows a series of images of one finger in a grid, with the chosen one enlarged in an embedded
 * view, and plots one parameter over the series on a second tab. setDataFile fills the grid and
 * picks the first panel; after that a click on a panel loads the view, while the view's sector,
 * palette and contour controls act back on all panels. m_busy marks the moments when code fills
 * the view, so that the guarded slots do not take its signals for the user's. A permission decides
 * whether the pictures count as fingers or plain images, which changes titles, sector names and
 * the panels' sector mode.
 */
#include "windows/comparison/ofwindow.h"

#include "ui_ofwindow.h"

#include "app/bidihelpers.h"
#include "app/selectdirdialog.h"
#include "app/windowhelpers.h"
#include "cloud/userdata.h"
#include "display/fingerpanel.h"
#include "display/fingersgridwidget.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "document/fingerproperty.h"
#include "document/fingerpropertylist.h"
#include "plot/onefingerstatplot.h"
#include "reports/exportfingerparamsdialog.h"
#include "widgets/baseoutfile.h"
#include "windows/detail/viewfingerwindow.h"

#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSharedPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

const QString ofWindowSettingsGroup = QStringLiteral("ofwindowfinger");

// Asked afresh on each call, so headers and sector names follow the permission in force when a
// document is loaded; the text of the Fingers action is set once, in the constructor.
bool ofWindowNotFinger()
{
    return UserData::instance()->checkPermission(QStringLiteral("scan"),
                                                 QStringLiteral("one_finger_not_finger"));
}

// The index is a panel's place in the grid, so grid and finger list must keep the same order. Null
// comes back without a document, without loaded parameters or for an index outside the list.
FingerParam *ofWindowFinger(DataFile *document, int index)
{
    FingerParams *params = document ? document->fingerParams(false) : nullptr;
    if (!params || !params->loaded())
        return nullptr;
    const QList<FingerParam *> list = params->fingerList();
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}

// A control of the finger view's form, by its object name.
template <class T>
T *ofWindowViewChild(QWidget *view, const char *name)
{
    // Null when the form has no child of that name and type, so callers test the result. Renaming
    // a control in the form drops its connection without a compile error.
    return view->findChild<T *>(QLatin1String(name));
}

} // namespace

OfWindow::OfWindow(QWidget *parent, QWidget *host)
    : ExpWindow(parent, host)
    , ui(new Ui::OfWindow)
{
    // Registering the enum under its name lets Qt carry it through queued signals;
    // fingerPanelClicked takes it as its argument.
    qRegisterMetaType<FingerType::Type>("FingerType::Type");
    ui->setupUi(this);
    updateToolbarBorders(ui->mainToolBar, true);
    if (ofWindowNotFinger()) {
        ui->actionFingers->setText(tr("Images"));
        ui->actionFingers->setToolTip(tr("Images"));
    }

    m_viewActions = new QActionGroup(this);
    m_viewActions->setExclusive(true);
    m_viewActions->addAction(ui->actionFingers);
    m_viewActions->addAction(ui->actionStatistics);

    m_grid = new FingersGridWidget(this);
    m_grid->gridLayout()->setContentsMargins(6, 6, 6, 6);
    ui->FingersTabLayout->addWidget(m_grid->createScrollArea());

    m_fingerView = new ViewFingerWindow(this);
    // Embedded: a child widget, not a window of its own that closes itself.
    m_fingerView->setWindowFlags(Qt::Widget);
    // With delete-on-close left on, closing the view would free it while m_fingerView still points
    // to it.
    m_fingerView->setAttribute(Qt::WA_DeleteOnClose, false);
    m_fingerView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_fingerView->setShowFingerName(false);
    if (auto *sectors = ofWindowViewChild<QComboBox>(m_fingerView, "ViewSectorsComboBox"))
        connect(sectors, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &OfWindow::viewFingerSectorSelected);
    if (auto *action = ofWindowViewChild<QAction>(m_fingerView, "actionShowOriginalImage"))
        connect(action, &QAction::triggered, this, &OfWindow::actionShowOriginalImageTriggered);
    if (auto *action = ofWindowViewChild<QAction>(m_fingerView, "actionShowOldPalette"))
        connect(action, &QAction::triggered, this, &OfWindow::actionShowOldPaletteTriggered);
    if (auto *action = ofWindowViewChild<QAction>(m_fingerView, "actionShowNewPalette"))
        connect(action, &QAction::triggered, this, &OfWindow::actionShowNewPaletteTriggered);
    // toggled also fires when code sets the button, so the two slots connected here need their
    // m_busy check while the view is being filled.
    if (auto *button = ofWindowViewChild<QToolButton>(m_fingerView, "ShowSectorsButton"))
        connect(button, &QToolButton::toggled, this, &OfWindow::showSectorsButton_toggled);
    if (auto *button = ofWindowViewChild<QToolButton>(m_fingerView, "ShowContoursButton"))
        connect(button, &QToolButton::toggled, this, &OfWindow::showContoursButton_toggled);
    ui->FingersTabLayout->addWidget(m_fingerView);

    m_statPlot = new OneFingerStatPlot(this);
    ui->StatisticsTabLayout->addWidget(m_statPlot);

    ui->StatParamCombo->clear();
    // The entries follow the order of the property list, because statComboSelected uses the box's
    // index directly as an index into that list.
    for (const FingerProperty *property : FingerPropertyList::instance()->properties())
        ui->StatParamCombo->addItem(property->propertyDescription());
    connect(ui->StatSectorCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &OfWindow::statComboSelected);
    // Connected after the box is filled, so that filling it does not already run
    // statComboSelected.
    connect(ui->StatParamCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &OfWindow::statComboSelected);
    // Comes last, when the grid, the view and the plot that the slots reach for all exist.
    m_busy = false;
}

OfWindow::~OfWindow()
{
    delete ui;
}

QToolBar *OfWindow::toolBar()
{
    return ui->mainToolBar;
}

void OfWindow::resizeEvent(QResizeEvent *event)
{
    ExpWindow::resizeEvent(event);
    // Waits for the event loop, so that the layouts have given the grid its new size before the
    // panels are measured. With m_grid as receiver the call is dropped if the grid is destroyed
    // first.
    QTimer::singleShot(0, m_grid, &FingersGridWidget::updatePanelSizes);
}

// Has to run after each setup of the grid, since it can reach only the panels that exist by then.
// The sizes are brought up to date last, after mode and settings are in place.
void OfWindow::preparePanels(bool notFinger)
{
    m_grid->setShowFingerNames(false);
    for (FingerPanel *panel : m_grid->panels()) {
        panel->setStatSectorsMode(notFinger);
        panel->loadSettings(ofWindowSettingsGroup);
    }
    m_grid->updatePanelSizes();
}

// Takes one of two paths. An offline document gets a grid of its pictures alone, with the finger
// view and the statistics hidden. Others get a panel series, the first panel opened in the view
// and a new sector list. False comes back when the base class refuses the document or the series
// cannot be set up; the grid is then emptied.
bool OfWindow::setDataFile(DataFile *document)
{
    if (!ExpWindow::setDataFile(document))
        return false;
    const bool notFinger = ofWindowNotFinger();
    // The finger view never keeps a finger of an earlier document.
    m_busy = true;
    m_fingerView->setFingerParam(nullptr, notFinger);
    m_busy = false;

    if (document && document->isOffline()) {
        // One panel per offline picture, in a grid of its own.
        const QString data = document->offlineDataString();
        m_grid->clear();
        m_grid->setupOfflineImages(data, this, SLOT(fingerPanelClicked(FingerType::Type)), nullptr,
                                   nullptr);
        // An offline text that yields no panels is not loaded further. The document is still
        // accepted, but the Fingers action is hidden along with the statistics.
        const bool loaded = m_grid->panelCount() > 0 && m_grid->loadOfflineImages(data, false);
        preparePanels(notFinger);
        m_fingerView->hide();
        const FingerPanel *first = m_grid->panel(0);
        ui->FingerHeaderLabel->setText(
                notFinger ? tr("Images") : FingerType::fullName(first ? first->finger() : -1));
        if (m_grid->scrollArea())
            m_grid->scrollArea()->horizontalScrollBar()->setValue(0);
        ui->actionFingers->setVisible(loaded);
        ui->actionStatistics->setVisible(false);
    } else {
        if (!m_grid->setupOneFingerSeries(
                    document, this, SLOT(fingerPanelClicked(FingerType::Type)), nullptr, nullptr)) {
            m_grid->clear();
            return false;
        }
        preparePanels(notFinger);
        m_fingerView->show();
        // The grid may be empty, in which case first is null and -1 is passed on in place of a
        // finger.
        const FingerPanel *first = m_grid->panel(0);
        const QString header
                = notFinger ? tr("Images") : FingerType::fullName(first ? first->finger() : -1);
        ui->FingerHeaderLabel->setText(header);
        ui->actionStatistics->setVisible(true);
        ui->actionFingers->setVisible(true);
        m_grid->setActivePanel(0);
        showPanelInView(m_grid->panel(0));
        if (m_grid->scrollArea())
            m_grid->scrollArea()->horizontalScrollBar()->setValue(0);
        m_fingerView->setWindowTitle(header);
        if (auto *main = ofWindowViewChild<QAction>(m_fingerView, "actionMain"))
            main->trigger();

        // Adding the first entry to the emptied box makes it current, which runs
        // statComboSelected. The plot is thus refreshed for the new document even when both boxes
        // end on the index they had before.
        ui->StatSectorCombo->clear();
        ui->StatSectorCombo->addItem(tr("Whole image"));
        ui->StatSectorCombo->addItems(sectorNames());
        ui->StatSectorCombo->setCurrentIndex(0);
        ui->StatParamCombo->setCurrentIndex(0);
    }

    // Follows the visibility changes, since the action left checked by the previous document may
    // now be hidden.
    ensureCheckedAction(m_viewActions->actions(), true);
    // Requiring both actions to be visible rules the export out for offline documents, whatever
    // the permission says.
    ui->actionExport_to_CSV->setVisible(
            ui->actionStatistics->isVisible() && ui->actionFingers->isVisible()
            && UserData::instance()->checkPermission(QStringLiteral("view"),
                                                     QStringLiteral("export_to_csv")));
    updateToolbarBorders(ui->mainToolBar, true);
    return true;
}

// Takes the names from the first finger to stand for the whole series. Without a loaded finger the
// list is empty, and exportParameters then skips its dialog.
QStringList OfWindow::sectorNames() const
{
    const FingerParam *first = ofWindowFinger(m_dataFile, 0);
    if (!first)
        return QStringList();
    return ofWindowNotFinger() ? first->statSectorNames() : first->sectorNames();
}

// Links the grid and the view: the panel becomes the active one, the finger of the same index is
// loaded, and the panel's selected sectors are carried over. They are set after the finger, so
// that they apply to the new one.
void OfWindow::showPanelInView(FingerPanel *panel)
{
    if (!panel)
        return;
    m_grid->setActivePanel(panel);
    const int index = FingersGridWidget::panelIndex(panel);
    // Loading a finger may move the view's boxes and buttons. Without the flag those changes would
    // be spread to all panels and stored as settings.
    m_busy = true;
    m_fingerView->setFingerParam(ofWindowFinger(m_dataFile, index), ofWindowNotFinger());
    m_busy = false;
    m_fingerView->selectSectors(panel->selectedSectors());
    // Names count from 1, so the panel with index 2 gives "Image 3", or "(%1 3)" for fingers. The
    // second is joined with + because arg would fill the %1 that has to stay in the pattern.
    if (ofWindowNotFinger())
        m_fingerView->setFileNamePattern(tr("Image %1").arg(index + 1));
    else
        m_fingerView->setFileNamePattern(QStringLiteral("(%1 ") + QString::number(index + 1)
                                         + QStringLiteral(")"));
}

void OfWindow::fingerPanelClicked(FingerType::Type)
{
    // The finger type cannot tell the panels of a one-finger series apart, so the sender does. A
    // direct call has no panel as sender and does nothing.
    if (auto *panel = qobject_cast<FingerPanel *>(sender()))
        showPanelInView(panel);
}

// Shared by the three palette slots. Saving comes after the loop, when the first panel already has
// the new palette that is to be stored.
void OfWindow::setPanelsPalette(int palette)
{
    if (m_busy)
        return;
    for (FingerPanel *panel : m_grid->panels())
        panel->setShowImagePalette(palette);
    saveFingerSettings();
}

void OfWindow::actionShowOriginalImageTriggered()
{
    setPanelsPalette(GREY_IMAGE);
}

void OfWindow::actionShowOldPaletteTriggered()
{
    setPanelsPalette(ENERGY_PALETTE);
}

void OfWindow::actionShowNewPaletteTriggered()
{
    setPanelsPalette(CONTRAST_PALETTE);
}

void OfWindow::showSectorsButton_toggled(bool checked)
{
    if (m_busy)
        return;
    for (FingerPanel *panel : m_grid->panels())
        panel->setShowSectors(checked);
    saveFingerSettings();
}

void OfWindow::showContoursButton_toggled(bool checked)
{
    if (m_busy)
        return;
    for (FingerPanel *panel : m_grid->panels())
        panel->setShowContours(checked);
    saveFingerSettings();
}

void OfWindow::viewFingerSectorSelected(int index)
{
    if (m_busy)
        return;
    // Entry 0 of the box means no single sector and clears the selection; entry 4 selects sector
    // 3. Unlike palette, sectors and contours, this choice is not stored.
    for (FingerPanel *panel : m_grid->panels())
        panel->setSelectedSectors(index >= 1 ? QVector<int>{index - 1} : QVector<int>());
}

void OfWindow::saveFingerSettings()
{
    // The panels are kept alike by the slots above, so the first one's settings serve for all;
    // preparePanels loads them into each panel again. An empty grid stores nothing.
    if (FingerPanel *first = m_grid->panel(0))
        first->saveSettings(ofWindowSettingsGroup);
}

void OfWindow::on_actionFingers_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->FingersTab);
}

void OfWindow::on_actionStatistics_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->StatisticsTab);
}

void OfWindow::on_FingersSaveAsPictureButton_clicked()
{
    const QString fileName = getSaveFileNameRemembered(
            this, tr("Save as picture"), defaultFileName(QStringLiteral("png"), tr("(fingers)")),
            tr("PNG files (*.png)"));
    if (fileName.isEmpty())
        return;
    // The grid is saved through the path given to the callback, which need not be the chosen name.
    saveFileOrWarn(this, tr("Save as picture"), fileName,
                   [this](const QString &path) { return m_grid->saveAsPng(path, true); });
}

void OfWindow::on_StatSaveAsPictureButton_clicked()
{
    const QString fileName = getSaveFileNameRemembered(
            this, tr("Save as picture"), defaultFileName(QStringLiteral("png"), tr("(statistics)")),
            tr("PNG files (*.png)"));
    if (fileName.isEmpty())
        return;
    saveFileOrWarn(this, tr("Save as picture"), fileName,
                   [this](const QString &path) { return m_statPlot->saveImage(path, -1, -1); });
}

void OfWindow::on_FingersSaveAllPicturesButton_clicked()
{
    const QString dir = SelectDirDialog::getDirectory(tr("Select a directory to save the pictures"),
                                                      QString(), this);
    if (dir.isEmpty())
        return;
    // The two-argument arg fills both places in one pass, so a "%2" in a folder name is left as it
    // is.
    const QString prefix = QStringLiteral("%1%2").arg(QDir(dir).absolutePath(), QDir::separator());
    const QString fingers = prefix + defaultFileName(QStringLiteral("png"), tr("(fingers)"));
    const QString statistics = prefix + defaultFileName(QStringLiteral("png"), tr("(statistics)"));
    const bool fingersSaved
            = saveFileOrWarn(this, tr("Save as picture"), fingers,
                             [this](const QString &path) { return m_grid->saveAsPng(path, true); });
    // Runs whatever became of the first picture, so one failure does not keep the other from being
    // written. The closing message appears only when both succeeded.
    const bool statisticsSaved
            = saveFileOrWarn(this, tr("Save as picture"), statistics, [this](const QString &path) {
                  return m_statPlot->saveImage(path, -1, -1);
              });
    if (!fingersSaved || !statisticsSaved)
        return;
    // Where the pictures went, without holding up the window.
    auto *done = new QMessageBox(QMessageBox::Information, tr("Save all pictures"),
                                 tr("The pictures were saved in the folder %1.")
                                         .arg(pathInText(QDir(dir).absolutePath())),
                                 QMessageBox::Ok, this);
    // The box outlives this method, so it deletes itself when closed; as a child it also goes with
    // the window if that is destroyed first.
    done->setAttribute(Qt::WA_DeleteOnClose);
    done->setModal(false);
    done->show();
}

// Both boxes lead here, and the argument is unused because the plot depends on the two indexes
// together. Without a document, a valid parameter or any values the plot keeps what it showed.
void OfWindow::statComboSelected(int)
{
    const QVector<FingerProperty *> properties = FingerPropertyList::instance()->properties();
    const int p = ui->StatParamCombo->currentIndex();
    if (!m_dataFile || p < 0 || p >= properties.size())
        return;
    const QString name = properties.at(p)->propertyName();
    // The sector is passed as the box's own index, 0 for the whole image and sector 3 as 4,
    // without the shift that viewFingerSectorSelected makes.
    const QVariantList values
            = m_dataFile->getFingerStatValues(ui->StatSectorCombo->currentIndex(), name);
    if (values.isEmpty())
        return;
    QVector<double> numbers;
    numbers.reserve(values.size());
    for (const QVariant &value : values)
        numbers.append(value.toDouble());
    m_statPlot->setExperiments(numbers, name);
}

void OfWindow::on_actionExport_to_CSV_triggered()
{
    if (m_grid->panelCount() == 0 || !m_dataFile)
        return;
    // The open document goes over as a list of one, since exportParameters can write several into
    // one table.
    exportParameters(this, defaultFileName(QStringLiteral("csv"), tr("(parameters)")),
                     DataFileList{m_dataFile}, sectorNames());
}

// Asks for sectors and parameters first and for the file second, so cancelling the dialog leaves
// no file chosen. The first document then writes the table for the whole list, which is why only
// that one is checked for null.
void OfWindow::exportParameters(QWidget *parent, const QString &fileName,
                                const DataFileList &documents, const QStringList &sectorNames)
{
    if (documents.isEmpty() || !documents.first())
        return;
    // The dialog must live until its selections are read below; the unique_ptr also frees it on
    // the early returns.
    std::unique_ptr<ExportFingerParamsDialog> dialog(
            new ExportFingerParamsDialog(sectorNames, parent));
    // Without sector names the dialog is not shown, and the selections it starts with are used.
    if (!sectorNames.isEmpty() && dialog->exec() != QDialog::Accepted)
        return;
    QSharedPointer<BaseOutFile> out;
    if (!chooseExportFileOrWarn(out, parent, fileName))
        return;
    documents.first()->exportOneFinger(out, documents, dialog->selectedSectors(),
                                       dialog->selectedParameters());
    // Has to follow the export, as it completes the file that the rows were written to.
    finishExportFile(out, parent);
}
