/*
 * Tests the picture that follows the pointer while an item is held: how it looks, which window it
 * marks as its drop target, and what a release sends. Hold fills the drag globals, from which
 * CDragGump takes its picture. A test then moves and releases in screen coordinates over real or
 * fake windows. A release that is accepted ends the drag and clears gDragGump, while a refused one
 * leaves the item on the pointer, so the tests look at gDragGump and Sent() together.
 */
#include "windows/items/item_windows_fixture.h"

#include "audio/sound_manager.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "render/pictures.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "support/headless/devices.h"
#include "ui/drag_gump.h"
#include "ui/gump_fixture.h"
#include "windows/items/container_gump.h"
#include "world/tile_data.h"

namespace {

constexpr Serial kNoWorldItem = 0xFFFFFFFF;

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
    // Sets the pointer and the held item before it opens the drag, because the new gump is placed
    // round the pointer and looks at once for a target there. The reference is good until the drag
    // ends or is deleted.
    CDragGump& HoldAt(Point pointer, Serial serial, Graphic graphic)
    {
        headless::gDevices.pointer = {pointer.x, pointer.y};
        MouseManager::OnMouseMove(pointer);
        Hold(serial, graphic);
        gDragGump = OpenDragGump();
        return *static_cast<CDragGump*>(gDragGump.get());
    }

    // The handlers take points relative to the gump. The conversion is made anew in each call,
    // since it depends on where the gump stands at that moment.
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
    // Ends the first drag before another item is held; single must not be used from here on.
    delete gDragGump.get();

    Hold(Item(9), kCoins, 5);
    // Built on the stack without OpenDragGump: the globals set by Hold are enough to make the
    // picture. It measures 20 + 5 each way for the two copies.
    CDragGump stack;
    EXPECT_EQ(stack.size, (Size{25, 25}));
    EXPECT_EQ(stack.frame().at({22, 22}), kCoinColour) << "the second copy, 5 right and 5 down";
    // The lower left corner is covered by neither copy, so it stays 0.
    EXPECT_EQ(stack.frame().at({2, 22}), 0);
}

TEST_F(Dragging, AWearableOverAFreeLayerIsWornOnReleaseAndAWindowThatTakesNoDropKeepsIt)
{
    auto& paperdoll = OpenTopLevel<FakePaperdoll>(Point{400, 100}, *pPlayerObject);
    auto& bar = OpenTopLevel<FakeBar>(Point{100, 300});
    CDragGump& drag = HoldAt({20, 20}, Item(9), kHat);

    // The point is inside the bar, which covers 100, 300 to 200, 340 and keeps the default answer
    // about drops.
    MoveTo(drag, {150, 320});
    ReleaseAt(drag, {150, 320});
    ASSERT_TRUE(gDragGump) << "over the bar the item stays on the pointer";
    EXPECT_TRUE(Sent().empty());

    MoveTo(drag, {450, 150});
    // The move alone sets the target, and leaving the window clears it; no packet is sent until
    // the release.
    EXPECT_EQ(drag.dropTarget.get(), &paperdoll);
    MoveTo(drag, {150, 320});
    EXPECT_FALSE(drag.dropTarget) << "off the paperdoll, nothing is highlighted";
    MoveTo(drag, {450, 150});
    ReleaseAt(drag, {450, 150});
    EXPECT_FALSE(gDragGump);
    // The packet names the item, layer 6 from the hat's tile data, and the player as the wearer.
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
    // The pointer leaves and comes back so that the paperdoll is entered afresh, now with layer 6
    // free.
    MoveTo(drag, {20, 20});
    MoveTo(drag, {450, 150});
    ASSERT_EQ(drag.dropTarget.get(), pPaperdoll);
    delete pPaperdoll;
    // The target does not keep the window alive and reads as null once the window is deleted. The
    // release below then finds nothing there and the hat stays held.
    EXPECT_FALSE(drag.dropTarget);
    ReleaseAt(drag, {450, 150});
    EXPECT_TRUE(gDragGump);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Dragging, AContainerWindowOfSomethingOutOfReachRefusesTheDrop)
{
    files.Put(FILEID_SOUND, 81, SteadySound(2000));
    GoTo(kHome);
    Wear(kBackpackSerial, kBackpack, *pPlayerObject, Layer::Backpack);
    headless::gDevices.soundDevice = true;
    SoundManager::CSoundManager();
    SoundManager::InitDirectSound();
    Drop(Item(40), kBackpack, {106, 100, 0});
    // The window of the distant bag opens all the same; it is the drop into it that is refused.
    CGump* pFar = CGumpManager::OpenGump(CObjectManager::FindObject(Item(40)), 60, nullptr, true);
    ASSERT_TRUE(pFar && pFar->IsContainerGump());
    CDragGump& drag = HoldAt({20, 20}, Item(9), kPebble);
    const Point inside = pFar->GumpToScreenCoords({100, 100});
    MoveTo(drag, inside);
    ReleaseAt(drag, inside);
    EXPECT_TRUE(gDragGump);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(headless::PlaySound(16)[30], 2000) << "the refusal is heard";

    // The far window is closed first, so the next release cannot land on it.
    pFar->HandleRButtonUp({1, 1});
    CGump* pNear = CGumpManager::OpenGump(CObjectManager::FindObject(kBackpackSerial), 60, nullptr, true);
    ASSERT_TRUE(pNear);
    const Point inNear = pNear->GumpToScreenCoords({100, 100});
    MoveTo(drag, inNear);
    ReleaseAt(drag, inNear);
    EXPECT_FALSE(gDragGump);
    // Half of the 20 pixel picture is taken from 100, which gives 90, or 5A. The container is the
    // backpack, whose serial ends in 50, or 32 in hex.
    EXPECT_EQ(Sent(), HexPackets({"08 40000009 005A 005A 00 40000032"}));
    SoundManager::shutdown();
}

TEST_F(Dragging, TheHeldPictureShowsThePileForItsAmountAPieceByItsWindowArtAndAPlaceholderForNoArt)
{
    constexpr Graphic kGold = 3821; // a pile of 1, of 2 to 5 and of more each have art
    constexpr Graphic kPiece = 13700;
    constexpr Graphic kNoArt = 1234;
    // The three pile pictures are 10, 12 and 14 wide, so the width alone tells which one was
    // chosen.
    for (const int step : {0, 1, 2})
        files.Put(FILEID_ART, kFirstItemArt + kGold + step, SolidItemArt({10 + 2 * step, 10}, kCoinColour));
    // The first item art serves as the placeholder; its size of 7 by 7 matches no other picture
    // here.
    files.Put(FILEID_ART, kFirstItemArt, SolidItemArt({7, 7}, kItemColour));
    PutSolidGumpArt(files, 2331, {22, 22}, 0x1234);
    GoTo(kHome);
    // Must come before Hold, which copies the tile flags of the graphic into the drag globals.
    gItemTileData.Edit(kGold).flags = TileFlag::Stackable;

    struct Case {
        Graphic graphic;
        int amount;
        Size picture;
    };
    // Five gold take the second picture, 12 wide, and the copy adds 5, so 17 by 15. Six take the
    // third, so 19 by 15. A single coin is not doubled.
    const Case kCases[] = {
        {kGold, 1, {10, 10}},         {kGold, 5, {12 + 5, 10 + 5}}, // a stack is shown twice, 5 right and 5 down
        {kGold, 6, {14 + 5, 10 + 5}}, {kPiece, 1, {22, 22}},        {kNoArt, 1, {7, 7}},
    };
    for (const Case& c : kCases) {
        Hold(Item(9), c.graphic, c.amount);
        const CDragGump drag;
        EXPECT_EQ(drag.size, c.picture) << c.graphic << " x" << c.amount;
    }
    Hold(Item(9), kPiece);
    const CDragGump piece;
    EXPECT_EQ(piece.frame().at({11, 11}), 0x1234);
}

TEST_F(Dragging, AnItemlessPictureGoesOnlyOverSomethingInTheGameAreaAndAGreetingCardAnywhere)
{
    // The area is made this large so that a point exists within it where nothing is drawn, which
    // the assertion below confirms.
    gGameplayWindowPixelWidth = 4000; // far wider than the land drawn round the player
    gGameplayWindowPixelHeight = 4000;
    CGump* pGameArea = GraphicManager::pMapGump = new CMapGump;
    CGump* pBag = CGumpManager::OpenGump(CObjectManager::FindObject(kBackpackSerial), 60, nullptr, true);
    ASSERT_TRUE(pBag);
    const Point inBag = pBag->GumpToScreenCoords({100, 100});
    const Point bare{3900, 3900}; // of the game area
    ASSERT_FALSE(DrawManager::GetItemAtScreenLoc(bare + Point{-12, -12}, false)) << "nothing is drawn there";
    gEnableMessenger = false;

    CDragGump& plain = HoldAt({20, 20}, kNoWorldItem, kPebble);
    // Both refusals leave the same drag in place, which is why it can be released twice and has to
    // be deleted by hand.
    ReleaseAt(plain, inBag);
    ASSERT_TRUE(gDragGump) << "not into a container";
    ReleaseAt(plain, pGameArea->GumpToScreenCoords(bare));
    ASSERT_TRUE(gDragGump) << "nor where nothing is drawn";
    delete gDragGump.get();

    // The same two points that refused the plain picture both end the drag of a card, and neither
    // sends a packet.
    for (const Point at : {inBag, pGameArea->GumpToScreenCoords(bare)}) {
        gDragGump = OpenGreetingCardDrag(80);
        static_cast<CDragGump*>(gDragGump.get())->HandleLButtonUp(gDragGump->ScreenToGumpCoords(at));
        EXPECT_FALSE(gDragGump) << at.x << "," << at.y;
    }
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Dragging, OnAFiveSixFiveScreenEachPictureIsWidenedOnce)
{
    PutSolidGumpArt(files, 2331, {22, 22}, 0x1234);
    GoTo(kHome);
    gUse565 = true;
    Hold(Item(9), kPebble); // red, 0x7C00 in five bits a colour
    const CDragGump item;
    EXPECT_EQ(item.frame().at({10, 10}), 0xF800);
    Hold(Item(9), 13700); // window art, widened as it is drawn
    const CDragGump piece;
    // 0x1234 is widened to 0x2454. Item art and window art reach the frame by different ways, so
    // both are checked; a second widening would give 0x4894 here.
    EXPECT_EQ(piece.frame().at({11, 11}), 0x2454);
}

TEST_F(Dragging, APickUpOverAPaperdollShowsAtOnceWhereTheItemWouldBeWorn)
{
    auto& paperdoll = OpenTopLevel<FakePaperdoll>(Point{400, 100}, *pPlayerObject);
    // No MoveTo follows, so the target can only have been found while the drag was being opened.
    const CDragGump& drag = HoldAt({450, 150}, Item(9), kHat);
    EXPECT_EQ(drag.dropTarget.get(), &paperdoll) << "before the pointer has moved";
}
