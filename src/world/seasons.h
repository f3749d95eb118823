// The season and the facet that the server has set.
#pragma once

namespace Season {
enum : int { Spring, Summer, Autumn, Winter, Desolation };
} // namespace Season

inline int gSeason = Season::Summer;
inline bool gAltFacet = false;
