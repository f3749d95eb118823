// The player's backpack against the stand-in's host: opened, its items dragged by mouse to another bag, to the ground
// and out of a stack, with the bytes the stand-in received read back.
#include "app/game_state.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "standin/host.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/screen_points.h"
#include "support/town_login.h"
#include "windows/items/container_gump.h"
#include "windows/items/stack_gump.h"
#include "world/container.h"
#include "world/player.h"

#include <gtest/gtest.h>

namespace {

constexpr uint8_t kPickUp = 0x07;
constexpr uint8_t kDrop = 0x08;
constexpr Graphic kPouch = 3702;
constexpr Graphic kBottle = 400;
constexpr Graphic kHat = 503;
constexpr Graphic kGold = 3821;
constexpr Graphic kBoard = 4006;
constexpr uint8_t kEnterKey = 13;

class Backpack : public testing::Test {
protected:
    Backpack()
    {
        sandbox.UseSampleData();
        WriteFile("zo.cfg", ReadFile("zo.cfg") + "ClientFirstLaunch=no\n");
        server.emplace(sandbox.installFolder());
        host.emplace(*server);
        client.emplace();
        client->OnEveryPass([this] { server->Poll(); });
    }

    void LogIn() { LogInToTown(*client); }

    // As a double click on it does.
    void OpenBackpack()
    {
        CDynamicObj* pBackpack = pPlayerObject->worn(Layer::Backpack);
        ASSERT_NE(pBackpack, nullptr);
        CObjectManager::UseItem(*pBackpack);
        ASSERT_TRUE(client->RunUntil([] { return BackpackWindow() && !Contents(*BackpackWindow()).empty(); }));
        client->RunFrame();
    }

    static CContainerGump* BackpackWindow()
    {
        const CContainerObj* pBackpack = AsContainer(pPlayerObject->worn(Layer::Backpack));
        CGump* pWindow = pBackpack ? pBackpack->containerGump.get() : nullptr;
        return pWindow && pWindow->IsContainerGump() ? static_cast<CContainerGump*>(pWindow) : nullptr;
    }

    static std::vector<CDynamicObj*> Contents(const CGump& window)
    {
        std::vector<CDynamicObj*> items;
        if (const CContainerObj* pContainer = AsContainer(window.owner.get())) {
            for (CDynamicObj* pItem : pContainer->contents)
                items.push_back(pItem);
        }
        return items;
    }

    static CDynamicObj* ItemOfGraphic(const CGump& window, Graphic graphic)
    {
        for (CDynamicObj* pItem : Contents(window)) {
            if (pItem->graphic() == graphic)
                return pItem;
        }
        return nullptr;
    }

    // A point of the window at which the item is the one that the window finds.
    static Point OnScreen(const CContainerGump& window, const CDynamicObj& item)
    {
        for (int y = 0; y < window.size.height; ++y) {
            for (int x = 0; x < window.size.width; ++x) {
                if (window.GetItemAt({x, y}) == &item)
                    return window.GumpToScreenCoords({x, y});
            }
        }
        ADD_FAILURE() << "the item cannot be pointed at";
        return {};
    }

    // Press, and pull the item more than the few pixels that make a drag.
    void PickUp(Point from)
    {
        client->MoveMouse(from);
        client->LeftDown(from);
        client->MoveMouse(from + Point{8, 8});
        client->Pass();
    }

    void DropAt(Point to)
    {
        client->MoveMouse(to);
        client->Pass();
        client->LeftUp(to);
        client->Pass();
    }

    Sandbox sandbox;
    std::optional<standin::Server> server;
    std::optional<standin::Host> host;
    std::optional<Scenario> client;
};

} // namespace

TEST_F(Backpack, ItsItemsGoByMouseIntoAnotherBagAndOntoTheGround)
{
    LogIn();
    OpenBackpack();
    CContainerGump* pWindow = BackpackWindow();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->gumpArt, 60);
    EXPECT_EQ(Contents(*pWindow).size(), 6u);
    SaveScreenToGallery("backpack_open");

    // Into the pouch.
    CDynamicObj* pPouch = ItemOfGraphic(*pWindow, kPouch);
    CDynamicObj* pBottle = ItemOfGraphic(*pWindow, kBottle);
    ASSERT_TRUE(pPouch && pBottle);
    const Serial pouch = pPouch->serial;
    const Serial bottle = pBottle->serial;
    const Point onPouch = OnScreen(*pWindow, *pPouch);
    server->Forget();
    PickUp(OnScreen(*pWindow, *pBottle));
    ASSERT_TRUE(gDragGump);
    ASSERT_EQ(server->Count(kPickUp), 1u);
    EXPECT_EQ(server->Last(kPickUp).u32(1), bottle);
    DropAt(onPouch);
    ASSERT_EQ(server->Count(kDrop), 1u);
    const standin::Received into = server->Last(kDrop);
    EXPECT_EQ(into.u32(1), bottle);
    EXPECT_EQ(into.u16(5), 0xFFFF);
    EXPECT_EQ(into.u32(10), pouch);
    EXPECT_FALSE(gDragGump);
    ASSERT_TRUE(client->RunUntil([&] {
        const CDynamicObj* pMoved = CObjectManager::FindObject(bottle);
        return pMoved && pMoved->pContainer == FindContainer(pouch);
    }));

    // Onto the ground, three tiles off and then four: the second is refused and the hat stays on the pointer.
    CDynamicObj* pHat = ItemOfGraphic(*pWindow, kHat);
    ASSERT_NE(pHat, nullptr);
    const Serial hat = pHat->serial;
    const Location& at = pPlayerObject->position;
    const std::optional<Point> far = ScreenPointOnLand({at.x + 4, at.y, 0});
    const std::optional<Point> near = ScreenPointOnLand({at.x + 3, at.y, 0});
    ASSERT_TRUE(far && near);
    server->Forget();
    PickUp(OnScreen(*pWindow, *pHat));
    ASSERT_TRUE(gDragGump);
    const Size held = gDragGump->size;
    const Point toTile{held.width / 2 - 22, held.height / 2 - 22}; // the drop looks this far from the pointer
    DropAt(*far - toTile);
    EXPECT_EQ(server->Count(kDrop), 0u);
    EXPECT_TRUE(gDragGump) << "still on the pointer";
    DropAt(*near - toTile);
    ASSERT_EQ(server->Count(kDrop), 1u);
    const standin::Received ground = server->Last(kDrop);
    EXPECT_EQ(ground.u32(1), hat);
    EXPECT_EQ(ground.u16(5), at.x + 3);
    EXPECT_EQ(ground.u16(7), at.y);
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
    CDynamicObj* pGold = ItemOfGraphic(*pWindow, kGold);
    ASSERT_NE(pGold, nullptr);
    ASSERT_EQ(pGold->amount, 50);
    const Serial gold = pGold->serial;
    server->Forget();
    const Point from = OnScreen(*pWindow, *pGold);
    PickUp(from);
    client->LeftUp(from + Point{8, 8});
    client->RunFrame();
    CGump* pStack = FindTopLevelGump(&CGump::IsStackGump);
    ASSERT_NE(pStack, nullptr);
    EXPECT_EQ(static_cast<CStackGump*>(pStack)->amountText, "50");

    client->MoveMouse(from + Point{200, 150}); // so that the pointer hides nothing
    client->Type(u"7");
    client->RunFrame();
    EXPECT_EQ(static_cast<CStackGump*>(pStack)->amountText, "7");
    SaveScreenToGallery("stack_split_window_typed");
    client->Press(kEnterKey);
    EXPECT_FALSE(FindTopLevelGump(&CGump::IsStackGump));
    ASSERT_EQ(server->Count(kPickUp), 1u);
    EXPECT_EQ(server->Last(kPickUp).u32(1), gold);
    EXPECT_EQ(server->Last(kPickUp).u16(5), 7);
    EXPECT_TRUE(gDragGump);
    // The stand-in leaves the other 43 in the backpack, as an item of their own.
    ASSERT_TRUE(client->RunUntil([&] {
        const CDynamicObj* pRest = ItemOfGraphic(*pWindow, kGold);
        return pRest && pRest->amount == 43;
    }));
}

TEST_F(Backpack, ABagAndAGameBoardInItOpenByADoubleClick)
{
    LogIn();
    OpenBackpack();
    CContainerGump* pWindow = BackpackWindow();
    ASSERT_NE(pWindow, nullptr);
    for (const Graphic graphic : {kPouch, kBoard}) {
        const CDynamicObj* pItem = ItemOfGraphic(*pWindow, graphic);
        ASSERT_NE(pItem, nullptr);
        const Serial serial = pItem->serial;
        client->DoubleClick(OnScreen(*pWindow, *pItem));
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
    const CGump* pBoard = FindContainer(ItemOfGraphic(*pWindow, kBoard)->serial)->containerGump;
    EXPECT_EQ(pBoard->gumpArt, 2330);
    EXPECT_EQ(pBoard->size.height, 230) << "the picture and the strip above it";
    // Beside the backpack, taken by its rim below the strip, so that all three windows show.
    const Point rim = pBoard->GumpToScreenCoords({4, 30});
    const Point beside = pWindow->screenPosition() + Point{pWindow->size.width + 4, 0};
    client->Drag(rim, rim + (beside - pBoard->screenPosition()));
    client->RunFrame();
    EXPECT_EQ(pBoard->screenPosition(), beside);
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
    PickUp(OnScreen(*pWindow, *ItemOfGraphic(*pWindow, kBottle)));
    ASSERT_TRUE(gDragGump);
    const int startX = host->walker()->place().x;
    const Point east{520, 380}; // down and to the right of the player
    client->MoveMouse(east);
    client->RightDown(east);
    ASSERT_TRUE(client->RunUntil([&] { return host->walker()->place().x >= startX + 2; }));
    client->RightUp(east);
    client->Run(500);
    EXPECT_TRUE(gDragGump) << "the bottle is still held";
    EXPECT_EQ(server->Count(kDrop), 0u);
}
