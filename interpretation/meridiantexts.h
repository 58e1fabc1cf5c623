#pragma once

#include <QHash>
#include <QString>

// The descriptive HTML texts of the twelve meridians, keyed by the meridian
// title, both translated in the context "OrgansParams" now. Each text holds
// the phase and the controlled functions, the marker "<!-- sep -->" and a
// longer description.
QHash<QString, QString> meridianTexts();
