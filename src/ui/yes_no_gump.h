// The small modal question with a "yes" and a "no" button, in the middle of the screen. Only it takes the mouse and
// the keys while it is open; Enter, Escape and the right button do nothing, so one of the buttons must answer it.
// The answers get the box, and usually delete it:
//
//     OpenTopLevel<CYesNoGump>("Quit the game?", Call<&...>, DeleteGumpCallback, 0);
#pragma once

#include "shared/base/gumps.h"

#include <string_view>

class CYesNoGump : public CGump {
public:
    CYesNoGump(std::string_view question, GumpAction yes, GumpAction no, int value);
    ~CYesNoGump() override;

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override { return HitTestFrame(at); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleEnter() override {}
    void HandleEscape() override {}
    bool IsClosable() const override { return false; }

    // The caller's, for its answers.
    int value;

private:
    bool dragging_ = false;
};
