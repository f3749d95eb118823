// Threads on the stepped clock. A thread of the client's sleeps until the main thread's sleeps have moved the clock
// to its wake-up time. The main thread's sleep moves the clock from one wake-up time to the next, and at each waits
// until every thread that it woke is asleep again or has ended. So the threads take turns in one order on every run,
// and a test sees the same interleaving each time.
#include "support/headless/threads.h"

#include "support/headless/devices.h"

#include "platform/thread.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using headless::gDevices;

namespace {

struct Sleeper {
    uint64_t wakeAt = 0;
    bool woken = false;
};

std::mutex gLock;
std::condition_variable gChanged;
uint64_t gNow = 0; // milliseconds that the main thread has slept
int gAwake = 0;    // the client's threads that are neither asleep nor ended
std::vector<Sleeper*> gSleepers;
thread_local bool tClientThread = false;
std::atomic<int> gLastPriority = 0;

} // namespace

int headless::LastThreadPriority()
{
    return gLastPriority.load();
}

bool headless::OnClientThread()
{
    return tClientThread;
}

void headless::SleepOnClientThread(uint32_t milliseconds)
{
    std::unique_lock lock(gLock);
    Sleeper me{.wakeAt = gNow + milliseconds};
    gSleepers.push_back(&me);
    --gAwake;
    gChanged.notify_all();
    gChanged.wait(lock, [&] { return me.woken; });
}

void headless::RunClientThreads(uint32_t milliseconds)
{
    std::unique_lock lock(gLock);
    gChanged.wait(lock, [] { return gAwake == 0; }); // a thread just started runs up to its first sleep
    const uint64_t until = gNow + milliseconds;
    while (gNow < until) {
        uint64_t next = until;
        for (const Sleeper* pSleeper : gSleepers)
            next = std::min(next, std::max(pSleeper->wakeAt, gNow + 1));
        gDevices.Advance(static_cast<uint32_t>(next - gNow));
        gNow = next;
        std::erase_if(gSleepers, [](Sleeper* pSleeper) {
            if (pSleeper->wakeAt > gNow)
                return false;
            pSleeper->woken = true;
            ++gAwake;
            return true;
        });
        gChanged.notify_all();
        gChanged.wait(lock, [] { return gAwake == 0; });
    }
}

namespace platform {

struct Thread::Handle {
    std::thread thread;
    bool ended = false; // under gLock
};

Thread::Thread() = default;

Thread::~Thread()
{
    Join();
}

bool Thread::Start(std::function<void()> body)
{
    Join();
    {
        const std::lock_guard lock(gLock);
        ++gAwake;
    }
    pHandle_ = std::make_unique<Handle>();
    pHandle_->thread = std::thread([body = std::move(body), pHandle = pHandle_.get()] {
        tClientThread = true;
        body();
        const std::lock_guard lock(gLock);
        pHandle->ended = true;
        --gAwake;
        gChanged.notify_all();
    });
    return true;
}

void Thread::Join()
{
    // Waiting takes time, which only the main thread moves on.
    const auto ended = [this] {
        const std::lock_guard lock(gLock);
        return pHandle_->ended;
    };
    if (pHandle_ && !headless::OnClientThread()) {
        while (!ended())
            headless::RunClientThreads(1);
    }
    if (pHandle_ && pHandle_->thread.joinable())
        pHandle_->thread.join();
    pHandle_.reset();
}

bool Thread::Started() const
{
    return pHandle_ != nullptr;
}

void SetCurrentThreadPriority(int priority)
{
    gLastPriority.store(priority);
}

} // namespace platform
