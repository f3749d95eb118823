// The player's backpack against the stand-in's host: opened, its items dragged by mouse to another bag, to the ground
// and out of a stack, with the bytes the stand-in received read back.
#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "sampledata/content/town_plan.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/objects.h"
#include "standin/host.h"
#include "standin/town.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/screen_points.h"
#include "support/town_login.h"
#include "support/town_scenario.h"
#include "text/bark_gump.h"
#include "text/text_manager.h"
#include "windows/items/container_gump.h"
#include "windows/items/stack_gump.h"
#include "world/container.h"
#include "world/player.h"

#include <gtest/gtest.h>

namespace {

// In a pick-up the serial is read at byte 1 and the amount at byte 5. In a drop the serial is at
// 1, x at 5, y at 7, z at 9 and the container at 10.
constexpr uint8_t kPickUp = 0x07;
constexpr uint8_t kDrop = 0x08;
constexpr Graphic kPouch = 3702;
constexpr Graphic kBottle = 400;
constexpr Graphic kHat = 503;
constexpr Graphic kGold = 3821;
constexpr Graphic kBoard = 4006;
constexpr uint8_t kEnterKey = 13;

// A test logs in, opens the backpack and drags with the mouse, then checks both the messages the
// server received and the state of the client. An ASSERT in a helper ends only that helper, so the
// tests check the window again themselves.
class Backpack : public TownScenario {
protected:
    // As a double click on it does.
    void OpenBackpack()
    {
        CDynamicObj* pBackpack = pPlayerObject->worn(Layer::Backpack);
        ASSERT_NE(pBackpack, nullptr);
        CObjectManager::UseItem(*pBackpack);
        // The window may be there before its contents, so both are waited for; the extra frame
        // then draws them.
        ASSERT_TRUE(client->RunUntil([] { return BackpackWindow() && !Contents(*BackpackWindow()).empty(); }));
        client->RunFrame();
    }

    static std::vector<CDynamicObj*> Contents(const CGump& window)
    {
        std::vector<CDynamicObj*> items;
        // A window whose owner is no container gives an empty list.
        if (const CContainerObj* pContainer = AsContainer(window.owner.get())) {
            for (CDynamicObj* pItem : pContainer->contents)
                items.push_back(pItem);
        }
        return items;
    }

    // A point of the game area at which the pointer is over one thing and a drop of a picture of this size looks for
    // its tile over another, or over nothing when `atPointer` is null.
    static std::optional<Point> DropPoint(const CDrawItem* pAtPointer, const CDrawItem& atTile, Size held)
    {
        const std::optional<Point> near = ScreenPointOn(atTile);
        if (!near)
            return std::nullopt;
        constexpr int kSearchReach = 30;
        // A drop looks for its tile at the pointer plus this offset, which depends on the held
        // picture. For one of 20 by 30 it is (-12, -7), for one of 44 by 44 it is nothing.
        const Point toTile{held.width / 2 - 22, held.height / 2 - 22};
        const Point gameArea{gGameAreaX, gGameAreaY};
        // Tries every second pixel up to 30 away in both directions, 31 by 31 points, starting
        // from the top left.
        for (int dy = -kSearchReach; dy <= kSearchReach; dy += 2) {
            for (int dx = -kSearchReach; dx <= kSearchReach; dx += 2) {
                // The offset is taken off so that the lookup, not the pointer, falls near the
                // tile. Both lookups work in game-area pixels, so the corner of that area is
                // subtracted here and added again to the result.
                const Point pointer = *near - toTile + Point{dx, dy} - gameArea;
                if (CObjectManager::GetObjAtScreenLoc(pointer) == pAtPointer &&
                    DrawManager::GetItemAtScreenLoc(pointer + toTile, false) == &atTile)
                    return pointer + gameArea;
            }
        }
        return std::nullopt;
    }
};

} // namespace

TEST_F(Backpack, ItsItemsGoByMouseIntoAnotherBagAndOntoTheGround)
{
    LogIn();
    OpenBackpack();
    CContainerGump* pWindow = BackpackWindow();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->gumpArt, 60);
    EXPECT_EQ(Contents(*pWindow).size(), 7u);
    SaveScreenToGallery("backpack_open");

    // Into the pouch.
    CDynamicObj* pPouch = ItemInWindow(pWindow, kPouch);
    CDynamicObj* pBottle = ItemInWindow(pWindow, kBottle);
    ASSERT_TRUE(pPouch && pBottle);
    // The serials are kept because the bottle is looked up afresh after its move, not through the
    // old pointer.
    const Serial pouch = pPouch->serial;
    const Serial bottle = pBottle->serial;
    const Point onPouch = OnItem(*pWindow, *pPouch);
    // Drops what was received during login and opening, so that the counts below start from zero.
    server->Forget();
    PickUp(OnItem(*pWindow, *pBottle));
    ASSERT_TRUE(gDragGump);
    ASSERT_EQ(server->Count(kPickUp), 1u);
    EXPECT_EQ(server->Last(kPickUp).u32(1), bottle);
    DropAt(onPouch);
    ASSERT_EQ(server->Count(kDrop), 1u);
    const standin::Received into = server->Last(kDrop);
    EXPECT_EQ(into.u32(1), bottle);
    // A drop onto a bag's picture names no place inside it: x is 0xFFFF, and the container is the
    // pouch, not the backpack whose window it was dropped in.
    EXPECT_EQ(into.u16(5), 0xFFFF);
    EXPECT_EQ(into.u32(10), pouch);
    EXPECT_FALSE(gDragGump);
    // The client has let go of the bottle by now, but it lies in the pouch only once the server's
    // answer has been handled.
    ASSERT_TRUE(client->RunUntil([&] {
        const CDynamicObj* pMoved = CObjectManager::FindObject(bottle);
        return pMoved && pMoved->pContainer == FindContainer(pouch);
    }));

    // Onto the ground, three tiles off and then four: the second is refused and the hat stays on the pointer.
    CDynamicObj* pHat = ItemInWindow(pWindow, kHat);
    ASSERT_NE(pHat, nullptr);
    const Serial hat = pHat->serial;
    const Location& at = pPlayerObject->position;
    // Both points are found before the hat is picked up, while nothing hangs on the pointer.
    const std::optional<Point> far = ScreenPointOnLand({at.x + 4, at.y, 0});
    const std::optional<Point> near = ScreenPointOnLand({at.x + 3, at.y, 0});
    ASSERT_TRUE(far && near);
    server->Forget();
    PickUp(OnItem(*pWindow, *pHat));
    ASSERT_TRUE(gDragGump);
    const Size held = gDragGump->size;
    const Point toTile{held.width / 2 - 22, held.height / 2 - 22}; // the drop looks this far from the pointer
    // Taking the offset off again makes the drop look at the chosen tile itself.
    DropAt(*far - toTile);
    // The client refuses by itself: nothing is sent, and the same drag goes on to the nearer tile
    // without a second pick-up.
    EXPECT_EQ(server->Count(kDrop), 0u);
    EXPECT_TRUE(gDragGump) << "still on the pointer";
    DropAt(*near - toTile);
    ASSERT_EQ(server->Count(kDrop), 1u);
    const standin::Received ground = server->Last(kDrop);
    EXPECT_EQ(ground.u32(1), hat);
    EXPECT_EQ(ground.u16(5), at.x + 3);
    EXPECT_EQ(ground.u16(7), at.y);
    // All ones in the container field mean the ground, and then x and y are map tiles.
    EXPECT_EQ(ground.u32(10), 0xFFFFFFFFu);
    ASSERT_TRUE(client->RunUntil([&] {
        const CDynamicObj* pLying = CObjectManager::FindObject(hat);
        return pLying && !pLying->pContainer && pLying->inWorld;
    }));
}

TEST_F(Backpack, TypingAnAmountPicksUpThatManyOfAStack)
{
    LogIn();
    OpenBackpack();
    CContainerGump* pWindow = BackpackWindow();
    ASSERT_NE(pWindow, nullptr);
    CDynamicObj* pGold = ItemInWindow(pWindow, kGold);
    ASSERT_NE(pGold, nullptr);
    ASSERT_EQ(pGold->amount, 50);
    const Serial gold = pGold->serial;
    server->Forget();
    const Point from = OnItem(*pWindow, *pGold);
    PickUp(from);
    // Letting go of a stack this close to where it was taken leaves the window that asks for an
    // amount, filled in with the whole stack.
    client->LeftUp(from + Point{8, 8});
    client->RunFrame();
    CGump* pStack = FindTopLevelGump(&CGump::IsStackGump);
    ASSERT_NE(pStack, nullptr);
    EXPECT_EQ(static_cast<CStackGump*>(pStack)->amountText, "50");

    client->MoveMouse(from + Point{200, 150}); // so that the pointer hides nothing
    client->Type(u"7");
    client->RunFrame();
    // The first key replaces the suggested amount; added to it, the text would be 507.
    EXPECT_EQ(static_cast<CStackGump*>(pStack)->amountText, "7");
    SaveScreenToGallery("stack_split_window_typed");
    client->Press(kEnterKey);
    // Enter closes the window, so pStack must not be used from here on.
    EXPECT_FALSE(FindTopLevelGump(&CGump::IsStackGump));
    // A count of one also shows that no pick-up was sent while the amount was still open.
    ASSERT_EQ(server->Count(kPickUp), 1u);
    EXPECT_EQ(server->Last(kPickUp).u32(1), gold);
    EXPECT_EQ(server->Last(kPickUp).u16(5), 7);
    EXPECT_TRUE(gDragGump);
    // The stand-in leaves the other 43 in the backpack, as an item of their own.
    ASSERT_TRUE(client->RunUntil([&] {
        // Searched for by graphic on each pass, since the rest need not have the serial of the
        // gold that was picked up. Of 50 pieces, 7 are gone.
        const CDynamicObj* pRest = ItemInWindow(pWindow, kGold);
        return pRest && pRest->amount == 43;
    }));
}

TEST_F(Backpack, ABagAndAGameBoardInItOpenByADoubleClick)
{
    LogIn();
    OpenBackpack();
    CContainerGump* pWindow = BackpackWindow();
    ASSERT_NE(pWindow, nullptr);
    // The pouch comes first and is moved aside inside the loop, so that the board can still be
    // clicked in the backpack.
    for (const Graphic graphic : {kPouch, kBoard}) {
        const CDynamicObj* pItem = ItemInWindow(pWindow, graphic);
        ASSERT_NE(pItem, nullptr);
        const Serial serial = pItem->serial;
        client->DoubleClick(OnItem(*pWindow, *pItem));
        // The container, its window and its contents can arrive in separate steps, and the test
        // goes on only when all three are there.
        ASSERT_TRUE(client->RunUntil([&] {
            const CContainerObj* pInner = FindContainer(serial);
            return pInner && pInner->containerGump && !pInner->contents.empty();
        }));
        if (graphic == kPouch) { // taken by its top edge out of the way of the next
            const Point edge = FindContainer(serial)->containerGump->GumpToScreenCoords({24, 12});
            client->Drag(edge, edge + Point{380, 240});
            client->RunFrame();
        }
    }
    const CGump* pBoard = FindContainer(ItemInWindow(pWindow, kBoard)->serial)->containerGump;
    EXPECT_EQ(pBoard->gumpArt, 2330);
    EXPECT_EQ(pBoard->size.height, 230) << "the picture and the strip above it";
    // Beside the backpack, taken by its rim below the strip, so that all three windows show.
    const Point rim = pBoard->GumpToScreenCoords({4, 30});
    // Level with the top of the backpack's window and 4 pixels to the right of its edge.
    const Point beside = pWindow->screenPosition() + Point{pWindow->size.width + 4, 0};
    // The drag covers the difference between the two corners, so the window ends exactly there
    // wherever on the rim it was taken.
    client->Drag(rim, rim + (beside - pBoard->screenPosition()));
    client->RunFrame();
    EXPECT_EQ(pBoard->screenPosition(), beside);
    // Moves the pointer off the windows before the picture is saved.
    client->MoveMouse({620, 460});
    client->RunFrame();
    SaveScreenToGallery("backpack_pouch_and_board");
}

TEST_F(Backpack, TheRightButtonWalksThePlayerWhileAnItemIsHeld)
{
    LogIn();
    OpenBackpack();
    CContainerGump* pWindow = BackpackWindow();
    ASSERT_NE(pWindow, nullptr);
    PickUp(OnItem(*pWindow, *ItemInWindow(pWindow, kBottle)));
    ASSERT_TRUE(gDragGump);
    // The place comes from the host, so the walk counts only in steps that the server has taken
    // in, not in those the client merely shows.
    const int startX = host->walker()->place().x;
    const Point east{520, 380}; // down and to the right of the player
    client->MoveMouse(east);
    client->RightDown(east);
    ASSERT_TRUE(client->RunUntil([&] { return host->walker()->place().x >= startX + 2; }));
    client->RightUp(east);
    // Gives a late drop time to reach the server before the count is checked.
    client->Run(500);
    EXPECT_TRUE(gDragGump) << "the bottle is still held";
    EXPECT_EQ(server->Count(kDrop), 0u);
}

TEST_F(Backpack, AnItemDroppedOnATableRestsOnItsTopAndOneThatWouldLandOnAFenceStaysHeld)
{
    LogIn();
    const Location& at = pPlayerObject->position;
    // Serials picked by the test, so that it can find both items again once the client has them.
    constexpr Serial kTable = 0x40009001;
    constexpr Serial kFence = 0x40009002;
    // Both stand two tiles from the player, nearer than the three tiles at which a drop on the
    // ground is still accepted.
    server->Send(standin::GroundItem(
        {.serial = kTable, .graphic = sample::town::item::Table, .x = at.x + 2, .y = at.y, .z = at.z}));
    server->Send(standin::GroundItem(
        {.serial = kFence, .graphic = sample::town::item::FenceX, .x = at.x, .y = at.y + 2, .z = at.z}));
    ASSERT_TRUE(
        client->RunUntil([&] { return CObjectManager::FindObject(kTable) && CObjectManager::FindObject(kFence); }));
    // Points on the screen are searched for among drawn things, so the new items need a frame
    // first.
    client->RunFrame();
    OpenBackpack();
    CContainerGump* pWindow = BackpackWindow();
    ASSERT_NE(pWindow, nullptr);
    const Serial hat = ItemInWindow(pWindow, kHat)->serial;
    server->Forget();
    PickUp(OnItem(*pWindow, *ItemInWindow(pWindow, kHat)));
    ASSERT_TRUE(gDragGump);
    const Size held = gDragGump->size;

    // The pointer is over bare land while the tile lookup hits the fence, so a refusal can come
    // only from the place where the hat would land, not from what is pointed at.
    const std::optional<Point> onFence = DropPoint(nullptr, *CObjectManager::FindObject(kFence), held);
    ASSERT_TRUE(onFence) << "no point of bare land whose drop looks at the fence";
    DropAt(*onFence);
    EXPECT_EQ(server->Count(kDrop), 0u);
    ASSERT_TRUE(gDragGump) << "the fence is in the way";

    CDynamicObj* pTable = CObjectManager::FindObject(kTable);
    // Here the pointer and the lookup both hit the table. The hat is still held from the refused
    // drop.
    const std::optional<Point> onTable = DropPoint(pTable, *pTable, held);
    ASSERT_TRUE(onTable);
    DropAt(*onTable);
    ASSERT_EQ(server->Count(kDrop), 1u);
    const standin::Received drop = server->Last(kDrop);
    EXPECT_EQ(drop.u32(1), hat);
    EXPECT_EQ(drop.u16(5), at.x + 2);
    EXPECT_EQ(drop.u16(7), at.y);
    // The drop carries the table's own tile, with z raised from the ground to its top.
    EXPECT_EQ(drop.u8(9), at.z + 6) << "the table is 6 high";
    EXPECT_EQ(drop.u32(10), 0xFFFFFFFFu);
}

TEST_F(Backpack, TheNameOverAnItemInTheBagLetsADropThrough)
{
    LogIn();
    OpenBackpack();
    CContainerGump* pWindow = BackpackWindow();
    ASSERT_NE(pWindow, nullptr);
    server->Forget();
    PickUp(OnItem(*pWindow, *ItemInWindow(pWindow, kBottle)));
    ASSERT_TRUE(gDragGump);

    // The name of the book, as the answer to a click on it that came late.
    CDynamicObj* pBook = ItemInWindow(pWindow, sample::town::item::Book);
    ASSERT_NE(pBook, nullptr);
    // No click on the book is made here, so its place is written into grab by hand, in the
    // window's own coordinates.
    pWindow->grab = pWindow->ScreenToGumpCoords(OnItem(*pWindow, *pBook));
    const CBarkGump* pName = ShowBark(pBook, "a book", 0, kSystemFont, nullptr, false);
    ASSERT_NE(pName, nullptr);
    std::optional<Point> onName; // a point of its letters over the bag
    const Rect name = pName->screenRect();
    // The rectangle alone is not enough: a point counts only if the hit test finds the name there
    // and the bag's window lies beneath. The first such point ends both loops.
    for (int y = name.top; y < name.bottom && !onName; ++y) {
        for (int x = name.left; x < name.right && !onName; ++x) {
            if (CGumpManager::GetGumpAt({x, y}, gDragGump.get()) == pName && pWindow->screenRect().contains({x, y}))
                onName = Point{x, y};
        }
    }
    ASSERT_TRUE(onName);
    DropAt(*onName);
    EXPECT_FALSE(gDragGump);
    ASSERT_EQ(server->Count(kDrop), 1u);
    // What lies under the letters decides which container it is, so the test rules out only the
    // ground.
    EXPECT_NE(server->Last(kDrop).u32(10), 0xFFFFFFFFu) << "into the bag, or a bag in it";
}
