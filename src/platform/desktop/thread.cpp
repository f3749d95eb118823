/*
 * Runs one std::thread at a time behind a handle. Start and the destructor both join the previous
 * thread first, because destroying a std::thread that is still joinable terminates the program.
 */
#include "platform/thread.h"

#include <SDL.h>
#include <system_error>
#include <thread>

namespace platform {

struct Thread::Handle {
    std::thread thread;
};

Thread::Thread() = default;

Thread::~Thread()
{
    Join();
}

bool Thread::Start(std::function<void()> body)
{
    Join();
    auto pHandle = std::make_unique<Handle>();
    try {
        pHandle->thread = std::thread(std::move(body));
    } catch (const std::system_error&) {
        return false;
    }
    // Stored only once the thread exists, so Started answers false after a failed Start; it stays
    // true after the body returns, until Join.
    pHandle_ = std::move(pHandle);
    return true;
}

void Thread::Join()
{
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
    const SDL_ThreadPriority level = priority < 0   ? SDL_THREAD_PRIORITY_LOW
                                     : priority > 0 ? SDL_THREAD_PRIORITY_HIGH
                                                    : SDL_THREAD_PRIORITY_NORMAL;
    SDL_SetThreadPriority(level); // a system that refuses leaves the thread as it was
}

} // namespace platform
