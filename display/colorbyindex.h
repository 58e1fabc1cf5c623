#pragma once

#include <QColor>

// A stable, distinct colour for a running number (the n-th experiment of a
// comparison, the n-th curve of a plot): entry index mod 79 of a fixed table,
// lightened once (factor 150) per full turn of the table.
QColor colorByIndex(quint32 index);

// The same entry as drawn on a page of the dark theme (dark = true): lightened
// until it stands out from the page as a line or a swatch does (3 : 1); on the
// light page, and wherever the colour is stored, the entry itself.
QColor colorByIndex(quint32 index, bool dark);
