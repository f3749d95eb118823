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

bool StartPathWalk(Location start, Location goal, int nodeLimit, int tolerance)
{
    StopPathWalk();
    PathNode* pGoal = PathManager::FindPath(start, goal, nodeLimit, tolerance);
    if (!pGoal)
        return false;
    const int facing = pPlayerObject ? DirectionOf(pPlayerObject->facing) : Direction::North;
    gPathWalk = {.active = true, .pCurrent = LinkPathForward(pGoal), .pGoal = pGoal, .start = start, .facing = facing};
    gPathWalk.pCurrent->direction = facing;
    return true;
}

bool StartPathWalk(Location goal, int nodeLimit, int tolerance)
{
    return StartPathWalk(MapManager::center(), goal, nodeLimit, tolerance);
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

// Each node remembers the way the player faces there: a step in another direction turns the player first, and the
// same node asks again for the move.
void StepAlongPath()
{
    if (!gPathWalk.active || gWalk.queued >= kQueuedWhileOnPath)
        return;
    PathNode* pNode = gPathWalk.pCurrent;
    PathNode* pNext = pNode->nextOnPath;
    if (!pNext) {
        StopPathWalk();
        return;
    }
    const Point by = Point{pNext->x, pNext->y} - Point{pNode->x, pNode->y};
    int direction = Direction::North;
    while (direction < Direction::Count && StepOf(direction) != by)
        ++direction;
    if (direction == Direction::Count)
        return;

    // A refused request changes nothing, and only a move moves on, so that the path and the player stay together
    // even when the facing was not what the node remembered.
    const int before = gWalk.queued;
    RequestWalk(direction + 1, Pace::ByPointer, true);
    if (gWalk.queued == before)
        return;
    const WalkQueueEntry& step = gWalk.queue[gWalk.queued - 1];
    if (step.direction != direction) {
        // Something came into the way since the search, and the step slid along it: the path is left behind.
        StopPathWalk();
        return;
    }
    if (step.IsMove())
        gPathWalk.pCurrent = pNext;
    gPathWalk.pCurrent->direction = direction;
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
