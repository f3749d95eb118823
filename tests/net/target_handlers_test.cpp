#include "world/world_fixture.h"

#include "net/client_sock.h"
#include "net/handlers/targets.h"
#include "net/sent_packets.h"
#include "net/wire.h"
#include "shared/base/multcli.h"
#include "windows/character/target_gump.h"
#include "world/land.h"
#include "world/multis.h"

#include <optional>

namespace {

class ServerTargets : public WorldFixture {
protected:
    // The order counts: the house parts and the cipher file are in place before the server and the
    // client start.
    ServerTargets()
    {
        std::vector<uint8_t> hut;
        for (const auto& part :
             std::vector<std::array<int, 4>>{{kBag, 0, 0, 0}, {kWall, 2, -1, 0}, {kWall, -1, 3, 5}}) {
            // The mask turns a negative offset into its 16-bit two's complement, -1 into FFFF.
            // Four zero bytes complete each part.
            const std::vector<uint8_t> fields = Words16({part[0], part[1] & 0xFFFF, part[2] & 0xFFFF, part[3]});
            hut.insert(hut.end(), fields.begin(), fields.end());
            hut.insert(hut.end(), {0, 0, 0, 0});
        }
        // Number 4 is the one that the house packet below asks for.
        files.Put(FILEID_MULTI, 4, hut);
        GoTo(kHome);
        CreateMultiTarget();
        WriteFile("cipher.cfg", TestCipherFile(100));
        server_.emplace(sandbox.installFolder());
        gClientSock = std::make_shared<CClientSock>();
        // The ASSERT macros return from their function and cannot be used in a constructor, so a
        // failed connection is noted and the test still runs.
        EXPECT_TRUE(gClientSock->Connect(server_->endpoint()));
    }

    ~ServerTargets() override
    {
        // The client hangs up before the server goes, as members are destroyed after this body. A
        // cursor left up by a test is then taken down without a connection to answer over.
        gClientSock.reset();
        if (gTargeting)
            CancelTargetCursor();
    }

    static void Handle(void (*pHandler)(Packet), std::string_view hex)
    {
        const std::vector<uint8_t> bytes = FromHex(hex);
        pHandler(Packet(bytes));
    }

    // Each call takes what has arrived since the one before, so it also serves to discard earlier
    // packets.
    std::vector<std::vector<uint8_t>> Sent() { return SentSinceLastCall(*server_); }

    // Optional, so that the server can start in the constructor's body, after its cipher file is
    // written; a plain member would be built before that.
    std::optional<standin::Server> server_;
};

} // namespace

TEST_F(ServerTargets, ACursorIsAnsweredWithAnObjectWithGroundOrByCancelling)
{
    CDynamicObj* pBag = Drop(Item(7), kBag, {101, 102, 3});
    // Type 00 asks for an object, 01 for a place on the ground; then come the cursor's id, 0x51,
    // and its flag, 02. The answer has to repeat all three.
    Handle(HandleTargetCursor, "6C 00 00000051 02 00*12");
    ASSERT_TRUE(gTargeting);
    ASSERT_EQ(gTargetCallback, SendTargetObject);
    gTargetCallback(nullptr); // a click on nothing leaves the cursor up
    EXPECT_TRUE(gTargeting);
    gTargetCallback(pBag);
    EXPECT_FALSE(gTargeting);
    EXPECT_EQ(gLastTargetKind, LastTargetKind::Object);
    EXPECT_EQ(gLastTargetSerial, Item(7));

    Handle(HandleTargetCursor, "6C 01 00000052 00 00*12");
    CLandObj land(3, {104, 99, -2});
    gTargetCallback(&land);
    EXPECT_EQ(gLastTargetKind, LastTargetKind::Land);

    Handle(HandleTargetCursor, "6C 00 00000053 01 00*12");
    SendTargetCancel();
    EXPECT_FALSE(gTargeting);
    EXPECT_EQ(gTargetFlag, 0);

    // The object keeps its type 0 and its graphic; the ground goes as type 1 with serial 0; a cancel as no place.
    EXPECT_EQ(Sent(), HexPackets({"6C 00 00000051 02 40000007 0065 0066 0003 03E9",
                                  "6C 01 00000052 00 00000000 0068 0063 FFFE 0000",
                                  "6C 00 00000053 01 00000000 FFFF FFFF 0000 0000"}));
}

// The house follows the pointer as its preview until a tile is picked; the flag stays as the last cursor left it.
TEST_F(ServerTargets, AHouseIsPlacedWithItsPreview)
{
    // The cursor brings flag 2 and the cancel sets it to 0, which is the flag in the house's
    // answer below.
    Handle(HandleTargetCursor, "6C 00 00000001 02 00*12");
    SendTargetCancel();
    // Drops the cancel's own packet, so that the last check sees the house's answer alone.
    Sent();
    Handle(HandleMultiPlacement, "99 01 00000060 00*12 0004 0000 0000 0000");
    ASSERT_TRUE(gTargeting);
    EXPECT_EQ(gTargetType, 1);
    ASSERT_TRUE(IsPlacementPreviewActive());
    const PlacementPreviewList& preview = *gMultiTarget->list();
    EXPECT_EQ(preview.name, "multi");
    ASSERT_EQ(preview.components.size(), 3u);
    EXPECT_EQ(preview.components[1].dx, 2);
    EXPECT_EQ(preview.components[1].dy, -1);
    EXPECT_EQ(preview.components[2].dz, 5);

    CLandObj land(3, {110, 95, 0});
    gTargetCallback(&land);
    EXPECT_EQ(Sent(), HexPackets({"6C 01 00000060 00 00000000 006E 005F 0000 0000"}));
}

TEST_F(ServerTargets, AListOfObjectsIsPlacedRelativeToItsOffsetsAndAShortListIsRefused)
{
    // The three words before the count are the offsets, here 1, 1 and 0, and are taken off each
    // entry: the first, at 2, 3, is shown at 1, 2, and the second, at 1, 1 and height 4, at 0, 0,
    // 4.
    Handle(HandleTargetObjectList, "B4 0024 01 00000061 0001 0001 0000 0002 03E8 0002 0003 0000 0000 03EA 0001 0001 "
                                   "0004 0000");
    ASSERT_TRUE(gTargeting);
    ASSERT_TRUE(IsPlacementPreviewActive());
    const PlacementPreviewList& preview = *gMultiTarget->list();
    EXPECT_EQ(preview.name, "objlist");
    ASSERT_EQ(preview.components.size(), 2u);
    EXPECT_EQ(preview.components[0].graphic, 1000);
    EXPECT_EQ(preview.components[0].dx, 1);
    EXPECT_EQ(preview.components[0].dy, 2);
    EXPECT_EQ(preview.components[1].graphic, 1002);
    EXPECT_EQ(preview.components[1].dz, 4);
    // Targeting must be off before the next packet, or the check below would see this cursor still
    // up.
    SendTargetCancel();
    gMultiTarget->Clear();

    // The length, 0x16 = 22, agrees with the bytes sent, but the count of 5 needs 50 bytes of
    // entries and only six are there.
    Handle(HandleTargetObjectList, "B4 0016 01 00000062 0000 0000 0000 0005 03E8 0002 0003");
    EXPECT_FALSE(gTargeting) << "the entries that it counts are not there";
}

TEST(QuestArrow, TheDirectionIsAnAngleInTurnsOf256FromUp)
{
    // Angles run clockwise with y growing downwards, so a quarter turn to the right is 64 and a
    // diagonal adds or takes 32.
    const struct {
        Point to;
        int angle;
    } kCases[] = {
        {{10, 0}, 64}, {{0, 10}, 128}, {{0, -10}, 0}, {{-10, 0}, 192}, {{-10, -10}, 224}, {{10, -10}, 32},
    };
    for (const auto& each : kCases)
        EXPECT_EQ(CalcArrowDirection({0, 0}, each.to), each.angle) << each.to.x << ", " << each.to.y;
    // Only the difference between the points counts: 10 right and 10 down is 64 + 32 = 96.
    EXPECT_EQ(CalcArrowDirection({50, 50}, {60, 60}), 96);
}
