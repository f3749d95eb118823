#include "windows/items/item_windows_fixture.h"

#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "support/headless/devices.h"
#include "ui/drag_gump.h"
#include "windows/items/container_gump.h"

namespace {

// What the drag needs of a paperdoll: its kind, its mobile, and that it takes drops.
class FakePaperdoll : public CGump {
public:
    FakePaperdoll(Point at, CDrawItem& mobile) : CGump("paperdoll gump", at, {100, 100}) { owner = &mobile; }

    bool HitTest(Point at) const override { return bounds().contains(at); }
    bool IsDropTarget() const override { return true; }
    bool IsPaperdollGump() const override { return true; }
};

// A status bar, say: a window that takes no drops.
class FakeBar : public CGump {
public:
    explicit FakeBar(Point at) : CGump("bar", at, {100, 40}) {}

    bool HitTest(Point at) const override { return bounds().contains(at); }
};

class Dragging : public ItemWindows {
protected:
    CDragGump& HoldAt(Point pointer, Serial serial, Graphic graphic)
    {
        headless::gDevices.pointer = {pointer.x, pointer.y};
        MouseManager::OnMouseMove(pointer);
        Hold(serial, graphic);
        gDragGump = OpenDragGump();
        return *static_cast<CDragGump*>(gDragGump.get());
    }

    static void MoveTo(CDragGump& drag, Point onScreen) { drag.HandleMouseDrag(drag.ScreenToGumpCoords(onScreen)); }
    static void ReleaseAt(CDragGump& drag, Point onScreen) { drag.HandleLButtonUp(drag.ScreenToGumpCoords(onScreen)); }
};

} // namespace

TEST_F(Dragging, TheHeldPictureIsCentredOnThePointerAndDoubledForAStack)
{
    const CDragGump& single = HoldAt({300, 200}, Item(9), kPebble);
    EXPECT_EQ(single.size, (Size{20, 20}));
    EXPECT_EQ(single.screenPosition(), (Point{290, 190}));
    EXPECT_FALSE(single.greetingCard);
    delete gDragGump.get();

    Hold(Item(9), kCoins, 5);
    CDragGump stack;
    EXPECT_EQ(stack.size, (Size{25, 25}));
    EXPECT_EQ(stack.frame().at({22, 22}), kCoinColour) << "the second copy, 5 right and 5 down";
    EXPECT_EQ(stack.frame().at({2, 22}), 0);
}

TEST_F(Dragging, AWearableOverAFreeLayerIsWornOnReleaseAndAWindowThatTakesNoDropKeepsIt)
{
    auto& paperdoll = OpenTopLevel<FakePaperdoll>(Point{400, 100}, *pPlayerObject);
    auto& bar = OpenTopLevel<FakeBar>(Point{100, 300});
    CDragGump& drag = HoldAt({20, 20}, Item(9), kHat);

    MoveTo(drag, {150, 320});
    ReleaseAt(drag, {150, 320});
    ASSERT_TRUE(gDragGump) << "over the bar the item stays on the pointer";
    EXPECT_TRUE(Sent().empty());

    MoveTo(drag, {450, 150});
    EXPECT_EQ(drag.dropTarget.get(), &paperdoll);
    MoveTo(drag, {150, 320});
    EXPECT_FALSE(drag.dropTarget) << "off the paperdoll, nothing is highlighted";
    MoveTo(drag, {450, 150});
    ReleaseAt(drag, {450, 150});
    EXPECT_FALSE(gDragGump);
    EXPECT_EQ(Sent(), HexPackets({"13 40000009 06 00000001"}));
    delete &bar;
}

TEST_F(Dragging, ATakenLayerIsNoDropTargetAndAClosedPaperdollIsNoLonger)
{
    Wear(Item(2), kHat, *pPlayerObject, 6);
    auto* pPaperdoll = &OpenTopLevel<FakePaperdoll>(Point{400, 100}, *pPlayerObject);
    CDragGump& drag = HoldAt({20, 20}, Item(9), kHat);
    MoveTo(drag, {450, 150});
    EXPECT_FALSE(drag.dropTarget) << "a hat is worn already";

    pPlayerObject->worn(6)->Release();
    MoveTo(drag, {20, 20});
    MoveTo(drag, {450, 150});
    ASSERT_EQ(drag.dropTarget.get(), pPaperdoll);
    delete pPaperdoll;
    EXPECT_FALSE(drag.dropTarget);
    ReleaseAt(drag, {450, 150});
    EXPECT_TRUE(gDragGump);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Dragging, AContainerWindowOfSomethingOutOfReachRefusesTheDrop)
{
    Drop(Item(40), kBackpack, {106, 100, 0});
    CGump* pFar = CGumpManager::OpenGump(CObjectManager::FindObject(Item(40)), 60, nullptr, true);
    ASSERT_TRUE(pFar && pFar->IsContainerGump());
    CDragGump& drag = HoldAt({20, 20}, Item(9), kPebble);
    const Point inside = pFar->GumpToScreenCoords({100, 100});
    MoveTo(drag, inside);
    ReleaseAt(drag, inside);
    EXPECT_TRUE(gDragGump);
    EXPECT_TRUE(Sent().empty());

    pFar->HandleRButtonUp({1, 1});
    CGump* pNear = CGumpManager::OpenGump(CObjectManager::FindObject(kBackpackSerial), 60, nullptr, true);
    ASSERT_TRUE(pNear);
    const Point inNear = pNear->GumpToScreenCoords({100, 100});
    MoveTo(drag, inNear);
    ReleaseAt(drag, inNear);
    EXPECT_FALSE(gDragGump);
    EXPECT_EQ(Sent(), HexPackets({"08 40000009 005A 005A 00 40000032"}));
}
