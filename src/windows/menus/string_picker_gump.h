// The text menu: the server's question and a list of answers with a check box each, of which at most one is ticked.
// Accept sends the ticked answer, Cancel sends none; the menu is modal while it is open.
#pragma once

#include "shared/base/gumps.h"
#include "ui/click_tracker.h"
#include "windows/menus/menu_request.h"

class CToggleControlGump;

class CStringPickerGump : public CGump {
public:
    static constexpr int kWidth = 400;

    explicit CStringPickerGump(const MenuRequest& menu);
    ~CStringPickerGump() override;

    void Accept();
    void Cancel();

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override { return HitTestFramePixels(at); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseTick() override { click.Tick(); }
    void HandleChildChanged(CGump& child) override;

    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return true; }

    Serial serial = 0;
    uint16_t menuId = 0;
    std::vector<Graphic> graphics;
    std::vector<CToggleControlGump*> boxes; // in entry order
    ClickTracker click;
};
