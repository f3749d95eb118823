// A party member's bar and its two spell buttons, with what they send read off the wire.
#include "net/handlers/targets.h"
#include "net/sent_packets.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "windows/character/party.h"
#include "windows/character/status_gump.h"
#include "world/world_fixture.h"

namespace {

using Wire = std::vector<uint8_t>;

class PartyBar : public WorldFixture {
protected:
    static constexpr Serial kFriend = 7;

    void SetUp() override
    {
        WriteFile("cipher.cfg", TestCipherFile(100));
        server.emplace(sandbox.installFolder());
        ASSERT_EQ(server->failure(), "");
        gClientSock = std::make_shared<CClientSock>();
        ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
        pFriend = Move(kFriend, {101, 100, 0});
        gParty.members[1].serial = kFriend;
    }

    void TearDown() override
    {
        CGumpManager::CloseAllGumps();
        gParty.Clear();
        gTargeting = false;
        gClientSock.reset();
    }

    std::optional<standin::Server> server;
    CMobile* pFriend = nullptr;
};

} // namespace

// The first button casts the healing spell and the second the cure; the cursor that the cast raises is answered
// with the bar's member.
TEST_F(PartyBar, ASpellButtonCastsAndTheRaisedCursorIsAnsweredWithTheMember)
{
    auto& bar = static_cast<CStatusGump&>(*NewStatusGump(*pFriend, true));
    bar.AddToParent(nullptr);
    const struct {
        int id;
        const char* pCast;
    } kCases[] = {{0, "12 0007 56 3239 00"}, {1, "12 0007 56 3131 00"}};
    for (const auto& c : kCases) {
        bar.HandleButtonPress(c.id);
        EXPECT_EQ(SentSinceLastCall(*server), HexPackets({c.pCast})) << c.id;
        EXPECT_TRUE(bar.answerTarget);

        gTargeting = true;
        gTargetCursorId = 0x55;
        bar.Redraw();
        const std::vector<Wire> sent = SentSinceLastCall(*server);
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_GE(sent[0].size(), 11u);
        EXPECT_EQ(sent[0][0], 0x6C);
        EXPECT_EQ(sent[0][1], 0) << "an object";
        EXPECT_EQ(sent[0][5], 0x55) << "the cursor";
        EXPECT_EQ(sent[0][10], kFriend) << "the member";
        EXPECT_FALSE(gTargeting);
        EXPECT_FALSE(bar.answerTarget);
    }

    // Out of the party the buttons do nothing, and forget a cast.
    gParty.Clear();
    bar.answerTarget = true;
    bar.HandleButtonPress(0);
    EXPECT_FALSE(bar.answerTarget);
    EXPECT_TRUE(SentSinceLastCall(*server).empty());
}
