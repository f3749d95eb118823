// A double right click in the game area: the player walks a found path to the spot.
#include "shared/base/mapgump.h"

#include "render/draw_manager.h"
#include "shared/base/settings.h"
#include "world/path_manager.h"
#include "world/player.h"
#include "world/walking.h"

namespace {

constexpr int kNodeLimit = 500;
constexpr int kExactGoal = 0;
constexpr int kNearGoal = 1; // within a tile of it
constexpr int kPlayerTextFont = 3;

} // namespace

void CMapGump::PathfindToClick(Point at)
{
    if (!gAllowPathfind || IsWalkingPath() || gWalkResyncPending || gWalk.IsStepPending())
        return;
    const CDrawItem* pGoal = DrawManager::GetItemAtScreenLoc(at, false);
    if (!pGoal)
        return;
    // The path starts where the queued steps will have taken the player.
    const Location start = PredictedWalkStart();
    const bool found = StartPathWalk(start, pGoal->position, kNodeLimit, kExactGoal) ||
                       StartPathWalk(start, pGoal->position, kNodeLimit, kNearGoal);
    // The second press's step towards the pointer is not taken: it would leave the path's first node behind before
    // the path is walked.
    if (found)
        walkPending = false;
    if (pPlayerObject)
        pPlayerObject->AddBark(found ? "Pathfinding!" : "Can't get there", 0, kPlayerTextFont);
}
