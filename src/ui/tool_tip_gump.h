// The framed help text that shows beside the pointer when it rests on a control.
#pragma once

#include "shared/base/gumps.h"

class ToolTipGump : public CGump {
public:
    ToolTipGump(Point at, std::u16string_view text);

    void HandleLButtonDown(Point) override { BringToFront(); }
    void HandleRButtonUp(Point) override { delete this; }
    void HandleMouseMoveAway() override { delete this; }

    bool IsToolTipGump() const override { return true; }

private:
    static void CheckArt();
    void CalcSize(std::u16string_view text);
    void BuildFrame();
    void DrawText(std::u16string_view text);

    Rect textArea_;
};
