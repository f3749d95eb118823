#include "platform/thread.h"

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

} // namespace platform
