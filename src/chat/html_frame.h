// The nine-piece frame of the HTML windows and views: corners, edges repeated along the sides, and the middle
// repeated over the inside. Pieces are numbered row by row from the top left.
#pragma once

#include "render/bitmap.h"
#include "shared/base/gumps.h"

// Paints the pieces first to first + 8 over the width and height from the bitmap's corner.
void PaintNinePieces(PixelView target, GumpArt first, Size extent);
