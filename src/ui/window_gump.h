// CWindowGump, the ordinary window. It shows frame 0, or frame 1 while minimised, under its controls, and is hit on
// that frame's opaque pixels. A press raises it and a drag moves it, a right click closes it, and a double click on
// its icon restores it. A window overrides what it does otherwise:
//
//     CNoteGump::CNoteGump(Point at) : CWindowGump("note gump", at)
//     {
//         static constexpr ButtonLayout kButtons[] = {
//             {.at = {37, 75}, .art = kCancelArt, .action = DeleteGumpCallback},
//             {.at = {100, 75}, .art = kOkayArt, .action = Call<&CNoteGump::Accept>},
//         };
//         SetBackground(kNoteArt, "note frame0");
//         AddButtons(*this, kButtons);
//     }
#pragma once

#include "shared/base/gumps.h"
#include "ui/button_gump.h"
#include "ui/click_tracker.h"

class CWindowGump : public CGump {
public:
    static constexpr int kFullFrame = 0;
    static constexpr int kIconFrame = 1;

    using CGump::CGump;

    CGump* GetGumpAt(Point at, const CGump* pExcluded = nullptr) override;
    bool HitTest(Point at) const override;
    void Draw(const Rect& clip) override;
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override;

    // Makes the window follow the pointer, held at that point, until the left button comes up.
    void BeginDrag(Point at);

protected:
    // Gives the window the picture as its full view, and that picture's size.
    Bitmap& SetBackground(GumpArt art, const char* pTag);

    // The same for the minimised view.
    Bitmap& SetIcon(GumpArt art, const char* pTag);

    int shownFrame() const { return minimised ? kIconFrame : currentFrame; }

    // A click counts as single only when the double-click time has passed. Any of these may delete the window.
    virtual void OnClick(Point /*at*/) {}
    virtual void OnDoubleClick(Point /*at*/) {} // on the full view
    virtual void OnLongPress(Point /*at*/) {}

    ClickTracker click;
    bool dragging = false;

    // The game windows move only once a press has become a drag or a long press, so that a click on them can never
    // shift them; other windows follow the pointer from the press on.
    bool dragWaitsForClick = false;
};
