// Backgrounds of any size, put together from pieces of gump art.
#pragma once

#include "render/bitmap.h"

// The nine-piece frame whose top-left corner is the base art. The pieces follow it row by row: top-left, top,
// top-right, left, middle, right, bottom-left, bottom, bottom-right. Edges and middle are repeated to fill, the last
// copy cut. Unless told not to, the decorations base + 11 to base + 18 that exist are strewn along the edges.
void DrawResizePic(int baseArt, PixelView target, bool noDecorations);

// The same within an area of the target.
void DrawResizePicRect(const Rect& area, int baseArt, PixelView target, bool noDecorations);
