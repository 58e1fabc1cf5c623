#include "app/velmoraresources.h"

#include <QtGlobal>

void initVelmoraResources()
{
    // One line per .qrc file of resources/ (the name of the file without
    // its suffix), e.g. Q_INIT_RESOURCE(icons);
}
