// The main loop: messages, the two connections, and the game tick on its fixed interval.
#pragma once

#include <cstdint>

// Decides, on each pass of the loop, which ticks are due.
class TickSchedule {
public:
    enum class Due { Nothing, OneTick, Behind };

    explicit TickSchedule(uint32_t now) : lastTick_(now) {}

    // One interval keeps the schedule's phase; from two on, the backlog is dropped.
    Due Advance(uint32_t now, uint32_t interval);

private:
    uint32_t lastTick_;
};

// Runs until the quit message, and answers its exit code. It never sleeps, so nothing waits to be served.
int RunMainLoop();
