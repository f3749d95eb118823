// The window that shows what lies in a container, over the container's picture. Its items are clicked for their
// names, double-clicked to be used and dragged out to be picked up; the held item can be dropped into it, onto a bag
// in it or onto a matching pile. A right click closes it, and closing it lets go of what it showed.
#pragma once

#include "shared/base/gumps.h"

class CDynamicObj;
class CObj;

class CContainerGump : public CGump {
public:
    CContainerGump(Point at, CObj& container, GumpArt picture);
    ~CContainerGump() override;

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override;
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseMove(Point at) override;
    void HandleMouseMoveAway() override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override;
    void HandleHelpRequest(Point at) override;
    void Update() override;

    bool IsDropTarget() const override { return true; }
    bool IsContainerGump() const override { return true; }

    // The area is in the window's coordinates.
    void RedrawItems(const Rect& area);
    void RedrawItem(const CDynamicObj& item);

    CDynamicObj* GetItemAt(Point at) const;

    // Of the held item, whose picture has that size. False when the drop is refused.
    bool DropHeldItem(Point at, Size picture);

    int pictureOffsetY = 0;
    Weak<CDynamicObj> hoverItem;
    Weak<CGump> tradeGump;
    bool dragStarted = false;
    bool leftDown = false;
    uint32_t clickTime = 0;
    int clickState = 0; // 0 idle, 1 a first press waits for a second, 2 the second came
    int animCount = 0;
    int animFrame = 0;

private:
    CGump& TopLevel();
    bool IsOtherTradersSide() const;
    Rect ItemRect(const CDynamicObj& item) const;
    void PickUpHoverItem();
    void ClickHoverItem();
};

// As large as the gump art, and not yet linked to a parent.
CGump* NewContainerGump(Point at, CObj& container, int art);

void RedrawContainerItem(CGump& window, const CDynamicObj& item);

// The area is in the window's coordinates.
void RedrawContainerItems(CGump& window, const Rect& area);

// The container window of the backpack that the player wears.
extern Weak<CGump> gLayer29ContainerGump;
