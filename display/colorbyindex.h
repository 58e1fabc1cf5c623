#pragma once

#include <QColor>

// A stable, distinct colour for a running number (the n-th experiment of a
// comparison, the n-th curve of a plot): entry index mod 79 of a fixed table,
// lightened once (factor 150) per full turn of the table.
QColor colorByIndex(quint32 index);
