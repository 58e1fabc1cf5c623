#include "windows/viewer/monwindow.h"

MonWindow::MonWindow(QWidget *parent, QWidget *host, const QVector<int> &plots)
    : ExpWindow(parent, host)
    , m_plots(plots)
{}
