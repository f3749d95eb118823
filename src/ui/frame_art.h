// Backgrounds of any size, put together from pieces of gump art.
#pragma once

#include "render/bitmap.h"

// The nine-piece frame whose top-left corner is the base art.
void DrawResizePic(int baseArt, PixelView target, bool noDecorations);
