// The player walks by prediction: a step is tested, queued and sent at once, shown on the spot, and confirmed later.
#pragma once

#include "world/location.h"

#include <array>
#include <cstdint>

struct WalkQueueEntry {
    uint8_t direction = 0;
    uint8_t previousDirection = 0; // when it differs, the entry is a turn on the spot
    uint8_t sequence = 0;
    bool acknowledged = false;
    bool run = false;
    bool bigDrop = false;
    uint32_t sendTime = 0;
    int z = 0;
};

struct WalkState {
    static constexpr int kMaxQueued = 4;

    std::array<WalkQueueEntry, kMaxQueued> queue;
    int queued = 0;
    int animatedIndex = 0; // the entries before it have been shown, and wait only for their acknowledgement
    int outstandingRequests = 0;
    int64_t lastRequestTime = 0; // wall clock, in seconds

    // The step that is being shown.
    int frameCounter = 0;
    int framesIntoStep = 0;
    int framesPerTile = 0;
    bool running = false;
    bool falling = false;
    int fallStartZ = 0;
    int fallTargetZ = 0;
    Point stepScroll; // pixels

    bool IsStepPending() const { return animatedIndex < queued; }
};

inline WalkState gWalk;

enum class Pace { ByPointer = -1, Walk, Run };

// The direction is in the pointer's numbering, which is one more than the map's.
void RequestWalk(int pointerDirection, Pace pace, bool check);

void UpdateLocalWalk();
void ResetWalkQueue();
