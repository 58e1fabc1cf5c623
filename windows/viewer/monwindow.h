#pragma once

#include "windows/viewer/expwindow.h"

#include <QVector>

// The experiment window of environment monitoring recordings. For now it has
// no views of its own: the viewer shows it as an empty page with the document
// set. plots names the plots shown before the user's saved choice applies.
class MonWindow : public ExpWindow
{
    Q_OBJECT

public:
    MonWindow(QWidget *parent, QWidget *host, const QVector<int> &plots);

    QVector<int> initialPlots() const { return m_plots; }

private:
    QVector<int> m_plots;
};
