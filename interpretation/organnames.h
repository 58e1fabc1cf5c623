#pragma once

#include <QStringList>

// The organ, system, meridian, vertebra, dosha and tooth names that
// documents carry, as they spell them. They are the source texts of the
// translation context "Organs and systems names"; the items translate the
// name a document gives through that context.
QStringList organAndSystemNames();
