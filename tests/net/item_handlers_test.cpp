/*
 * Runs server packets about items through their handlers and checks the object list, the layers of
 * mobiles, the containers and the open windows that result. Each test sets up a world with the
 * fixture's helpers and writes the packet as hex; Handle turns it into bytes and calls the handler
 * directly. The pick-up tests depend on order: GetObject takes the item out of the object list and
 * leaves a record of it in globals, and a later refusal rebuilds the item from that record.
 */
#include "net/wire.h"
#include "world/world_fixture.h"

#include "net/handlers/items.h"
#include "shared/base/gumps_manager.h"
#include "world/container.h"
#include "world/corpse.h"
#include "world/tile_data.h"

namespace {

class ItemHandlers : public WorldFixture {
protected:
    // The record of the last pick-up is global and outlives a test. Zero stands for no pick-up
    // yet, which the test of a refusal before the first pick-up relies on.
    ItemHandlers() { gDragItemSerial = 0; }
    ~ItemHandlers() override { delete gDragGump.get(); }

    static void Handle(void (*pHandler)(Packet), std::string_view hex)
    {
        const std::vector<uint8_t> bytes = FromHex(hex);
        pHandler(Packet(bytes));
    }

    static constexpr Graphic kCorpse = 8198;

    static int WindowCount()
    {
        int count = 0;
        for ([[maybe_unused]] CGump* pGump : TopLevelGumps())
            ++count;
        return count;
    }
};

} // namespace

TEST_F(ItemHandlers, ARefusedPickUpPutsTheItemBackOnItsWearerInItsContainerOrOnTheGround)
{
    CDynamicObj* pTorch = Wear(Item(1), kTorch, *pPlayerObject, Layer::OffHand);
    // A marked hue, so that the restored torch is told apart from one made new from its graphic
    // alone.
    pTorch->hue = 33;
    Drop(Item(5), kBag, {100, 101, 0});
    Pack(Item(6), kCoins, Item(5), {44, 65}, 10);
    Drop(Item(7), kPebble, {101, 100, 0});

    // From here on the old pointer is not used: a pick-up takes the object out of the list, so the
    // checks find the restored one by its serial.
    CObjectManager::GetObject(*pTorch);
    ASSERT_FALSE(CObjectManager::FindObject(Item(1)));
    Handle(HandlePickUpRejected, "27 07");
    const CDynamicObj* pBack = CObjectManager::FindObject(Item(1));
    ASSERT_NE(pBack, nullptr);
    EXPECT_EQ(pPlayerObject->worn(Layer::OffHand), pBack);
    EXPECT_EQ(pBack->hue, 33);
    EXPECT_FALSE(gDragInProgress);
    EXPECT_FALSE(gDragGump);

    // Lifts 3 of the 10 coins, so an amount of 10 afterwards would mean that the refusal used the
    // stack's count and not the held one.
    CObjectManager::GetObject(*CObjectManager::FindObject(Item(6)), 3);
    Handle(HandlePickUpRejected, "27 01");
    const CDynamicObj* pCoins = CObjectManager::FindObject(Item(6));
    ASSERT_NE(pCoins, nullptr);
    EXPECT_EQ(pCoins->pContainer, FindContainer(Item(5)));
    EXPECT_EQ(pCoins->position, (Location{44, 65, 0}));
    EXPECT_EQ(pCoins->amount, 3) << "the amount that was held";

    CObjectManager::GetObject(*CObjectManager::FindObject(Item(7)));
    Handle(HandlePickUpRejected, "27 00");
    const CDynamicObj* pPebble = CObjectManager::FindObject(Item(7));
    ASSERT_NE(pPebble, nullptr);
    EXPECT_EQ(pPebble->pContainer, nullptr);
    EXPECT_EQ(pPebble->position, (Location{101, 100, 0}));
    EXPECT_TRUE(pPebble->inWorld);

    // Once the server has placed the item again, a late refusal leaves it there.
    Drop(Item(7), kPebble, {102, 102, 0});
    Handle(HandlePickUpRejected, "27 00");
    EXPECT_EQ(CObjectManager::FindObject(Item(7))->position, (Location{102, 102, 0}));
}

TEST_F(ItemHandlers, NothingIsPutBackBeforeTheFirstPickUpOrWhenItsHolderHasGone)
{
    const size_t before = gDynamicObjects.size();
    Handle(HandlePickUpRejected, "27 00");
    EXPECT_EQ(gDynamicObjects.size(), before) << "nothing has been picked up yet";

    Drop(Item(5), kBag, {100, 101, 0});
    CObjectManager::GetObject(*Pack(Item(6), kPebble, Item(5), {44, 65}));
    // The bag goes while its pebble is held, so the refusal finds nothing under the remembered
    // holder's serial.
    CObjectManager::FindObject(Item(5))->Release();
    Handle(HandlePickUpRejected, "27 00");
    EXPECT_FALSE(CObjectManager::FindObject(Item(6))) << "its container is gone";

    // Known again by its serial, a container that came back takes the item.
    Drop(Item(5), kBag, {100, 101, 0});
    // The failed attempt above must not have erased the record: the same refusal now succeeds
    // without another pick-up.
    Handle(HandlePickUpRejected, "27 00");
    ASSERT_TRUE(CObjectManager::FindObject(Item(6)));
    EXPECT_EQ(CObjectManager::FindObject(Item(6))->pContainer, FindContainer(Item(5)));
}

TEST_F(ItemHandlers, AHeldCorpseComesBackAsACorpse)
{
    gItemTileData.Edit(kCorpse).flags = TileFlag::Container;
    CDynamicObj* pCorpse = Drop(Item(3), kCorpse, {101, 101, 0}, 400);
    ASSERT_TRUE(AsCorpse(pCorpse));
    CObjectManager::GetObject(*pCorpse);
    Handle(HandlePickUpRejected, "27 09");
    EXPECT_TRUE(AsCorpse(CObjectManager::FindObject(Item(3))));
}

TEST_F(ItemHandlers, AListOfContentsReplacesWhatTheContainerHeld)
{
    Drop(Item(5), kBag, {100, 101, 0});
    Pack(Item(6), kPebble, Item(5), {10, 10});
    // The container's serial stands in each entry and not in the header, so a count of 0 names no
    // container to empty.
    Handle(HandleContainerContents, "3C 0000 0000");
    EXPECT_TRUE(CObjectManager::FindObject(Item(6))) << "an empty list changes nothing";

    // An entry is serial, graphic, one byte, amount, x, y, container and hue. The first gives an
    // amount of 7 at (0x2C, 0x41) = (44, 65) in 0x40000005. The pebble packed above is in neither
    // entry, so it has to go.
    Handle(HandleContainerContents, "3C 0029 0002"
                                    " 40000008 03EC 00 0007 002C 0041 40000005 0000"
                                    " 40000009 03E8 00 0001 0050 0060 40000005 0021");
    EXPECT_FALSE(CObjectManager::FindObject(Item(6)));
    const CDynamicObj* pCoins = CObjectManager::FindObject(Item(8));
    ASSERT_NE(pCoins, nullptr);
    EXPECT_EQ(pCoins->amount, 7);
    EXPECT_EQ(pCoins->position, (Location{44, 65, 0}));
    const CDynamicObj* pPebble = CObjectManager::FindObject(Item(9));
    ASSERT_NE(pPebble, nullptr);
    EXPECT_EQ(pPebble->hue, 0x21);
    EXPECT_FALSE(gLoadingContainerContents);
}

TEST_F(ItemHandlers, AnEquippedItemGoesOnItsMobileAndOnlyThePlayersTakeTheNewGraphic)
{
    CMobile* pOther = Move(0x50, {102, 100, 0});
    // Both lie on the ground as pebbles, and the first two packets name 0x03EB, the torch; the
    // graphic afterwards tells whether the packet's or the old one was kept.
    Drop(Item(1), kPebble, {101, 100, 0});
    Drop(Item(2), kPebble, {101, 101, 0});

    Handle(HandleEquipItem, "2E 40000001 03EB 00 02 00000001 0021");
    const CDynamicObj* pOnPlayer = CObjectManager::FindObject(Item(1));
    ASSERT_EQ(pPlayerObject->worn(Layer::OffHand), pOnPlayer);
    EXPECT_EQ(pOnPlayer->graphic(), kTorch);
    EXPECT_EQ(pOnPlayer->hue, 0x21);

    Handle(HandleEquipItem, "2E 40000002 03EB 00 02 00000050 0000");
    ASSERT_EQ(pOther->worn(Layer::OffHand), CObjectManager::FindObject(Item(2)));
    EXPECT_EQ(pOther->worn(Layer::OffHand)->graphic(), kPebble) << "another mobile's item keeps its graphic";

    Handle(HandleEquipItem, "2E 40000003 03EB 00 02 00000077 0000");
    EXPECT_FALSE(CObjectManager::FindObject(Item(3))) << "no such mobile";
    // The two bytes of the hue are missing, and no item is made from the part that did arrive.
    Handle(HandleEquipItem, "2E 40000004 03E9 00 02 00000050");
    EXPECT_FALSE(CObjectManager::FindObject(Item(4))) << "cut short";

    // 0x50 is the serial of pOther, put where the item's belongs.
    Handle(HandleEquipItem, "2E 00000050 03E9 00 03 00000001 0000");
    EXPECT_FALSE(pPlayerObject->worn(Layer::Shoes)) << "a mobile is worn by nobody";
    EXPECT_EQ(FindMobile(0x50), pOther);
    const size_t objects = gDynamicObjects.size();
    Handle(HandleEquipItem, "2E 40000011 03E8 00 40 00000001 0000");
    EXPECT_EQ(gDynamicObjects.size(), objects) << "no layer 64: nothing is left behind";

    // This serial is new, so the handler creates the object itself. Layer 2 of pOther already
    // holds item 2, and the newcomer is the one found there afterwards.
    Handle(HandleEquipItem, "2E 40000010 03E9 00 02 00000050 0000");
    EXPECT_TRUE(AsContainer(pOther->worn(Layer::OffHand))) << "a new item of a container graphic is a container";
}

TEST_F(ItemHandlers, AContainerWindowOpensOnceAndNoWindowOpensWithoutItsObject)
{
    Drop(Item(5), kBag, {100, 101, 0});
    Handle(HandleOpenContainer, "24 40000005 003C");
    const CContainerObj* pBag = FindContainer(Item(5));
    ASSERT_TRUE(pBag->containerGump);
    EXPECT_EQ(pBag->containerGump->gumpArt, 60);
    const CGump* pFirst = pBag->containerGump;
    Handle(HandleOpenContainer, "24 40000005 003C");
    EXPECT_EQ(pBag->containerGump.get(), pFirst);
    EXPECT_EQ(WindowCount(), 1);

    // Of a serial that is not known: the spellbook, the paperdoll, the shop, the stack and a container window.
    for (const char* pId : {"FFFF", "000A", "0030", "0031", "003C"}) {
        Handle(HandleOpenContainer, std::string("24 40000077 ") + pId);
        EXPECT_EQ(WindowCount(), 1) << pId;
    }
    // Ends because a deleted gump leaves the list that gFrontGump heads.
    while (gFrontGump)
        delete gFrontGump;
}

TEST_F(ItemHandlers, AnItemAddedToAContainerLiesWhereItWasSentAndTheEndsOfADragLetTheNextBegin)
{
    Drop(Item(5), kBag, {100, 101, 0});
    gLoadingContainerContents = true;
    Handle(HandleAddItemToContainer, "25 40000008 03EC 00 0007 002C 0041 40000005 0021");
    EXPECT_FALSE(gLoadingContainerContents);
    const CDynamicObj* pCoins = CObjectManager::FindObject(Item(8));
    ASSERT_NE(pCoins, nullptr);
    EXPECT_EQ(pCoins->pContainer, FindContainer(Item(5)));
    EXPECT_EQ(pCoins->position, (Location{44, 65, 0}));
    EXPECT_EQ(pCoins->amount, 7);
    Handle(HandleAddItemToContainer, "25 40000009 03EC 00 0007 002C 0041 40000077 0021");
    EXPECT_FALSE(CObjectManager::FindObject(Item(9))) << "no such container";

    for (const char* pHex : {"28 0000 0000", "29"}) {
        gDragInProgress = true;
        // The second character of the hex tells the packets apart: 28 goes to HandleDragEndAt, 29
        // to HandleDragEnd.
        Handle(pHex[1] == '8' ? HandleDragEndAt : HandleDragEnd, pHex);
        EXPECT_FALSE(gDragInProgress) << pHex;
    }
}
