// Backgrounds of any size, put together from pieces of gump art.
#pragma once

#include "render/bitmap.h"

// The nine-piece frame whose top-left corner is the base art.
void DrawResizePic(int baseArt, PixelView target, bool noDecorations);

// The same into an area of the target.
void DrawResizePicRect(const Rect& area, int baseArt, PixelView target, bool noDecorations);

// Lightens a bar as high as the base art from `at`: base art and the art after it give the shapes of its ends.
void DrawBarAt(Point at, int width, int baseArt, PixelView target);
