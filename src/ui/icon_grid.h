// Minimising a window to an icon, and the grid of places for those icons.
#pragma once

#include "app/core/geometry.h"

class CGump;

void ReleaseIconSlot(Point slot);

void RestoreGump(CGump& window);
