/*
 * Sorts presses by time and distance: Press opens or completes a pair, Drag ends a press that has
 * moved too far, Tick a first press whose time has run out, and Release reports the double click.
 */
#include "ui/click_tracker.h"

#include "platform/clock.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr int kDragDistance = 4;

} // namespace

void ClickTracker::Press(Point at)
{
    point = at;
    pressed = true;

    // Ticks come only while the pointer is on the gump, so a first press may never have been timed out.
    const uint32_t now = platform::TickCount();
    // The unsigned difference stays right when the tick count wraps around.
    if (state == ClickState::First && now - time <= platform::kDoubleClickTime) {
        state = ClickState::Second;
    } else {
        state = ClickState::First;
        time = now;
    }
}

bool ClickTracker::Release()
{
    pressed = false;
    const bool doubleClick = state == ClickState::Second;
    // A plain first click stays First, so that a second press or Tick can still settle it.
    if (std::exchange(held, false) || doubleClick)
        state = ClickState::None;
    return doubleClick;
}

bool ClickTracker::Drag(Point at)
{
    const Point moved = at - point;
    // The larger distance counts: 4 right and 4 down is still a click, 5 right is a drag.
    if (!pressed || state == ClickState::None || std::max(std::abs(moved.x), std::abs(moved.y)) <= kDragDistance)
        return false;
    state = ClickState::None;
    held = true;
    return true;
}

ClickTimeout ClickTracker::Tick()
{
    if (state != ClickState::First || platform::TickCount() - time <= platform::kDoubleClickTime)
        return ClickTimeout::None;
    state = ClickState::None;
    held = pressed;
    return pressed ? ClickTimeout::LongPress : ClickTimeout::Click;
}
