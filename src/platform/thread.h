// A thread of the client's own beside the main one, for work that must go on while the main thread is busy (the
// movie's sound). Such a thread waits only through Sleep, so that a stepped clock wakes it at the stepped time.
#pragma once

#include <functional>
#include <memory>

namespace platform {

class Thread {
public:
    Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    ~Thread(); // joins

    // False when no thread could be made.
    bool Start(std::function<void()> body);
    // Waits until the body has returned; nothing when none was started.
    void Join();
    bool Started() const;

    struct Handle;

private:
    std::unique_ptr<Handle> pHandle_;
};

// How eagerly the system runs the calling thread beside the others: below 0 less, 0 as usual, above 0 more.
void SetCurrentThreadPriority(int priority);

} // namespace platform
