// Finds a way between two tiles over which every step passes the walking rule, and walks it step by step.
#pragma once

#include "world/location.h"

#include <array>

struct PathNode {
    float f = 0; // g + h
    float h = 0; // the straight distance to the goal
    float g = 0; // steps from the start
    int x = 0;
    int y = 0;
    int z = 0;
    int direction = 0; // of the step from this node to the next, once it is walked
    PathNode* parent = nullptr;
    PathNode* nextOnPath = nullptr;
    std::array<PathNode*, 8> neighbours{}; // filled in order
    PathNode* listLink = nullptr;          // the next in the open or the closed list
};

namespace PathManager {

// Whatever the caller's limit.
constexpr int kMaxNodes = 5000;

void startup();
void shutdown();

// The node that reached the goal, whose parents lead back to the start, or null. The nodes stay until FreePath.
PathNode* FindPath(Location start, Location goal, int nodeLimit, int tolerance);
void FreePath();

// The nodes taken from the open list by the last search.
int nodesTaken();

// Whether the diagonal and both straight steps beside it pass; the z is the diagonal's.
bool CanStepDiagonal(Location from, int direction, int& z);

} // namespace PathManager

// Sets the forward links from the start of the path to its goal, and answers the start.
PathNode* LinkPathForward(PathNode* pGoal);

// Searches a path and starts to walk it. False when there is none. Without a start, it starts from the view centre.
bool StartPathWalk(Location start, Location goal, int nodeLimit, int tolerance);
bool StartPathWalk(Location goal, int nodeLimit, int tolerance);
void StopPathWalk();
bool IsWalkingPath();

// Once a tick: the next step of the path, while few enough are queued.
void StepAlongPath();
