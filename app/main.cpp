#include "app/velmoraresources.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("trevlo"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora-Ostrela"));
    initVelmoraResources();
    return 0;
}
