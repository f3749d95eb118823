// The white outline that follows the pointer while a window is being resized. The next release of the left button
// gives the window its new size.
#pragma once

#include "shared/base/gumps.h"

struct ResizeRequest {
    Size start;
    Size minimum;
    Size maximum;
    int argument = 0; // passed back to the target's Resize
};

class CResizeGump : public CGump {
public:
    // Takes the mouse.
    CResizeGump(Point at, CGump& target, const ResizeRequest& request);

    void SaveBackground(const Rect& clip) override;
    void Draw(const Rect& clip) override { DrawChildren(clip); }
    bool HitTest(Point) const override { return false; }
    void HandleMouseMove(Point) override {}
    void HandleMouseDrag(Point at) override { SetOutline({at.x, at.y}); }
    void HandleLButtonUp(Point at) override;

    bool IsClosable() const override { return false; }

    Size outline() const { return outline_; }

private:
    void SetOutline(Size wanted);

    Weak<CGump> target_;
    int argument_;
    Size minimum_;
    Size outline_;
    CGump* pTop_;
    CGump* pRight_;
    CGump* pBottom_;
    CGump* pLeft_;
};
