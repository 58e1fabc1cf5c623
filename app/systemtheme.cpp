/*
 * Chooses which SystemTheme is built: the replaceable factory kept in one static variable is asked
 * first, and the portal implementation serves when it is empty.
 */
#include "app/systemtheme.h"

#include "app/systemtheme_portal.h"

namespace {

SystemTheme::Factory &factory()
{
    static SystemTheme::Factory instance;
    return instance;
}

} // namespace

SystemTheme::SystemTheme(QObject *parent)
    : QObject(parent)
{}

SystemTheme::~SystemTheme() = default;

SystemTheme *SystemTheme::create(QObject *parent)
{
    if (factory())
        return factory()(parent);
    return new PortalSystemTheme(parent);
}

void SystemTheme::setFactory(Factory newFactory)
{
    factory() = std::move(newFactory);
}
