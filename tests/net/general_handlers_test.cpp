// The server's general command: walk keys on this connection and another, the map byte, and the party's member
// lists, removals, texts and invitations, with the status requests that a list sends read off the wire.
#include "net/sent_packets.h"
#include "net/wire.h"
#include "world/world_fixture.h"

#include "net/handlers/general.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli_login.h"
#include "ui/button_gump.h"
#include "ui/generic_gump.h"
#include "ui/gump_fixture.h"
#include "windows/character/party.h"
#include "windows/character/party_chat_gump.h"
#include "windows/character/party_gump.h"
#include "windows/character/status_gump.h"
#include "world/player.h"
#include "world/seasons.h"

namespace {

constexpr Size kBar{150, 57};

class GeneralCommand : public WorldFixture {
protected:
    void SetUp() override
    {
        PutSolidGumpArt(files, 2052, kBar, 0x1111);
        GoTo(kHome);
        WriteFile("cipher.cfg", TestCipherFile(100));
        server.emplace(sandbox.installFolder());
        ASSERT_EQ(server->failure(), "");
        gClientSock = std::make_shared<CClientSock>();
        ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
    }

    void TearDown() override
    {
        CGumpManager::CloseAllGumps();
        while (gFrontGump)
            delete gFrontGump;
        gParty = {};
        gConnStateList.clear();
        gSession = nullptr;
        gAltFacet = false;
        gClientSock.reset();
    }

    static void Handle(std::string_view hex)
    {
        const std::vector<uint8_t> bytes = FromHex(hex);
        HandleGeneralCommand(Packet(bytes));
    }

    // A party sub-command with its data, the length filled in.
    static void Party(std::string_view data)
    {
        const std::vector<uint8_t> bytes = FromHex(data);
        Handle(Format("BF %04X 0006 %.*s", static_cast<int>(bytes.size() + 5), static_cast<int>(data.size()),
                      data.data()));
    }

    static std::string MemberList(std::initializer_list<Serial> members)
    {
        std::string hex = Format("01 %02X", static_cast<int>(members.size()));
        for (const Serial serial : members)
            hex += Format(" %08X", serial);
        return hex;
    }

    std::vector<Serial> StatusRequestsSent()
    {
        std::vector<Serial> asked;
        for (const std::vector<uint8_t>& packet : SentSinceLastCall(*server)) {
            if (packet.size() == 10 && packet[0] == 0x34 && packet[5] == 4)
                asked.push_back(Serial(packet[6]) << 24 | packet[7] << 16 | packet[8] << 8 | packet[9]);
        }
        return asked;
    }

    static std::vector<Serial> Rows()
    {
        std::vector<Serial> rows;
        for (const PartyMember& member : gParty.members)
            rows.push_back(member.serial);
        return rows;
    }

    static CGump* StatusOf(Serial serial)
    {
        const CMobile* pMobile = FindMobile(serial);
        return pMobile ? FindTopLevelGump(&CGump::IsStatusGump, pMobile) : nullptr;
    }

    std::optional<standin::Server> server;
};

} // namespace

TEST_F(GeneralCommand, WalkKeysGoToThePlayerOrToTheRecordOfTheirConnection)
{
    Handle("BF 0019 0001 00000011 00000012 00000013 00000014 00000015");
    Handle("BF 0009 0002 00000016"); // the slots are full, so it has no place
    std::vector<uint32_t> taken;
    for (int i = 0; i < 6; ++i)
        taken.push_back(pPlayerObject->TakeWalkKey());
    EXPECT_EQ(taken, (std::vector<uint32_t>{0x11, 0x12, 0x13, 0x14, 0x15, 0}));
    Handle("BF 0009 0002 00000017");
    EXPECT_EQ(pPlayerObject->TakeWalkKey(), 0x17u);

    // Said on a connection that is no longer the current one: kept in that login's record.
    gSession = &gConnStateList.emplace_back(SessionRecord{.connection = std::make_shared<CClientSock>()});
    Handle("BF 0019 0001 00000021 00000022 00000023 00000024 00000025");
    Handle("BF 0009 0002 00000026");
    EXPECT_EQ(gSession->walkKeys, (std::array<uint32_t, 5>{0x21, 0x22, 0x23, 0x24, 0x25}));
    EXPECT_EQ(pPlayerObject->TakeWalkKey(), 0u);
    Handle("BF 0006 0008 01");
    EXPECT_EQ(gSession->mapIndex, 1);
    EXPECT_FALSE(gAltFacet);

    gSession->connection = gClientSock;
    Handle("BF 0006 0008 01");
    EXPECT_TRUE(gAltFacet);

    // Before the player exists the five keys have nowhere to go.
    CPlayerMobile* pPlayer = std::exchange(pPlayerObject, nullptr);
    Handle("BF 0019 0001 00000031 00000032 00000033 00000034 00000035");
    pPlayerObject = pPlayer;
    EXPECT_EQ(pPlayerObject->TakeWalkKey(), 0u);
}

// Members 1-5 get bars along the top and 6-10 below them; one with a status window already gets its buttons there;
// one out of sight is not online. A longer list keeps ten.
TEST_F(GeneralCommand, AMemberListFillsTheRowsAndLaysOutTheMembersBars)
{
    const Serial absent = 0x77;
    for (Serial serial = 2; serial <= 12; ++serial)
        Move(serial, {101, 100, 0});
    CGump& ownStatus = *NewStatusGump(*pPlayerObject, false);
    ownStatus.AddToParent(nullptr);
    StatusInfoOf(ownStatus).serial = kPlayer;

    Party(MemberList({kPlayer, 2, 3, 4, 5, 6, absent}));
    EXPECT_EQ(Rows(), (std::vector<Serial>{kPlayer, 2, 3, 4, 5, 6, absent, 0, 0, 0}));
    EXPECT_EQ(gParty.members[6].name, "<Not Online>");
    EXPECT_EQ(StatusRequestsSent(), (std::vector<Serial>{kPlayer, 2, 3, 4, 5, 6, absent}));
    EXPECT_TRUE(gParty.isLeader);
    EXPECT_NE(FindButton(ownStatus, 0), nullptr) << "the player's own window has the party buttons";
    Party(MemberList({kPlayer, 2, 3, 4, 5, 6, absent}));
    int buttons = 0;
    for (const CGump* pChild : ownStatus.children())
        buttons += pChild->IsButtonGump() && static_cast<const CButtonGump*>(pChild)->id == 0;
    EXPECT_EQ(buttons, 1) << "a second list adds no second pair";
    StatusRequestsSent();
    const struct {
        Serial member;
        Point at; // after the nudge of (-1, -1); the screen's edge keeps 50 pixels of the fifth in view
    } kBars[] = {{2, {149, -1}}, {5, {590, -1}}, {6, {-1, 56}}};
    for (const auto& bar : kBars) {
        const CGump* pBar = StatusOf(bar.member);
        ASSERT_NE(pBar, nullptr) << bar.member;
        EXPECT_EQ(pBar->position, bar.at) << bar.member;
    }
    int windows = 0;
    for (const CGump* pGump : TopLevelGumps())
        windows += pGump->IsStatusGump();
    EXPECT_EQ(windows, 6) << "the player's own and five bars";

    Party(MemberList({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kPlayer}));
    EXPECT_EQ(Rows(), (std::vector<Serial>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_FALSE(gParty.IsMember(kPlayer));
    EXPECT_FALSE(gParty.isLeader);
}

TEST_F(GeneralCommand, TheLeadersButtonsFollowTheListsLeader)
{
    CGump& manifest = *OpenPartyGump();
    Party(MemberList({9, kPlayer}));
    EXPECT_FALSE(gParty.isLeader);
    EXPECT_EQ(FindButton(manifest, 20), nullptr);
    EXPECT_EQ(FindButton(manifest, 50), nullptr);
    Party(MemberList({kPlayer, 9}));
    EXPECT_TRUE(gParty.isLeader);
    for (int id = 20; id < 30; ++id)
        EXPECT_NE(FindButton(manifest, id), nullptr) << id;
    EXPECT_NE(FindButton(manifest, 50), nullptr);

    // Another list that keeps the player leading adds no second set.
    Party(MemberList({kPlayer, 9, 8}));
    int kicks = 0;
    for (const CGump* pChild : manifest.children())
        kicks += pChild->IsButtonGump() && static_cast<const CButtonGump*>(pChild)->id == 20;
    EXPECT_EQ(kicks, 1);
}

TEST_F(GeneralCommand, ARemovalKeepsTheRestOrEndsThePartyForTheLeaderAndThePlayer)
{
    for (const Serial serial : {2u, 3u, 4u})
        Move(serial, {101, 100, 0});
    Party(MemberList({kPlayer, 2, 3, 4}));
    StatusRequestsSent();
    ASSERT_NE(StatusOf(3), nullptr);

    // A member leaves: the others stay, asked for anew.
    Party("02 02 00000003 00000001 00000002");
    EXPECT_EQ(Rows(), (std::vector<Serial>{kPlayer, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(StatusOf(3), nullptr);
    EXPECT_NE(StatusOf(2), nullptr);
    EXPECT_EQ(StatusRequestsSent(), (std::vector<Serial>{kPlayer, 2}));
    EXPECT_TRUE(gParty.isLeader);

    // The player leaves: nothing is kept, the others' bars go, and the player may start a party again.
    Party(MemberList({2, kPlayer, 4}));
    EXPECT_FALSE(gParty.isLeader);
    Party("02 02 00000001 00000002 00000004");
    EXPECT_EQ(Rows(), std::vector<Serial>(kPartySize, 0));
    EXPECT_EQ(StatusOf(2), nullptr);
    EXPECT_EQ(StatusOf(4), nullptr);
    EXPECT_TRUE(gParty.isLeader);
}

// The server closes its own windows of an id, each answered as the button it names would answer it.
TEST_F(GeneralCommand, TheServersWindowsOfAnIdAreClosedWithTheNamedButton)
{
    new GenericGump({}, "{gumppic 0 0 5240}", {}, 0x40000F00, 0xB0A1);
    new GenericGump({}, "{gumppic 0 0 5240}", {}, 0x40000F00, 0xB0A2);
    Handle("BF 000D 0004 0000B0A1 00000005");
    ASSERT_NE(FindTopLevelGump(&CGump::IsGenericGump), nullptr);
    EXPECT_EQ(SentSinceLastCall(*server), HexPackets({"B1 0017 40000F00 0000B0A1 00000005 00000000 00000000"}));
    Handle("BF 000D 0004 0000B0A2 00000000");
    EXPECT_EQ(FindTopLevelGump(&CGump::IsGenericGump), nullptr);
}

// A member's text has the member's name in front; a stranger's stands alone.
TEST_F(GeneralCommand, PartyTextGoesToTheChatWithTheSendersName)
{
    // The Unicode fonts, without a glyph, for the text over the world.
    for (const char* pName : {"unifont.mul", "unifont1.mul", "unifont2.mul"})
        WriteFile(sandbox.installFolder() + pName, "");
    Party(MemberList({kPlayer, 2}));
    SetPartyMemberName(2, "Ann");
    auto* pChat = static_cast<PartyChatGump*>(OpenPartyChatGump());
    ASSERT_NE(pChat, nullptr);
    Party("03 00000002 0067 006F 0000");
    Party("04 00000002 0068 0069 0000");
    Party("04 00000099 006F 0079 0000");
    Party("05 00000001 006F 006B 0000");
    std::vector<std::u16string> lines;
    for (const ChatLine& line : pChat->textBox().lines())
        lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::u16string>{u"Party Chat", u"[Ann]: go", u"[Ann]: hi", u"oy", u"[]: ok"}));

    Party("07 00000042");
    EXPECT_TRUE(gParty.invitePending);
    EXPECT_EQ(gParty.inviterSerial, 0x42u);
}
