#pragma once

#include "windows/viewer/expwindow.h"

// The experiment window of one-finger series. For now it has no views of its own: the
// viewer shows it as an empty page with the document set.
class OfWindow : public ExpWindow
{
    Q_OBJECT

public:
    explicit OfWindow(QWidget *parent = nullptr, QWidget *host = nullptr);
};
