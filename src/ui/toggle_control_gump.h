// The check box with a label. It tells its parent of a click with HandleChildChanged.
#pragma once

#include "shared/base/gumps.h"
#include "text/font_manager.h"

struct ToggleArt {
    GumpArt off = 0;
    GumpArt on = 0;
};

struct ToggleLayout {
    Point at{};
    ToggleArt art{};
    ToggleArt disabledArt{};
    ToggleArt hoverArt{}; // 0 for none
    TextStyle style{};
};

class CToggleControlGump : public CGump {
public:
    CToggleControlGump(const ToggleLayout& layout, std::string_view label, bool on);

    // Repaints the box; to be called after a change of the fields below.
    void Redraw();

    bool HitTest(Point at) const override { return HitTestFrame(at); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override { ForwardRButtonUp(at); }
    void HandleMouseMove(Point at) override;
    void HandleMouseMoveAway() override { SetHovered(false); }

    bool IsToggleControlGump() const override { return true; }

    bool state;
    bool disabled = false;
    ToggleArt art;
    ToggleArt disabledArt;
    ToggleArt hoverArt;

private:
    void SetHovered(bool hovered);

    bool hovered_ = false;
};
