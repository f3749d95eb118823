// The picture menu: a row of item pictures that the arrows slide by one picture, the hovered entry's name below it.
// A double click on a picture picks it. Every way of closing the window sends the choice, 0 when nothing was picked.
#pragma once

#include "shared/base/gumps.h"
#include "ui/click_tracker.h"
#include "windows/menus/menu_request.h"

class CInputControlGump;

class CObjPickerGump : public CGump {
public:
    static constexpr GumpArt kBackground = 2320;
    static constexpr Rect kRow{40, 47, 258, 92}; // the edges 257 and 91 belong to it
    static constexpr size_t kMaxTitle = 79;

    CObjPickerGump(Point at, const MenuRequest& menu);
    ~CObjPickerGump() override;

    void Redraw();
    void PickAt(Point at);
    void ScrollLeft();
    void ScrollRight();

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override { return HitTestFramePixels(at); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseMove(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override { click.Tick(); }
    void Update() override;

    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return true; }

    // The entry under the point, counted from 0, or -1.
    int EntryAt(Point at) const;
    // As the row draws it: 0 for an entry that is not drawn.
    int DrawnWidth(size_t entry) const;

    MenuRequest menu;
    size_t firstEntry = 0;
    bool scrolling = false;
    int scrollOffset = 0;
    int scrollStep = 0;
    int hoveredEntry = -1;
    int pickedEntry = 0; // from 1; 0 for none
    CInputControlGump* pNameField = nullptr;
    ClickTracker click;
};
