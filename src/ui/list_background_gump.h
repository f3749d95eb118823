// The background of a list inside a window. A press on it raises the window and is timed as a click; dragging it
// moves the window, as dragging the window's own background does; a right click goes on to the window.
#pragma once

#include "shared/base/gumps.h"
#include "ui/click_tracker.h"

class CListBackgroundGump : public CGump {
public:
    using CGump::CGump;

    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override { click.Tick(); }
    void HandleRButtonUp(Point at) override { ForwardRButtonUp(at); }

protected:
    ClickTracker click;
};
