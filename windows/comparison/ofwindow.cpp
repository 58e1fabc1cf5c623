#include "windows/comparison/ofwindow.h"

OfWindow::OfWindow(QWidget *parent, QWidget *host)
    : ExpWindow(parent, host)
{}
