// The client's own threads on the stepped clock (see threads.cpp).
#pragma once

#include <cstdint>

namespace headless {

bool OnClientThread();
// A thread of the client's waits for the main thread to step the clock on.
void SleepOnClientThread(uint32_t milliseconds);
// The main thread's sleep: the clock moves on, and each thread that is due on the way runs until it sleeps again or
// ends.
void RunClientThreads(uint32_t milliseconds);
// The priority that a thread of the client's last gave itself (0 when none did).
int LastThreadPriority();

} // namespace headless
