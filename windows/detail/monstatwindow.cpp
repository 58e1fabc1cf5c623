/*
 * Shows curves in a dialog, cuts them into areas at their labels, and turns those areas into a
 * paged statistics report with a table for export. Curves arrive through setSourcePlot(), labels
 * are edited by mouse or list, and Calculate opens a print preview that calls paintRequested().
 * That paint works out the statistics from the points, draws charts and tables, and fills m_table
 * on the way. onExport() writes m_table as the last paint left it, so a paint has to come first.
 * The calculating methods work on the points they are given and keep nothing in the window.
 */
#include "windows/detail/monstatwindow.h"

#include "app/appenginewidgets.h"
#include "app/bidihelpers.h"
#include "app/texthelpers.h"
#include "app/windowhelpers.h"
#include "cloud/userdata.h"
#include "display/multiplotwidget.h"
#include "display/qplotwidget.h"
#include "document/datafile.h"
#include "glow/glowsampletests.h"
#include "plot/lineplotseries.h"
#include "plot/qplothistogram.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotsymbolicaxis.h"
#include "plot/qplotwidget_p.h"
#include "ui_monstatwindow.h"
#include "widgets/baseoutfile.h"
#include "widgets/customprintpreviewdialog.h"
#include "widgets/menubuttonaction.h"
#include "windows/viewer/labelsdialog.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QInputDialog>
#include <QPainter>
#include <QPrinter>
#include <QSharedPointer>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextLayout>
#include <QTextOption>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

const int monStatMaxZoom = 20;
const int monStatMaxVerticalZoom = 10;
// One step of Previous, Next and the scroll bar's arrows, in the units of the plot's scroll
// position.
const int monStatStep = 20;
// A plot entry of this name gets no page in paintStatistics().
const QString monStatSkippedPlot = QStringLiteral("plotmids");
// The plot entry of this name is reported from the first plot's points: its page shows the
// deviation of the areas in place of their mean.
const QString monStatDeviationPlot = QStringLiteral("plotdev");
// Qt shows "[*]" in a window title as an asterisk while the window is modified, and hides it
// otherwise. plainTitle() takes it out again for preview titles and file names.
const QString monStatPlaceholder = QStringLiteral(" [*]");

// One area of a curve: the points first .. last - 1 and its names.
struct MonStatArea
{
    int first = 0;
    int last = 0;
    QString startName;
    QString endName;
};

// The areas between the labelled points 1 .. n - 1; the last point of the
// curve belongs to none.
QVector<MonStatArea> monStatAreas(const LinePlotPoints &points)
{
    // With 10 points and labels A at 3 and B at 7 the areas are 0 to 2 (Begin, A), 3 to 6 (A, B)
    // and 7 to 8 (B, End). Without labels there is one area from Begin to End over points 0 to 8.
    // Fewer than two points give no area.
    QVector<MonStatArea> areas;
    const int n = points.size();
    if (n < 2)
        return areas;
    // p is either 0 or a labelled point, so point 0 is the one place where a start can lack a
    // name. A label on point 0 replaces "Begin".
    auto startName = [&points](int p) {
        return p == 0 && points.at(0).label.isEmpty() ? MonStatwindow::tr("Begin")
                                                      : points.at(p).label;
    };
    int p = 0;
    // Starts at 1 because a label on point 0 opens the first area and closes none; taken as an end
    // it would give an empty area 0 to 0.
    for (int j = 1; j < n; ++j) {
        if (points.at(j).label.isEmpty())
            continue;
        areas.append({p, j, startName(p), points.at(j).label});
        p = j;
    }
    // p is now the last labelled point, or 0 without any. If the curve's last point carries a
    // label, the loop has already closed the last area there and no "End" area follows.
    if (p < n - 1)
        areas.append({p, n - 1, startName(p), MonStatwindow::tr("End", "end of a time range")});
    return areas;
}

const LinePlotPoints &monStatCurve(const LinePlotWidget *plot, int curve)
{
    // The result is a reference, so the empty list for a missing plot or series has to outlive the
    // call.
    static const LinePlotPoints none;
    const LinePlotSeries *series = plot ? plot->series(curve) : nullptr;
    return series ? series->points() : none;
}

QString monStatNumber(double value, int decimals)
{
    // QString::number() writes a decimal point in whatever language the program runs, so the
    // printed figures look the same in all of them.
    return QString::number(value, 'f', decimals);
}

// A p-value as the report shows it; "–" for a test that is not available.
QString monStatPValue(double value)
{
    return std::isnan(value) ? QStringLiteral("\u2013") : monStatNumber(value, 4);
}

QFont monStatFont(const QFont &base, int pointSize)
{
    QFont font = base;
    font.setPointSize(pointSize);
    return font;
}

QRect monStatPageRect(QPrinter *printer)
{
    // Pixels are taken at the printer's own resolution. The rectangle is then moved to 0, 0
    // because the painter's origin is the corner of the printable area, not of the paper; with the
    // margins kept in, everything would be shifted by them twice.
    QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    page.moveTo(0, 0);
    return page;
}

// The upper half of the page.
QRect monStatChartRect(const QRect &page)
{
    // The two-point QRect includes its bottom row: on a page 800 pixels high the chart covers rows
    // 0 to 400.
    return QRect(page.topLeft(), QPoint(page.right(), page.top() + page.height() / 2));
}

void monStatPaintChart(QPainter *painter, QPlotWidget *chart, const QRect &rect)
{
    // Takes over the chart and deletes it after drawing, so callers pass a new one and must not
    // use it afterwards. The clip set for the chart is undone by restore(); otherwise the table
    // below it would be cut off.
    painter->save();
    painter->setClipRect(rect, Qt::ReplaceClip);
    chart->setFontPointSize(11);
    chart->render(painter, rect, false);
    painter->restore();
    delete chart;
}

QPlotWidget *monStatBarChart(const QString &title, const QString &yTitle,
                             const QVector<double> &values, QColor (*barColor)(double))
{
    // The caller owns the returned chart; in this report monStatPaintChart() deletes it.
    auto *chart = new QPlotWidget(title);
    chart->setShowLegend(false);

    // The bars are numbered from 1, as are the columns of the table below the chart, which gives
    // the area names to these numbers.
    QStringList labels;
    for (int i = 0; i < values.size(); ++i)
        labels.append(QString::number(i + 1));
    auto *xAxis = new QPlotSymbolicAxis(QString(), labels);
    xAxis->setGridVisible(true);
    xAxis->setLabelsVisible(true);
    chart->setXAxis(xAxis);

    // The limits start crossed over, low above high, so that the first bar sets both.
    double low = 20000000.0;
    double high = -20000000.0;
    bool any = false;
    for (double value : values) {
        // An area without statistics has no bar and no say in the axis.
        if (value == QPlotHistogram::GapValue)
            continue;
        low = std::min(low, value);
        high = std::max(high, value);
        any = true;
    }
    // Without bars, or with bars of one whole value, the axis still spans a
    // range that its labels can show.
    if (!any)
        low = high = 0.0;
    double minimum = niceAxisLimit(low, false, 10);
    double maximum = niceAxisLimit(high, true, 10);
    // A bar's length is its value: bars of one sign stand on a scale that
    // takes in zero, from which they are drawn (a bar from 50 to 60 looked
    // like a tenth of one from 50 to 150).
    int baseTick = 0;
    // Bars from 50 to 60 get an axis from 0 with base tick 0. Bars from -60 to -50 get an axis up
    // to 0 and hang from it, tick 10 of 0 to 10. Bars of both signs keep the rounded limits and
    // base tick 0.
    if (low >= 0.0) {
        minimum = 0.0;
    } else if (high <= 0.0) {
        maximum = 0.0;
        baseTick = 10;
    }
    // When the limits meet, as with 0 and 0, the axis runs from 0 to 10; an axis without height
    // could not place a bar.
    if (!(maximum > minimum))
        maximum = minimum + 10;
    auto *yAxis = new QPlotNumericAxis(yTitle, minimum, maximum, 11, 0, 2, false);
    yAxis->setGridVisible(true);
    yAxis->setLabelsVisible(true);
    chart->setYAxis(yAxis);
    chart->plotPrivate()->setYBaseTick(baseTick);

    auto *bars = new QPlotHistogram(title, QPen(Qt::black),
                                    QBrush(QColor(0xD3, 0x11, 0x45).darker(200)), 0);
    bars->setBarSpacing(2);
    bars->setShowValueLabels(false);
    // Gaps are added too, without a colour: leaving them out would move the later bars under the
    // wrong numbers.
    for (double value : values)
        bars->addValue(value,
                       barColor && value != QPlotHistogram::GapValue ? barColor(value) : QColor());
    chart->addPlot(bars);
    return chart;
}

// The widths of a drawn table's columns: the widest cell of each and a "0".
QVector<int> monStatColumnWidths(const QFontMetrics &metrics, const QStringList &cells, int rows,
                                 int columns)
{
    // The cells lie row after row, so cell (r, c) is at r * columns + c. A list that is too short
    // gives empty texts there and not a failed access, as value() returns a default. The width of
    // the "0" keeps the text off the grid lines.
    QVector<int> widths;
    for (int c = 0; c < columns; ++c) {
        int width = 0;
        for (int r = 0; r < rows; ++r)
            width = std::max(width, metrics.horizontalAdvance(cells.value(r * columns + c)));
        widths.append(width + metrics.horizontalAdvance(QLatin1Char('0')));
    }
    return widths;
}

// The painter's font, made smaller in half points (down to 7) until a table
// of these cells fits across the area in one band and, where it can, in the
// height left above the area's bottom. A table that fits across the area at
// no size gets the smallest one.
QFont monStatFittingFont(QPainter *painter, const QRect &area, const QStringList &cells, int rows,
                         int columns)
{
    const QFont base = painter->font();
    // pointSizeF() is -1 for a font set in pixels; 11 then stands in as the size to start from.
    const qreal largest = base.pointSizeF() > 0 ? base.pointSizeF() : 11.0;
    QFont acrossOnly;
    bool across = false;
    QFont font = base;
    // From 11 this tries 11, 10.5 and so on to 7. The first size that fits both ways is returned
    // at once. The first that fits across is kept for the case that none fits in height, where
    // drawTable() moves the table to a new page.
    for (qreal size = largest; size >= 7.0; size -= 0.5) {
        font.setPointSizeF(size);
        // Measured for the painter's device: widths for the screen would not match the printer's
        // resolution.
        const QFontMetrics metrics(font, painter->device());
        const QVector<int> widths = monStatColumnWidths(metrics, cells, rows, columns);
        const int width = std::accumulate(widths.cbegin(), widths.cend(), 0);
        const int h = metrics.height();
        // These are the row height and band height of drawTable() and have to change together with
        // them. With a font 16 pixels high, 7 rows take 7 * 20 + 5 = 145 pixels.
        const int height = rows * (5 * h / 4) + 5 * h / 16;
        // As the table breaks: a column passing the right edge goes below.
        if (area.left() + width > area.right())
            continue;
        // bottom() is the last row inside the area, hence the 1: a table that ends exactly on it
        // still fits.
        if (area.top() + height <= area.bottom() + 1)
            return font;
        if (!across) {
            acrossOnly = font;
            across = true;
        }
    }
    // If no size fitted across, font still holds the last size tried, which is the smallest. A
    // base font already below 7 points skips the loop and comes back unchanged.
    return across ? acrossOnly : font;
}

// The legend of the activity page: heading row and the six classes.
void monStatLegend(QStringList &cells, QVector<CellStyle> &styles)
{
    // Appends 7 rows of 4 cells with a style for each cell. paintActivityPage() passes these
    // counts as plain numbers, so a row or column added here has to be added there too.
    struct Row
    {
        const char *type;
        const char *use;
        const char *influence;
        const char *range;
        QRgb background;
        QRgb text;
    };
    // The texts are stored untranslated and marked for the translation tools; tr() looks them up
    // on each call, so the static table does not hold on to one language. The class colours are
    // those of activityLevelColor() and must stay equal to them, or the legend would explain other
    // colours than the bars show.
    static const Row rows[] = {
            {QT_TRANSLATE_NOOP("MonStatwindow", "Type of the environment"),
             QT_TRANSLATE_NOOP("MonStatwindow", "Use"),
             QT_TRANSLATE_NOOP("MonStatwindow", "Influence on a person"),
             QT_TRANSLATE_NOOP("MonStatwindow", "Activity Level of Environment, rel. units"),
             qRgba(0, 0, 0, 0), qRgb(0, 0, 0)},
            {QT_TRANSLATE_NOOP("MonStatwindow", "Hypoactive / geopatogenic stress"),
             QT_TRANSLATE_NOOP("MonStatwindow", "No use"),
             QT_TRANSLATE_NOOP("MonStatwindow", "Slows down drastically, sucks the energy"),
             QT_TRANSLATE_NOOP("MonStatwindow", "<25"), qRgb(0x00, 0x46, 0x93),
             qRgb(255, 255, 255)},
            {QT_TRANSLATE_NOOP("MonStatwindow", "Low activity"),
             QT_TRANSLATE_NOOP("MonStatwindow", "Meditation"),
             QT_TRANSLATE_NOOP("MonStatwindow", "Slowing down the metabolism, calming down"),
             QT_TRANSLATE_NOOP("MonStatwindow", "26-40"), qRgb(0x00, 0xA1, 0x4B), qRgb(0, 0, 0)},
            {QT_TRANSLATE_NOOP("MonStatwindow", "Normal activity"),
             QT_TRANSLATE_NOOP("MonStatwindow", "Sleep, restoring the energy, leisure"),
             QT_TRANSLATE_NOOP("MonStatwindow", "Maintaining normal functional activity"),
             QT_TRANSLATE_NOOP("MonStatwindow", "41-55"), qRgb(0x6C, 0xB3, 0x3E), qRgb(0, 0, 0)},
            {QT_TRANSLATE_NOOP("MonStatwindow", "High activity"),
             QT_TRANSLATE_NOOP("MonStatwindow", "Work, sport activities"),
             QT_TRANSLATE_NOOP("MonStatwindow", "Activation of metabolism"),
             QT_TRANSLATE_NOOP("MonStatwindow", "56-75"), qRgb(0xFF, 0xF3, 0x53), qRgb(0, 0, 0)},
            {QT_TRANSLATE_NOOP("MonStatwindow", "Hyperactive"),
             QT_TRANSLATE_NOOP("MonStatwindow", "No use"),
             QT_TRANSLATE_NOOP("MonStatwindow", "Hyperactivation, fast exhaustion"),
             QT_TRANSLATE_NOOP("MonStatwindow", "76-100"), qRgb(0xE8, 0x7D, 0x1D), qRgb(0, 0, 0)},
            {QT_TRANSLATE_NOOP("MonStatwindow", "Abnormal"),
             QT_TRANSLATE_NOOP("MonStatwindow", "No use"),
             QT_TRANSLATE_NOOP("MonStatwindow", "Chaotic changes of stress level"),
             QT_TRANSLATE_NOOP("MonStatwindow", ">100"), qRgb(0xD3, 0x11, 0x45),
             qRgb(255, 255, 255)},
    };
    for (const Row &row : rows) {
        // Cells and styles grow in step, because drawTable() uses one index for both.
        for (const char *text : {row.type, row.use, row.influence, row.range}) {
            cells.append(MonStatwindow::tr(text));
            // fromRgba() keeps the alpha, which leaves the heading row transparent; the plain QRgb
            // constructor of QColor would ignore it and paint that row black.
            styles.append({QColor::fromRgba(row.background), QColor::fromRgba(row.text)});
        }
    }
}

// A cell of a right-to-left table, drawn as the glyphs of its laid-out line:
// drawn as text, the print preview showed the brackets and numbers beside
// right-to-left words out of place (an area's name and time as ") Start19:59("
// for "Start (19:59)"), where the PDF had them right. Each cell reads in the
// direction of its first letter, so that "<25" and "12.50" stay as they are.
void monStatDrawRightToLeftCell(QPainter *painter, const QRect &cell, const QString &text,
                                const QTextOption &option)
{
    // Without any letter ("<25", "12.50") the cell reads from left to right.
    bool rightToLeftLetter = false;
    // The first strong letter decides and ends the search; digits, brackets and spaces are passed
    // over. "(12) Start" therefore reads from left to right.
    for (const QChar c : text) {
        const QChar::Direction direction = c.direction();
        if (direction == QChar::DirL || direction == QChar::DirR || direction == QChar::DirAL) {
            rightToLeftLetter = direction != QChar::DirL;
            break;
        }
    }
    // Held between marks of its direction, the cell keeps its order also
    // where the preview lays its pieces out again.
    const QChar mark(rightToLeftLetter ? 0x200F : 0x200E);
    QTextLayout layout(mark + text + mark, painter->font(), painter->device());
    layout.setTextOption(option);
    layout.beginLayout();
    // One line is laid out, as the cell's option forbids wrapping. Its width has to be set to the
    // cell's, since the centring of the option works within that width.
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(cell.width());
    layout.endLayout();
    if (!line.isValid())
        return;
    // The layout centres the text across the cell but knows nothing of the cell's height, so the
    // vertical centring is done here.
    const QPointF origin(cell.left(), cell.top() + (cell.height() - line.height()) / 2);
    for (const QGlyphRun &run : layout.glyphRuns())
        painter->drawGlyphRun(origin, run);
}

} // namespace

// Upper limits belong to the lower class: 25 is still the lowest, 25.5 the next, 100 still orange
// and 100.1 red. Values between the whole numbers of the legend, such as 40.5, thus have a class
// as well. Passed to createDeviationChart() as the function that colours the bars.
QColor activityLevelColor(double level)
{
    if (level > 100)
        return QColor(0xD3, 0x11, 0x45);
    if (level > 75)
        return QColor(0xE8, 0x7D, 0x1D);
    if (level > 55)
        return QColor(0xFF, 0xF3, 0x53);
    if (level > 40)
        return QColor(0x6C, 0xB3, 0x3E);
    if (level > 25)
        return QColor(0x00, 0xA1, 0x4B);
    return QColor(0x00, 0x46, 0x93);
}

MonStatwindow::MonStatwindow(QWidget *parent)
    : QDialog(parent)
    , plot(nullptr)
    , ui(new Ui::MonStatwindow)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::Window);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    centerWindow(this);
    setWindowModified(false);

    // Created without a parent: adding it to the layout below makes it a child of the window,
    // which then deletes it. That is why the destructor deals with ui alone.
    plot = new MultiPlotWidget;
    // Min/Max/Mid figures on, no range selection: the right mouse button
    // puts labels.
    plot->setShowMinMax(true);
    plot->setSelectionEnabled(false);
    connect(plot, &MultiPlotWidget::visibleAreaChanged, this, &MonStatwindow::updateScrollBar);
    connect(plot, &MultiPlotWidget::rightClicked, this, &MonStatwindow::rightClicked);
    ui->verticalLayout->addWidget(plot);

    // There is nothing to scroll through or calculate yet. updateActions() looks after the
    // navigation from here on, applyLabelRule() after Calculate.
    for (QAction *action : {ui->actionNext, ui->actionPrevious, ui->actionTo_end,
                            ui->actionTo_begin, ui->actionCalculate})
        action->setEnabled(false);
    ui->actionEdit_labels->setEnabled(true);
    if (auto *button
        = qobject_cast<QToolButton *>(ui->mainToolBar->widgetForAction(ui->actionCalculate)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // setupUi() has connected the slots named on_... by their names, so a change of the scroll bar
    // can already reach on_SB_valueChanged(). The plot has to exist before this point, and
    // updateActions() reads its zoom too.
    ui->SB->setValue(0);
    ui->SB->setMaximum(0);
    updateActions();

    ui->mainToolBar->addAction(new MenuButtonAction(
            this, plot->viewMenu(), QIcon(QStringLiteral(":/images/icons/chart-multiple.svg")),
            tr("View")));
    ui->mainToolBar->setIconSize(AppEngineWidgets::instance()->toolbarIconSize());

    // The window starts with the first two plots shown; setSourcePlot() later replaces this choice
    // with that of its source.
    plot->setAllPlotsVisible(false, true);
    plot->setPlotVisible(0, true, true);
    plot->setPlotVisible(1, true, true);
    ui->infoLabel->setShowBorder(false);
    ui->infoLabel->setText(ui->infoLabel->text() + QLatin1Char(' ') + backgroundMissingText());
}

MonStatwindow::~MonStatwindow()
{
    delete ui;
}

void MonStatwindow::setSourcePlot(MultiPlotWidget *source)
{
    if (!source)
        return;
    // The order matters: the copy brings the entries, and the label rule, the visibility and the
    // padding below all work on what it brought. A null source leaves the window as it is.
    plot->copyFrom(*source);
    plot->clearSelection(true);
    applyLabelRule();
    // Plots are matched by their position, as far as both lists reach. One whose source has no
    // menu action counts as hidden.
    const int count = std::min(source->entries().size(), plot->entries().size());
    for (int i = 0; i < count; ++i) {
        const QAction *action = source->entries().at(i)->action;
        plot->setPlotVisible(i, action && action->isChecked(), true);
    }
    // A shorter curve is evened out with missing values, not with zeros: its
    // line ends where its recording ends, the axes keep to the measured
    // values, and the areas past its end get no statistics.
    plot->padTo(plot->pointCount() - 1, true, MissingValue);
}

void MonStatwindow::addIndexLabels()
{
    // The labels run over the longest series among all plots, so a short curve in one plot does
    // not end them early.
    int n = 0;
    for (const MultiPlotWidget::PlotEntry *entry : plot->entries())
        n = std::max(n, entry->plot->maxSeriesLength());
    for (int i = 0; i < n; ++i)
        plot->addLabel(QString(), i);
}

void MonStatwindow::applyLabelRule()
{
    // Has to run after labels change, which is why setSourcePlot() and both ways of editing labels
    // call it: the button goes off again when fewer than two are left.
    ui->actionCalculate->setEnabled(plot->currentLabelCount() >= 2);
}

void MonStatwindow::setSubject(const QString &subject)
{
    // The title from before the first subject is remembered, so that a later subject replaces the
    // earlier one: "Report" with subjects A and then B becomes "Report - B", not "Report - A - B".
    if (m_baseTitle.isNull())
        m_baseTitle = windowTitle();
    setWindowTitle(QStringLiteral("%1 - %2").arg(m_baseTitle, subject) + monStatPlaceholder);
}

QString MonStatwindow::plainTitle() const
{
    // The marker is taken out together with the space before it first, so that no space is left at
    // the end; the second remove() catches a marker written without one.
    return QString(windowTitle()).remove(monStatPlaceholder).remove(QStringLiteral("[*]"));
}

// Navigation and zoom.

void MonStatwindow::updateActions()
{
    // Works from the scroll bar and the zoom alone, so it can run at any time after the
    // constructor has set up the plot. Without anything to scroll, value and maximum are both 0
    // and all four navigation actions are off.
    const int value = ui->SB->value();
    ui->actionTo_begin->setEnabled(value > 0);
    ui->actionPrevious->setEnabled(value > 0);
    ui->actionTo_end->setEnabled(value < ui->SB->maximum());
    ui->actionNext->setEnabled(value < ui->SB->maximum());
    const int zoom = plot->horizontalZoom();
    ui->actionZoomIn->setEnabled(zoom < monStatMaxZoom);
    ui->actionZoomOut->setEnabled(zoom > 1);
    const int vertical = plot->verticalZoom();
    // At a vertical zoom of 9 one more step is offered, at 10 none.
    ui->actionZoomInVertical->setEnabled(vertical <= monStatMaxVerticalZoom - 1);
    ui->actionZoomOutVertical->setEnabled(vertical > 1);
}

void MonStatwindow::on_actionZoomIn_triggered()
{
    // The limit handed over is the one updateActions() tests, so the action turns off where the
    // zoom stops.
    plot->zoomIn(monStatMaxZoom);
    updateActions();
}

void MonStatwindow::on_actionZoomOut_triggered()
{
    plot->zoomOut();
    updateActions();
}

void MonStatwindow::on_actionZoomInVertical_triggered()
{
    plot->zoomInVertical(monStatMaxVerticalZoom);
    updateActions();
}

void MonStatwindow::on_actionZoomOutVertical_triggered()
{
    plot->zoomOutVertical();
    updateActions();
}

void MonStatwindow::on_actionTo_begin_triggered()
{
    plot->scrollTo(0, true);
}

void MonStatwindow::on_actionTo_end_triggered()
{
    // The total width lies past the scroll bar's maximum, which is less by one page; where the
    // view stops is left to the plot.
    plot->scrollTo(plot->totalWidth(), true);
}

void MonStatwindow::on_actionPrevious_triggered()
{
    // Can ask for a position below 0, for example -10 from position 10; as with the far end, the
    // limit is left to the plot.
    plot->scrollTo(plot->scrollPosition() - monStatStep, true);
}

void MonStatwindow::on_actionNext_triggered()
{
    plot->scrollTo(plot->scrollPosition() + monStatStep, true);
}

void MonStatwindow::on_SB_valueChanged(int value)
{
    plot->scrollTo(value, true);
}

void MonStatwindow::updateScrollBar(int positionx, int, int totalwidth, int pagewidth)
{
    {
        // The view moves the bar here, while on_SB_valueChanged() moves the view. Without the
        // blocker the two would call each other, and setRange() alone could scroll the plot by
        // clamping the old value.
        const QSignalBlocker blocker(ui->SB);
        // A content width of 1000 with 300 visible gives 0 to 700; content that fits gives 0 to 0.
        // The range comes before the value, which would otherwise be clamped to the old range.
        ui->SB->setRange(0, totalwidth > pagewidth ? totalwidth - pagewidth : 0);
        ui->SB->setSingleStep(monStatStep);
        ui->SB->setPageStep(pagewidth);
        ui->SB->setValue(positionx);
    }
    // Outside the block, but the blocker does not matter to it: the actions are set from the
    // values just stored in the bar.
    updateActions();
}

// Labels.

void MonStatwindow::rightClicked(int index)
{
    bool ok = false;
    // The box starts with the point's present label. An emptied text confirmed with OK is passed
    // on like any other; Cancel alone leaves the label and the modified mark as they were.
    const QString text = QInputDialog::getText(this, tr("Label"), tr("Please enter label"),
                                               QLineEdit::Normal, plot->labelAt(index), &ok,
                                               Qt::Sheet | Qt::MSWindowsFixedSizeDialogHint);
    if (!ok)
        return;
    plot->addLabel(text, index);
    applyLabelRule();
    setWindowModified(true);
}

void MonStatwindow::on_actionEdit_labels_triggered()
{
    QVector<QString> texts;
    if (!LabelsDialog::editPlotLabels(this, plot, texts))
        return;
    // The position in the list is the index of the point, so the texts have to stay in the order
    // and number in which the dialog returned them.
    for (int i = 0; i < texts.size(); ++i)
        plot->addLabel(texts.at(i), i);
    applyLabelRule();
    setWindowModified(true);
}

// Calculation and export.

void MonStatwindow::on_actionCalculate_triggered()
{
    // The preview works with this local printer for as long as exec() runs, so the printer has to
    // outlive it.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    auto *preview = new CustomPrintPreviewDialog(&printer, this);
    preview->setWindowTitle(plainTitle());
    // The picture and PDF names: a title may hold what folders refuse (":").
    preview->setFileBaseName(DataFile::fileNameSafe(plainTitle()));
    preview->setExportVisible(UserData::instance()->checkPermission(
            QStringLiteral("view"), QStringLiteral("export_to_csv")));
    // The preview emits paintRequested whenever it needs its pages again, for instance after a
    // change of the page setup. paintRequested() must therefore be able to run many times and
    // start afresh each time.
    connect(preview, &QPrintPreviewDialog::paintRequested, this, &MonStatwindow::paintRequested);
    connect(preview, &CustomPrintPreviewDialog::onExportToCSV, this, &MonStatwindow::onExport);
    preview->exec();
    // As a child of this window the preview would otherwise stay in memory until the window goes;
    // deleting it here also ends it before its printer.
    delete preview;
}

void MonStatwindow::onExport()
{
    QSharedPointer<BaseOutFile> out;
    if (!chooseExportFileOrWarn(out, this,
                                DataFile::fileNameSafe(plainTitle()) + QStringLiteral(".csv")))
        return;
    // Separators go before each row and column except the first, so the file has none left over at
    // the end of a row or of the table.
    for (int row = 0; row < m_table.rowCount(); ++row) {
        if (row > 0)
            out->skipRows(1);
        for (int column = 0; column < m_table.columnCount(); ++column) {
            if (column > 0)
                out->skipColumns(1);
            out->writeVariant(m_table.cell(row, column));
        }
    }
    finishExportFile(out, this);
}

SegmentStats MonStatwindow::segmentStats(const LinePlotPoints &points, int first, int last,
                                         int window)
{
    SegmentStats stats;
    // An area shorter than the window gets no statistics at all. A window of 0 or less takes the
    // whole area.
    const int m = last - first;
    if (m < 1 || m < window)
        return stats;
    // A longer area is cut to the window in its middle: of 100 points from 0 and a window of 60,
    // the points 20 to 79 are used. When the rest is odd, the extra point is left off at the end.
    if (m > window && window > 0) {
        first += (m - window) / 2;
        last = first + window;
    }
    first = std::max(first, 0);
    last = std::min(last, int(points.size()));
    double sum = 0.0;
    int k = 0;
    for (int i = first; i < last; ++i) {
        const double value = points.at(i).value;
        // Values below LowestValue are missing ones. They are passed over, and the window is not
        // widened to make up for them, so taken can be smaller than the window.
        if (value < LowestValue)
            continue;
        sum += value;
        ++k;
    }
    stats.taken = k;
    if (k == 0)
        return stats;
    // The mean must be complete before the squares are summed, hence the second pass. The divisor
    // is k - 1, that of a sample: 2, 4 and 6 have mean 4 and squares 4 + 0 + 4, giving the root of
    // 8 / 2, which is 2. A single value has a mean but no deviation worked out.
    stats.mean = sum / k;
    if (k > 1) {
        double squares = 0.0;
        for (int i = first; i < last; ++i) {
            const double value = points.at(i).value;
            if (value >= LowestValue)
                squares += (value - stats.mean) * (value - stats.mean);
        }
        stats.deviation = std::sqrt(squares / (k - 1));
    }
    return stats;
}

void MonStatwindow::segmentStatsList(const LinePlotPoints &points, QVector<SegmentStats> &out,
                                     int window)
{
    out.clear();
    // A recording shorter than the others it is compared with ends before
    // the common time axis does: its areas last until its own last value.
    int end = int(points.size());
    while (end > 0 && points.at(end - 1).value < LowestValue)
        --end;
    for (const MonStatArea &area : monStatAreas(points)) {
        SegmentStats stats = segmentStats(points, area.first, area.last, window);
        stats.name = area.startName;
        // The span runs to the point that ends the area, though that point is not in its
        // statistics, so the lengths of neighbouring areas join without a gap. With area 10 to 20
        // and end 15 the span is taken up to point 14; with end 5 it stays at point 10 and is
        // zero.
        const int last = std::max(area.first, std::min(area.last, end - 1));
        stats.span = points.at(last).time - points.at(area.first).time;
        // The count is that of the area between its labels, including points past the curve's end
        // or without a value; taken holds those that were used.
        stats.count = area.last - area.first;
        out.append(stats);
    }
}

StatisticsSeries MonStatwindow::compareSegments(const LinePlotPoints &points, int first, int last)
{
    // The early returns leave areaSample empty, by which paintStatistics() tells an area past the
    // curve's end from one without a background.
    StatisticsSeries series;
    if (points.isEmpty() || first < 0 || last > points.size())
        return series;
    // The curve ends after its last measured value: what follows evens it
    // out with the longer ones and is compared with nothing.
    int end = int(points.size());
    while (end > 0 && points.at(end - 1).value < LowestValue)
        --end;
    last = std::min(last, end);
    const int n = last - first;
    if (n < 1)
        return series;
    for (int k = 0; k < n; ++k)
        series.areaSample.append(points.at(first + k).value);
    // The background is the stretch of equal length before the area, as far
    // as the recording holds it: nothing stands in for what lies before its
    // start (copies of one value would make any area differ from it).
    const int held = std::min(n, first);
    for (int k = first - held; k < first; ++k)
        series.backgroundSample.append(points.at(k).value);
    if (held < n) {
        series.background = held >= MinimumPartialBackground
                                    ? StatisticsSeries::Background::Partial
                                    : StatisticsSeries::Background::Missing;
    }
    // The p-values become NaN and not some number, so that nothing reads an untested area as a
    // result. Returning here also keeps the tests from running on a background that is too small.
    if (series.background == StatisticsSeries::Background::Missing) {
        series.tTestP = std::numeric_limits<double>::quiet_NaN();
        series.uTestP = std::numeric_limits<double>::quiet_NaN();
        return series;
    }
    // Background first, area second in both tests; the results other than the p-value are not
    // asked for. A NaN that comes back in spite of a sufficient background is reported as a test
    // that is not available.
    studentTTest(series.backgroundSample, series.areaSample, &series.tTestP, nullptr, nullptr);
    mannWhitneyUTest(series.backgroundSample, series.areaSample, &series.uTestP, nullptr, nullptr);
    return series;
}

void MonStatwindow::segmentComparisons(const LinePlotPoints &points, QVector<StatisticsSeries> &out)
{
    out.clear();
    // Goes through the same areas in the same order as segmentStatsList(), which lets
    // paintStatistics() match both results by their index.
    for (const MonStatArea &area : monStatAreas(points)) {
        StatisticsSeries series = compareSegments(points, area.first, area.last);
        series.startName = area.startName;
        series.endName = area.endName;
        out.append(series);
    }
}

bool MonStatwindow::activityLevels(const LinePlotPoints &points, QVector<SegmentStats> &out)
{
    // The levels come from the middle ActivityWindow points of an area, so that areas of different
    // length are rated on equal stretches.
    segmentStatsList(points, out, ActivityWindow);
    bool any = false;
    for (SegmentStats &stats : out) {
        if (stats.count >= ActivityWindow && stats.taken > 0) {
            // From here on the field deviation holds the activity level, the deviation divided by
            // ActivityDivisor; paintActivityPage() and its chart read it as such.
            stats.deviation /= ActivityDivisor;
            any = true;
        } else {
            stats.deviation = 0.0;
        }
    }
    // False means that no area could be rated, and the report then gets no activity page.
    return any;
}

QString MonStatwindow::spanText(int seconds)
{
    // Widened before abs(), as the smallest int has no positive counterpart. 3725 seconds become
    // "01:02:05", 125 become "02:05" and -125 become "-02:05".
    const qint64 total = std::abs(qint64(seconds));
    QString text = QStringLiteral("%1:%2:%3")
                           .arg(total / 3600, 2, 10, QLatin1Char('0'))
                           .arg(total / 60 % 60, 2, 10, QLatin1Char('0'))
                           .arg(total % 60, 2, 10, QLatin1Char('0'));
    // Hours are dropped when they are zero; 100 hours give "100:00:00", which does not begin with
    // "00:" and stays whole.
    if (text.startsWith(QLatin1String("00:")))
        text.remove(0, 3);
    return seconds < 0 ? QLatin1Char('-') + text : text;
}

// The report.

QString MonStatwindow::sampleTestsMissingText()
{
    return tr("\u2013: the two-sample tests are not available (their module is missing or does "
              "not fit this version of the program).");
}

QString MonStatwindow::backgroundMissingText()
{
    return tr("An area is tested against the stretch of equal length before it, its background. "
              "Where that stretch begins before the recording, the area is tested against the "
              "part within the recording when that holds at least %1 points (their number "
              "follows the area's), else it is not tested (\u2013).")
            .arg(MinimumPartialBackground);
}

void MonStatwindow::paintRequested(QPrinter *printer)
{
    // Table and note flag belong to one run of the report. Without the reset, each repaint of the
    // preview would add its rows to the earlier ones, and the note about the tests would appear in
    // the first run alone.
    m_table.clear();
    m_testsMissingNoted = false;
    const QList<MultiPlotWidget::PlotEntry *> &entries = plot->entries();
    // The number of curves that all plots have: with 3, 3 and 2 series it is 2, so a curve index
    // is good for every plot. Without plots it is 0 and no page is drawn.
    int curves = entries.isEmpty() ? 0 : INT_MAX;
    for (const MultiPlotWidget::PlotEntry *entry : entries)
        curves = std::min(curves, entry->plot->seriesCount());

    QPainter painter;
    if (!painter.begin(printer))
        return;
    // A right-to-left language reads the pages from the right: titles, tables
    // and their cells are laid out mirrored, and the texts read right to left.
    if (rightToLeftLanguage())
        painter.setLayoutDirection(Qt::RightToLeft);
    if (curves == 1) {
        // Each curve fills a table of its own from row 0, which is then appended; the row numbers
        // in paintStatistics() need not know what stands above.
        HtmlTable table;
        paintStatistics(printer, &painter, 0, table, QString());
        m_table.appendRows(table, 0);
    }
    for (int s = 0; curves >= 2 && s < curves; ++s) {
        if (s > 0)
            printer->newPage();
        const QString title = entries.first()->plot->series(s)->name();
        HtmlTable table;
        paintStatistics(printer, &painter, s, table, title);
        // Leaves an empty row between the curves. The title then goes to row rowCount(), one past
        // the last, and so opens a new row.
        if (s > 0)
            m_table.addRow();
        m_table.setCell(m_table.rowCount(), 0, title);
        m_table.appendRows(table, 0);
    }
    painter.end();
}

void MonStatwindow::paintStatistics(QPrinter *printer, QPainter *painter, int curve,
                                    HtmlTable &table, const QString &title)
{
    table.clear();
    // Rows 0 and 1 are headings and area k stands in row 2 + k. Columns 0 to 3 describe the area
    // and are shared by all plots; the columns of the plots follow.
    table.setCell(1, 0, tr("N"));
    table.setCell(1, 1, tr("Name"));
    table.setCell(1, 2, tr("Number of points"));
    table.setCell(1, 3, tr("Length"));

    const QRect page = monStatPageRect(printer);
    const QList<MultiPlotWidget::PlotEntry *> &entries = plot->entries();
    if (entries.isEmpty())
        return;
    const LinePlotWidget *firstPlot = entries.first()->plot;

    for (int i = 0; i < entries.size(); ++i) {
        const MultiPlotWidget::PlotEntry *entry = entries.at(i);
        if (entry->name == monStatSkippedPlot)
            continue;
        const bool deviationPlot = entry->name == monStatDeviationPlot;
        // The statistics for the deviation page are taken from the first plot, while title and
        // unit still depend on the plot's own entry.
        const LinePlotPoints &points = monStatCurve(deviationPlot ? firstPlot : entry->plot, curve);
        QVector<SegmentStats> stats;
        segmentStatsList(points, stats, WholeArea);
        // The page for the first plot has been opened by paintRequested(), which also starts a new
        // one between curves.
        if (i > 0)
            printer->newPage();

        // The font is put back at the end of the loop, so that the next page starts from the same
        // base as this one.
        const QFont base = painter->font();
        const QFont font = monStatFont(base, 11);
        painter->setFont(font);
        const QString unit = entry->plot->unit();
        const QString plotTitle = deviationPlot ? tr("Deviation S") : entry->title;
        QPlotWidget *chart = deviationPlot ? createDeviationChart(plotTitle, unit, stats, nullptr)
                                           : createMeanChart(plotTitle, unit, stats);
        const QRect chartRect = monStatChartRect(page);
        monStatPaintChart(painter, chart, chartRect);

        const int lineHeight = painter->fontMetrics().height();
        if (!title.isEmpty()) {
            // In black, whatever the page before left the pen in.
            painter->setPen(Qt::black);
            painter->setFont(monStatFont(base, 13));
            // Drawn after the chart, which covers this part of the page. AlignAbsolute holds the
            // name at the right edge also in a right-to-left layout, where AlignRight would
            // otherwise mean the left.
            painter->drawText(page, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop, title);
            painter->setFont(font);
        }
        // The table area has the size of the chart and lies below it, a third of a line apart.
        QRect tableRect = chartRect;
        tableRect.moveTop(chartRect.bottom() + lineHeight / 3);

        // Three columns for each plot: value, t-test and U-test. The first plot has 4 to 6, the
        // second 7 to 9. Skipped plots are counted too, and the activity column of
        // paintActivityPage() follows after the last of them.
        const int column = 3 * i + 4;
        table.setCell(0, column, plotTitle);
        table.setCell(1, column, QStringLiteral("%1, %2").arg(tr("Value"), unit));
        QStringList numbers;
        QStringList names;
        QStringList values;
        for (int k = 0; k < stats.size(); ++k) {
            const SegmentStats &area = stats.at(k);
            const double value = deviationPlot ? area.deviation : area.mean;
            numbers.append(QString::number(k + 1));
            names.append(QStringLiteral("%1 (%2)").arg(area.name, spanText(area.span)));
            // Past the curve's end the area has no statistics of this curve.
            if (area.taken > 0) {
                values.append(monStatNumber(value, 2));
                // The export gets the number as calculated, the page shows it with two decimals.
                table.setCell(2 + k, column, value);
            } else {
                values.append(QStringLiteral("-"));
                table.setCell(2 + k, column, values.last());
            }
            // Number and length of an area are the same for the whole curve, so the first plot
            // alone writes them.
            if (i == 0) {
                table.setCell(2 + k, 0, QString::number(k + 1));
                table.setCell(2 + k, 3, spanText(area.span));
            }
        }
        QRect bounds;
        // Three lists one after the other make three rows, with a column for each area.
        drawTable(painter, printer, tableRect, numbers + names + values, {}, Qt::black, 3,
                  stats.size(), &bounds);
        // bounds tells where the table really ended, after any breaks. When it went on to a new
        // page, what follows is placed on that page as well.
        tableRect.setTop(bounds.bottom() + lineHeight / 3);

        // The deviation page shares its points with the first plot, so comparisons there would
        // repeat the ones already shown.
        QVector<StatisticsSeries> comparisons;
        if (!deviationPlot)
            segmentComparisons(points, comparisons);
        if (!comparisons.isEmpty()) {
            // The empty first head is the corner above the names of the tests. It makes the table
            // one column wider than the number of areas.
            QStringList heads{QString()};
            QStringList tTests{tr("Student's t-test")};
            QStringList uTests{tr("Mann-Whitney U-test")};
            table.setCell(1, column + 1, tr("Student's t-test"));
            table.setCell(1, column + 2, tr("Mann-Whitney U-test"));
            for (int k = 0; k < comparisons.size(); ++k) {
                const StatisticsSeries &c = comparisons.at(k);
                // End before start: the area from "Begin" to "A" is called "A/Begin".
                const QString name = QStringLiteral("%1/%2").arg(c.endName, c.startName);
                // A background partly before the recording's start: the
                // number of its points follows the area's.
                heads.append(
                        c.background == StatisticsSeries::Background::Partial
                                ? QStringLiteral("%1 (%2; %3)")
                                          .arg(name)
                                          .arg(c.areaSample.size())
                                          .arg(c.backgroundSample.size())
                                : QStringLiteral("%1 (%2)").arg(name).arg(c.areaSample.size()));
                // Past the curve's end "-"; without a background "\u2013".
                const QString untested
                        = c.areaSample.isEmpty() ? QStringLiteral("-") : QStringLiteral("\u2013");
                tTests.append(c.tested() ? monStatPValue(c.tTestP) : untested);
                uTests.append(c.tested() ? monStatPValue(c.uTestP) : untested);
                table.setCell(2 + k, 1, name);
                // The area's points, also where the curve ends within it.
                table.setCell(2 + k, 2,
                              k < stats.size() ? stats.at(k).count : int(c.areaSample.size()));
                // The p-values are exported as the page shows them, as text with four decimals or
                // a dash.
                table.setCell(2 + k, column + 1, tTests.last());
                table.setCell(2 + k, column + 2, uTests.last());
            }
            drawTable(painter, printer, tableRect, heads + tTests + uTests, {}, Qt::black, 3,
                      comparisons.size() + 1, &bounds);
            // Looks at tested areas alone: a NaN there comes from the tests themselves, not from a
            // short background, which has a note of its own.
            const bool missing = std::any_of(
                    comparisons.cbegin(), comparisons.cend(), [](const StatisticsSeries &c) {
                        return c.tested() && (std::isnan(c.tTestP) || std::isnan(c.uTestP));
                    });
            const bool shortBackground = std::any_of(
                    comparisons.cbegin(), comparisons.cend(), [](const StatisticsSeries &c) {
                        return !c.areaSample.isEmpty()
                               && c.background != StatisticsSeries::Background::Whole;
                    });
            // Said under the table whose areas it concerns; the missing
            // module once in the report, under the first table that lacks it.
            QStringList notes;
            if (shortBackground)
                notes.append(backgroundMissingText());
            if (missing && !m_testsMissingNoted) {
                m_testsMissingNoted = true;
                notes.append(sampleTestsMissingText());
            }
            if (!notes.isEmpty()) {
                // Gives each note room for four lines, as the texts wrap at the width of the table
                // area.
                const QRect note(tableRect.left(), bounds.bottom() + lineHeight / 3,
                                 tableRect.width(), 4 * lineHeight * notes.size());
                painter->drawText(note, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                  notes.join(QLatin1Char('\n')));
            }
        }
        painter->setFont(base);
    }

    paintActivityPage(printer, painter, page, curve, table);
}

void MonStatwindow::paintActivityPage(QPrinter *printer, QPainter *painter, const QRect &page,
                                      int curve, HtmlTable &table)
{
    // Based on the first plot's curve, whatever plots are shown. The caller has made sure that
    // there is a first plot.
    QVector<SegmentStats> levels;
    if (!activityLevels(monStatCurve(plot->entries().first()->plot, curve), levels))
        return;

    // Comes after the check above, so that a curve without rated areas leaves no empty page.
    printer->newPage();
    painter->setFont(monStatFont(painter->font(), 11));
    const int column = 3 * plot->entries().size() + 4;
    table.setCell(0, column, tr("Activity Level of Environment"));
    table.setCell(1, column, QStringLiteral("%1, %2").arg(tr("Value"), tr("rel. units")));
    QStringList numbers;
    QStringList names;
    QStringList values;
    for (int k = 0; k < levels.size(); ++k) {
        const SegmentStats &area = levels.at(k);
        // The same condition as in activityLevels(). It is needed again because an unrated area
        // holds the level 0.0 there, which would look like a measured one.
        const bool rated = area.count >= ActivityWindow && area.taken > 0;
        numbers.append(QString::number(k + 1));
        names.append(QStringLiteral("%1 (%2)").arg(area.name, spanText(area.span)));
        values.append(rated ? monStatNumber(area.deviation, 2) : QStringLiteral("-"));
        table.setCell(2 + k, column, rated ? QVariant(area.deviation) : QVariant(values.last()));
    }

    const QRect chartRect = monStatChartRect(page);
    monStatPaintChart(painter,
                      createDeviationChart(tr("Activity Level of Environment"), tr("rel. units"),
                                           levels, activityLevelColor),
                      chartRect);
    const int lineHeight = painter->fontMetrics().height();
    QRect tableRect = chartRect;
    tableRect.moveTop(chartRect.bottom() + lineHeight / 3);
    QRect bounds;
    drawTable(painter, printer, tableRect, numbers + names + values, {}, Qt::black, 3,
              levels.size(), &bounds);
    tableRect.setTop(bounds.bottom() + lineHeight / 3);

    QStringList legend;
    QVector<CellStyle> styles;
    monStatLegend(legend, styles);
    // The legend explains the table above it: it goes below it whole, its
    // columns side by side, in a smaller font where the page asks for one.
    tableRect.setBottom(std::min(tableRect.bottom(), page.bottom()));
    // The smaller font is for the legend; it is set before drawTable(), which takes its row
    // heights and widths from the painter's font.
    const QFont font = painter->font();
    painter->setFont(monStatFittingFont(painter, tableRect, legend, 7, 4));
    drawTable(painter, printer, tableRect, legend, styles, Qt::black, 7, 4, &bounds);
    painter->setFont(font);
}

void MonStatwindow::drawTable(QPainter *painter, QPrinter *printer, QRect area,
                              const QStringList &cells, const QVector<CellStyle> &styles,
                              const QColor &gridColor, int rows, int columns, QRect *bounds)
{
    // Draws column by column. When the width is used up the next columns continue in a band below,
    // or on a new page if none fits. A first band that already starts at the top of a page is
    // drawn there even when it is too high, since another page would offer no more room.
    const QFontMetrics metrics = painter->fontMetrics();
    const int h = metrics.height();
    // Right to left, the first column stands at the right edge of the area;
    // each cell reads in the direction of its first letter, so that "<25"
    // and "12.50" stay as they are and "Start (19:59)" keeps its brackets.
    const bool rightToLeft = painter->layoutDirection() == Qt::RightToLeft;
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(painter->layoutDirection());
    // The cells' pens and brushes stay with the table.
    painter->save();
    // A row is a quarter higher than the font, and each band has a gap below it. With a height of
    // 16 and 3 rows that is 3 * 20 + 5 = 65 pixels.
    const int rowHeight = 5 * h / 4;
    const int band = rows * rowHeight + 5 * h / 16;

    QVector<int> widths = monStatColumnWidths(metrics, cells, rows, columns);
    widths.append(0);

    // Starts as one pixel in the corner, so that a table without columns still returns a place
    // where the next content can go.
    QRect drawn(area.topLeft(), QSize(1, 1));
    int bottom = area.bottom();
    int bandTop = area.top();
    int x = area.left();
    // A new page is used from its upper left corner to its last row, whatever area was given. The
    // drawn rectangle starts over too, so the caller gets the bounds on the last page and not a
    // mix of two.
    auto startPage = [&] {
        printer->newPage();
        bottom = monStatPageRect(printer).height() - 1;
        bandTop = 0;
        x = 0;
        drawn = QRect(0, 0, 1, 1);
    };
    // A first band that does not fit below the content before it starts
    // the next page, as every further band does.
    if (columns > 0 && rows > 0 && bandTop + band > bottom + 1 && bandTop > 0)
        startPage();

    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const int index = r * columns + c;
            QRect cell(x, bandTop + r * rowHeight, widths.at(c), rowHeight);
            // Mirrors the cell within the area while x goes on counting from the left: in an area
            // from 0 to 799, a cell from 0 to 99 moves to 700 to 799. The test for the right edge
            // below then serves both directions.
            if (rightToLeft)
                cell.moveLeft(area.left() + area.right() - cell.right());
            // Styles may be fewer than the cells or none at all; the rest get black text and no
            // fill.
            const bool styled = index < styles.size();
            // Set anew for every cell, because the text of the cell before has changed the pen.
            painter->setPen(gridColor);
            painter->setBrush(styled ? QBrush(styles.at(index).background) : QBrush());
            painter->drawRect(cell);
            painter->setBrush(Qt::NoBrush);
            painter->setPen(styled ? styles.at(index).text : QColor(Qt::black));
            const QString text = cells.value(index);
            if (rightToLeft)
                monStatDrawRightToLeftCell(painter, cell, text, option);
            else
                painter->drawText(QRectF(cell), text, option);
            drawn |= cell;
        }
        x += widths.at(c);
        // The next column goes below when it would pass the right edge; after
        // the last column nothing follows.
        if (c + 1 < columns && x + widths.at(c + 1) > area.right()) {
            // The next band would end at bandTop + 2 * band. With bandTop 400, band 65 and bottom
            // 799 that is 530, so it goes below at 465; otherwise the columns go on at the top of
            // a new page.
            if (bandTop + 2 * band < bottom) {
                bandTop += band;
                x = area.left();
            } else {
                startPage();
            }
        }
    }
    painter->restore();
    if (bounds)
        *bounds = drawn;
}

QPlotWidget *MonStatwindow::createMeanChart(const QString &title, const QString &yTitle,
                                            const QVector<SegmentStats> &stats)
{
    QVector<double> values;
    // An area without a value becomes a gap, so its mean is not drawn as zero and does not pull
    // the axis there.
    for (const SegmentStats &area : stats)
        values.append(area.taken > 0 ? area.mean : QPlotHistogram::GapValue);
    return monStatBarChart(title, yTitle, values, nullptr);
}

QPlotWidget *MonStatwindow::createDeviationChart(const QString &title, const QString &yTitle,
                                                 const QVector<SegmentStats> &stats,
                                                 QColor (*barColor)(double))
{
    // barColor may be null, as on the deviation page, where the bars get no colour of their own.
    // On the activity page the field deviation holds the levels, and activityLevelColor() colours
    // them.
    QVector<double> values;
    for (const SegmentStats &area : stats)
        values.append(area.taken > 0 ? area.deviation : QPlotHistogram::GapValue);
    return monStatBarChart(title, yTitle, values, barColor);
}
