/*
 * Takes time from the standard library and chance from one generator, randomly seeded at start,
 * that RandomNumber and SeedRandom share.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <random>
#include <thread>

namespace platform {

uint32_t TickCount()
{
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so 4294967296 ms reads as 0.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count());
}

int64_t CalendarSeconds()
{
    return std::time(nullptr);
}

void Sleep(uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

namespace {
std::mt19937 gGenerator(std::random_device{}());
} // namespace

int RandomNumber()
{
    return static_cast<int>(gGenerator() & kRandomMax);
}

void SeedRandom(uint32_t seed)
{
    gGenerator.seed(seed);
}

} // namespace platform
