// The one Japanese gothic face of the game, sized in points at 96 dots per inch.
#pragma once

#include <QFont>

namespace tk {

// Pixel size of a point size at 96 dpi, whatever the screen reports.
int pixelsForPoints(double points);

QFont gothic(double points, bool bold = false, bool italic = false);

}  // namespace tk
