// The player walks by prediction: a step is tested, queued and sent at once, shown on the spot, and confirmed later.
#pragma once

#include "world/land.h"
#include "world/location.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class CDrawItem;

struct WalkQueueEntry {
    uint8_t direction = 0;
    uint8_t previousDirection = 0; // when it differs, the entry is a turn on the spot
    uint8_t sequence = 0;
    bool acknowledged = false;
    bool run = false;
    bool bigDrop = false;
    uint32_t sendTime = 0;
    int z = 0;

    bool IsMove() const { return direction == previousDirection; }
};

struct WalkState {
    static constexpr int kMaxQueued = 4;

    std::array<WalkQueueEntry, kMaxQueued> queue;
    int queued = 0;
    int animatedIndex = 0; // the entries before it have been shown, and wait only for their acknowledgement
    int nextSequence = 0;  // 0 only for the first request after a reset
    int outstandingRequests = 0;
    bool resyncSent = false;      // once per blocked period
    int64_t lastRequestTime = 0;  // wall clock, in seconds
    uint32_t averageResponse = 0; // milliseconds

    // The step that is being shown.
    int frameCounter = 0;
    int framesIntoStep = 0;
    int framesPerTile = 1;
    bool running = false;
    bool falling = false;
    int fallStartZ = 0;
    int fallTargetZ = 0;
    Point stepScroll; // pixels

    bool IsStepPending() const { return animatedIndex < queued; }
};

inline WalkState gWalk;

// Walking is blocked from a resynchronisation until the server places the player again.
inline bool gWalkResyncPending = false;

// Set by the server's choice of map; mobiles do not block the way there.
inline bool gAlternateMapSelected = false;

// What stands on a tile, as far as a step is concerned.
namespace ObstacleFlag {
enum : uint16_t { Blocks = 1, Surface = 2, Bridge = 4 };
} // namespace ObstacleFlag

struct Obstacle {
    uint16_t flags = 0;
    int baseZ = 0;
    int topZ = 0;
    int height = 0;
    const CDrawItem* pObject = nullptr; // land or item; null for mobiles

    bool has(uint16_t bits) const { return (flags & bits) != 0; }
};

// The height of a land cell at its centre (offset 0), halfway to an edge or corner (1), or there (2).
int GetZVal(const CornerHeights& corners, bool split, int offset, int direction);

// Whether the player passes through doors and what may be moved.
bool IsGhostWalker();

// In draw order, land and items first, then the mobiles of the tile.
std::vector<Obstacle> GetObstacles(Point tile, bool ghost);

struct StepZRange {
    int standingZ = 0;
    int reach = 0;
};

// From the tile that a step to `destination` in `direction` leaves.
StepZRange GetStepZRange(Location destination, int direction, bool ghost);

// The step rule: the z reached by stepping onto the tile from a height of `z`, or nothing.
std::optional<int> CanStepTo(Point tile, int z, int direction);

// The view centre moved by every queued move that the server has not confirmed yet: where the next step starts.
Location PredictedWalkStart();

// Decides a requested step. A blocked diagonal may turn into one of its straight neighbours.
bool CheckStep(int& direction, int& z, bool check);

enum class Pace { ByPointer = -1, Walk, Run };

// The direction is in the pointer's numbering, which is one more than the map's.
void RequestWalk(int pointerDirection, Pace pace, bool check);
void WalkFromMouse(int pointerDirection, Pace pace);
void WalkFromKey(int pointerDirection, bool repeated, bool ctrlHeld);

// The server's forced step.
void WalkDirection(uint8_t directionByte);
void QueueStep(int direction);

void HandleWalkAck(uint8_t sequence);

// A marker of kNoWalkMarker keeps the view centre, and the player is put there.
constexpr int kNoWalkMarker = -1;
void ResetWalk(int marker, Location at);
void ResetWalkQueue();

// Once a tick.
void UpdateLocalWalk();
void SetStepScroll(int direction, int frames);

// The server asks the player to walk to a place.
void PathfindTo(Location goal);
