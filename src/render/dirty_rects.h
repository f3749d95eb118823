// The world is not painted whole in every frame. Whatever changes marks a rectangle of the game area, in game-area
// pixels, and the redraw pass paints exactly those.
#pragma once

#include "app/core/geometry.h"

#include <span>

void DirtyRect(const Rect& area);

// Clears the buffer to black and marks the whole game area. Does nothing when that has been done since the last pass.
void DirtyWholeScreen();

// The same, even then.
void ClearScreenBackground();

// Moves the picture, right and down for positive values; what comes into view is black.
void ScrollBackBuffer(Point by);

// Also marks what came into view.
void ScrollAndInvalidate(Point by);

// The redraw pass: paints the world and its lights into the marked rectangles, and forgets them.
void RedrawDirtyRects();

// The marked rectangles in their order. None overlaps another or crosses the ring's seam.
std::span<const Rect> DirtyRects();
