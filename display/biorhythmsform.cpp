/*
 * Draws three sine curves, one per cycle, for each day of a span of whole months, counted from a
 * birthday. The constructor builds the date row and the plot, then connects the three date edits
 * to refreshPlot. That slot reads the span through monthRange, computes the points and hands new
 * curves to the plot. periodText words the same span, so it agrees with the chart.
 */
#include "display/biorhythmsform.h"

#include "app/texthelpers.h"
#include "app/windowhelpers.h"
#include "cards/datecombowidget.h"
#include "display/qplotwidget.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotsymbolicaxis.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {

struct BiorhythmCycle
{
    const char *name;
    int period;
    QColor color;
};

// The names are only marked for translation here and looked up by tr() when the curves are made.
// The order matters: refreshPlot pairs curve c with entry c of this table.
const BiorhythmCycle biorhythmCycles[] = {
        {QT_TRANSLATE_NOOP("BiorhythmsForm", "Physical cycle"), 23, QColor(0xd3, 0x11, 0x45)},
        {QT_TRANSLATE_NOOP("BiorhythmsForm", "Emotional cycle"), 28, QColor(0x6c, 0xb3, 0x3e)},
        {QT_TRANSLATE_NOOP("BiorhythmsForm", "Intellectual cycle"), 33, QColor(0x00, 0x96, 0xd6)}};

} // namespace

BiorhythmsForm::BiorhythmsForm(bool standalone, QWidget *parent)
    : QWidget(parent)
    , m_plot(nullptr)
    , m_birthdayEdit(nullptr)
    , m_fromEdit(nullptr)
    , m_toEdit(nullptr)
{
    setWindowTitle(tr("Biorhythms"));
    resize(732, 465);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(this);
    outer->addWidget(panel);
    auto *panelLayout = new QVBoxLayout(panel);
    if (standalone) {
        centerWindow(this);
        // A standalone form frees itself when closed, so a pointer kept to it dangles afterwards.
        setAttribute(Qt::WA_DeleteOnClose);
    }

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Birthday"), panel));
    m_birthdayEdit = new DateComboWidget(0, panel);
    m_birthdayEdit->setBirthdayYears();
    m_birthdayEdit->setObjectName(QStringLiteral("BirthdayEdit"));
    row->addWidget(m_birthdayEdit);
    row->addSpacing(8);
    row->addWidget(new QLabel(tr("Show from"), panel));
    m_fromEdit = new DateComboWidget(0, panel);
    m_fromEdit->setMode(2);
    m_fromEdit->setDate(QDate::currentDate());
    row->addWidget(m_fromEdit);
    row->addWidget(new QLabel(tr("to"), panel));
    m_toEdit = new DateComboWidget(0, panel);
    m_toEdit->setMode(1);
    m_toEdit->setDate(QDate::currentDate());
    row->addWidget(m_toEdit);
    row->addStretch();
    if (standalone) {
        auto *close = new QToolButton(panel);
        close->setObjectName(QStringLiteral("CloseButton"));
        close->setProperty("class", QStringLiteral("btn-danger"));
        close->setToolButtonStyle(Qt::ToolButtonTextOnly);
        close->setText(tr("Close"));
        connect(close, &QToolButton::clicked, this, &QWidget::close);
        row->addWidget(close);
    }
    panelLayout->addLayout(row);

    m_plot = new QPlotWidget(tr("Biorhythms"), panel);
    m_plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_plot->setShowTitle(false);
    m_plot->setShowLegend(true);
    // The fixed range matches the curves, which are sines scaled by 100.
    auto *yAxis = new QPlotNumericAxis(QStringLiteral("%"), -100, 100, 21, 0, 0, false);
    yAxis->setGridVisible(true);
    yAxis->setLabelsVisible(true);
    m_plot->setYAxis(yAxis);
    auto *xAxis = new QPlotSymbolicAxis(tr("Day"), QStringList());
    xAxis->setGridVisible(true);
    xAxis->setLabelsVisible(true);
    m_plot->setXAxis(xAxis);
    panelLayout->addWidget(m_plot);

    // Connected last: the setDate calls above come before the plot exists, and refreshPlot uses
    // m_plot without a null check.
    for (DateComboWidget *edit : {m_birthdayEdit, m_fromEdit, m_toEdit})
        connect(edit, &DateComboWidget::dateChanged, this, &BiorhythmsForm::refreshPlot);
}

BiorhythmsForm::~BiorhythmsForm() = default;

void BiorhythmsForm::setBirthday(const QDate &birthday)
{
    m_birthdayEdit->setDate(birthday);
    // Redraws explicitly, so the chart is current even if the edit reports no change, for example
    // for the same date.
    refreshPlot();
}

// Both edits write into the same year variable, so the year stored by m_toEdit, read last, is the
// one returned. Months picked in reverse are swapped: 5 and 3 become 3 to 5.
void BiorhythmsForm::monthRange(int &from, int &to, int &year) const
{
    int d = 0;
    m_fromEdit->getYMD(year, from, d);
    m_toEdit->getYMD(year, to, d);
    if (from > to)
        std::swap(from, to);
}

QString BiorhythmsForm::periodText() const
{
    int from = 0;
    int to = 0;
    int year = 0;
    monthRange(from, to, year);
    // Months count from 1 here, but monthName is given an index counted from 0. A single month is
    // named once, without the dash.
    QString text = monthName(from - 1);
    if (to != from)
        text += QStringLiteral(" - ") + monthName(to - 1);
    return monthYearText(text, year);
}

void BiorhythmsForm::refreshPlot()
{
    // Cleared before the checks, so an invalid birthday or month leaves an empty chart instead of
    // outdated curves.
    m_plot->clear();
    const QDate birthday = m_birthdayEdit->date();
    if (!birthday.isValid())
        return;
    int from = 0;
    int to = 0;
    int year = 0;
    monthRange(from, to, year);
    const QDate first(year, from, 1);
    // The day before the first of the following month, which handles every month length: for
    // February 2024, 1 March less one day is 29 February.
    const QDate last = QDate(year, to, 1).addMonths(1).addDays(-1);
    if (!first.isValid() || !last.isValid())
        return;

    // Created after the last early return, so no curve is left without a plot to go to.
    QList<QPlotPointsArray *> curves;
    for (const BiorhythmCycle &cycle : biorhythmCycles)
        curves << new QPlotPointsArray(tr(cycle.name), QPen(cycle.color, 1, Qt::SolidLine),
                                       QPen(Qt::black, 1, Qt::DotLine));
    const int months = to - from + 1;
    QStringList labels;
    int i = 0;
    for (QDate day = first; day <= last; day = day.addDays(1), ++i) {
        // Negative for days before the birthday; the sine continues backwards without a special
        // case.
        const qint64 t = birthday.daysTo(day);
        for (int c = 0; c < curves.size(); ++c) {
            // All cycles start at 0 on the day of birth. With t = 7 and a period of 28 the angle
            // is a quarter turn and the value 100; at t = 14 it is back at 0.
            const double angle = 2.0 * M_PI * double(t) / biorhythmCycles[c].period;
            curves.at(c)->addPoint(100.0 * std::sin(angle), i, 0, 0);
        }
        // The more months are shown, the fewer days are labelled: for three months i = 0, 3, 6
        // give "01", "04", "07". The other days get an empty string, so labels and points keep the
        // same index.
        labels << (i % months == 0 ? day.toString(QStringLiteral("dd")) : QString());
    }
    // The cast relies on the constructor having installed a symbolic axis.
    if (auto *axis = static_cast<QPlotSymbolicAxis *>(m_plot->xAxis()))
        axis->setLabels(labels);
    for (QPlotPointsArray *curve : curves)
        m_plot->addPlot(curve);
}
