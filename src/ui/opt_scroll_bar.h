// The vertical scroll bar of the options window: two repeating arrows, a thumb, and a track that acts as the arrow on
// its side of the thumb.
#pragma once

#include "shared/base/gumps.h"

class CButtonGump;

class OptScrollBar : public CGump {
public:
    enum Arrow { UpArrow, DownArrow };

    OptScrollBar();

    using CGump::Resize;
    void Resize(int x, int y, int height);
    void SetThumbPos(int index, int count);

    void HandleButtonPress(int arrow) override;
    void HandleScroll(int offset, int range, CThumbGump& thumb) override;
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleMouseTick() override;

protected:
    // Gives the bar its width, and a picture of that height.
    virtual void BuildTrack(int height);

private:
    CButtonGump* pUp_;
    CButtonGump* pDown_;
    CThumbGump* pThumb_;
    Weak<CButtonGump> heldArrow_; // while the track is held
};
