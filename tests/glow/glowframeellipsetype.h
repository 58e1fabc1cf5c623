#pragma once

// The finger ellipse of a frame as a column of the glow tests' data tables.

#include "glow/glowframeanalysis.h"

#include <QMetaType>

Q_DECLARE_METATYPE(GlowFrameEllipse)
