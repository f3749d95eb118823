// Time and chance. Nothing else in the client asks the system for either, so a test can step time by hand and
// repeat a run exactly.
#pragma once

#include <cstdint>

namespace platform {

constexpr uint32_t kDoubleClickTime = 500; // milliseconds
constexpr int kRandomMax = 0x7FFF;

// Milliseconds since some moment in the past. It wraps after 49.7 days: compare differences, never values.
uint32_t TickCount();

// Seconds since the start of 1970, UTC.
int64_t CalendarSeconds();

// A loop that waits for time to pass must call this, if only with 0: a stepped clock moves on nothing else.
void Sleep(uint32_t milliseconds);

// 0 to kRandomMax.
int RandomNumber();

// Starts the numbers again from another point.
void SeedRandom(uint32_t seed);

} // namespace platform
