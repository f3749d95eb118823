// The view centre, and the land and statics that are made around it from the map files.
#pragma once

#include "world/land.h"

// Normally the player's tile, as far as the server has confirmed it.
extern int gMapCenterX;
extern int gMapCenterY;
extern int gMapCenterZ;

// In tiles, as the server last gave them.
extern Rect gServerMapBounds;

namespace MapManager {

constexpr int kNoMapIndex = -1;

// Between the wrapping and the outer area.
constexpr int kUnreachable = 9999;

void startup();

// Forgets which statics are loaded and the map index, and purges the draw table.
void Reset();

// Has the next view update load every block anew. The caller has released the statics.
void ForgetStatics();

// An x of kKeepCentre leaves the centre where it is, and changes only the map index.
constexpr int kKeepCentre = -1;
void SetCenter(Location centre, int mapIndex);

// The same with the centre left where it is.
void SetMapIndex(int mapIndex);

// A centre that leaves the torus is wrapped, and the whole world is shifted with it.
void MoveCenter(Point by, int z);

void UpdateView();

Location center();
int mapIndex();

// The server's bounds in blocks, as of the last change of the map index.
Rect blockBounds();

// With no regard to the seam: what lies beyond it is kept at coordinates beyond the map.
bool IsNearCenter(Point tile, int tiles);

int GetDistance(Location a, Location b);
int GetDistanceTo(Location a, Point tile);

// After the season's substitution; kNoLand outside the map.
int GetLandTile(Point tile);
CornerHeights GetCornerHeights(Point tile);

// Whether no object with one of these tile flags lies strictly between the two.
bool LineOfSight(Location from, Location to, uint32_t blockingFlags);

} // namespace MapManager
