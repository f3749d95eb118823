// The bill beside a shop window: the shopping list with quantities, prices and the total, buttons that change each
// line, and the space where the player signs. The signature is written out stroke by stroke, and once it is whole the
// list goes to the vendor.
#pragma once

#include "ui/window_gump.h"

#include <cstddef>

class CShopGump;
class CThumbGump;

class CBillGump : public CWindowGump {
public:
    static constexpr int kSignatureStep = 6; // pixels revealed on each update
    static constexpr int kWidestSignature = 124;

    CBillGump(Point at, CShopGump& shopWindow, bool selling);
    ~CBillGump() override;

    bool HitTest(Point at) const override { return HitTestFramePixels(at) || HitTestChildren(at); }
    void Draw(const Rect& clip) override;
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override { click.Tick(); }
    void HandleScroll(int offset, int range, CThumbGump& thumb) override;
    void Update() override;

    bool IsDropTarget() const override { return true; }
    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return true; }
    bool IsBillGump() const override { return true; }

    void ComputeTotal();
    void Redraw();

    // Of its buttons.
    void ScrollUp();
    void ScrollDown();
    void ChangeQuantity(int sign);
    void Sign();
    void Clear();

    Weak<CShopGump> shop;
    bool sellMode;
    bool signing = false;
    size_t firstLine = 0; // of the shop's list
    uint32_t total = 0;
    int signatureWidth = 0;

private:
    void LayoutQuantityFields();
    void DrawSignature();
    void SetThumb();

    Weak<CThumbGump> thumb_;
};
