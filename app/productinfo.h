#pragma once

#include <QString>

// Fixed facts about the program that start-up, the log and the texts share.
namespace ProductInfo {

// Product word and edition word, separated by one blank.
inline QString name()
{
    return QStringLiteral("Velmora Ostrela");
}

// The program's four-part version.
inline QString version()
{
    return QStringLiteral("6.1.2.80");
}

// The product word alone: the id of the single running instance and the
// device's name in texts.
inline QString productWord()
{
    return QStringLiteral("Velmora");
}

// The maker's web domain, a build setting (the CMake cache variable
// VELMORA_ORGANIZATION_DOMAIN).
inline QString organizationDomain()
{
#ifdef VELMORA_ORGANIZATION_DOMAIN
    return QStringLiteral(VELMORA_ORGANIZATION_DOMAIN);
#else
    return QStringLiteral("trevlo.example");
#endif
}

} // namespace ProductInfo
