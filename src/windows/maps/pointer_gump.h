// The arrow that points toward the place of a quest. It stands over that place in the game area, or at the game
// area's edge toward it, and blinks.
#pragma once

#include "app/core/geometry.h"

class CGump;

// Not yet linked to a parent.
CGump* NewPointerGump(Point targetTile, bool active);

void SetQuestPointerTarget(CGump& pointer, Point targetTile);

// The arrow's picture for a way from one tile to another: one of eight, by the angle in 256ths of a turn.
constexpr int kFirstArrowArt = 4500;
int ArrowArtFor(Point from, Point to);
