// Tells single clicks, double clicks, long presses and drags apart. Its owner passes on its presses, releases, drags
// and mouse ticks, and acts on the answers.
#pragma once

#include "app/core/geometry.h"

#include <cstdint>

enum class ClickState { None, First, Second };

// What a first press turned out to be once the double-click time had passed.
enum class ClickTimeout { None, Click, LongPress };

struct ClickTracker {
    void Press(Point at);

    // True when this release completes a double click.
    bool Release();

    // True, once, when the pointer has gone far enough from the press for it to be a drag and no click.
    bool Drag(Point at);

    ClickTimeout Tick();

    bool pressed = false;
    bool held = false; // the press has become a long press or a drag; cleared by the release
    ClickState state = ClickState::None;
    Point point;       // of the last press
    uint32_t time = 0; // of the first press
};
