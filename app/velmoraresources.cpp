#include "app/velmoraresources.h"

#include <QtGlobal>

void initVelmoraResources()
{
    // VELMORA_HAS_RESOURCES comes with the resources folder; builds that leave
    // it out have nothing to register.
#ifdef VELMORA_HAS_RESOURCES
    // One line per .qrc file of resources/ (the file name without its suffix).
    Q_INIT_RESOURCE(flags);
    Q_INIT_RESOURCE(icons);
    Q_INIT_RESOURCE(reports);
    Q_INIT_RESOURCE(theme);
    Q_INIT_RESOURCE(userdata);
    // Compiled from the translation sources at build time.
    Q_INIT_RESOURCE(translations);
    // The theme style sheets, made from their template at build time.
    Q_INIT_RESOURCE(themesheets);
    // The chakra music samples, written at build time.
    Q_INIT_RESOURCE(music);
#endif
}
