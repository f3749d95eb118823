#include "app/game_state.h"
#include "net/builders.h"
#include "net/client_sock.h"
#include "net/handlers/status.h"
#include "net/handlers/targets.h"
#include "net/sent_packets.h"
#include "net/wire.h"
#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "render/lights.h"
#include "shared/base/mouse.h"
#include "shared/base/multcli.h"
#include "standin/server.h"
#include "text/bark_gump.h"
#include "text/text_manager.h"
#include "ui/macros.h"
#include "windows/character/target_gump.h"
#include "world/corpse.h"
#include "world/layer.h"
#include "world/player.h"
#include "world/seasons.h"
#include "world/world_fixture.h"

namespace {

using Wire = std::vector<uint8_t>;

// The player's world with a connection to the stand-in, so that what the commands send can be seen.
class GameCommands : public WorldFixture {
protected:
    void SetUp() override
    {
        gInGame = true;
        WriteFile("cipher.cfg", TestCipherFile(100));
        server.emplace(sandbox.installFolder());
        ASSERT_EQ(server->failure(), "");
        gClientSock = std::make_shared<CClientSock>();
        ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
    }
    void TearDown() override { gClientSock.reset(); }

    std::vector<Wire> Sent() { return SentSinceLastCall(*server); }
    static std::vector<Wire> Hex(std::initializer_list<const char*> packets) { return HexPackets(packets); }

    std::optional<standin::Server> server;
};

} // namespace

TEST_F(GameCommands, WarAndPeaceAreAskedForAndTheAnswerEndsOnlyTheRequestItConfirms)
{
    EXPECT_EQ(gPendingWarMode, kNoWarRequest);
    gFightingStyle = 4;
    gFightingStyleValue1 = 5;
    gFightingStyleValue2 = 6;
    pPlayerObject->warMode = true;
    RequestWarMode(WarRequest::Toggle);
    EXPECT_EQ(gPendingWarMode, WarRequest::Peace);
    EXPECT_EQ(Sent(), Hex({"72 00 04 05 06"}));
    SetWarMode(false);
    EXPECT_EQ(gPendingWarMode, kNoWarRequest);
    EXPECT_FALSE(pPlayerObject->warMode);

    RequestWarMode(WarRequest::Toggle);
    EXPECT_EQ(Sent(), Hex({"72 01 04 05 06"}));
    SetWarMode(false); // the server keeps the player at peace: the request stays open
    EXPECT_EQ(gPendingWarMode, WarRequest::War);
    EXPECT_FALSE(pPlayerObject->warMode);
    SetWarMode(true);
    EXPECT_EQ(gPendingWarMode, kNoWarRequest);
    EXPECT_TRUE(pPlayerObject->warMode);

    RequestWarMode(WarRequest::War); // an explicit mode is sent as it is, even the one the player is in
    EXPECT_EQ(Sent(), Hex({"72 01 04 05 06"}));
}

TEST_F(GameCommands, AGhostAsksToComeBackBeforeItsWarRequest)
{
    delete pPlayerObject;
    pPlayerObject = new CPlayerMobile(kPlayer, Body::FemaleGhost);
    gFightingStyle = 4;
    RequestWarMode(WarRequest::Peace);
    EXPECT_EQ(Sent(), Hex({"2C 00", "72 00 04 00 00"}));
}

TEST_F(GameCommands, TheTargetCursorComesAndGoes)
{
    StartTargetCursor();
    EXPECT_TRUE(gTargeting);
    EXPECT_EQ(MouseManager::GetCursor(), CursorType::Target);
    CancelTargetCursor();
    EXPECT_FALSE(gTargeting);
    EXPECT_EQ(MouseManager::GetCursor(), CursorType::Pointer);
    EXPECT_EQ(Sent(), std::vector<Wire>{});
}

TEST_F(GameCommands, TextCommandsWithoutATargetGoAtOnceByNumberOrByName)
{
    RequestOpenSpellbook();
    StartCommandTarget("bow", CommandTarget::None, 12);
    StartCommandTarget("bow", CommandTarget::None, 0);
    StartCommandTarget("bow", CommandTarget{3}, 12); // a kind that is none of the three does nothing
    EXPECT_FALSE(gTargeting);
    EXPECT_EQ(gTargetCallback, nullptr);
    EXPECT_EQ(Sent(), Hex({"12 0005 43 00", "12 0007 2F 3132 00", "12 0008 27 626F77 00"}));
}

// Each case starts the command, checks that the target cursor is up, and then clicks the target.
TEST_F(GameCommands, TargetedTextCommandsSendTheTargetOnlyWhenItSuitsTheCommand)
{
    const CDynamicObj* pPebble = Drop(Item(1), kPebble, {102, 99, -2});
    CMobile* pHorse = Move(0x00012345, {101, 100, 0});
    ASSERT_TRUE(pPebble && pHorse);
    struct Case {
        CommandTarget kind;
        int number;
        CDrawItem* pTarget;
        std::vector<const char*> packets;
    };
    const Case cases[] = {
        {CommandTarget::Location,
         0,
         const_cast<CDynamicObj*>(pPebble),
         {"12 0012 27 736574 20 313032 20 3939 20 2D32 00"}},
        {CommandTarget::Location, 7, pHorse, {"12 0010 2F 372031303120313030203000"}},
        {CommandTarget::Location, 7, nullptr, {}},
        {CommandTarget::Mobile, 0, pHorse, {"12 000E 27 736574203734353635 00"}},
        {CommandTarget::Mobile, 7, pHorse, {"12 000C 2F 3720373435363500"}},
        {CommandTarget::Mobile, 7, const_cast<CDynamicObj*>(pPebble), {}},
        {CommandTarget::Mobile, 7, nullptr, {}},
    };
    for (const Case& each : cases) {
        const std::string what = Format("kind %d, number %d", static_cast<int>(each.kind), each.number);
        StartCommandTarget("set", each.kind, each.number);
        EXPECT_TRUE(gTargeting) << what;
        EXPECT_EQ(MouseManager::GetCursor(), CursorType::Target) << what;
        ASSERT_EQ(gTargetCallback, CommandTargetCallback) << what;
        gTargetCallback(each.pTarget);
        EXPECT_FALSE(gTargeting) << what;
        EXPECT_EQ(gTargetCallback, nullptr) << what;
        EXPECT_EQ(MouseManager::GetCursor(), CursorType::Pointer) << what;
        std::vector<Wire> expected;
        for (const char* pPacket : each.packets)
            expected.push_back(FromHex(pPacket));
        EXPECT_EQ(Sent(), expected) << what;
    }
}

// The server's cursor takes the player's pick, which becomes the last target, or is cancelled with Escape.
TEST_F(GameCommands, TheServersTargetCursorIsAnsweredWithThePickOrCancelled)
{
    const auto ask = [] {
        const Wire request = FromHex("6C 01 A1B2C3D4 02 000000000000000000000000");
        HandleTargetCursor(Packet(request));
        EXPECT_TRUE(gTargeting);
        EXPECT_EQ(gTargetCallback, SendTargetObject);
    };
    CMobile* pHorse = Move(0x00012345, {101, 100, 0});
    ASSERT_TRUE(pHorse);
    ask();
    gTargetCallback(nullptr); // a click on nothing
    EXPECT_TRUE(gTargeting);
    EXPECT_TRUE(Sent().empty());
    gTargetCallback(pHorse);
    EXPECT_FALSE(gTargeting);
    EXPECT_EQ(gTargetFlag, 0);
    EXPECT_EQ(gLastTargetKind, LastTargetKind::Object);
    EXPECT_EQ(gLastTargetSerial, 0x00012345u);
    // The target bar that opens for the horse asks for its hit points.
    EXPECT_EQ(Sent(), Hex({"34 EDEDEDED 04 00012345", "6C 00 A1B2C3D4 02 00012345 0065 0064 0000 0190"}));

    ask();
    HandleSpecialKey(GumpKey::Escape);
    EXPECT_FALSE(gTargeting);
    EXPECT_EQ(Sent(), Hex({"6C 00 A1B2C3D4 02 00000000 FFFF FFFF 0000 0000"}));

    HandleTargetCursor(Packet(FromHex("6C 01 A1B2"))); // cut short: no cursor
    EXPECT_FALSE(gTargeting);
    gLastTargetKind = LastTargetKind::None;
    gLastTargetSerial = 0;
}

// Answering with the last target brings up that mobile's bar, and leaves it be once it is up.
TEST_F(GameCommands, TheLastTargetMacroBringsUpItsMobilesBarOnce)
{
    CMobile* pHorse = Move(0x00012345, {101, 100, 0});
    ASSERT_TRUE(pHorse);
    gLastTargetKind = LastTargetKind::Object;
    gLastTargetSerial = pHorse->serial;
    const Macro macro{.actions = {{.type = MacroType::LastTarget}}};
    const CTargetGump* pFirstBar = nullptr;
    for (int answer = 0; answer < 2; ++answer) {
        HandleTargetCursor(Packet(FromHex("6C 00 A1B2C3D4 01 000000000000000000000000")));
        EXPECT_TRUE(ExecuteMacroAction(macro, 0));
        ASSERT_TRUE(gTargetGump) << answer;
        EXPECT_EQ(gTargetGump->serial, pHorse->serial);
        const char* pAnswer = "6C 00 A1B2C3D4 01 00012345 0000 0000 0000 0000";
        if (answer == 0) {
            pFirstBar = gTargetGump;
            EXPECT_EQ(Sent(), Hex({"34 EDEDEDED 04 00012345", pAnswer})); // the new bar asks for hit points
        } else {
            EXPECT_EQ(gTargetGump, pFirstBar);
            EXPECT_EQ(Sent(), Hex({pAnswer}));
        }
    }
    CloseTargetGump(1);
    gLastTargetKind = LastTargetKind::None;
    gLastTargetSerial = 0;
}

TEST_F(GameCommands, MacroActionsSendTheirRequestsOnlyInTheWorld)
{
    gLastTargetSerial = 0x00012345;
    const std::pair<MacroAction, const char*> cases[] = {
        {{.type = MacroType::Bow}, "12 0008 C7 626F77 00"},
        {{.type = MacroType::Salute}, "12 000B C7 73616C757465 00"},
        {{.type = MacroType::CastSpell, .index = 4}, "12 0006 56 35 00"},
        {{.type = MacroType::LastSpell}, "12 0006 56 35 00"},
        {{.type = MacroType::UseSkill, .index = 21}, "12 0009 24 32312030 00"},
        {{.type = MacroType::OpenDoor}, "12 0005 58 00"},
        {{.type = MacroType::AttackLast}, "05 00012345"},
        {{.type = MacroType::Open, .index = 1}, "06 80000001"},
        {{.type = MacroType::Open, .index = 4}, "34 EDEDEDED 05 00000001"},
        {{.type = MacroType::Open, .index = 5}, "12 0005 43 00"},
    };
    for (const bool inWorld : {false, true}) {
        gInGame = inWorld;
        for (const auto& [action, pPacket] : cases) {
            const Macro macro{.actions = {action}};
            EXPECT_TRUE(ExecuteMacroAction(macro, 0));
            const bool sendsAnyway = action.type == MacroType::AttackLast;
            EXPECT_EQ(Sent(), inWorld || sendsAnyway ? Hex({pPacket}) : std::vector<Wire>{}) << pPacket;
        }
    }
    gLastTargetSerial = 0;
}

// Without an open game connection the chat is not asked for, so no request waits for the next connection.
TEST_F(GameCommands, TheChatIsAskedForOnlyOverAnOpenConnection)
{
    const Macro openChat{.actions = {{.type = MacroType::Open, .index = 6}}};
    gClientSock = std::make_shared<CClientSock>();
    EXPECT_TRUE(ExecuteMacroAction(openChat, 0));
    ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
    EXPECT_EQ(Sent(), std::vector<Wire>{});
    EXPECT_TRUE(ExecuteMacroAction(openChat, 0));
    const std::vector<Wire> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    Wire request(64, 0); // an empty name
    request[0] = 0xB5;
    EXPECT_EQ(sent[0], request);
}

// The right hand's weapon goes to the backpack, and back on the same layer once the server has put it there.
TEST_F(GameCommands, ArmAndDisarmMoveTheWeaponBetweenHandAndBackpack)
{
    constexpr int kRightHand = 2;
    Wear(Item(5), kPebble, *pPlayerObject, Layer::MainHand);
    Wear(Item(6), kBag, *pPlayerObject, Layer::Backpack);
    gActionCooldown = 0;
    ArmDisarm(kRightHand);
    EXPECT_EQ(gActionCooldown, 22);
    EXPECT_EQ(gDragItemSerial, Item(5));
    EXPECT_EQ(Sent(), Hex({"07 40000005 0000", "08 40000005 FFFF FFFF 00 40000006"}));
    ArmDisarm(kRightHand); // too soon
    EXPECT_EQ(Sent(), std::vector<Wire>{});

    for (const int hand : {0, 1, 3}) { // no hand, and an empty left hand with nothing taken from it
        gActionCooldown = 0;
        ArmDisarm(hand);
        EXPECT_EQ(Sent(), std::vector<Wire>{}) << hand;
    }

    Pack(Item(5), kPebble, Item(6));
    gActionCooldown = 0;
    ArmDisarm(kRightHand);
    EXPECT_EQ(Sent(), Hex({"07 40000005 0000", "13 40000005 01 00000001"}));
    gActionCooldown = 0;
}

// A single click goes to each shown mobile but the player, then to each corpse, that overlaps the game area.
TEST_F(GameCommands, AllNamesClicksWhatIsOnScreen)
{
    const std::array saved = {gGameplayWindowPixelWidth, gGameplayWindowPixelHeight, gViewLeft, gViewTop};
    gViewLeft = 1000;
    gViewTop = 2000;
    gGameplayWindowPixelWidth = 640;
    gGameplayWindowPixelHeight = 480;
    const auto place = [](CDrawItem* pItem, Rect bounds) {
        ASSERT_TRUE(pItem);
        pItem->bounds = bounds;
    };
    place(pPlayerObject, {1300, 2200, 1340, 2280});
    place(Move(0x0000A, {101, 100, 0}), {1630, 2470, 1680, 2540}); // overlaps the lower right corner
    place(Move(0x0000B, {102, 100, 0}), {1641, 2200, 1700, 2280}); // right of the area
    CMobile* pHidden = Move(0x0000C, {103, 100, 0});
    place(pHidden, {1300, 2200, 1340, 2280});
    pHidden->statusFlags = StatusFlag::Hidden;
    place(Drop(Item(7), kCorpseGraphic, {101, 101, 0}), {960, 1950, 1000, 2000}); // touches the upper left corner
    place(Drop(Item(8), kPebble, {101, 101, 0}), {1300, 2200, 1340, 2280});

    SendAllNames();
    EXPECT_EQ(Sent(), Hex({"09 0000000A", "09 40000007"}));
    gGameplayWindowPixelWidth = saved[0];
    gGameplayWindowPixelHeight = saved[1];
    gViewLeft = saved[2];
    gViewTop = saved[3];
}

// Each TargetNext takes the mobile after the last one taken, wrapping at the end; when that one has gone, the one
// after the head of the list.
TEST_F(GameCommands, TargetNextWalksTheMobileListAndWraps)
{
    Move(0x0000A, {101, 100, 0});
    Move(0x0000B, {102, 100, 0});
    Move(0x0000C, {103, 100, 0});
    std::vector<Serial> order;
    for (const CMobile* pMobile : gMobiles)
        order.push_back(pMobile->serial);
    ASSERT_EQ(order.size(), 4u); // the player too
    gTargetNextSerial = 0;
    for (size_t step = 0; step <= order.size(); ++step) {
        TargetNextMobile();
        EXPECT_EQ(gTargetNextSerial, order[step % order.size()]) << step;
    }
    ASSERT_NE(order[0], pPlayerObject->serial);
    FindMobile(order[0])->Release();
    TargetNextMobile();
    EXPECT_EQ(gTargetNextSerial, order[2]);
    gTargetNextSerial = 0;
}

// A double click on the text over a mobile is one on the mobile: at war it attacks.
TEST_F(GameCommands, ADoubleClickOnTextOverAMobileAttacksItAtWar)
{
    CMobile* pOrc = Move(0x0000A, {101, 100, 0});
    ASSERT_TRUE(pOrc);
    pOrc->SetNotoriety(Notoriety::Enemy);
    pPlayerObject->warMode = true;
    CBarkGump* pBark = ShowBark(pOrc, "Grr!", 0, kSystemFont, nullptr, false);
    ASSERT_TRUE(pBark);
    const Weak<CGump> bark = pBark;
    pBark->HandleLButtonDown({});
    pBark->HandleLButtonUp({});
    pBark->HandleLButtonDown({});
    pBark->HandleLButtonUp({});
    EXPECT_EQ(Sent(), Hex({"05 0000000A"}));
    pPlayerObject->warMode = false;
    delete bark.get();
}

// The macro's direction is in the pointer's numbering: NE, index 2, steps north-east, map direction 1.
TEST_F(GameCommands, AWalkMacroStopsFollowingAndAsksForAStep)
{
    gFollowing = true;
    const Macro macro{.actions = {{.type = MacroType::Walk, .index = 2}}};
    EXPECT_TRUE(ExecuteMacroAction(macro, 0));
    EXPECT_FALSE(gFollowing);
    const std::vector<Wire> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0], 0x02);
    EXPECT_EQ(sent[0][1] & 7, 1);
}

TEST_F(GameCommands, TheWorldResetKeepsOnlyThePlayerAndLeavesNoLightBehind)
{
    Drop(Item(1), kTorch, {101, 100, 0});
    Move(0x00012345, {101, 101, 0});
    pPlayerObject->SetPersonalLight(5);
    gGlobalLightLevel = 9;
    ASSERT_EQ(gPersonalLightLevel, 5);
    gSeason = Season::Winter;
    gAltFacet = true;
    const CPlayerMobile* pPlayer = pPlayerObject;

    ResetWorld();
    EXPECT_EQ(pPlayerObject, pPlayer);
    EXPECT_EQ(pPlayerObject->personalLight(), 0);
    EXPECT_EQ(gPersonalLightLevel, 0);
    EXPECT_EQ(gGlobalLightLevel, 0);
    EXPECT_EQ(gSeason, Season::Summer);
    EXPECT_FALSE(gAltFacet);
    EXPECT_EQ(std::tuple(gBackBufferStart, gBackBufferStartX, gBackBufferStartY), std::tuple(0, 0, 0));
    EXPECT_EQ(CObjectManager::FindObject(Item(1)), nullptr);
    EXPECT_EQ(FindMobile(0x00012345), nullptr);

    // Entering the world again brings no light of the last visit.
    pPlayerObject->PlaceInWorld(kHome);
    EXPECT_EQ(gPersonalLightLevel, 0);
}
