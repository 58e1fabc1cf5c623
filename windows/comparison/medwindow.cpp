/*
 * Drives one recording through a stack of time plots. setDataFile loads the document's section
 * into m_plot, the toolbar slots work on m_plot, and save writes its values back into the document
 * before the base class stores it. Label edits and cuts end in markModified, which raises the flag
 * that maybeSave asks about. The plot reports its scroll position to updateScrollBar, and the bar
 * sends the user's moves back through on_SB_valueChanged. m_selectedOnly switches saving and
 * printing from the whole recording to the selected stretch, so a slot that sets it has to see it
 * cleared again.
 */
#include "windows/comparison/medwindow.h"
#include "app/bidihelpers.h"

#include "app/windowhelpers.h"
#include "cloud/userdata.h"
#include "display/multiplotwidget.h"
#include "document/datafile.h"
#include "document/scanimageset.h"
#include "ui_medwindow.h"
#include "widgets/customprintpreviewdialog.h"
#include "widgets/menubuttonaction.h"
#include "windows/detail/monstatwindow.h"
#include "windows/viewer/labelsdialog.h"
#include "windows/viewer/viewexpwidget.h"

#include <QCloseEvent>
#include <QDir>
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

namespace {

const int medWindowMaxZoom = 20;
const int medWindowMaxVerticalZoom = 10;
const int medWindowStep = 20;
const QString medWindowEntropyName = QStringLiteral("plotm");

// A label text as one field of the extra data: the item and field markers
// and ";" would split it, line breaks end the record.
QString medWindowLabelField(QString text)
{
    text.remove(ScanImageSet::FieldMarker);
    text.remove(ScanImageSet::EntryMarker);
    // A comma keeps the text readable: "rest; eyes closed" becomes "rest, eyes closed" and the
    // label record keeps its three fields.
    text.replace(QLatin1Char(';'), QLatin1Char(','));
    // The + takes a whole run of breaks at once, so "\r\n" leaves one space and not two.
    text.replace(QRegularExpression(QStringLiteral("[\r\n\u2028\u2029]+")), QStringLiteral(" "));
    return text;
}

// Gives null for an index outside the widget's entries and otherwise passes on what currentPoints
// returns, so callers test the result before using it.
const LinePlotPoints *medWindowPoints(const MultiPlotWidget *widget, int index)
{
    if (index < 0 || index >= widget->entries().size())
        return nullptr;
    return widget->entries().at(index)->plot->currentPoints();
}

} // namespace

MedWindow::MedWindow(QWidget *parent, QWidget *host)
    : ExpWindow(parent, host)
    , ui(new Ui::MedWindow)
    , m_section(QStringLiteral("meddata"))
{
    // setupUi also connects the slots named on_object_signal, which is why no connect calls for
    // the toolbar actions or the scroll bar stand here. Renaming such a slot cuts its link without
    // a compile error.
    ui->setupUi(this);
    UserData *user = UserData::instance();

    m_plot = new MultiPlotWidget(this);
    m_plot->addEntropyPlots();
    // Min/Max/Mid of every plot on; the right mouse button selects stretches.
    m_plot->setShowMinMax(true);
    m_plot->setSelectionEnabled(true);
    connect(m_plot, &MultiPlotWidget::visibleAreaChanged, this, &MedWindow::updateScrollBar);
    connect(m_plot, &MultiPlotWidget::selectionChanged, this, &MedWindow::onPlotSelectionChanged);
    ui->verticalLayout->addWidget(m_plot);

    // What needs a recording starts disabled. setDataFile turns on the actions that need only
    // data, onPlotSelectionChanged those that need a selection, updateActions the scrolling ones,
    // and a cut turns on Undo.
    for (QAction *action :
         {ui->actionNext, ui->actionPrevious, ui->actionTo_end, ui->actionTo_begin, ui->actionPrint,
          ui->actionStatistics, ui->actionPrintSelected, ui->actionCut, ui->actionUndo,
          ui->actionSave_selected, ui->actionEdit_labels, ui->actionSave_as_picture,
          ui->actionExport_to_CSV})
        action->setEnabled(false);
    ui->actionExport_to_CSV->setVisible(
            user->checkPermission(QStringLiteral("view"), QStringLiteral("export_to_csv")));
    const bool editable = user->checkPermission(QStringLiteral("database"),
                                                QStringLiteral("can_edit_environment"));
    // Hidden and not just disabled, because setDataFile and onPlotSelectionChanged later enable
    // editing actions without asking for the permission again.
    for (QAction *action :
         {ui->actionCut, ui->actionUndo, ui->actionSave_selected, ui->actionEdit_labels})
        action->setVisible(editable);
    // Has to follow the visibility changes above, since hidden actions can leave separators with
    // nothing between them.
    if (editable)
        showAllSeparators(ui->mainToolBar);
    else
        hideRedundantSeparators(ui->mainToolBar);
    if (QToolButton *button = toolButtonOfAction(ui->actionSave_as_picture))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    ui->SB->setValue(0);
    ui->SB->setMinimum(0);
    ui->SB->setMaximum(0);
    updateActions();

    QToolBar *bar = ui->mainToolBar;
    bar->addAction(new MenuButtonAction(this, m_plot->viewMenu(),
                                        QIcon(QStringLiteral(":/images/icons/chart-multiple.svg")),
                                        tr("View")));
    m_printMenu = new QMenu(this);
    m_printMenu->addAction(ui->actionPrint);
    m_printMenu->addAction(ui->actionPrintSelected);
    // An action's isVisible reports its own property and not whether it is on screen, so the
    // permission result set above can be read here before the window is shown.
    if (ui->actionExport_to_CSV->isVisible()) {
        m_printMenu->addSeparator();
        m_printMenu->addAction(ui->actionExport_to_CSV);
    }
    // The four inserts all go in front of actionZoomIn, so they end up in call order: Statistics,
    // a separator, the Print menu, a separator, then zooming.
    bar->insertAction(ui->actionZoomIn, ui->actionStatistics);
    if (QToolButton *button = toolButtonOfAction(ui->actionStatistics))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->insertSeparator(ui->actionZoomIn);
    bar->insertAction(ui->actionZoomIn,
                      new MenuButtonAction(this, m_printMenu,
                                           QIcon(QStringLiteral(":/images/icons/printer.svg")),
                                           tr("Print")));
    bar->insertSeparator(ui->actionZoomIn);
    updateToolbarBorders(bar, false);

    // Only the derived entropy plot until the user picks others in the View
    // menu; the stored entropy and the mid area stay hidden.
    m_plot->loadSettings(QStringLiteral("plots"));
    // The stored settings load first so that these calls have the last word. Hiding everything
    // must likewise come before the entropy plot is switched on, or it would be hidden again.
    m_plot->setAllPlotsVisible(false, true);
    m_plot->setPlotVisibleByName(QStringLiteral("plotmids"), false, true);
    m_plot->setPlotVisibleByName(medWindowEntropyName, true, true);
}

MedWindow::~MedWindow()
{
    delete ui;
}

QToolBar *MedWindow::toolBar()
{
    return ui->mainToolBar;
}

// The old plots are cleared only once the base class has accepted the document. False comes back
// when the base class or the plot widget refuses it, or when the first curve has no points; in
// that last case the plots are emptied again.
bool MedWindow::setDataFile(DataFile *document)
{
    if (!ExpWindow::setDataFile(document))
        return false;
    m_plot->clear();
    if (!m_plot->setDataFile(document, m_section, defaultFileName()))
        return false;
    // Text that does not decode to points is no recording either.
    const LinePlotPoints *area = medWindowPoints(m_plot, 0);
    if (!area || area->isEmpty()) {
        m_plot->clear();
        return false;
    }

    for (QAction *action : {ui->actionPrint, ui->actionStatistics, ui->actionEdit_labels,
                            ui->actionSave_as_picture, ui->actionExport_to_CSV})
        action->setEnabled(true);
    // A cut made in an earlier document cannot be undone in this one.
    ui->actionUndo->setEnabled(false);
    ui->actionCut->setEnabled(false);
    onPlotSelectionChanged();
    ui->SB->setValue(0);
    return true;
}

// The order matters: the base class stores the document, so the values on screen must be in it by
// then. A missing document or a failed copy ends the save before the base class is reached.
bool MedWindow::save()
{
    if (!m_dataFile || !m_plot->exportValues(m_dataFile, m_section, m_selectedOnly))
        return false;
    return ExpWindow::save();
}

// Joins three curves into one text, matching their values by index alone; a missing curve or
// unequal lengths therefore give an empty string. Each point becomes time;first;second;entropy,
// followed by a label record if it has a label. For i = 2, a time of 2000, values 0.5, 0.25 and
// 1.5 and the label "rest" give "2000;0.5;0.25;1.5" and "lbl;2;rest", each after the entry marker.
QString MedWindow::expData()
{
    const LinePlotPoints *first = medWindowPoints(m_plot, 0);
    const LinePlotPoints *second = medWindowPoints(m_plot, 1);
    const MultiPlotWidget::PlotEntry *entropyEntry = m_plot->findPlot(medWindowEntropyName);
    const LinePlotPoints *entropy = entropyEntry ? entropyEntry->plot->currentPoints() : nullptr;
    if (!first || !second || !entropy || second->size() != first->size()
        || entropy->size() != first->size())
        return QString();
    const QString separator = ScanImageSet::EntryMarker;
    QString data;
    for (int i = 0; i < first->size(); ++i) {
        const LinePlotPoint &a = first->at(i);
        // The cast writes the time as a whole number, while the values keep six significant
        // digits: 12.3456789 goes out as 12.3457.
        data += separator + QString::number(quint32(a.time)) + QLatin1Char(';')
                + QString::number(a.value, 'g', 6) + QLatin1Char(';')
                + QString::number(second->at(i).value, 'g', 6) + QLatin1Char(';')
                + QString::number(entropy->at(i).value, 'g', 6);
        // The record names its point by index. The text is filled in by the last arg, so a "%1"
        // typed into a label is not replaced.
        if (!a.label.isEmpty())
            data += separator
                    + QStringLiteral("lbl;%1;%2").arg(i).arg(medWindowLabelField(a.label));
    }
    return data;
}

bool MedWindow::maybeSave()
{
    // In this class markModified raises the flag, so a window without label edits or cuts passes
    // without a question.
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

void MedWindow::resizeEvent(QResizeEvent *event)
{
    ExpWindow::resizeEvent(event);
}

void MedWindow::closeEvent(QCloseEvent *event)
{
    // Ignoring the event is what keeps the window open after a cancelled question or a failed
    // save.
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

// Mirrors the plot's geometry in the scroll bar. The maximum is the part that does not fit: a
// total of 1000 with a page of 300 gives a range of 0 to 700. When everything fits it is 0, which
// also turns the scrolling actions off in updateActions.
void MedWindow::updateScrollBar(int positionx, int, int totalwidth, int pagewidth)
{
    {
        // Without the blocker a changed range or value would run on_SB_valueChanged and scroll the
        // plot while it is still reporting its own position.
        const QSignalBlocker blocker(ui->SB);
        ui->SB->setMinimum(0);
        ui->SB->setMaximum(totalwidth > pagewidth ? totalwidth - pagewidth : 0);
        ui->SB->setSingleStep(medWindowStep);
        ui->SB->setPageStep(pagewidth);
        // The value goes in last because the bar clamps it to the range in force: with an old
        // maximum of 300, a position of 500 would be cut to 300.
        ui->SB->setValue(positionx);
    }
    updateActions();
}

// Reads the bar and the plot's zoom afresh, so it has to run after each change of either. At
// horizontal zoom 20 zooming in is off, at 1 zooming out is off; the vertical limit is 10, as 10
// <= 9 fails.
void MedWindow::updateActions()
{
    const int value = ui->SB->value();
    ui->actionTo_begin->setEnabled(value >= 1);
    ui->actionPrevious->setEnabled(value >= 1);
    ui->actionTo_end->setEnabled(value < ui->SB->maximum());
    ui->actionNext->setEnabled(value < ui->SB->maximum());
    const int zoom = m_plot->horizontalZoom();
    ui->actionZoomIn->setEnabled(zoom < medWindowMaxZoom);
    ui->actionZoomOut->setEnabled(zoom >= 2);
    const int vertical = m_plot->verticalZoom();
    ui->actionZoomInVertical->setEnabled(vertical <= medWindowMaxVerticalZoom - 1);
    ui->actionZoomOutVertical->setEnabled(vertical >= 2);
}

void MedWindow::on_actionZoomIn_triggered()
{
    m_plot->zoomIn(medWindowMaxZoom);
    // Called here as well, so that the zoom buttons follow even if the visible area did not
    // change.
    updateActions();
}

void MedWindow::on_actionZoomOut_triggered()
{
    m_plot->zoomOut();
    updateActions();
}

void MedWindow::on_actionZoomInVertical_triggered()
{
    m_plot->zoomInVertical(medWindowMaxVerticalZoom);
    updateActions();
}

void MedWindow::on_actionZoomOutVertical_triggered()
{
    m_plot->zoomOutVertical();
    updateActions();
}

void MedWindow::on_actionTo_begin_triggered()
{
    m_plot->scrollTo(0, true);
}

void MedWindow::on_actionTo_end_triggered()
{
    // The total width lies beyond the last page's start, so this relies on scrollTo to stop at the
    // end.
    m_plot->scrollTo(m_plot->totalWidth(), true);
}

void MedWindow::on_actionPrevious_triggered()
{
    // Near the start this can go below zero: from position 10 it asks for -10, again leaving the
    // limit to scrollTo.
    m_plot->scrollTo(m_plot->scrollPosition() - medWindowStep, true);
}

void MedWindow::on_actionNext_triggered()
{
    m_plot->scrollTo(m_plot->scrollPosition() + medWindowStep, true);
}

void MedWindow::on_SB_valueChanged(int value)
{
    m_plot->scrollTo(value, true);
}

void MedWindow::onPlotSelectionChanged()
{
    const bool selection = m_plot->hasSelection();
    ui->actionCut->setEnabled(selection);
    ui->actionSave_selected->setEnabled(selection);
    ui->actionPrintSelected->setEnabled(selection);
}

// Common end of cuts and label edits: listeners learn that expData has new content, and closing
// will now ask.
void MedWindow::markModified()
{
    emit expDataChanged(this);
    setWindowModified(true);
}

void MedWindow::on_actionCut_triggered()
{
    if (!askQuestion(this, tr("Question"), tr("Cut selected ?")))
        return;
    m_plot->cutSelection();
    markModified();
    if (m_dataFile)
        m_dataFile->setModified(QDateTime::currentDateTime());
    // Undo is offered only from here and for one step: on_actionUndo_triggered turns it off after
    // use.
    ui->actionUndo->setEnabled(true);
}

void MedWindow::on_actionUndo_triggered()
{
    m_plot->undo();
    // The modified flag stays up, since label edits made besides the cut may still be unsaved.
    ui->actionUndo->setEnabled(false);
    emit expDataChanged(this);
}

// Each text goes to the point with the same index, so the texts must come from plots with the same
// points in the same order. Unlabelled points have an empty entry, which keeps the indexes in
// step.
void MedWindow::copyLabels(const QVector<QString> &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        m_plot->addLabel(texts.at(i), i);
    markModified();
}

void MedWindow::on_actionEdit_labels_triggered()
{
    QVector<QString> texts;
    if (LabelsDialog::editPlotLabels(this, m_plot, texts))
        copyLabels(texts);
}

void MedWindow::on_actionStatistics_triggered()
{
    auto *window = new MonStatwindow(this);
    window->setSubject(dataFile()->displayTitle());
    // The same plots as this window, so that the copy takes them all.
    window->plot->addEntropyPlots();
    window->setSourcePlot(m_plot);
    // The action needs at least two labels; with none or one it stays off.
    if (auto *calculate = window->findChild<QAction *>(QStringLiteral("actionCalculate")))
        calculate->setEnabled(window->plot->currentLabelCount() > 1);
    window->exec();
    // The window's own modified flag decides whether labels come back, not the result of exec.
    // They are read from its first plot, so the window may be deleted only after this.
    if (window->isWindowModified() && !window->plot->entries().isEmpty()) {
        QVector<QString> texts;
        if (const LinePlotPoints *points = medWindowPoints(window->plot, 0))
            for (const LinePlotPoint &point : *points)
                texts.append(point.label);
        copyLabels(texts);
    }
    delete window;
}

void MedWindow::on_actionPrint_triggered()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    auto *preview = new CustomPrintPreviewDialog(&printer, this);
    connect(preview, &QPrintPreviewDialog::paintRequested, this, &MedWindow::paintRequested);
    preview->exec();
    delete preview;
    // The preview can request its pages repeatedly while exec runs, so the flag must last until
    // here. on_actionPrintSelected_triggered relies on this reset.
    m_selectedOnly = false;
}

void MedWindow::on_actionPrintSelected_triggered()
{
    m_selectedOnly = true;
    on_actionPrint_triggered();
}

// Paints the plots page by page, moving on by one page width each time. With a total of 1000 and a
// page width of 400 the pages start at 0, 400 and 800; x = 1200 then ends the loop. A print of the
// selection works on a hidden, cropped copy, so the recording on screen is not cut.
void MedWindow::paintRequested(QPrinter *printer)
{
    if (!printer)
        return;
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    const int width = page.width();
    const int height = page.height();
    if (width < 1 || height < 1)
        return;

    MultiPlotWidget *copy = nullptr;
    MultiPlotWidget *source = m_plot;
    if (m_selectedOnly) {
        copy = new MultiPlotWidget(this);
        copy->hide();
        copy->addEntropyPlots();
        copy->copyFrom(*m_plot);
        copy->cropToSelection(false);
        source = copy;
    }
    // Painting scrolls the source, which for a full print is the plot on screen, so its position
    // is kept and put back at the end.
    const int position = source->scrollPosition();

    QPainter painter(printer);
    source->scrollTo(0, true);
    source->paint(&painter, 0, 0, width - 1, height - 1, false, true);
    // Both widths are read after a paint at the print size. The loop's first pass then paints the
    // same page again at x = 0.
    const int total = source->totalWidth();
    const int step = source->pageWidth();
    int x = 0;
    while (true) {
        source->scrollTo(x, false);
        source->paint(&painter, 0, 0, width - 1, height - 1, false, true);
        // A page without a visible width would never reach the end: one
        // page is all it prints.
        if (step <= 0)
            break;
        x += step;
        // newPage is asked for only when something is left to print, which avoids a blank last
        // page; a false from it ends the printing.
        if (total <= x || !printer->newPage())
            break;
    }
    painter.end();

    // Must come before the delete, as source may be the copy. For a full print copy is null and
    // deleting it does nothing.
    source->scrollTo(position, true);
    delete copy;
}

void MedWindow::on_actionSave_as_picture_triggered()
{
    const QString fileName = getSaveFileNameRemembered(this, tr("Save as picture"),
                                                       defaultFileName(QStringLiteral("png")),
                                                       tr("PNG files (*.png)"));
    if (fileName.isEmpty())
        return;
    // Write to the path handed to the callback and not to fileName, since the helper decides where
    // the data goes first.
    saveFileOrWarn(this, tr("Save as picture"), fileName,
                   [this](const QString &path) { return m_plot->saveImage(path, false); });
}

void MedWindow::on_actionExport_to_CSV_triggered()
{
    if (!m_plot->exportToCsv(this, defaultFileName(QStringLiteral("csv"))))
        warnTableNotWritten(this);
}

void MedWindow::on_actionSave_selected_triggered()
{
    // Saving a stretch goes through the host's saveAs, so without a ViewExpWidget as host nothing
    // happens.
    auto *viewer = qobject_cast<ViewExpWidget *>(m_host);
    if (!m_dataFile || !viewer)
        return;
    const QString fileName = m_dataFile->fileName();
    m_selectedOnly = true;
    viewer->saveAs();
    // saveAs may leave the document under the new file's name; putting the old one back keeps
    // later saves on the original recording.
    m_dataFile->setFileName(fileName);
    m_selectedOnly = false;
    // The document in memory holds the whole recording again, for whoever
    // writes it next.
    m_plot->exportValues(m_dataFile, m_section, false);
}
