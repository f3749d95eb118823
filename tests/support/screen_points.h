// Where on the screen a player would point to reach a world object or a tile of land, found by asking the game
// area's picking at points near the middle of the view.
#pragma once

#include "app/core/geometry.h"
#include "world/location.h"

#include <optional>

class CDrawItem;

// The middle one of the points at which the front-most object is this one.
std::optional<Point> ScreenPointOn(const CDrawItem& object);

// A point at which the land of this tile is the front-most thing.
std::optional<Point> ScreenPointOnLand(Location tile);
