// What the pictures of mobiles, seated or not, and of corpses have in common. Points and boxes are in world-screen
// pixels, clip rectangles in game-area pixels.
#pragma once

#include "render/figure_frames.h"

class CContainerObj;

// The point between the feet of a figure that stands on the object's tile at the height z.
Point FeetOn(const CContainerObj& figure, int z);

// The frame's box, down to the anchor at least: a flying figure has its shadow on the ground.
Rect GroundedBox(const AnimFrame& frame, Point anchor, bool mirrored);

// How many cells to the right a figure is linked, so that the ground beside it does not paint over it.
int ExtraCellSpan(const Rect& box, Point anchor);

// Leaves out what hangs below the feet, unless one of the figure's pieces is painting just that.
Rect ClipAtFeet(const CContainerObj& figure, Rect clip);

// Neither does anything for a frame that is missing.
void DrawChosenFrame(const FrameChoice& choice, Hue hue, Point anchor, const Rect& clip);
bool ChosenFrameHolds(const FrameChoice& choice, Point anchor, Point point);

// Widens the box to hold the effects that cling to the mobile, and stores by how much.
Rect WithAttachedEffects(CMobile& mobile, Rect box);
void DrawAttachedEffects(const CMobile& mobile, const Rect& clip);
