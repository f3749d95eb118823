// Backgrounds of any size, put together from pieces of gump art: the nine-piece frame with its decorations, tiles,
// the three-piece bar and the lightened bar. All of them clip to the bitmap.
#pragma once

#include "render/bitmap.h"
#include "shared/base/gumps.h"

// The art repeated across and down from the bitmap's corner.
void TileGumpArt(GumpArt art, PixelView target);

// The nine-piece frame whose top-left corner is the base art, over the whole bitmap. The pieces follow the corner
// in reading order; the two of each decoration pair lie at base + 11 (top) to base + 18 (bottom).
void DrawResizePic(GumpArt baseArt, PixelView target, bool noDecorations);
void DrawResizePicRect(const Rect& area, GumpArt baseArt, PixelView target, bool noDecorations);

// The left end, the repeated middle and the right end, as wide as the bitmap. Nothing unless all three exist.
void DrawThreePieceBar(GumpArt baseArt, PixelView target);

// Lightens a bar: the base art's opaque pixels at its left end, the full height over the middle, and those of the
// art after it at the right end.
void DrawBarAt(Point at, int width, GumpArt baseArt, PixelView target);
