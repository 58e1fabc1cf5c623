#pragma once

#include "windows/viewer/expwindow.h"

// The experiment window of stress tests. For now it has no views of its own: the
// viewer shows it as an empty page with the document set.
class ParametersWindow : public ExpWindow
{
    Q_OBJECT

public:
    explicit ParametersWindow(QWidget *parent = nullptr, QWidget *host = nullptr);
};
