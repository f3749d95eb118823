// The item in the player's hand. Its picture follows the pointer, highlights the paperdoll layer it would be worn on,
// and the release decides where it goes: the ground, a container, a pile, a mobile or a paperdoll. A drop that
// cannot be made keeps the item on the pointer. A second form carries a greeting card to another player.
#pragma once

#include "shared/base/gumps.h"

class CDynamicObj;

class CDragGump : public CGump {
public:
    // Of the item that has just been picked up, as the held-item state describes it.
    CDragGump();

    // The greeting card's form, showing that picture.
    explicit CDragGump(GumpArt picture);

    ~CDragGump() override;

    void HandleMouseMove(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override;
    void HandleRButtonDown(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleLButtonUp(Point at) override;

    bool IsClosable() const override { return false; }
    bool IsDragGump() const override { return true; }

    Weak<CGump> dropTarget; // the paperdoll that shows where the item would be worn
    bool rightDown = false;
    bool greetingCard = false;

private:
    void FollowPointer(Point onScreen);
    void UpdateDropTarget(CGump* pUnder);
    void ClearDropTarget();

    // Each answers whether the drop is over, either way; false keeps the item on the pointer.
    bool DropGreetingCard(CGump& target, Point onScreen);
    bool DropOnGameArea(CGump& gameArea, Point onScreen);
    bool DropOnGround(Point inGameArea);
    bool DropOnWindow(CGump& target, Point onScreen);
    void Refuse();
};

// For the item that has just been picked up.
CGump* OpenDragGump();

// The greeting card's form, for the paperdoll's mailbag.
CGump* OpenGreetingCardDrag(GumpArt picture);

// Called by a paperdoll that an item is taken off, so that putting it back is a wear request.
void SetDragDropTarget(CGump& paperdoll);

// Whether the held item's picture fits the item area of the container graphic's window.
bool HeldPictureFits(Graphic container, Size picture);

// A pile of the same graphic and hue, both stackable and both with an amount.
bool HeldItemStacksOnto(const CDynamicObj& pile);
