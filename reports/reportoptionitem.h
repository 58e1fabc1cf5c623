#pragma once

#include <QIcon>
#include <QString>

// One module of a report that the report options dialog offers: its title
// for the user, its id in the template's module markers and its icon.
struct ReportOptionItem
{
    QString title;
    QString id;
    QIcon icon;
};
