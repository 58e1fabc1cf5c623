/*
 * Shows the plots of one section of a document and lets the user zoom, scroll, cut, label, print
 * and export them. setDataFile() loads the section into the plot widget, edits change the widget,
 * and save() exports the values back into the document before the base class writes the file. The
 * section name must therefore be set before the document. Printing and saving share one flag that
 * limits them to the selected blocks; the actions raise it for one run and drop it afterwards. The
 * plot and the scroll bar report to each other to stay at the same position.
 */
#include "windows/viewer/monwindow.h"
#include "app/bidihelpers.h"

#include "app/filehelpers.h"
#include "app/windowhelpers.h"
#include "cloud/userdata.h"
#include "display/multiplotwidget.h"
#include "document/datafile.h"
#include "document/scanimageset.h"
#include "plot/environmentcloudwidget.h"
#include "scan/videoencoder.h"
#include "ui_monwindow.h"
#include "widgets/customprintpreviewdialog.h"
#include "widgets/menubuttonaction.h"
#include "windows/detail/monstatwindow.h"
#include "windows/viewer/labelsdialog.h"
#include "windows/viewer/viewexpwidget.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {

// The zoom limits serve both the zoom calls and the enabling of the buttons. The step is the
// distance for Next and Previous and also the single step of the scroll bar.
const int monWindowMaxZoom = 20;
const int monWindowMaxVerticalZoom = 10;
const int monWindowStep = 20;

// A label text as one field of the extra data: the item and field markers
// and ";" would split it, line breaks end the record (the scanner writes its
// labels the same way).
QString monWindowLabelField(QString text)
{
    text.remove(ScanImageSet::FieldMarker);
    text.remove(ScanImageSet::EntryMarker);
    text.replace(QLatin1Char(';'), QLatin1Char(','));
    text.replace(QRegularExpression(QStringLiteral("[\r\n\u2028\u2029]+")), QStringLiteral(" "));
    return text;
}

// Gives null for an index without a plot, so callers can ask for a second plot without knowing how
// many there are. The points still belong to the plot.
const LinePlotPoints *monWindowPoints(const MultiPlotWidget *widget, int index)
{
    if (index < 0 || index >= widget->entries().size())
        return nullptr;
    return widget->entries().at(index)->plot->currentPoints();
}

} // namespace

MonWindow::MonWindow(QWidget *parent, QWidget *host, const QVector<int> &plots)
    : ExpWindow(parent, host)
    , m_plot(nullptr)
    , ui(new Ui::MonWindow)
    , m_section(QStringLiteral("plotdata"))
    , m_plots(plots)
{
    ui->setupUi(this);
    UserData *user = UserData::instance();

    // Must exist before the scroll bar is set up below: updateActions() reads the zoom from the
    // plot, and the scroll bar's slot scrolls it.
    m_plot = new MultiPlotWidget(this);
    // Min/Max/Mid of every plot on; the right mouse button selects blocks.
    m_plot->setShowMinMax(true);
    m_plot->setSelectionEnabled(true);
    connect(m_plot, &MultiPlotWidget::visibleAreaChanged, this, &MonWindow::updateScrollBar);
    connect(m_plot, &MultiPlotWidget::selectionChanged, this, &MonWindow::onPlotSelectionChanged);
    ui->verticalLayout->addWidget(m_plot);

    // These actions need a recording or a selection, so they stay off until setDataFile() or a
    // selection change turns them on.
    for (QAction *action :
         {ui->actionNext, ui->actionPrevious, ui->actionTo_end, ui->actionTo_begin, ui->actionPrint,
          ui->actionStatistics, ui->actionAnalysis, ui->actionPrintSelected, ui->actionCut,
          ui->actionUndo, ui->actionSave_selected, ui->actionEdit_labels, ui->actionSave_as_picture,
          ui->actionExport_to_CSV})
        action->setEnabled(false);
    ui->actionExport_to_CSV->setVisible(
            user->checkPermission(QStringLiteral("view"), QStringLiteral("export_to_csv")));
    setReadOnly(!user->checkPermission(QStringLiteral("database"),
                                       QStringLiteral("can_edit_environment")));
    if (QToolButton *button = toolButtonOfAction(ui->actionSave_as_picture))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    ui->SB->setValue(0);
    ui->SB->setMinimum(0);
    ui->SB->setMaximum(0);
    updateActions();

    ui->mainToolBar->addAction(new MenuButtonAction(
            this, m_plot->viewMenu(), QIcon(QStringLiteral(":/images/icons/chart-multiple.svg")),
            tr("View")));

    m_printMenu = new QMenu(this);
    m_printMenu->addAction(ui->actionPrint);
    m_printMenu->addAction(ui->actionPrintSelected);
    // The visibility was set from the user's permission above, so the menu gets the CSV entry and
    // its separator under the same condition.
    if (ui->actionExport_to_CSV->isVisible()) {
        m_printMenu->addSeparator();
        m_printMenu->addAction(ui->actionExport_to_CSV);
    }

    QToolBar *bar = ui->mainToolBar;
    // Each action is inserted before the same Zoom in action, so they end up in the order of this
    // list. An action that is already on the bar is moved, not doubled.
    for (QAction *action : {ui->actionStatistics, ui->actionAnalysis, ui->actionCloud}) {
        bar->insertAction(ui->actionZoomIn, action);
        if (QToolButton *button = toolButtonOfAction(action))
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    bar->insertSeparator(ui->actionZoomIn);
    bar->insertAction(ui->actionZoomIn,
                      new MenuButtonAction(this, m_printMenu,
                                           QIcon(QStringLiteral(":/images/icons/printer.svg")),
                                           tr("Print")));
    bar->insertSeparator(ui->actionZoomIn);
    updateToolbarBorders(bar, false);

    // A given list shows just those plots: all are hidden first, then the listed ones are turned
    // on. An empty list leaves the visibility as the widget has it.
    if (!m_plots.isEmpty()) {
        m_plot->setAllPlotsVisible(false, true);
        for (int index : qAsConst(m_plots))
            m_plot->setPlotVisible(index, true, true);
    }
    m_plot->loadSettings(QStringLiteral("plots"));

    if (user->checkPermission(QStringLiteral("addons"), QStringLiteral("record_video"))) {
        // A child of the plot, so that it floats over the top left corner outside any layout.
        // Without the permission the pointer stays null, which the other methods test for.
        m_playVideoButton = new QToolButton(m_plot);
        m_playVideoButton->setObjectName(QStringLiteral("PlayVideoButton"));
        m_playVideoButton->setText(tr("Play video"));
        m_playVideoButton->setIcon(QIcon(QStringLiteral(":/images/icons/play.svg")));
        m_playVideoButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        connect(m_playVideoButton, &QToolButton::clicked, this, &MonWindow::playVideo);
        m_playVideoButton->adjustSize();
        m_playVideoButton->hide();
        m_playVideoButton->move(0, 0);
    }
}

MonWindow::~MonWindow()
{
    delete ui;
}

QToolBar *MonWindow::toolBar()
{
    return ui->mainToolBar;
}

// Hides the editing actions instead of disabling them. The separators follow, since groups that
// lost their actions would leave separators next to each other.
void MonWindow::setReadOnly(bool readOnly)
{
    for (QAction *action :
         {ui->actionCut, ui->actionUndo, ui->actionSave_selected, ui->actionEdit_labels})
        action->setVisible(!readOnly);
    if (readOnly)
        hideRedundantSeparators(ui->mainToolBar);
    else
        showAllSeparators(ui->mainToolBar);
}

void MonWindow::setSaveAsPictureVisible(bool visible)
{
    ui->actionSave_as_picture->setVisible(visible);
    if (visible)
        showAllSeparators(ui->mainToolBar);
}

void MonWindow::setSection(const QString &name)
{
    m_section = name;
}

bool MonWindow::setDataFile(DataFile *document)
{
    // The base call comes first because defaultFileName() below reads the document pointer that it
    // stores.
    if (!ExpWindow::setDataFile(document))
        return false;
    m_plot->clear();
    if (!m_plot->setDataFile(document, m_section, defaultFileName()))
        return false;
    // Text that does not decode to points is no recording either.
    const LinePlotPoints *area = monWindowPoints(m_plot, 0);
    // The plot is emptied again before the refusal, so a failed load does not leave an empty
    // recording behind.
    if (!area || area->isEmpty()) {
        m_plot->clear();
        return false;
    }

    for (QAction *action :
         {ui->actionPrint, ui->actionStatistics, ui->actionAnalysis, ui->actionEdit_labels,
          ui->actionSave_as_picture, ui->actionExport_to_CSV})
        action->setEnabled(true);
    // A newly loaded recording has nothing to undo. The actions that depend on a selection are
    // then settled by onPlotSelectionChanged().
    ui->actionUndo->setEnabled(false);
    ui->actionCut->setEnabled(false);
    onPlotSelectionChanged();

    if (m_playVideoButton
        && UserData::instance()->checkPermission(QStringLiteral("addons"),
                                                 QStringLiteral("record_video"))) {
        // A video belongs to the recording when its name ends in the creation time in seconds. A
        // document created at 1700000000 looks for "*1700000000." plus the encoder's extension.
        const QString filter = QStringLiteral("*%1.%2")
                                       .arg(document->created().toSecsSinceEpoch())
                                       .arg(VideoEncoder::fileExtension());
        const QList<QFileInfo> files = fileInfoList(dataSubDirPath(QStringLiteral("video")),
                                                    {filter}, QString(), QDir::Unsorted);
        if (files.isEmpty()) {
            m_playVideoButton->hide();
        } else {
            // The path travels on the button itself as a property, which playVideo() reads when it
            // is clicked.
            m_playVideoButton->setProperty("videofile", files.first().absoluteFilePath());
            m_playVideoButton->show();
            m_playVideoButton->raise();
        }
    }
    ui->SB->setValue(0);
    return true;
}

bool MonWindow::save()
{
    // The values must reach the document before the base class writes it. While m_selectedOnly is
    // set, only the selected blocks are exported. A failed export stops here, so the file is not
    // touched.
    if (!m_dataFile || !m_plot->exportValues(m_dataFile, m_section, m_selectedOnly))
        return false;
    return ExpWindow::save();
}

// Writes each point as marker, time, first value and second value, followed by an extra "lbl" item
// for a labelled point. A point 0 with time 1700000000, values 1234.5 and 80.25 and the label
// "start" gives "1700000000;1234.5;80.25" and then "lbl;0;start", each after the marker. Values
// keep six significant digits, so 1234567 becomes 1.23457e+06.
QString MonWindow::expData()
{
    const LinePlotPoints *first = monWindowPoints(m_plot, 0);
    const LinePlotPoints *second = monWindowPoints(m_plot, 1);
    // Both plots are read by the same index, so a missing plot or unequal lengths give an empty
    // text instead of mismatched pairs.
    if (!first || !second || first->size() != second->size())
        return QString();
    const QString separator = ScanImageSet::EntryMarker;
    QString data;
    for (int i = 0; i < first->size(); ++i) {
        const LinePlotPoint &a = first->at(i);
        // The time is read as unsigned, so a value with the top bit set, such as one after January
        // 2038, is not written as a negative number.
        data += separator + QString::number(quint32(a.time)) + QLatin1Char(';')
                + QString::number(a.value, 'g', 6) + QLatin1Char(';')
                + QString::number(second->at(i).value, 'g', 6);
        if (!a.label.isEmpty())
            data += separator
                    + QStringLiteral("lbl;%1;%2").arg(i).arg(monWindowLabelField(a.label));
    }
    return data;
}

// True means the window may close. An unmodified window closes without a question; otherwise the
// answer and, if chosen, the result of the write decide.
bool MonWindow::maybeSave()
{
    if (!isWindowModified())
        return true;
    return mayCloseAfterSaveQuestion(
            this, tr("Question"),
            tr("The file has been modified.\nDo you want to save your changes?"), [this] {
                if (save())
                    return true;
                // The edits stay on screen so that nothing is lost with the
                // window.
                const QString name = m_dataFile ? pathInText(m_dataFile->fileName()) : QString();
                QMessageBox::warning(this, tr("Question"),
                                     tr("The file %1 could not be written.").arg(name));
                return false;
            });
}

void MonWindow::closeEvent(QCloseEvent *event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

void MonWindow::updateScrollBar(int positionx, int, int totalwidth, int pagewidth)
{
    {
        // Without the blocker, setting the range and value would call on_SB_valueChanged() and
        // scroll the plot while it is still reporting its own position. The inner scope ends the
        // blocking before the actions are updated.
        const QSignalBlocker blocker(ui->SB);
        ui->SB->setMinimum(0);
        // The value is the left edge of the visible part, so it can go as far as the total less
        // one page: 2500 wide with a page of 800 gives 1700. A recording that fits on the page
        // gives 0 and cannot be scrolled.
        ui->SB->setMaximum(totalwidth > pagewidth ? totalwidth - pagewidth : 0);
        ui->SB->setSingleStep(monWindowStep);
        ui->SB->setPageStep(pagewidth);
        ui->SB->setValue(positionx);
    }
    updateActions();
}

// Reads the scroll bar, not the plot, so it has to run after the bar has its new range and value.
// At either end the two actions leading that way go off. Zoom out needs a level of at least 2,
// which makes 1 the lowest; zoom in stops at 20 across and 10 up.
void MonWindow::updateActions()
{
    const int value = ui->SB->value();
    ui->actionTo_begin->setEnabled(value >= 1);
    ui->actionPrevious->setEnabled(value >= 1);
    ui->actionTo_end->setEnabled(value < ui->SB->maximum());
    ui->actionNext->setEnabled(value < ui->SB->maximum());
    const int zoom = m_plot->horizontalZoom();
    ui->actionZoomIn->setEnabled(zoom < monWindowMaxZoom);
    ui->actionZoomOut->setEnabled(zoom >= 2);
    const int vertical = m_plot->verticalZoom();
    ui->actionZoomInVertical->setEnabled(vertical <= monWindowMaxVerticalZoom - 1);
    ui->actionZoomOutVertical->setEnabled(vertical >= 2);
}

void MonWindow::on_actionZoomIn_triggered()
{
    m_plot->zoomIn(monWindowMaxZoom);
    updateActions();
}

void MonWindow::on_actionZoomOut_triggered()
{
    m_plot->zoomOut();
    updateActions();
}

void MonWindow::on_actionZoomInVertical_triggered()
{
    m_plot->zoomInVertical(monWindowMaxVerticalZoom);
    updateActions();
}

void MonWindow::on_actionZoomOutVertical_triggered()
{
    m_plot->zoomOutVertical();
    updateActions();
}

void MonWindow::on_actionTo_begin_triggered()
{
    m_plot->scrollTo(0, true);
}

void MonWindow::on_actionTo_end_triggered()
{
    m_plot->scrollTo(m_plot->totalWidth(), true);
}

void MonWindow::on_actionPrevious_triggered()
{
    m_plot->scrollTo(m_plot->scrollPosition() - monWindowStep, true);
}

void MonWindow::on_actionNext_triggered()
{
    m_plot->scrollTo(m_plot->scrollPosition() + monWindowStep, true);
}

void MonWindow::on_SB_valueChanged(int value)
{
    m_plot->scrollTo(value, true);
}

// Cutting, saving and printing the selection all need selected blocks, so they go on and off
// together.
void MonWindow::onPlotSelectionChanged()
{
    const bool selection = m_plot->hasSelection();
    ui->actionCut->setEnabled(selection);
    ui->actionSave_selected->setEnabled(selection);
    ui->actionPrintSelected->setEnabled(selection);
}

// The signal tells listeners that expData() would now give a different text; the flag makes
// maybeSave() ask before closing.
void MonWindow::markModified()
{
    emit expDataChanged(this);
    setWindowModified(true);
}

void MonWindow::on_actionCut_triggered()
{
    if (!askQuestion(this, tr("Question"), tr("Cut selected ?")))
        return;
    // Changes the plot alone. The values in the document stay as they were until save() exports
    // the plot; here the document gets just a new modification time.
    m_plot->cutSelection();
    markModified();
    if (m_dataFile)
        m_dataFile->setModified(QDateTime::currentDateTime());
    ui->actionUndo->setEnabled(true);
}

void MonWindow::on_actionUndo_triggered()
{
    m_plot->undo();
    // One step back is offered: the action stays off until the next cut turns it on again.
    ui->actionUndo->setEnabled(false);
    emit expDataChanged(this);
}

// Position i in the list is the point index, so the list must start at point 0 and hold an entry
// for unlabelled points too. The window counts as modified afterwards.
void MonWindow::copyLabels(const QVector<QString> &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        m_plot->addLabel(texts.at(i), i);
    markModified();
}

void MonWindow::on_actionEdit_labels_triggered()
{
    QVector<QString> texts;
    if (LabelsDialog::editPlotLabels(this, m_plot, texts))
        copyLabels(texts);
}

void MonWindow::on_actionStatistics_triggered()
{
    auto *window = new MonStatwindow(this);
    // Uses the document without a test, because this action is enabled by a successful
    // setDataFile() and not before.
    window->setSubject(dataFile()->displayTitle());
    window->setSourcePlot(m_plot);
    window->exec();
    // The statistics window works with its own plot, so label changes made there must be carried
    // back. They are read from its first plot before the window is deleted.
    if (window->isWindowModified() && !window->plot->entries().isEmpty()) {
        QVector<QString> texts;
        if (const LinePlotPoints *points = monWindowPoints(window->plot, 0))
            for (const LinePlotPoint &point : *points)
                texts.append(point.label);
        copyLabels(texts);
    }
    delete window;
}

void MonWindow::on_actionCloud_triggered()
{
    const MultiPlotWidget::PlotEntry *area = m_plot->findPlot(QStringLiteral("plots"));
    const MultiPlotWidget::PlotEntry *intensity = m_plot->findPlot(QStringLiteral("plote"));
    // Has no parent and is not modal, so it stands beside this window. Nothing here keeps the
    // pointer; the attribute set below makes Qt delete the widget when it is closed.
    auto *cloud = new EnvironmentCloudWidget(nullptr);
    cloud->setExperiments(area ? area->plot : nullptr, intensity ? intensity->plot : nullptr, true);
    cloud->setAttribute(Qt::WA_DeleteOnClose);
    cloud->show();
}

void MonWindow::on_actionAnalysis_triggered(bool checked)
{
    m_plot->setBlockView(checked);
}

void MonWindow::on_actionPrint_triggered()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    auto *preview = new CustomPrintPreviewDialog(&printer, this);
    connect(preview, &QPrintPreviewDialog::paintRequested, this, &MonWindow::paintRequested);
    // The preview asks for its pages while exec() runs and may ask again, for example after a
    // change of the page layout. m_selectedOnly must keep its value until then and is reset after
    // the dialog is gone.
    preview->exec();
    delete preview;
    m_selectedOnly = false;
}

void MonWindow::on_actionPrintSelected_triggered()
{
    m_selectedOnly = true;
    on_actionPrint_triggered();
}

// Paints the plot page by page, scrolling it by one visible width each time. The screen widget
// itself is used for a full print, so its scroll position and block view are noted first and put
// back at the end.
void MonWindow::paintRequested(QPrinter *printer)
{
    if (!printer)
        return;
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    const int width = page.right() - page.left();
    const int height = page.bottom() - page.top();
    if (width < 1 || height < 1)
        return;

    MultiPlotWidget *copy = nullptr;
    MultiPlotWidget *source = m_plot;
    if (m_selectedOnly) {
        // The crop removes everything outside the selection, so it is done on a hidden copy and
        // the plot on screen keeps its points.
        copy = new MultiPlotWidget(this);
        copy->hide();
        copy->copyFrom(*m_plot);
        copy->cropToSelection(false);
        source = copy;
    }
    const int position = source->scrollPosition();
    const bool blocks = source->blockView();

    QPainter painter(printer);
    source->scrollTo(0, false);
    source->paint(&painter, 0, 0, width - 1, height - 1, false, true);
    const int total = source->totalWidth();
    const int visible = source->pageWidth();
    int x = 0;
    // With a total width of 2500 and 800 visible, the pages start at 0, 800, 1600 and 2400; the
    // next start, 3200, is past the end and stops the loop after four pages.
    while (true) {
        source->scrollTo(x, false);
        source->paint(&painter, 0, 0, width - 1, height - 1, false, true);
        // A page without a visible width would never reach the end.
        x += qMax(1, visible);
        // The order of the two tests matters: a new page is asked for only when something is left
        // to paint, so no blank page follows the last one. A printer that refuses a page also ends
        // the loop.
        if (x >= total || !printer->newPage())
            break;
    }
    painter.end();

    source->scrollTo(position, false);
    source->setBlockView(blocks);
    delete copy;
}

void MonWindow::on_actionSave_as_picture_triggered()
{
    const QString fileName = getSaveFileNameRemembered(this, tr("Save as picture"),
                                                       defaultFileName(QStringLiteral("png")),
                                                       tr("PNG files (*.png)"));
    if (fileName.isEmpty())
        return;
    // The picture is written to the path handed to the function, which need not be the name the
    // user chose. When the function reports failure the user sees the chosen name.
    if (!produceFileSafely(fileName,
                           [this](const QString &path) { return m_plot->saveImage(path, false); }))
        QMessageBox::warning(this, tr("Save as picture"),
                             tr("The file %1 could not be written.").arg(pathInText(fileName)));
}

void MonWindow::on_actionExport_to_CSV_triggered()
{
    if (!m_plot->exportToCsv(this, defaultFileName(QStringLiteral("csv"))))
        warnTableNotWritten(this);
}

void MonWindow::on_actionSave_selected_triggered()
{
    // Saving under a new name is done by the viewer, so this works only when the host is a
    // ViewExpWidget.
    auto *viewer = qobject_cast<ViewExpWidget *>(m_host);
    if (!m_dataFile || !viewer)
        return;
    const QString fileName = m_dataFile->fileName();
    // The flag is up while saveAs() runs, so a save() called from there exports just the selected
    // blocks. The old file name is put back afterwards, so that later saves go to the original
    // file and not to the extract.
    m_selectedOnly = true;
    viewer->saveAs();
    m_dataFile->setFileName(fileName);
    m_selectedOnly = false;
    // The document in memory holds the whole recording again, for whoever
    // writes it next.
    m_plot->exportValues(m_dataFile, m_section, false);
}

void MonWindow::playVideo()
{
    if (!m_playVideoButton)
        return;
    // The property is empty when no video was found for a document, and then nothing is opened.
    const QString file = m_playVideoButton->property("videofile").toString();
    if (!file.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
