/*
 * Shows the left, right and balance values of paired organs as a chart, with a list to choose the
 * system and a numbered legend below. A choice in the list runs currentIndexChanged(), which fills
 * chart and legend together from the organ data, so the two always match. Methods that change the
 * list themselves block its signals and call that slot directly, which gives one refill at a known
 * moment. Texts and pictures for all systems are made by switching the widget to entry 0 and back.
 */
#include "reports/balancewidget.h"

#include "app/drawhelpers.h"
#include "app/iconbadges.h"
#include "app/imagehelpers.h"
#include "document/datafile.h"
#include "interpretation/organ.h"
#include "interpretation/organsparams.h"
#include "interpretation/system.h"
#include "plot/energybalanceplot.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

BalanceWidget::BalanceWidget(QWidget *parent)
    : QWidget(parent)
    , m_systems(new QComboBox(this))
    , m_legend(new QLabel(this))
    , m_plot(new EnergyBalancePlot(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_plot->setShowLegend(false);
    m_plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_plot, 1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    m_systems->setMinimumWidth(200);
    m_systems->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_systems);
    row->addStretch(1);
    layout->addLayout(row);
    m_legend->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_legend->setAlignment(Qt::AlignCenter);
    m_legend->setWordWrap(true);
    layout->addWidget(m_legend);
    m_systems->addItem(tr("All systems"));
    // Connected after the first entry is added: that entry becomes current at once and would
    // otherwise call the slot during construction.
    connect(m_systems, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BalanceWidget::currentIndexChanged);
}

BalanceWidget::~BalanceWidget() = default;

void BalanceWidget::setDataFile(DataFile *file, bool reset)
{
    m_organs = file ? file->organsParams() : nullptr;
    // Without loaded data the list and the chart stay as they were; clear() is what empties them.
    if (!m_organs || !m_organs->loaded())
        return;
    const int previous = reset ? 0 : qMax(0, m_systems->currentIndex());
    QStringList names{tr("All systems")};
    for (const System *system : m_organs->systems())
        names.append(system->name());
    {
        // Clearing and refilling would each change the current index and redraw the chart from a
        // half-built list. The direct call below also covers the case where the index stays the
        // same but the file is another.
        const QSignalBlocker blocker(m_systems);
        m_systems->clear();
        m_systems->addItems(names);
        // A choice beyond the new list falls back to all systems, so that
        // the list always names what the chart shows.
        m_systems->setCurrentIndex(previous < names.size() ? previous : 0);
    }
    currentIndexChanged(m_systems->currentIndex());
}

void BalanceWidget::clear()
{
    m_organs = nullptr;
    {
        const QSignalBlocker blocker(m_systems);
        m_systems->clear();
        m_systems->addItem(tr("All systems"));
    }
    m_legend->clear();
    m_plot->setBalanceValues({}, {});
}

QString BalanceWidget::currentSystemName() const
{
    return m_systems->currentText();
}

void BalanceWidget::setCurrentSystem(int index)
{
    m_systems->setCurrentIndex(index);
}

void BalanceWidget::currentIndexChanged(int index)
{
    // The index is -1 while the list is empty.
    if (index < 0 || !m_organs)
        return;
    // Entry 0 stands for all systems and passes -1; entry 1 is the system at index 0.
    const QList<Organ *> list
            = m_organs->loaded() ? m_organs->organsOfSystem(index - 1) : QList<Organ *>();
    m_legend->clear();
    QStringList labels;
    QStringList legend;
    QVector<OrganBalanceValue> values;
    // Numbers the pairs alone, so that a chart label matches its legend entry without gaps: pair
    // A, single B, pair C give "1. A" and "2. C".
    int n = 1;
    for (const Organ *organ : list) {
        if (!organ->isPair())
            continue;
        labels.append(QString::number(n));
        legend.append(QStringLiteral("%1. %2").arg(n).arg(organ->name()));
        values.append({organ->leftValue(), organ->rightValue(), organ->balance()});
        ++n;
    }
    m_legend->setText(legend.join(QStringLiteral("  ")));
    m_plot->setBalanceValues(labels, values);
}

// The legend exists only for the current choice, so the widget is filled for all systems, read and
// filled back. It ends with the user's own choice on show.
QString BalanceWidget::allSystemsLegendText()
{
    const int previous = m_systems->currentIndex();
    {
        const QSignalBlocker blocker(m_systems);
        m_systems->setCurrentIndex(0);
    }
    currentIndexChanged(0);
    const QString text = m_legend->text();
    {
        const QSignalBlocker blocker(m_systems);
        m_systems->setCurrentIndex(previous);
    }
    currentIndexChanged(previous);
    return text;
}

QPixmap BalanceWidget::renderPixmap(int width, int height, double ratio, bool allSystems,
                                    bool withLegend)
{
    const int previous = m_systems->currentIndex();
    if (allSystems) {
        const QSignalBlocker blocker(m_systems);
        m_systems->setCurrentIndex(0);
        currentIndexChanged(0);
    }
    QList<QPixmap> pieces;
    QPixmap chart = m_plot->renderPixmap(width, height, ratio);
    // From here on sizes are in device pixels, so that the pieces join at their true size. The
    // legend's width is converted back: a chart of 1800 pixels at ratio 2 gives 900.
    chart.setDevicePixelRatio(1.0);
    pieces.append(chart);
    if (withLegend && !m_legend->text().isEmpty()) {
        // The legend is printed on white: dark theme colours stay off it.
        QPalette palette = m_legend->palette();
        const QPalette saved = palette;
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::WindowText, Qt::black);
        m_legend->setPalette(palette);
        QPixmap legend = labelPixmap(m_legend, int(chart.width() / ratio), ratio);
        // The label is the one on screen, so its own colours return at once.
        m_legend->setPalette(saved);
        legend.setDevicePixelRatio(1.0);
        pieces.append(legend);
    }
    if (allSystems) {
        // The blocker keeps the list silent, and the direct call refills chart and legend for the
        // earlier choice.
        const QSignalBlocker blocker(m_systems);
        m_systems->setCurrentIndex(previous);
        currentIndexChanged(previous);
    }
    // The chart alone is the picture as it is: joined on white it would only
    // be copied.
    QPixmap joined = pieces.size() == 1 ? pieces.first()
                                        : joinPixmaps(pieces, true, 0, Qt::white,
                                                      Qt::AlignLeft | Qt::AlignTop);
    // Its pieces let go first, so that its ratio changes in place and not on
    // a copy.
    pieces.clear();
    chart = QPixmap();
    joined.setDevicePixelRatio(ratio);
    return joined;
}

QString BalanceWidget::legendText(bool allSystems)
{
    return allSystems ? allSystemsLegendText() : m_legend->text();
}

bool BalanceWidget::savePicture(const QString &fileName, bool allSystems)
{
    return savePictureFile(fileName, renderPixmap(-1, -1, 1.0, allSystems, true));
}
