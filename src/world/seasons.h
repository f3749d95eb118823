// The season and the facet that the server has set.
#pragma once

#include "app/core/types.h"

namespace Season {
enum : int { Spring, Summer, Autumn, Winter, Desolation };
} // namespace Season

inline int gSeason = Season::Summer;
inline bool gAltFacet = false;

// What stands for a graphic in the present season.
int SeasonMapLand(int landId);
Graphic SeasonMapStatic(Graphic graphic);
