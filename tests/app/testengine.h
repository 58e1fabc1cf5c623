#pragma once

#include "app/appenginewidgets.h"

#include <QStringList>

// The program's engine, started with the given command line.
class Engine : public AppEngineWidgets
{
public:
    explicit Engine(const QStringList &arguments = {QStringLiteral("Velmora-Ostrela")})
        : AppEngineWidgets(arguments)
    {}
};
