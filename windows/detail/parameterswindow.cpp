#include "windows/detail/parameterswindow.h"

ParametersWindow::ParametersWindow(QWidget *parent, QWidget *host)
    : ExpWindow(parent, host)
{}
