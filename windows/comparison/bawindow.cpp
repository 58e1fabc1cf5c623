#include "windows/comparison/bawindow.h"

BAWindow::BAWindow(QWidget *parent, QWidget *host)
    : ExpWindow(parent, host)
{}
