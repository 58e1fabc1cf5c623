#include "reports/balancewidget.h"

#include "document/datafile.h"
#include "interpretation/organsparams.h"
#include "plot/energybalanceplot.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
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

void BalanceWidget::refresh()
{
    OrgansParams *organs = m_file ? m_file->organsParams() : nullptr;
    QStringList labels;
    QStringList legend;
    QVector<OrganBalanceValue> values;
    if (organs && organs->loaded()) {
        const int system = m_systems->currentIndex() - 1;
        const QList<Organ *> list = system < 0 ? organs->organs() : organs->organsOfSystem(system);
        for (const Organ *organ : list) {
            if (!organ->isPair())
                continue;
            const int number = labels.size() + 1;
            labels.append(QString::number(number));
            legend.append(QStringLiteral("%1. %2").arg(number).arg(organ->name()));
            values.append({organ->leftValue(), organ->rightValue(), organ->balance()});
        }
    }
    m_plot->setBalanceValues(labels, values);
    m_legend->setText(legend.join(QStringLiteral("  ")));
}
