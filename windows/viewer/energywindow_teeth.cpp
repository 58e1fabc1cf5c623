// The full-scan window: the teeth page.

#include "windows/viewer/energywindow.h"

#include "app/bidihelpers.h"
#include "app/texthelpers.h"
#include "document/datafile.h"
#include "interpretation/organsparams.h"
#include "pictures/teethwidget.h"
#include "plot/energybalanceplot.h"
#include "ui_energywindow.h"

#include <QCoreApplication>

void EnergyWindow::buildTeethPage()
{
    m_teeth = new TeethWidget(this);
    connect(m_teeth, &ImageNotesWidget::itemSelected, this, &EnergyWindow::toothSelected);
    // The picture goes in at position 0, which pushes what the form already holds to position 1.
    // The stretch factors below rely on that order: of five parts of the spare space the picture
    // gets two and the information side three.
    ui->TeethContainerLayout->insertWidget(0, m_teeth);
    ui->TeethContainerLayout->setStretch(0, 2);
    ui->TeethContainerLayout->setStretch(1, 3);
    m_teethPlot = createEnergyPlot();
    ui->TeethInfoLayout->insertWidget(1, m_teethPlot);
}

// Labels and values are appended in pairs, so entry i of one belongs to entry i of the other.
// Without a document both lists stay empty and are still passed on, which replaces the values of
// an earlier document.
void EnergyWindow::fillTeethPlot()
{
    OrgansParams *organs = m_dataFile ? m_dataFile->organsParams() : nullptr;
    QStringList labels;
    QVector<double> values;
    if (organs) {
        for (const Tooth *tooth : organs->teeths()) {
            labels.append(QString::number(tooth->index(), 10));
            values.append(tooth->value());
        }
    }
    m_teethPlot->setEnergyValues(labels, values);
}

// Shows the details of one tooth. The index is a position in teeths(), not the number that
// tooth->index() prints in the heading; an index outside the list leaves the label as it was.
void EnergyWindow::toothSelected(int index)
{
    OrgansParams *organs = m_dataFile ? m_dataFile->organsParams() : nullptr;
    if (!organs)
        return;
    const QList<Tooth *> teeth = organs->teeths();
    if (index < 0 || index >= teeth.size() || !teeth.at(index))
        return;
    const Tooth *tooth = teeth.at(index);
    // Generic, because it serves both the organ list and the lists of systems: it needs no more
    // than a name() on each entry.
    const auto names = [](const auto &list) {
        QStringList result;
        for (const auto *entry : list)
            result.append(entry->name());
        return joinedNames(result);
    };
    // The tooth stores positions in the document's lists, not pointers. A position that is not in
    // the list gives null from value() and is left out, so one bad reference does not spoil the
    // rest.
    QList<System *> meridians;
    for (int position : tooth->meridians()) {
        if (System *meridian = organs->meridians().value(position))
            meridians.append(meridian);
    }
    QList<System *> vertebras;
    for (int position : tooth->vertebra()) {
        if (System *vertebra = organs->vertebras().value(position))
            vertebras.append(vertebra);
    }
    QString text = QStringLiteral("<p style=\"font-size: 12px;\">");
    // The name is filled in last, so a percent marker inside it is not taken for a placeholder by
    // a later arg(). A tooth with number 11 gives a heading like "Tooth #11" followed by its name.
    text += QStringLiteral(
                    "<span style=\"font-size: 16px; color: #0397d6\">%1 #%2 %3</span><br><br>")
                    .arg(tr("Tooth"))
                    .arg(tooth->index())
                    .arg(tooth->name());
    text += labelledValueHtml(QCoreApplication::translate("common", "Energy"),
                              numberValueText(tooth->value(), 2) + energyUnitText(true))
            + QStringLiteral("<br><br>");
    text += labelledValueHtml(tr("Organs"), names(organs->organsOfTooth(index)))
            + QStringLiteral("<br><br>");
    text += labelledValueHtml(tr("Meridians"), names(meridians)) + QStringLiteral("<br><br>");
    text += labelledValueHtml(tr("Vertebrae"), names(vertebras));
    text += QStringLiteral("</p>");
    ui->TeethLabel->setText(numbersInText(text, true));
}
