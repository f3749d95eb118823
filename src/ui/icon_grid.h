// Minimising a window to an icon, and the grid of places for those icons. With the AutoArrangeMinimized option on,
// a window that is minimised for the first time takes the first free place of a grid of 96 by 64 pixel cells; it
// keeps that place until it is destroyed, and an icon that the player moved keeps its new place.
#pragma once

#include "app/core/geometry.h"

#include <vector>

class CGump;

// The places in use, in the order they were taken. Both lists grow by kIconSlotGrowth entries at a time.
extern std::vector<int> gIconSlotX;
extern std::vector<int> gIconSlotY;
constexpr size_t kIconSlotGrowth = 8;

size_t IconSlotCount();

// Takes the first free place, column by column; leaves `slot` alone when none is free.
void FindFreeIconSlot(Point& slot);

// A place that is not taken changes nothing.
void ReleaseIconSlot(Point slot);

void MinimizeGump(CGump& window);

// For a window that draws its icon over its third frame: that frame is cleared first.
void MinimizeGumpClearFrame(CGump& window);

void RestoreGump(CGump& window);
