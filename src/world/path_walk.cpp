// Walking a found path: one ordinary walk request per tick, while few enough are queued.

#include "app/core/strings.h"
#include "world/direction.h"
#include "world/map_manager.h"
#include "world/path_manager.h"
#include "world/player.h"
#include "world/walking.h"

namespace {

// More queued steps than this wait.
constexpr int kQueuedWhileOnPath = 3;

constexpr int kServerNodeLimit = 500;
constexpr int kServerTolerance = 1;

// Of the server's requests only every 19th is acted on.
constexpr int kPathfindCountdown = 20;

struct PathWalk {
    bool active = false;
    PathNode* pCurrent = nullptr;
    PathNode* pGoal = nullptr;
    Location start;
    int facing = 0;
};

PathWalk gPathWalk;
int gPathfindCountdown = kPathfindCountdown;

void ShowOverPlayer(const std::string& text)
{
    if (pPlayerObject)
        pPlayerObject->AddBark(text, 0, 0);
}

} // namespace

bool StartPathWalk(Location goal, int nodeLimit, int tolerance)
{
    StopPathWalk();
    PathNode* pGoal = PathManager::FindPath(MapManager::center(), goal, nodeLimit, tolerance);
    if (!pGoal)
        return false;
    gPathWalk = {.active = true,
                 .pCurrent = LinkPathForward(pGoal),
                 .pGoal = pGoal,
                 .start = MapManager::center(),
                 .facing = pPlayerObject ? DirectionOf(pPlayerObject->facing) : 0};
    return true;
}

void StopPathWalk()
{
    gPathWalk = {};
    PathManager::FreePath();
}

bool IsWalkingPath()
{
    return gPathWalk.active;
}

void StepAlongPath()
{
    if (!gPathWalk.active || gWalk.queued >= kQueuedWhileOnPath)
        return;
    PathNode* pNext = gPathWalk.pCurrent ? gPathWalk.pCurrent->nextOnPath : nullptr;
    if (!pNext) {
        StopPathWalk();
        return;
    }
    const Point from{gPathWalk.pCurrent->x, gPathWalk.pCurrent->y};
    const int direction = DirectionTowards(from, {pNext->x, pNext->y});
    gPathWalk.pCurrent->direction = direction;
    const int before = gWalk.queued;
    RequestWalk(direction + 1, Pace::Walk, true);

    // A step in a new direction first turns the player, and the same node asks again.
    if (gWalk.queued > before && gWalk.queue[gWalk.queued - 1].IsMove())
        gPathWalk.pCurrent = pNext;
}

void PathfindTo(Location goal)
{
    if (--gPathfindCountdown > 1)
        return;
    gPathfindCountdown = kPathfindCountdown;
    ShowOverPlayer(Format("%d %d %d", goal.x, goal.y, goal.z));
    if (StartPathWalk(goal, kServerNodeLimit, kServerTolerance))
        ShowOverPlayer(Format("Pathfinding to %d, %d, %d.", goal.x, goal.y, goal.z));
}
