#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <random>
#include <thread>

namespace platform {

uint32_t TickCount()
{
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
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

int RandomNumber()
{
    static std::mt19937 generator(std::random_device{}());
    return static_cast<int>(generator() & kRandomMax);
}

} // namespace platform
