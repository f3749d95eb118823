// The paperdoll: a mobile with what it wears.
//
// The picture is the body with every worn item's paperdoll art over it, back to front, recomposed lazily after a
// change. On the player's own paperdoll a column of buttons opens the main windows. Items on it are clicked, used
// and, on the player's own, dragged off.
#pragma once

#include "app/core/geometry.h"
#include "app/core/live_object.h"
#include "shared/base/gumps.h"
#include "ui/click_tracker.h"

#include <cstdint>
#include <string>
#include <string_view>

class CButtonGump;
class CDynamicObj;
class CMobile;
class CObj;

// With an empty title, and not yet linked to a parent.
CGump* NewPaperdollGump(Point at, CObj& mobile, Size size);

// Changes the art of the war button.
void ShowWarModeOnPaperdoll(CGump& paperdoll, bool war);

// Has it composed anew before it is drawn next.
void InvalidatePaperdoll(CGump& paperdoll);

// Brings the mobile's paperdoll to the front, restoring it, or opens one at the right edge of the screen.
CGump* OpenPaperdollGump(CMobile& mobile, std::string_view title, uint8_t flags);

// Dropping onto a paperdoll. While an item is held over it, the drag sets the layer that the item would go to, and
// the paperdoll shows the item there, half see-through, when that layer is empty or covered; -1 ends the preview.
void SetPaperdollDropLayer(CGump& paperdoll, int layer);

// The layer of the item whose picture is under a point of the paperdoll, or -1.
int PaperdollLayerAt(const CGump& paperdoll, Point at, bool withBackpack);

class CPaperdollGump : public CGump {
public:
    static constexpr int kNoLayer = -1;
    static constexpr int kMailbag = 0xFFFF;

    CPaperdollGump(Point at, CMobile& mobile, std::string_view titleText, uint8_t flags);
    ~CPaperdollGump() override;

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override { return HitTestFramePixels(at, minimised ? 1 : 0); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseMove(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override;

    bool IsDropTarget() const override { return true; }
    bool IsPaperdollGump() const override { return true; }
    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return true; }

    void Invalidate() { needsRedraw = true; }
    void Redraw();
    int GetLayerAt(Point at, bool withBackpack) const;
    void BeginItemDrag();
    void HandleClick(Point at);
    void HandleDoubleClick(Point at);

    Weak<CButtonGump> warButton;
    int pressLayer = kNoLayer;
    bool mailbagGrabbed = false;
    bool isOwn = false;
    std::string title;
    ClickTracker click;
    bool leftDown = false;
    GumpArt mailbagArt = 0;
    Weak<CGump> mailbagDragGump;
    bool needsRedraw = true;

private:
    CMobile* mobile() const;
    void AddButtons(uint8_t flags);
    void DrawBody(const CMobile& mobile, GumpArt& bodyArt);
    void DrawLayers(const CMobile& mobile, GumpArt bodyArt);
    void DrawDropPreview(const CMobile& mobile);
    bool InMailbag(Point at) const;
    void ShowAreaLabels(Point at);
};
