/*
 * Each beat claims the busy flag, brings the cursor to the pointer if its place or shape has
 * changed, and gives the flag back. AcquireCursorTimerLock sets the same flag, and a beat that
 * finds it taken returns at once instead of waiting.
 */
#include "app/cursor_timer.h"

#include "platform/input.h"
#include "platform/messages.h"
#include "shared/base/mouse.h"

#include <utility>

uint32_t gCursorTimerId = 0;

namespace {

constexpr uint32_t kBeatPeriod = 25;

std::mutex gCursorTimerLock;
bool gCursorTimerBusy = false;
bool gCursorDrawing = false;

bool TryAcquire()
{
    const std::lock_guard lock(gCursorTimerLock);
    return !std::exchange(gCursorTimerBusy, true);
}

void FollowPointer()
{
    const platform::Position pointer = platform::PointerPosition();
    const Point at{pointer.x, pointer.y};
    const Point known = MouseManager::GetPosition();
    MouseManager::UpdateCursorShape();
    if (at != known || MouseManager::GetCursorChanged()) {
        MouseManager::OnMouseMove(at);
        MouseManager::DrawCursor();
    }
}

} // namespace

void StartCursorTimer()
{
    gCursorTimerId = platform::StartTimer(kBeatPeriod, CursorTimerProc);
}

void KillCursorTimer()
{
    const std::lock_guard lock(gDisplayLock);
    // With the id at 0, a late beat of the stopped timer fails the comparison in CursorTimerProc.
    if (gCursorTimerId != 0)
        platform::StopTimer(std::exchange(gCursorTimerId, 0));
}

void CursorTimerProc(uint32_t timerId)
{
    if (!TryAcquire())
        return;
    // Should the lock be released during FollowPointer, a nested beat could take it, but this
    // second flag still keeps it from drawing.
    if (timerId == gCursorTimerId && !std::exchange(gCursorDrawing, true)) {
        FollowPointer();
        gCursorDrawing = false;
    }
    ReleaseCursorTimerLock();
}

void AcquireCursorTimerLock()
{
    // The beat runs on the main thread too, so it is never under way here and there is nothing to wait for.
    TryAcquire();
}

void ReleaseCursorTimerLock()
{
    const std::lock_guard lock(gCursorTimerLock);
    gCursorTimerBusy = false;
}
