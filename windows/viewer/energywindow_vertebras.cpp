// The full-scan window: the vertebrae page.

#include "windows/viewer/energywindow.h"

#include "app/texthelpers.h"
#include "display/fingerpanel.h"
#include "display/sebcontainerwidget.h"
#include "document/datafile.h"
#include "interpretation/organsparams.h"
#include "pictures/vertebraswidget.h"
#include "plot/energybalanceplot.h"
#include "ui_energywindow.h"

void EnergyWindow::buildVertebrasPage()
{
    m_vertebras = new VertebrasWidget(this);
    connect(m_vertebras, &ImageNotesWidget::clickedOnNote, this,
            &EnergyWindow::clickedOnVertebrasNote);
    ui->VertebrasContainerLayout->addWidget(m_vertebras);
    // The order of the next lines matters. All bars are expanded first so that contentHeight()
    // measures the tallest state, the height is fixed to that, and then the bars are folded again
    // except energy and balance. Measured after folding, the height would leave no room for the
    // others.
    m_vertebrasBars = new SEBContainerWidget(false, ui->VertebrasInfoWidget);
    m_vertebrasBars->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_vertebrasBars->setAllBarsExpanded(true);
    m_vertebrasBars->setFixedHeight(m_vertebrasBars->contentHeight());
    m_vertebrasBars->setAllBarsExpanded(false);
    m_vertebrasBars->setBarExpanded(SEBContainerWidget::EnergyBar, true);
    m_vertebrasBars->setBarExpanded(SEBContainerWidget::BalanceBar, true);
    ui->VertebrasInfoLayout->insertWidget(1, m_vertebrasBars);
    m_vertebrasPlot = createEnergyPlot();
    ui->VertebrasInfoLayout->insertWidget(2, m_vertebrasPlot);
}

// One plot entry per vertebra, in the order of the document's list. Empty lists are passed on too,
// so the values of an earlier document do not stay on screen.
void EnergyWindow::fillVertebrasPlot()
{
    OrgansParams *organs = m_dataFile ? m_dataFile->organsParams() : nullptr;
    QStringList labels;
    QVector<double> values;
    if (organs) {
        for (const System *vertebra : organs->vertebras()) {
            labels.append(vertebra->name());
            values.append(vertebra->value());
        }
    }
    m_vertebrasPlot->setEnergyValues(labels, values);
}

void EnergyWindow::onVertebrasFingerPanelClicked(FingerType::Type finger)
{
    // The finger is put into the name pattern to find its panel; when there is no such panel the
    // click is ignored.
    if (FingerPanel *panel = namedPanel(QStringLiteral("VertebrasFingerPanel%1"), finger))
        showFingerDetails(panel->finger(), panel->selectedSectors().toList());
}

// Index 0 stands for the whole spine, while 1 and up mean the vertebra at index - 1 in the list,
// so note 3 shows vertebras[2]. The texts and bars are gathered first and written to the page at
// the end.
void EnergyWindow::clickedOnVertebrasNote(int index)
{
    OrgansParams *organs = m_dataFile ? m_dataFile->organsParams() : nullptr;
    if (!organs)
        return;
    m_vertebras->setSelectedArea(index);
    const QList<System *> vertebras = organs->vertebras();
    // The balance bar is the sympathetic/parasympathetic scale in Joules
    // (x10^-2), left side negative: it shows how much the right side's
    // energy exceeds the left's. The stored balances are percentages (100
    // less a disbalance) and belong on no such scale. A vertebra without two
    // sides has no difference.
    const auto sideDifference = [](const System *vertebra) {
        // With 5.5 on the right and 5.0 on the left the result is 0.5; with the sides swapped it
        // is -0.5.
        return vertebra->isPair() ? vertebra->rightValue() - vertebra->leftValue() : 0.0;
    };
    QString title;
    double energy = 0.0;
    double balance = 0.0;
    QList<Organ *> list;
    if (index == 0) {
        title = ui->actionVertebras->text();
        energy = organs->midEnergyVertebras();
        int pairs = 0;
        for (const System *vertebra : vertebras) {
            if (vertebra->isPair()) {
                balance += sideDifference(vertebra);
                ++pairs;
            }
        }
        // The mean is taken over the paired vertebrae alone, as the others have no difference and
        // would pull it towards zero. Differences of 0.5, -0.25 and 0.5 give 0.75 / 3 = 0.25.
        // Without pairs the balance stays 0 and the division is skipped.
        if (pairs > 0)
            balance /= pairs;
        for (const System *vertebra : vertebras) {
            for (Organ *organ : organs->systemOrgans(vertebra)) {
                // Several vertebrae can share an organ. The check compares pointers, so each organ
                // is listed once, at the place where it first turned up.
                if (!list.contains(organ))
                    list.append(organ);
            }
        }
    } else if (const System *vertebra = vertebras.value(index - 1)) {
        title = vertebra->name();
        energy = vertebra->value();
        balance = sideDifference(vertebra);
        list = organs->organsOfVertebra(index - 1);
    } else {
        // value() gave null, so the index is negative or past the end of the list. The label and
        // the bars keep their earlier content.
        return;
    }
    QStringList names;
    for (const Organ *organ : list)
        names.append(organ->name());
    ui->VertebrasOrgansLabel->setText(
            QStringLiteral("<span style=\"font-size: 16px; color: #0397d6\">%1</span><br><br>")
                    .arg(title)
            + labelledValueHtml(tr("Organs"), joinedNames(names)));
    // The old values go first, otherwise those of the previous note would stay beside the new
    // ones; recalculate() comes after both values are in.
    m_vertebrasBars->clear();
    m_vertebrasBars->addBarValue(SEBContainerWidget::EnergyBar, QString(), energy, QString(),
                                 QColor());
    m_vertebrasBars->addBarValue(SEBContainerWidget::BalanceBar, QString(), balance, QString(),
                                 QColor());
    m_vertebrasBars->recalculate();
}
