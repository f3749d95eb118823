// The arrow that points toward the place of a quest.
#pragma once

#include "app/core/geometry.h"

class CGump;

// Not yet linked to a parent.
CGump* NewPointerGump(Point targetTile, bool active);

void SetQuestPointerTarget(CGump& pointer, Point targetTile);
