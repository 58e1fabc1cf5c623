#pragma once

#include <QStringList>

// The organ names that the left/right energy diagram of a full scan carries,
// as the analysis stores them (the sector names of the diagram's places, for
// men and for women). They are the source texts of the translation context
// "Diagram names", through which every diagram entry shows its name.
QStringList diagramNames();
