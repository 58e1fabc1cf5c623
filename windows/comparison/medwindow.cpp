#include "windows/comparison/medwindow.h"

MedWindow::MedWindow(QWidget *parent, QWidget *host)
    : ExpWindow(parent, host)
{}
