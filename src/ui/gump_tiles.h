// Fills strips and areas with a repeated picture.
#pragma once

#include "shared/base/gumps.h"

// Repeats the art across and down from the area's corner; copies at its far edges are cut.
void TileGumpArtOver(GumpArt art, const Rect& area, PixelView target, PixelOp operation = PixelCopyTransparent);

// One row of copies, from `at` to the right edge of the clip rectangle.
void TileGumpArtHorizontal(Point at, GumpArt art, PixelView target, const Rect& clip);

// A scroll-like background as high as the target: the top piece, then the `middleCount` arts that follow it in turn,
// and the art after those at the bottom.
void DrawVerticalGumpTiles(GumpArt topArt, int middleCount, PixelView target, int top, int bottomMargin);

// A horizontal bar of three arts: the first at `at`, the second repeated after it at `middleOffset` lower until the
// third begins, and the third ending at at.x + width. Everything is cut at the clip rectangle.
void DrawSeparatorBar(GumpArt firstArt, const Rect& clip, Point at, int width, int middleOffset, PixelView target);
