// An A* search over tiles. The open list is kept in order of cost; a node that is reached more cheaply later passes
// the saving on to everything that was reached through it.

#include "world/path_manager.h"

#include "app/core/report.h"
#include "app/main_window.h"
#include "world/direction.h"
#include "world/walking.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

namespace {

constexpr int kZTolerance = 8;

// The state of the latest search. It outlasts FindPath, because the path that was found consists
// of nodes in these lists.
struct Search {
    PathNode* pOpen = nullptr; // sentinels, whose listLink is the first node
    PathNode* pClosed = nullptr;
    int taken = 0;
    Location goal;
    bool failed = false;
};

Search gSearch;
bool gStarted = false;

PathNode* NewNode()
{
    PathNode* pNode = new (std::nothrow) PathNode{};
    if (!pNode) {
        // Callers learn of the failure from the null or from the flag, which also ends the search.
        ShowMessageBox("Failed to calloc memory.", "Oops.");
        gSearch.failed = true;
    }
    return pNode;
}

float DistanceToGoal(int x, int y, int z)
{
    const float dx = float(x - gSearch.goal.x);
    const float dy = float(y - gSearch.goal.y);
    const float dz = float(z - gSearch.goal.z);
    // Height counts as much as distance over tiles: 3 and 4 tiles away at the same height gives 5.
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void FreeList(PathNode*& pSentinel)
{
    for (PathNode* pNode = pSentinel; pNode;)
        delete std::exchange(pNode, pNode->listLink);
    pSentinel = nullptr;
}

PathNode* FindIn(PathNode* pSentinel, int x, int y)
{
    for (PathNode* pNode = pSentinel->listLink; pNode; pNode = pNode->listLink) {
        // Height is not compared, so a tile has a single node, which keeps the height it was first
        // reached at.
        if (pNode->x == x && pNode->y == y)
            return pNode;
    }
    return nullptr;
}

void InsertOpen(PathNode& node)
{
    PathNode* pBefore = gSearch.pOpen;
    // The new node goes in front of those with equal f, so among equals the latest is tried first.
    while (pBefore->listLink && pBefore->listLink->f < node.f)
        pBefore = pBefore->listLink;
    node.listLink = pBefore->listLink;
    pBefore->listLink = &node;
}

void LinkNeighbour(PathNode& node, PathNode& neighbour)
{
    // Slots fill from the front, which lets Propagate stop at the first empty one.
    for (PathNode*& pSlot : node.neighbours) {
        if (!pSlot) {
            pSlot = &neighbour;
            return;
        }
    }
}

bool Improve(PathNode& node, PathNode& parent, float g)
{
    // Only a strictly cheaper way counts, which also keeps Propagate from going round a loop of
    // neighbours forever.
    if (g >= node.g)
        return false;
    node.parent = &parent;
    node.g = g;
    node.f = g + node.h;
    return true;
}

// Everything reached through the node may now be reached more cheaply.
void Propagate(PathNode& from)
{
    std::vector<PathNode*> stack{&from};
    while (!stack.empty()) {
        PathNode* pNode = stack.back();
        stack.pop_back();
        for (PathNode* pNext : pNode->neighbours) {
            if (!pNext)
                break;
            if (Improve(*pNext, *pNode, std::trunc(pNode->g) + 1))
                stack.push_back(pNext);
        }
    }
}

void AddNeighbour(PathNode& node, int x, int y, int z)
{
    // A step costs 1 in any direction, diagonals included.
    const float g = std::trunc(node.g) + 1;
    if (PathNode* pOpen = FindIn(gSearch.pOpen, x, y)) {
        LinkNeighbour(node, *pOpen);
        Improve(*pOpen, node, g);
    } else if (PathNode* pClosed = FindIn(gSearch.pClosed, x, y)) {
        LinkNeighbour(node, *pClosed);
        // A closed node may have passed its old cost on to its neighbours, so the saving must
        // follow. An open node has not been expanded and has none to tell.
        if (Improve(*pClosed, node, g))
            Propagate(*pClosed);
    } else if (PathNode* pNew = NewNode()) {
        *pNew = {.h = DistanceToGoal(x, y, z), .g = g, .x = x, .y = y, .z = z, .parent = &node};
        pNew->f = pNew->g + pNew->h;
        InsertOpen(*pNew);
        LinkNeighbour(node, *pNew);
    }
}

void Expand(PathNode& node)
{
    const Location from{node.x, node.y, node.z};
    for (int direction = 0; direction < Direction::Count && !gSearch.failed; ++direction) {
        const Point to = from.tile() + StepOf(direction);
        int z = node.z;
        // Odd directions are the diagonals, which need both adjoining straight steps to be free as
        // well.
        if (direction % 2 == 0) {
            const std::optional<int> reached = CanStepTo(to, node.z, direction);
            if (!reached)
                continue;
            z = *reached;
        } else if (!PathManager::CanStepDiagonal(from, direction, z)) {
            continue;
        }
        AddNeighbour(node, to.x, to.y, z);
    }
}

bool IsAtGoal(const PathNode& node, int tolerance)
{
    // The tolerance spans a square of tiles: 1 accepts the goal's tile and the eight around it, if
    // the height is within 8.
    return std::abs(gSearch.goal.x - node.x) <= tolerance && std::abs(gSearch.goal.y - node.y) <= tolerance &&
           std::abs(gSearch.goal.z - node.z) <= kZTolerance;
}

} // namespace

void PathManager::startup()
{
    ZOReport::message("PathManager::startup: begin.\n");
    gSearch = {};
    StopPathWalk();
    gStarted = true;
}

void PathManager::shutdown()
{
    FreePath();
    gStarted = false;
}

bool PathManager::CanStepDiagonal(Location from, int direction, int& z)
{
    const std::optional<int> diagonal = CanStepTo(from.tile() + StepOf(direction), from.z, direction);
    const int left = direction - 1;
    // The direction must be odd, so the left one cannot fall below 0, but the right one can pass
    // the last direction and is brought back into range.
    const int right = DirectionOf(direction + 1);
    if (!diagonal || !CanStepTo(from.tile() + StepOf(left), from.z, left) ||
        !CanStepTo(from.tile() + StepOf(right), from.z, right))
        return false;
    // z is written only on success, so the caller's value survives a refusal.
    z = *diagonal;
    return true;
}

PathNode* PathManager::FindPath(Location start, Location goal, int nodeLimit, int tolerance)
{
    // This frees the nodes of the previous path, so a path that was answered earlier must no
    // longer be used.
    FreePath();
    gSearch.goal = goal;
    gSearch.failed = false;
    gSearch.taken = 0;
    gSearch.pOpen = NewNode();
    gSearch.pClosed = NewNode();
    PathNode* pStart = NewNode();
    if (gSearch.failed) {
        // The start node is in no list yet, so FreePath would not find it. The sentinels are left
        // for FreePath.
        delete pStart;
        return nullptr;
    }
    *pStart = {.h = DistanceToGoal(start.x, start.y, start.z), .x = start.x, .y = start.y, .z = start.z};
    pStart->f = pStart->h;
    gSearch.pOpen->listLink = pStart;

    while (PathNode* pNode = gSearch.pOpen->listLink) {
        // The node is closed before it is expanded, so that its neighbours find it there instead
        // of making a second node for its tile.
        gSearch.pOpen->listLink = pNode->listLink;
        pNode->listLink = gSearch.pClosed->listLink;
        gSearch.pClosed->listLink = pNode;
        // The limit is tested before the goal: with a limit of 100, the 101st node ends the search
        // even if it lies at the goal.
        if (++gSearch.taken > std::min(nodeLimit, kMaxNodes))
            return nullptr;
        if (IsAtGoal(*pNode, tolerance))
            return pNode;
        Expand(*pNode);
        if (gSearch.failed)
            return nullptr;
    }
    return nullptr;
}

void PathManager::FreePath()
{
    FreeList(gSearch.pOpen);
    FreeList(gSearch.pClosed);
}

int PathManager::nodesTaken()
{
    return gSearch.taken;
}

PathNode* LinkPathForward(PathNode* pGoal)
{
    PathNode* pFirst = pGoal;
    if (pFirst)
        pFirst->nextOnPath = nullptr;
    // Parents lead from goal to start, so the links are laid backwards: for A, B, C with C the
    // goal, B gets C, A gets B, and A is answered. Null gives null.
    while (pFirst && pFirst->parent) {
        pFirst->parent->nextOnPath = pFirst;
        pFirst = pFirst->parent;
    }
    return pFirst;
}
