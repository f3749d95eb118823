// The draw list: a table of 64 x 64 cells that follows the view centre like a ring. Each cell holds what stands on one
// tile, in painting order. On it rest the world pass, picking, and the stepping of mobiles' actions.
#pragma once

#include "app/core/geometry.h"

#include <span>

class CDrawItem;
class CLandObj;
class CMobile;

// The world-screen position of the game area's top-left corner.
extern int gViewLeft;
extern int gViewTop;

inline Point ViewCorner()
{
    return {gViewLeft, gViewTop};
}

// While the player is under the ground, what lies above this level is hidden.
extern bool gHeightCutActive;
extern int gHeightCutZ;

// While the player is under a roof, what lies at or above this level is hidden.
constexpr int kNoRoofCut = 127;
extern int gRoofCutZ;
extern int gRoofFloodZ;

// Set while foliage decides anew whether it stands in front of the player.
extern bool gFoliageRecheck;

namespace DrawMapThingie {

constexpr int kSide = 64;
constexpr int kMask = kSide - 1;

// The first item of the cell; `nextDraw` leads to the others.
using DrawCell = CDrawItem*;
extern DrawCell table[kSide][kSide];

inline DrawCell& CellOf(Point tile)
{
    return table[tile.y & kMask][tile.x & kMask];
}

} // namespace DrawMapThingie

namespace DrawManager {

void startup();

// Empties the cells without touching the objects.
void ClearDrawTable();

// The cells that can be seen, back to front, as offsets from the table's corner.
std::span<const Point> DrawOrder();

// Follows the view centre, and purges the cells that scroll out.
void Recentre();

// Releases land and what is dynamic, except the player and the party. Statics stay.
void PurgeCell(Point cell);
void PurgeAll();

// Rectangles and points are in game-area pixels.
void DrawWorldRect(const Rect& area);
CDrawItem* GetItemAtScreenLoc(Point at, bool skipLand);
CLandObj* GetLandAtScreenLoc(Point at);

CDrawItem* GetTopItemInCell(Point tile);

void UpdateRoofCut();

void AddAnimatedMobile(CMobile& mobile);

// Answers whether it was the death of another mobile than the player. That mobile is then gone, unless it is kept.
bool EndMobileAnimation(CMobile& mobile, bool keepMobile);

void StepMobileFrame(CMobile& mobile);

// Once for each frame that is presented.
void UpdateAnimations();

} // namespace DrawManager
