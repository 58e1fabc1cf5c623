#include "reports/balancewidget.h"

#include "document/datafile.h"
#include "interpretation/organsparams.h"
#include "plot/energybalanceplot.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

BalanceWidget::BalanceWidget(QWidget *parent)
    : QWidget(parent)
    , m_systems(new QComboBox(this))
    , m_plot(new EnergyBalancePlot(this))
    , m_legend(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *row = new QHBoxLayout;
    row->addWidget(m_systems);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addWidget(m_plot, 1);
    layout->addWidget(m_legend);
    m_plot->setShowLegend(false);
    m_plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_legend->setWordWrap(true);
    m_systems->addItem(tr("All systems"));
    connect(m_systems, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BalanceWidget::refresh);
}

void BalanceWidget::setDataFile(DataFile *file, bool reset)
{
    OrgansParams *organs = file ? file->organsParams() : nullptr;
    if (!organs || !organs->loaded())
        return;
    m_file = file;
    const int previous = m_systems->currentIndex();
    const QSignalBlocker blocker(m_systems);
    m_systems->clear();
    m_systems->addItem(tr("All systems"));
    for (const System *system : organs->systems())
        m_systems->addItem(system->name());
    m_systems->setCurrentIndex(reset || previous >= m_systems->count() ? 0 : qMax(0, previous));
    refresh();
}

void BalanceWidget::clear()
{
    m_file = nullptr;
    const QSignalBlocker blocker(m_systems);
    m_systems->clear();
    m_systems->addItem(tr("All systems"));
    refresh();
}

QString BalanceWidget::currentSystemName() const
{
    return m_systems->currentText();
}

QList<const Organ *> BalanceWidget::pairedOrgans(int system) const
{
    QList<const Organ *> paired;
    OrgansParams *organs = m_file ? m_file->organsParams() : nullptr;
    if (!organs || !organs->loaded())
        return paired;
    const QList<Organ *> list = system < 0 ? organs->organs() : organs->organsOfSystem(system);
    for (const Organ *organ : list) {
        if (organ->isPair())
            paired.append(organ);
    }
    return paired;
}

QString BalanceWidget::legendText(bool allSystems) const
{
    QStringList legend;
    const QList<const Organ *> organs
            = pairedOrgans(allSystems ? -1 : m_systems->currentIndex() - 1);
    for (int i = 0; i < organs.size(); ++i)
        legend.append(QStringLiteral("%1. %2").arg(i + 1).arg(organs.at(i)->name()));
    return legend.join(QStringLiteral("  "));
}

void BalanceWidget::refresh()
{
    QStringList labels;
    QVector<OrganBalanceValue> values;
    for (const Organ *organ : pairedOrgans(m_systems->currentIndex() - 1)) {
        labels.append(QString::number(labels.size() + 1));
        values.append({organ->leftValue(), organ->rightValue(), organ->balance()});
    }
    m_plot->setBalanceValues(labels, values);
    m_legend->setText(legendText(false));
}

QPixmap BalanceWidget::renderPixmap(int width, int height, double scale, bool allSystems,
                                    bool withLegend)
{
    if (width < 0 || height < 0) {
        width = 900;
        height = 650;
    }
    const int selected = m_systems->currentIndex();
    const bool switchSystems = allSystems && selected != 0;
    if (switchSystems) {
        const QSignalBlocker blocker(m_systems);
        m_systems->setCurrentIndex(0);
        refresh();
    }
    const QPixmap chart = m_plot->renderPixmap(width, height, scale);
    QString legend;
    if (withLegend)
        legend = legendText(false);
    if (switchSystems) {
        const QSignalBlocker blocker(m_systems);
        m_systems->setCurrentIndex(selected);
        refresh();
    }
    if (legend.isEmpty())
        return chart;

    // The legend in the chart's font below it, wrapped to the chart's width.
    QFont font = m_legend->font();
    font.setPixelSize(qMax(12, width / 60));
    const QFontMetrics metrics(font);
    const int margin = metrics.height() / 2;
    const QRect textBox = metrics.boundingRect(QRect(margin, 0, width - 2 * margin, 100000),
                                               Qt::TextWordWrap | Qt::AlignLeft, legend);
    const int legendHeight = textBox.height() + 2 * margin;
    QPixmap pixmap(qRound(width * scale), qRound((height + legendHeight) * scale));
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.drawPixmap(0, 0, chart);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(margin, height + margin, width - 2 * margin, textBox.height()),
                     Qt::TextWordWrap | Qt::AlignLeft, legend);
    painter.end();
    return pixmap;
}

bool BalanceWidget::savePicture(const QString &file, bool allSystems)
{
    return renderPixmap(-1, -1, 1.0, allSystems, true).save(file, "PNG");
}
