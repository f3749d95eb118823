/*
 * Queues messages from any thread behind one lock and hands them out in order through PollMessage.
 * Devices, sound and the timer are served only once the queue has run empty, so a backlog is
 * worked off before new input is read. The timer has no lock of its own.
 */
#include "platform/messages.h"

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/sound_mix.h"

#include <deque>
#include <mutex>

namespace platform {
namespace {

struct Timer {
    uint32_t id = 0;
    uint32_t period = 0;
    uint32_t lastBeat = 0;
    TimerCallback callback = nullptr;
};

std::mutex gQueueLock;
std::deque<Message> gQueue;
bool gDrained = true;
Timer gTimer;

int ControlCharacterOf(const KeyEvent& key)
{
    if (key.held.alt)
        return 0;
    // Ctrl+A gives 1 and Ctrl+Z gives 26; with Ctrl held, Enter or Tab gives nothing.
    if (key.held.ctrl)
        return key.code >= 'A' && key.code <= 'Z' ? key.code - 'A' + 1 : 0;
    const bool typesItself =
        key.code == Key::Backspace || key.code == Key::Tab || key.code == Key::Enter || key.code == Key::Escape;
    return typesItself ? key.code : 0;
}

void RunTimer()
{
    const uint32_t elapsed = TickCount() - gTimer.lastBeat;
    if (!gTimer.callback || elapsed < gTimer.period)
        return;
    // Moves on by whole periods, so beats stay on their original grid. With a period of 100 and a
    // last beat at 1000, a call at 1250 sets 1200 and calls back once.
    gTimer.lastBeat += elapsed - elapsed % gTimer.period;
    gTimer.callback(gTimer.id);
}

} // namespace

void PostMessage(const Message& message)
{
    const std::lock_guard lock(gQueueLock);
    gQueue.push_back(message);
}

void PostQuit(int exitCode)
{
    PostMessage({.kind = MessageKind::Quit, .value = exitCode});
}

void PostKeyDown(const KeyEvent& key)
{
    // One lock covers both pushes, so no other thread's message can come between the key and its
    // character.
    const std::lock_guard lock(gQueueLock);
    gQueue.push_back({.kind = MessageKind::KeyDown, .key = key});
    if (const int character = ControlCharacterOf(key))
        gQueue.push_back({.kind = MessageKind::Character, .value = character});
}

void DropCharacterOf(const KeyEvent& key)
{
    const std::lock_guard lock(gQueueLock);
    // The key press itself is already off the queue, so its character can only be at the front.
    if (ControlCharacterOf(key) && !gQueue.empty() && gQueue.front().kind == MessageKind::Character)
        gQueue.pop_front();
}

void DropTypedCharacters()
{
    const std::lock_guard lock(gQueueLock);
    while (!gQueue.empty() && gQueue.front().kind == MessageKind::Character)
        gQueue.pop_front();
}

std::optional<Message> PollMessage()
{
    // Runs before the lock is taken, because the mutex is not recursive and these calls may post
    // messages.
    if (gDrained) {
        ReadInputDevices();
        PostSoundMessages();
        RunTimer();
    }
    const std::lock_guard lock(gQueueLock);
    gDrained = gQueue.empty();
    if (gDrained)
        return std::nullopt;
    const Message message = gQueue.front();
    gQueue.pop_front();
    return message;
}

uint32_t StartTimer(uint32_t periodMilliseconds, TimerCallback callback)
{
    gTimer = {.id = gTimer.id + 1, .period = periodMilliseconds, .lastBeat = TickCount(), .callback = callback};
    return gTimer.id;
}

void StopTimer(uint32_t timerId)
{
    // An id from an earlier StartTimer no longer matches, so it cannot stop the timer that
    // replaced it.
    if (timerId == gTimer.id)
        gTimer.callback = nullptr;
}

} // namespace platform
