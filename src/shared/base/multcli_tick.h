// The game tick, the client's fixed heartbeat, and the clocks that it keeps.
#pragma once

#include <cstdint>

extern uint32_t gTickInterval; // milliseconds between ticks

// Both are taken at the start of each tick.
extern uint32_t gTickCount; // milliseconds
extern int64_t gWallClock;  // calendar seconds

// The time of day in the world. One of its minutes lasts 20 real seconds.
struct GameClock {
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const GameClock&) const = default;
    void Step();
};

extern GameClock gGameClock;

namespace CApp {

// A catch-up tick does everything but draw.
void GameTick(bool catchUp);

} // namespace CApp
