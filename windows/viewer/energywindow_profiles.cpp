// The full-scan window: the biorhythms, doshas, lifestyle and enneagram pages.

#include "windows/viewer/energywindow.h"

#include "display/biorhythmsform.h"
#include "document/datafile.h"
#include "interpretation/enneagramparams.h"
#include "interpretation/lifestyleparams.h"
#include "pictures/doshaswidget.h"
#include "pictures/lifestylewidget.h"
#include "pictures/radardiagramwidget.h"
#include "ui_energywindow.h"
#include "windows/viewer/spheredialog.h"

#include <QMessageBox>

void EnergyWindow::buildDoshasPage()
{
    m_doshas = DoshasWidget::createWithLegend(ui->DoshasTab, false);
}

void EnergyWindow::buildLifestylePage()
{
    // The window is the parent, so Qt deletes the widget with it. Later clicks come back through
    // clickedOnLifeStyle with the index of the clicked item.
    m_lifestyle = new LifeStyleWidget(this);
    m_lifestyle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_lifestyle, &LifeStyleWidget::clicked, this, &EnergyWindow::clickedOnLifeStyle);
    ui->LifestyleLayout->addWidget(m_lifestyle);
}

void EnergyWindow::buildEnneagramPage()
{
    m_enneagram = new RadarDiagramWidget(this);
    m_enneagram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_enneagram, &RadarDiagramWidget::clicked, this, &EnergyWindow::clickedOnEnneagram);
    ui->EnneagramLayout->addWidget(m_enneagram);
}

// Creates the form on the first call and returns the same one afterwards, so a page that is not
// asked for costs nothing. The birthday waits in m_biorhythmsBirthday until the form exists and is
// handed over here once; a later change of that field does not reach the form through this method.
BiorhythmsForm *EnergyWindow::biorhythms()
{
    if (m_biorhythms)
        return m_biorhythms;
    m_biorhythms = new BiorhythmsForm(false, this);
    ui->BiorhytmsTabLayout->addWidget(m_biorhythms);
    m_biorhythms->setBirthday(m_biorhythmsBirthday);
    return m_biorhythms;
}

void EnergyWindow::clickedOnLifeStyle(int index)
{
    // A click can come before a document is set or when it has no lifestyle data; it is then
    // ignored.
    const LifestyleParams *params = m_dataFile ? m_dataFile->lifestyleParams() : nullptr;
    if (!params)
        return;
    auto *dialog = new SphereDialog(m_lifestyle, index, params->fullDescription(index),
                                    params->normsText(index), nullptr);
    dialog->exec();
    delete dialog;
}

void EnergyWindow::clickedOnEnneagram(int index)
{
    // The same rule as for the lifestyle page: without parameters there is no text to show, so the
    // click does nothing.
    const EnneagramParams *params = m_dataFile ? m_dataFile->enneagramParams() : nullptr;
    if (!params)
        return;
    QMessageBox::information(this, params->title(index), params->fullDescription(index),
                             QMessageBox::Ok, QMessageBox::NoButton);
}
