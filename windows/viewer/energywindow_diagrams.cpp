// The full-scan window: the two organ diagrams and the balance page.

#include "windows/viewer/energywindow.h"

#include "app/sharedcolors.h"
#include "display/diagramwidget.h"
#include "glow/glowmath.h"
#include "reports/balancewidget.h"
#include "ui_energywindow.h"

// The two diagrams of organs: by value and by index.
void EnergyWindow::buildDiagramPages()
{
    m_diagram = DiagramWidget::createWithLegend(false, ui->DiagramTab, false, 2);
    m_diagramI = DiagramWidget::createWithLegend(true, ui->DiagramTabI, false, 2);
    // Both diagrams share one slot, which needs just the finger and the sector; the name and value
    // that come with the click are ignored.
    connect(m_diagram, &DiagramWidget::clickOnDiagram, this, &EnergyWindow::onClickOnDiagram);
    connect(m_diagramI, &DiagramWidget::clickOnDiagram, this, &EnergyWindow::onClickOnDiagram);
}

void EnergyWindow::buildBalancePage()
{
    m_balance = new BalanceWidget(this);
    m_balance->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->BalanceTabLayout->insertWidget(1, m_balance);
}

QList<QPair<QColor, int>> EnergyWindow::diagramMarks(const QVector<double> &differences)
{
    QList<QPair<QColor, int>> marks;
    const int n = differences.size();
    const double mean = meanValue(differences.constData(), n);
    // The mean is the divisor below, so an empty list or a mean of practically zero gives no
    // marks.
    if (n <= 0 || qAbs(mean) <= 1e-12)
        return marks;
    QColor high = colorYellow;
    QColor normal = colorLightGreen;
    QColor low = colorRed;
    // The shared colours were copied above, so the transparency changes these copies alone. 64 of
    // 255 is about a quarter opaque.
    for (QColor *color : {&high, &normal, &low})
        color->setAlpha(64);
    for (int i = 0; i < n; ++i) {
        // The distance is relative to the mean. With a mean of 10, a value of 20 gives 1.0 and is
        // marked yellow, 0.5 gives -0.95 and is marked red, and 12 gives 0.2 and stays green.
        const double r = (differences.at(i) - mean) / mean;
        marks.append(qMakePair(r >= 0.9 ? high : (r <= -0.9 ? low : normal), i));
    }
    return marks;
}

void EnergyWindow::onClickOnDiagram(QString, double, FingerType::Type finger, int sector)
{
    showFingerSector(finger, sector);
}
