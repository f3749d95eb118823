/*
 * Feeds raw server packets, written as hexadecimal text, to the handlers for world objects and
 * checks the global state they change: the object table, the player, the map center, the walk
 * queue and the session's marks. Handle turns the text into a packet and calls one handler
 * directly, without going through the dispatcher. The fixture starts each test with a reset walk
 * queue and one session. Within a test the packets build on each other, so their order matters: a
 * mobile has to exist before an update can move it, and a corpse before its equipment is listed.
 */
#include "net/wire.h"
#include "world/world_fixture.h"

#include "app/game_state.h"
#include "net/handlers/objects.h"
#include "shared/base/multcli_login.h"
#include "world/corpse.h"
#include "world/map_manager.h"
#include "world/path_manager.h"
#include "world/walking.h"

#include <algorithm>

namespace {

class ObjectHandlers : public WorldFixture {
protected:
    ObjectHandlers()
    {
        // The walk queue is global and outlives a test. A step left over from an earlier one would
        // spoil counts such as the single queued step expected after the first forced move.
        ResetWalkQueue();
        gConnStateList.emplace_back();
        // The list owns the session and gSession only points into it, so the address is taken once
        // the element is there.
        gSession = &gConnStateList.back();
    }

    // The pointer is cleared before the list, since it would otherwise refer to a destroyed
    // element. This runs ahead of the base destructor, which therefore finds no session.
    ~ObjectHandlers() override
    {
        gSession = nullptr;
        gConnStateList.clear();
    }

    static void Handle(void (*pHandler)(Packet), std::string_view hex)
    {
        // The vector is a named local so that the bytes live until the handler has returned, even
        // if the packet merely refers to them.
        const std::vector<uint8_t> bytes = FromHex(hex);
        pHandler(Packet(bytes));
    }
};

// The serial is given without the item bit, which the test adds through Item(): 5 stands for
// 0x40000005 on the wire. Where a packet leaves a field out, the case holds the default the
// handler must supply: an amount of 1, and 0 for the frame offset, hue and flags.
struct ItemCase {
    const char* pHex;
    Serial serial;
    Graphic graphic;
    int frameOffset;
    int amount;
    Location at;
    Hue hue;
    uint8_t flags;
};

} // namespace

TEST_F(ObjectHandlers, AWorldItemCarriesItsOptionalFieldsInOrder)
{
    // High bits announce the optional fields. 0x80000000 in the serial adds an amount, 0x8000 in
    // the graphic a frame offset that comes before that amount, 0x8000 in x one byte ahead of the
    // height; in y, 0x8000 adds a hue and 0x4000 the flags. So C0000006 83E9 02 0007 is item 6
    // with graphic 0x3E9 = 1001, offset 2 and amount 7, and C065 is y 101 with both hue and flags
    // to come. The height is signed: FB is -5.
    const ItemCase kCases[] = {
        {"1A 000E 40000005 03E8 0064 0065 05", 5, 1000, 0, 1, {100, 101, 5}, 0, 0},
        {"1A 0011 C0000006 83E9 02 0007 0064 0065 FB", 6, 1001, 2, 7, {100, 101, -5}, 0, 0},
        {"1A 0012 40000007 03EA 8064 C065 03 05 0021 20", 7, 1002, 0, 1, {100, 101, 5}, 0x21, 0x20},
        {"1A 0010 40000008 03EA 0064 8066 05 0021", 8, 1002, 0, 1, {100, 102, 5}, 0x21, 0},
    };
    for (const ItemCase& c : kCases) {
        Handle(HandleWorldItem, c.pHex);
        const CDynamicObj* pItem = CObjectManager::FindObject(Item(c.serial));
        ASSERT_NE(pItem, nullptr) << c.pHex;
        EXPECT_EQ(pItem->graphic(), c.graphic) << c.pHex;
        EXPECT_EQ(pItem->frameOffset, c.frameOffset) << c.pHex;
        EXPECT_EQ(pItem->amount, c.amount) << c.pHex;
        EXPECT_EQ(pItem->position, c.at) << c.pHex;
        EXPECT_EQ(pItem->hue, c.hue) << c.pHex;
        EXPECT_EQ(pItem->statusFlags, c.flags) << c.pHex;
    }
}

TEST_F(ObjectHandlers, APacketThatIsCutShortIsIgnoredWhole)
{
    // Each packet ends inside or just before a field it needs, such as the flags of item 7, the
    // height of item 5 or the second hue byte of worn item 0x10. The fields ahead of the gap are
    // complete, so a handler that applied them while still reading would leave a trace.
    const std::pair<void (*)(Packet), const char*> kCases[] = {
        {HandleWorldItem, "1A 0011 40000007 03EA 8064 C065 03 05 0021"},
        {HandleWorldItem, "1A 000D 40000005 03E8 0064 0065"},
        {HandleDrawMobile, "78 001F 00000003 0190 0066 0064 00 02 0000 00 01 40000010 83EA 05 00"},
        {HandleUpdateMobile, "77 00000002 0190 0066 0064 00 02 0000 00"},
        {HandlePlayerUpdate, "20 00000001 0191 00 0000 00 0096 0097 0000 02"},
        {HandleMoveReject, "21 05 0050 0051 04"},
    };
    // Mobile 2 is there beforehand so that the cut update has something to move; applied, it would
    // send the mobile to x 102.
    Move(2, {101, 100, 0});
    for (const auto& [pHandler, pHex] : kCases)
        Handle(pHandler, pHex);
    EXPECT_EQ(CObjectManager::FindObject(Item(5)), nullptr);
    EXPECT_EQ(CObjectManager::FindObject(Item(7)), nullptr);
    EXPECT_EQ(CObjectManager::FindObject(3), nullptr);
    EXPECT_EQ(CObjectManager::FindObject(Item(0x10)), nullptr);
    EXPECT_EQ(FindMobile(2)->destination(), (Location{101, 100, 0}));
    EXPECT_EQ(pPlayerObject->position, kHome);
    EXPECT_EQ(pPlayerObject->graphic(), Body::Man);
}

TEST_F(ObjectHandlers, NothingThatNamesThePlayerMakesAnItemOfIt)
{
    // Serial 1 is the player's. Taken as an item, it would become graphic 1000 at (100, 101).
    Handle(HandleWorldItem, "1A 000E 00000001 03E8 0064 0065 05");
    EXPECT_EQ(pPlayerObject->graphic(), Body::Man);
    EXPECT_EQ(pPlayerObject->position, kHome);
    Handle(HandleDeleteObject, "1D 00000001");
    EXPECT_EQ(CObjectManager::FindObject(kPlayer), pPlayerObject);
}

TEST_F(ObjectHandlers, AMobileUpdateMovesOnlyWhatIsKnown)
{
    Handle(HandleUpdateMobile, "77 00000002 0190 0066 0064 00 02 0000 00 03");
    EXPECT_EQ(CObjectManager::FindObject(2), nullptr) << "it never creates";

    Move(2, {101, 100, 0});
    // The same bytes as before, now with mobile 2 in the world: x 0x66 = 102, y 0x64 = 100, and
    // the last byte is the notoriety.
    Handle(HandleUpdateMobile, "77 00000002 0190 0066 0064 00 02 0000 00 03");
    ASSERT_NE(FindMobile(2), nullptr);
    EXPECT_EQ(FindMobile(2)->destination(), (Location{102, 100, 0}));
    EXPECT_EQ(FindMobile(2)->notoriety, 3);

    // For the player, the body 0x191 and the place (102, 100) are passed over, while the last two
    // bytes, flags 4 and notoriety 5, are taken.
    Handle(HandleUpdateMobile, "77 00000001 0191 0066 0064 00 02 0000 04 05");
    EXPECT_EQ(pPlayerObject->position, kHome) << "of the player only the flags";
    EXPECT_EQ(pPlayerObject->graphic(), Body::Man);
    EXPECT_EQ(pPlayerObject->statusFlags, 0x04);
    EXPECT_EQ(pPlayerObject->notoriety, 5);
}

TEST_F(ObjectHandlers, ADrawnMobileIsDressed)
{
    // A worn entry is a serial, a graphic and a layer, and 0x8000 in the graphic says that a hue
    // follows. So 83EA 05 0021 is graphic 0x3EA on layer 5 with hue 0x21, 03EB 06 has no hue, and
    // serial 0 ends the list.
    Handle(HandleDrawMobile, "78 0027 00000003 0190 0066 0064 00 02 0000 00 01"
                             " 40000010 83EA 05 0021  40000011 03EB 06  00000000");
    const CMobile* pMobile = FindMobile(3);
    ASSERT_NE(pMobile, nullptr);
    EXPECT_EQ(pMobile->position, (Location{102, 100, 0}));
    EXPECT_EQ(pMobile->notoriety, 1);
    ASSERT_NE(pMobile->worn(5), nullptr);
    EXPECT_EQ(pMobile->worn(5)->serial, Item(0x10));
    EXPECT_EQ(pMobile->worn(5)->graphic(), kWall);
    EXPECT_EQ(pMobile->worn(5)->hue, 0x21);
    ASSERT_NE(pMobile->worn(6), nullptr);
    EXPECT_EQ(pMobile->worn(6)->graphic(), kTorch);

    Handle(HandleDrawMobile, "78 0017 00000004 0190 0064 0066 00 02 0000 00 01 00000000");
    ASSERT_NE(FindMobile(4), nullptr) << "with nothing to wear";

    // A layer past the table and a serial that names a mobile are passed over; what follows them is worn.
    Handle(HandleDrawMobile, "78 002C 00000005 0190 0064 0067 00 02 0000 00 01"
                             " 40000012 03EB FF  00000004 03EB 07  40000013 03EB 06  00000000");
    const CMobile* pDressed = FindMobile(5);
    ASSERT_NE(pDressed, nullptr);
    EXPECT_EQ(CObjectManager::FindObject(Item(0x12)), nullptr) << "no such layer";
    EXPECT_EQ(pDressed->worn(7), nullptr) << "a mobile is worn by nobody";
    // Mobile 4 was named as something to wear, yet it must still stand where its own packet put
    // it, at y 0x66 = 102.
    ASSERT_NE(FindMobile(4), nullptr);
    EXPECT_EQ(FindMobile(4)->position, (Location{100, 102, 0}));
    ASSERT_NE(pDressed->worn(6), nullptr);
    EXPECT_EQ(pDressed->worn(6)->serial, Item(0x13));
}

TEST_F(ObjectHandlers, TheServerPlacesThePlayerAndUnblocksWalking)
{
    // Both flags start raised, so finding them lowered shows that the server's placement ended the
    // resync.
    gWalkResyncPending = true;
    gWalk.resyncSent = true;
    Handle(HandlePlayerUpdate, "20 00000001 0191 00 0000 00 0096 0097 0000 02 0A");
    EXPECT_EQ(pPlayerObject->position, (Location{150, 151, 10}));
    EXPECT_EQ(MapManager::center(), (Location{150, 151, 10}));
    EXPECT_EQ(pPlayerObject->graphic(), Body::Woman);
    EXPECT_EQ(pPlayerObject->facing, 2);
    EXPECT_FALSE(gWalkResyncPending);
    EXPECT_FALSE(gWalk.resyncSent);

    // After the step number 5 come x 0x50 = 80, y 0x51 = 81, facing 4 and height 3. The map center
    // has to follow the player, as it does after an update.
    Handle(HandleMoveReject, "21 05 0050 0051 04 03");
    EXPECT_EQ(pPlayerObject->position, (Location{80, 81, 3}));
    EXPECT_EQ(MapManager::center(), (Location{80, 81, 3}));
    EXPECT_EQ(pPlayerObject->facing, 4);

    Handle(HandleMoveAck, "22 07 03");
    EXPECT_EQ(pPlayerObject->notoriety, 3);
    EXPECT_TRUE(gWalkResyncPending) << "no step 7 was sent";
}

TEST_F(ObjectHandlers, APlayerUpdateBeforeTheWorldPutsThePlayerThere)
{
    // The player object exists but stands in no cell. The update has to enter it in the cell at
    // its new place and bring in the land there, not merely change its coordinates.
    pPlayerObject->RemoveFromWorld();
    ASSERT_FALSE(pPlayerObject->inWorld);
    Handle(HandlePlayerUpdate, "20 00000001 0190 00 0000 00 0096 0097 0000 02 00");
    EXPECT_TRUE(pPlayerObject->inWorld);
    EXPECT_TRUE(IsInCell(pPlayerObject, {150, 151}));
    const std::vector<CDrawItem*> cell = Cell({150, 151});
    EXPECT_TRUE(std::ranges::any_of(cell, [](const CDrawItem* pItem) { return pItem->IsLand(); }))
        << "the land round the player is there to walk on";
}

// The server's requests are acted on one in 19, and the goal's height may lie below 0.
TEST_F(ObjectHandlers, APathfindRequestOfTheServerWalksToAGoalBelowZero)
{
    constexpr std::string_view kRequest = "38 0066 0064 FFFB"; // (102, 100, -5): near enough to the ground at 0
    int calls = 0;
    // The count of requests may stand anywhere when the test begins, so this loop first finds one
    // that is acted on. Nineteen calls reach it from any start, and the limit of 20 ends the loop
    // if none ever is.
    while (!IsWalkingPath() && calls < 20) {
        Handle(HandlePathfind, kRequest);
        ++calls;
    }
    ASSERT_TRUE(IsWalkingPath()) << "after " << calls << " requests";
    StopPathWalk();
    // From here the count is known: the next 18 requests must do nothing and the 19th starts a
    // walk. The earlier walk had to be stopped first, or IsWalkingPath would still report it.
    for (calls = 1; calls < 19; ++calls) {
        Handle(HandlePathfind, kRequest);
        EXPECT_FALSE(IsWalkingPath()) << calls;
    }
    Handle(HandlePathfind, kRequest);
    EXPECT_TRUE(IsWalkingPath());
    StopPathWalk();
}

// Layer 5 and 11 are kept, 30 has no slot, and the list ends with the packet rather than with a zero layer.
TEST_F(ObjectHandlers, ACorpseRemembersWhatWasWornWhere)
{
    // The corpse and its contents are put in place first, because the equipment packet carries
    // only layers and serials, with no graphic or place to create an item from.
    Drop(Item(0x50), kCorpseGraphic, {101, 100, 0});
    Pack(Item(0x61), kPebble, Item(0x50));
    Pack(Item(0x62), kPebble, Item(0x50));
    Handle(HandleCorpseEquipment, "89 0016 40000050 05 40000061 1E 40000062 0B 40000062");
    const CCorpse* pCorpse = AsCorpse(CObjectManager::FindObject(Item(0x50)));
    ASSERT_NE(pCorpse, nullptr);
    ASSERT_NE(pCorpse->worn(5), nullptr);
    EXPECT_EQ(pCorpse->worn(5)->serial, Item(0x61));
    ASSERT_NE(pCorpse->worn(11), nullptr);
    EXPECT_EQ(pCorpse->worn(11)->serial, Item(0x62));

    Handle(HandleCorpseEquipment, "89 000B 40000050 05 400000"); // cut short
    // A whole list, ended by a zero layer this time. Item 0x62 takes layer 5 from item 0x61, so a
    // later packet replaces what an earlier one put there.
    Handle(HandleCorpseEquipment, "89 000D 40000050 05 40000062 00");
    EXPECT_EQ(pCorpse->worn(5)->serial, Item(0x62)) << "only the whole packet counts";
    Move(2, {101, 101, 0});
    Handle(HandleCorpseEquipment, "89 000D 00000002 05 40000061 00"); // not a corpse
    EXPECT_EQ(pCorpse->worn(5)->serial, Item(0x62));
}

TEST_F(ObjectHandlers, DeletingReleasesAndMarksComeAndGo)
{
    Drop(Item(9), kPebble, {101, 100, 0});
    Move(2, {101, 101, 0});
    Handle(HandleDeleteObject, "1D 40000009");
    EXPECT_EQ(CObjectManager::FindObject(Item(9)), nullptr);

    // The last byte sets the mark when it is 1 and takes it away when it is 0.
    Handle(HandleMarkObject, "C4 00000002 01");
    Handle(HandleMarkObject, "C4 00000063 01");
    EXPECT_EQ(gSession->markedSerials, (std::set<Serial>{2})) << "an unknown serial is not marked";
    Handle(HandleMarkObject, "C4 00000002 00");
    EXPECT_TRUE(gSession->markedSerials.empty());
    Handle(HandleMarkObject, "C4 00000002 01");
    // Serial FFFFFFFF with 0 empties the whole set instead of removing one entry; mobile 2 was
    // marked again just before so that there is something to clear.
    Handle(HandleMarkObject, "C4 FFFFFFFF 00");
    EXPECT_TRUE(gSession->markedSerials.empty());
}

TEST_F(ObjectHandlers, TheServerMovesThePlayerOnAndChangesTheMap)
{
    Handle(HandlePlayerMove, "97 02");
    ASSERT_EQ(gWalk.queued, 1);
    EXPECT_TRUE(gWalk.queue[0].acknowledged) << "nothing is sent, so nothing is answered";
    Handle(HandlePlayerMove, "97 02");
    EXPECT_EQ(MapManager::center(), (Location{101, 100, 0})) << "a turn, then a step";

    gWorldEntered = false;
    // The three zero words in front do not move the map center. After them come map index 1 and
    // the bounds as left, top, width and height, kept as edges: 16 + 256 = 272 and 32 + 512 = 544.
    Handle(HandleServerChange, "76 0000 0000 0000 01 0010 0020 0100 0200");
    EXPECT_EQ(gServerMapBounds, (Rect{16, 32, 16 + 256, 32 + 512}));
    EXPECT_EQ(MapManager::mapIndex(), 1);
    EXPECT_EQ(MapManager::center(), (Location{101, 100, 0}));
    EXPECT_TRUE(gWorldEntered);
}

TEST_F(ObjectHandlers, MobilesActAndDie)
{
    Move(2, {101, 100, 0});
    Handle(HandleMobileAnimation, "6E 00000002 0005 0004 0001 00 00 02");
    ASSERT_TRUE(FindMobile(2)->action.active);
    EXPECT_EQ(FindMobile(2)->action.action, 5);
    EXPECT_EQ(FindMobile(2)->action.frameCount, 4);
    EXPECT_EQ(FindMobile(2)->action.delay, 2);

    // This test drops no item 0x50, so the link from the dying mobile to its corpse is kept by
    // serial alone.
    Handle(HandleDeathAnimation, "AF 00000002 40000050 00000000");
    EXPECT_TRUE(HasCorpseLink(Item(0x50), 0));
}
