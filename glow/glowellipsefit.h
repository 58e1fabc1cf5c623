#pragma once

struct GlowResult;

// Fits an ellipse to the inner contour points of the record (direct
// least-squares fit, constraint 4ac - b^2 = 1) and stores its centre, its
// semi-axes and an orientation turned to point along the finger, into the
// upper half of the picture: axisA is the semi-axis along theta. Does nothing
// with 5 or fewer contour points. A degenerate fit gives the bounding box of
// the inner points; semi-axes below 3 pixels mark the ellipse invalid (-1).
void fitContourEllipse(GlowResult &result);
