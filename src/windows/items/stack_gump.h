// The window that asks how many of a stack to pick up. It follows the pointer from the pick-up until the button is
// released; the amount is set with the slider or typed, and OK or Enter picks that many up. A right click closes it
// and picks up nothing.
#pragma once

#include "ui/window_gump.h"

#include <string>

class CObj;

class CStackGump : public CWindowGump {
public:
    CStackGump(Point at, CObj& item);
    ~CStackGump() override;

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override { return HitTestFrame(at); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override {}
    void HandleScroll(int offset, int range, CThumbGump& thumb) override;
    void HandleKeyPress(int code) override;
    void HandleKillFocus() override { Redraw(); }

    bool IsStackGump() const override { return true; }

    // Closes the window, and picks up the amount unless it is 0.
    void Accept();

    void Redraw();

    bool typed = false;
    int amount = 0;
    int maximum = 0;
    std::string amountText;
    CThumbGump* slider = nullptr;

private:
    void SetAmount(int value);
};

// Not yet linked to a parent.
CGump* NewStackGump(Point at, CObj& item);
