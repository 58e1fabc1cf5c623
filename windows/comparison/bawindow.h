#pragma once

#include "windows/viewer/expwindow.h"

// The experiment window of before/after experiments. For now it has no views of its own: the
// viewer shows it as an empty page with the document set.
class BAWindow : public ExpWindow
{
    Q_OBJECT

public:
    explicit BAWindow(QWidget *parent = nullptr, QWidget *host = nullptr);
};
