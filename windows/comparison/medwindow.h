#pragma once

#include "windows/viewer/expwindow.h"

// The experiment window of meditation experiments. For now it has no views of its own: the
// viewer shows it as an empty page with the document set.
class MedWindow : public ExpWindow
{
    Q_OBJECT

public:
    explicit MedWindow(QWidget *parent = nullptr, QWidget *host = nullptr);
};
