#include "windows/detail/monstatwindow.h"

#include "app/windowhelpers.h"
#include "display/multiplotwidget.h"

#include <QAction>
#include <QVBoxLayout>

MonStatwindow::MonStatwindow(QWidget *parent)
    : QDialog(parent)
    , plot(new MultiPlotWidget)
{
    setWindowFlags(windowFlags() | Qt::Window);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(plot);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MonStatwindow"));
    setWindowTitle(tr("Statistics"));
    resize(1150, 471);
    centerWindow(this);
    setWindowModified(false);
    // Min/Max/Mid figures on, no range selection (right clicks stay free).
    plot->setShowMinMax(true);
    plot->setSelectionEnabled(false);
    plot->setAllPlotsVisible(false, true);
    plot->setPlotVisible(0, true, true);
    plot->setPlotVisible(1, true, true);
}

void MonStatwindow::setSourcePlot(MultiPlotWidget *source)
{
    if (!source)
        return;
    plot->copyFrom(*source);
    plot->clearSelection(true);
    const int count = qMin(source->entries().size(), plot->entries().size());
    for (int i = 0; i < count; ++i) {
        const QAction *action = source->entries().at(i)->action;
        plot->setPlotVisible(i, action && action->isChecked(), true);
    }
    plot->padTo(plot->pointCount() - 1, true);
}
