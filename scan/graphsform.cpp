/*
 * Mirrors a running recording in plots of its own. The points so far are copied from the source at
 * construction; later ones arrive through environmentValuesReceived, which also adapts the time
 * zoom. The back button lies outside the layout, so each resize puts it back into the corner.
 */
#include "scan/graphsform.h"

#include "display/multiplotwidget.h"

#include <QToolButton>
#include <QVBoxLayout>

GraphsForm::GraphsForm(MultiPlotWidget *source, QWidget *parent)
    : QWidget(parent)
{
    // The back button just calls close(); this attribute turns the closing into deletion.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::WindowStaysOnTopHint);

    auto *layout = new QVBoxLayout(this);
    m_plots = new MultiPlotWidget(this);
    m_plots->loadSettings(QStringLiteral("envplotsget"));
    if (source)
        m_plots->copyFrom(*source);
    layout->addWidget(m_plots);

    m_backButton = new QToolButton(this);
    m_backButton->setText(tr("Back"));
    m_backButton->setIcon(QIcon(QStringLiteral(":/images/icons/fullscreen-exit.svg")));
    m_backButton->setFocusPolicy(Qt::NoFocus);
    m_backButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_backButton->adjustSize();
    m_backButton->raise();
    connect(m_backButton, &QToolButton::clicked, this, &QWidget::close);
    placeBackButton();
}

void GraphsForm::environmentValuesReceived(int area, double midIntensity, uint time, bool refresh)
{
    m_plots->addEnvironmentValue(double(area), midIntensity, int(time), refresh);
    applyRecordingZoom(m_plots);
}

// The recording page calls this for its own plots too. At 300 seconds the zoom becomes 5, at 600
// it drops to 2; another zoom in force after 4 minutes is replaced at the next point.
void GraphsForm::applyRecordingZoom(MultiPlotWidget *plots)
{
    const int seconds = plots->durationSeconds(0);
    int zoom = 0;
    if (seconds >= 1200)
        zoom = 1;
    else if (seconds >= 600)
        zoom = 2;
    else if (seconds >= 240)
        zoom = 5;
    if (zoom == 0 || zoom == plots->horizontalZoom())
        return;
    plots->setHorizontalZoom(zoom);
}

void GraphsForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeBackButton();
}

void GraphsForm::placeBackButton()
{
    m_backButton->move(width() - m_backButton->width() - 1, 0);
    m_backButton->raise();
}
