// The party manifest over the sample art: what each button does or says, kicking, the loot permission that Okay
// sends once, and the loot label that follows the check box at the next draw.
#include "app/core/strings.h"
#include "app/game_state.h"
#include "net/builders_general.h"
#include "net/handlers/general.h"
#include "net/handlers/targets.h"
#include "net/sent_packets.h"
#include "net/wire.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "text/text_manager.h"
#include "ui/button_gump.h"
#include "ui/gump_fixture.h"
#include "ui/input_window.h"
#include "ui/toggle_control_gump.h"
#include "windows/character/party_chat_gump.h"
#include "windows/character/party_gump.h"
#include "world/player.h"

namespace {

using Packets = std::vector<std::vector<uint8_t>>;

constexpr Serial kPlayer = 1;
constexpr Serial kAnn = 0x20;
constexpr Serial kBob = 0x21;

class Manifest : public GumpFixture {
protected:
    void SetUp() override
    {
        StartOnSampleData();
        TextManager::startup();
        server.emplace(sandbox.installFolder());
        ASSERT_EQ(server->failure(), "");
        gClientSock = std::make_shared<CClientSock>();
        ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
        gPlayerSerial = kPlayer;
        pPlayerObject = new CPlayerMobile(kPlayer, Body::Man);
        gInGame = true;
        gInputWindow = std::make_unique<CInputWindow>();
    }

    void TearDown() override
    {
        while (gFrontGump)
            delete gFrontGump;
        gInputWindow.reset();
        gInGame = false;
        delete std::exchange(pPlayerObject, nullptr);
        gParty = {};
        gTargeting = false;
        gClientSock.reset();
        TextManager::shutdown();
        GumpFixture::TearDown();
    }

    static PartyGump& Open() { return *static_cast<PartyGump*>(OpenPartyGump()); }

    static void Join(std::initializer_list<Serial> members)
    {
        gParty.members = {};
        int row = 0;
        for (const Serial serial : members)
            gParty.members[row++] = {.serial = serial, .name = serial == kAnn ? "Ann" : "Bob"};
        gParty.isLeader = members.size() != 0 && *members.begin() == kPlayer;
    }

    static std::string LastLine()
    {
        return TextManager::JournalLines().empty() ? "" : TextManager::JournalLines().back().text;
    }

    std::vector<std::vector<uint8_t>> Sent() { return SentSinceLastCall(*server); }

    static std::vector<uint8_t> Wire(const OutPacket& packet) { return packet.Finish(); }

    std::optional<standin::Server> server;
};

} // namespace

// Tell of row r puts r + 1 and a blank into the speech line in party mode, as the message button puts a blank.
TEST_F(Manifest, EachButtonActsOrSaysWhyNot)
{
    constexpr const char* kEmptySlot = "There is no one in that party slot.";
    constexpr const char* kNotInParty = "You are not in a party.";
    const struct Case {
        int id;
        std::initializer_list<Serial> party;
        bool targeting;
        const char16_t* pLine; // null: the speech line is left as it was
        const char* pSaid;     // null: nothing is said
        std::vector<std::vector<uint8_t>> sent;
    } kCases[] = {
        {12, {kPlayer, kBob, kAnn}, false, u"3 ", nullptr, {}},
        {10, {kPlayer}, false, u"1 ", nullptr, {}},
        {13, {kPlayer, kBob, kAnn}, false, nullptr, kEmptySlot, {}},
        {60, {kPlayer, kAnn}, false, u" ", nullptr, {}},
        {60, {kAnn, kBob}, false, nullptr, kNotInParty, {}},
        {70, {kAnn, kBob}, false, nullptr, kNotInParty, {}},
        {70, {kAnn, kPlayer}, false, nullptr, nullptr, {Wire(BuildPartyRequest(PartyRequest::RemoveMember, kPlayer))}},
        {50, {}, false, nullptr, nullptr, {Wire(BuildPartyRequest(PartyRequest::AddMember, 0))}},
        {50, {}, true, nullptr, nullptr, {}},
        {21, {kAnn, kPlayer}, false, nullptr, "You are not the party leader. You shouldn't have this button.", {}},
        {22, {kPlayer, kAnn}, false, nullptr, kEmptySlot, {}},
    };
    for (const Case& c : kCases) {
        gParty = {};
        Join(c.party);
        gTargeting = c.targeting;
        gInputWindow->SetText(u"x");
        gInputWindow->SetMode(0);
        TextManager::ShowSystemMessage(0, kSystemFont, "-");
        Sent();
        Open().HandleButtonPress(c.id);
        EXPECT_EQ(gInputWindow->text(), c.pLine ? c.pLine : u"x") << c.id;
        EXPECT_EQ(gInputWindow->mode(), c.pLine ? kPartyMode : 0) << c.id;
        EXPECT_EQ(LastLine(), c.pSaid ? c.pSaid : "-") << c.id;
        EXPECT_EQ(Sent(), c.sent) << c.id;
        delete gPartyGump.get();
    }
}

TEST_F(Manifest, AKickEmptiesEveryRowOfThatMember)
{
    Join({kPlayer, kAnn, kBob, kAnn, kAnn});
    PartyGump& window = Open();
    Sent();
    window.HandleButtonPress(23);
    EXPECT_EQ(Sent(), (Packets{Wire(BuildPartyRequest(PartyRequest::RemoveMember, kAnn))}));
    for (const int row : {1, 3, 4}) {
        EXPECT_EQ(gParty.members[row].serial, 0u) << row;
        EXPECT_EQ(gParty.members[row].name, "") << row;
    }
    EXPECT_EQ(gParty.members[2].serial, kBob);
}

// The label follows the box at the next draw; Okay sends the permission only when it differs from what was sent.
TEST_F(Manifest, TheLootPermissionIsSentOnceWhenItChanges)
{
    Join({kPlayer, kAnn});
    Open().HandleButtonPress(99);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(gParty.canLootMe);

    PartyGump& window = Open();
    DrawFrame();
    DrawFrame();
    const Bitmap& labels = window.frames[PartyGump::kChangingFrame];
    const std::vector<Pixel> allowed(labels.view().row(0), labels.view().row(0) + labels.capacity());
    window.lootToggle->HandleLButtonUp({});
    DrawFrame();
    const std::vector<Pixel> refused(labels.view().row(0), labels.view().row(0) + labels.capacity());
    EXPECT_NE(allowed, refused) << "Party CANNOT loot me";
    window.HandleButtonPress(99);
    EXPECT_FALSE(gParty.canLootMe);
    EXPECT_EQ(Sent(), (Packets{Wire(BuildPartyLootPermission(false))}));
    Open().HandleButtonPress(99);
    EXPECT_TRUE(Sent().empty());

    // Outside a party the choice is kept and not sent.
    Join({});
    PartyGump& alone = Open();
    alone.lootToggle->HandleLButtonUp({});
    alone.HandleButtonPress(99);
    EXPECT_TRUE(gParty.canLootMe);
    EXPECT_TRUE(Sent().empty());
}

// A list that gives or takes the lead redraws the leader's labels on a clear frame: what the window shows then is
// what a window opened afresh shows, with no label of the other role left under it.
TEST_F(Manifest, TheLeadersButtonsAndLabelsFollowTheMemberLists)
{
    const auto listLed = [](Serial first, Serial second) {
        const std::vector<uint8_t> bytes = FromHex(Format("BF 000F 0006 01 02 %08X %08X", first, second));
        HandleGeneralCommand(Packet(bytes));
    };
    const auto labels = [this](const PartyGump& window) {
        DrawFrame();
        DrawFrame();
        const Bitmap& frame = window.frames[PartyGump::kChangingFrame];
        return std::vector<Pixel>(frame.view().row(0), frame.view().row(0) + frame.capacity());
    };
    const auto fresh = [&labels] {
        delete gPartyGump.get();
        return labels(Open());
    };
    Join({kPlayer, kAnn});
    const std::vector<Pixel> leading = fresh();
    Join({kAnn, kPlayer});
    const std::vector<Pixel> following = fresh();
    ASSERT_NE(leading, following);

    for (const bool lead : {true, false, true}) {
        listLed(lead ? kPlayer : kAnn, lead ? kAnn : kPlayer);
        PartyGump& window = *static_cast<PartyGump*>(gPartyGump.get());
        EXPECT_EQ(gParty.isLeader, lead);
        EXPECT_EQ(labels(window), lead ? leading : following) << lead;
        for (int id = 20; id < 30; ++id)
            EXPECT_EQ(FindButton(window, id) != nullptr, lead) << id;
        EXPECT_EQ(FindButton(window, 50) != nullptr, lead);
    }
}

// The scroll bar stands at the left between the strips, the text right of it, the handle in the corner inside them.
TEST_F(Manifest, ThePartyChatIsLaidOutInsideItsStripsAndOpensOnlyForAMember)
{
    EXPECT_EQ(OpenPartyChatGump(), nullptr);
    Join({kAnn, kPlayer});
    auto* pChat = static_cast<PartyChatGump*>(OpenPartyChatGump());
    ASSERT_NE(pChat, nullptr);
    EXPECT_EQ(OpenPartyChatGump(), pChat);
    const Size strip = GetGumpArtSize(2700);
    const Size side = GetGumpArtSize(2701);
    const Size arrow = GetGumpArtSize(252);
    const Size handle = GetGumpArtSize(2703);
    for (const Size size : {Size{200, 100}, Size{320, 240}}) {
        if (size != pChat->size)
            pChat->Resize(size, 0);
        const ChatTextBox& text = pChat->textBox();
        EXPECT_EQ(pChat->screenPosition(), (Point{1, 1}));
        EXPECT_EQ(text.position, (Point{side.width + arrow.width, strip.height}));
        EXPECT_EQ(text.size, (Size{size.width - 2 * side.width - arrow.width, size.height - 2 * strip.height}));
        int inCorner = 0;
        for (const CGump* pChild : pChat->children()) {
            inCorner += pChild->IsButtonGump() && pChild->position == Point{size.width - handle.width - side.width,
                                                                            size.height - handle.height - strip.height};
        }
        EXPECT_EQ(inCorner, 1) << size.width;
    }
    EXPECT_EQ(pChat->textBox().lines().front().text, u"Party Chat");
}

// Raising the open manifest leaves the keyboard where it was: an edit in another window goes on.
TEST_F(Manifest, RaisingTheOpenManifestLeavesTheKeyboardAlone)
{
    struct Edit : CGump {
        Edit() : CGump({10, 10}, nullptr, 1, {50, 20}) {}
        void HandleKillFocus() override { ++commits; }
        int commits = 0;
    };
    PartyGump& manifest = Open();
    auto& window = OpenTopLevel<PlainWindow>(Rect{300, 300, 100, 100});
    auto& edit = window.AddChild<Edit>();
    CGumpManager::SetFocus(&edit);
    ASSERT_EQ(gFocusGump, &edit);
    EXPECT_EQ(&Open(), &manifest);
    EXPECT_EQ(gFrontGump, &manifest);
    EXPECT_EQ(gFocusGump, &edit);
    EXPECT_EQ(edit.commits, 0);
}
