// What the keys held at a click, war mode and a target cursor make of the game area's clicks, against the stand-in.
#include "app/game_state.h"
#include "net/client_sock.h"
#include "net/handlers/targets.h"
#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "render/highlights.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "shared/base/multcli.h"
#include "shared/base/objects.h"
#include "standin/login.h"
#include "standin/world.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/screen_points.h"
#include "support/town_scenario.h"
#include "world/corpse.h"
#include "world/direction.h"
#include "world/player.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Clicks on mobiles, items, land and corpses while a key is held, war mode is on or a target
// cursor is up, and checks which requests leave the client and how the player's state changes.
// There is no host here: the tests send the packets that put things into the world and read back
// what the client sent. EnterWorld comes first in each test and clears the record, so counts start
// from zero. Questions appear as the modal gump and are settled through AnswerQuestion, while
// answers to a plain target cursor arrive in two globals by way of RememberTarget.
constexpr uint8_t kAttack = 0x05;
constexpr uint8_t kSingleClick = 0x09;
constexpr uint8_t kTextCommand = 0x12;
// The same value as kTextCommand, but this one is a key code and that one a packet id.
constexpr uint8_t kAltKey = 0x12;
constexpr uint8_t kShiftKey = 0x10;

constexpr uint32_t kPlayer = 0x00001234;
constexpr uint32_t kNeighbour = 0x00000100;
constexpr standin::Place kMarket{1046, 1046, 0};
// Three tiles north of the player: 1046 - 1043 is the 3 in the follow offset checked below.
constexpr standin::Place kBesideMarket{1046, 1043, 0};
constexpr uint16_t kManBody = 0x0190;
constexpr GumpArt kYesButtonArt = 2074;
constexpr GumpArt kNoButtonArt = 2071;

CDrawItem* gTargetAnswer = nullptr;
// Counted because the tests choose the same mobile twice, and the remembered pointer alone would
// not show a second answer.
int gTargetAnswers = 0;

void RememberTarget(CDrawItem* pTarget)
{
    gTargetAnswer = pTarget;
    ++gTargetAnswers;
}

class GameAreaActions : public TownScenario {
protected:
    GameAreaActions() : TownScenario({.firstLaunchOver = false, .hosted = false})
    {
        gTargetAnswer = nullptr;
        gTargetAnswers = 0;
    }

    // Targeting is global state, so a test that ends with the cursor still up must not leave it,
    // or this file's callback, to the next one.
    ~GameAreaActions() override
    {
        gTargeting = false;
        gTargetCallback = nullptr;
    }

    // The notoriety decides whether an attack asks first: the tests use 1 for an innocent and 5
    // for an enemy.
    void EnterWorld(uint8_t neighbourNotoriety = 1)
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorldAt(kPlayer, kMarket, Direction::East));
        server->Send(standin::DrawMobile(kNeighbour, kManBody, kBesideMarket, Direction::South, neighbourNotoriety));
        client->RunFrame();
        ASSERT_NE(FindMobile(kNeighbour), nullptr);
        server->Forget();
    }

    static Point PointOn(const CDrawItem* pObject)
    {
        const std::optional<Point> on = pObject ? ScreenPointOn(*pObject) : std::nullopt;
        EXPECT_TRUE(on.has_value());
        return on.value_or(Point{});
    }

    // A click with a key held, and the double-click time after it.
    void ClickHolding(uint8_t key, platform::Modifiers held, const CDrawItem* pObject)
    {
        const Point on = PointOn(pObject);
        client->MoveMouse(on);
        client->KeyDown(key, held);
        client->Click(on);
        // 600 outlasts the double-click time, so the delayed single click is decided while the key
        // is still down. Releasing the key earlier would turn it into an ordinary click.
        client->Run(600);
        client->KeyUp(key);
        client->Pass();
    }

    // Finds the button by its art among the question's children, and fails if there is no question
    // or no such button.
    void AnswerQuestion(GumpArt button)
    {
        ASSERT_TRUE(gModalGump);
        for (CGump* pChild : gModalGump->children()) {
            if (pChild->gumpArt == button) {
                const Point on = pChild->screenRect().centre();
                client->MoveMouse(on);
                client->Click(on);
                client->Pass();
                // The loop must end here, because the answer closes the question whose children it
                // is walking through.
                return;
            }
        }
        FAIL() << "no such button";
    }
};

} // namespace

TEST_F(GameAreaActions, AltClickFollowsAndStopsFollowing)
{
    EnterWorld();
    ClickHolding(kAltKey, {.alt = true}, FindMobile(kNeighbour));
    EXPECT_TRUE(pPlayerObject->following);
    EXPECT_EQ(pPlayerObject->followedSerial, kNeighbour);
    // The offset is the player's place less the neighbour's: (1046, 1046) - (1046, 1043) = (0, 3).
    EXPECT_EQ(pPlayerObject->followOffset, (Point{0, 3}));

    ClickHolding(kAltKey, {.alt = true}, pPlayerObject);
    EXPECT_FALSE(pPlayerObject->following);
    // Once more while nobody is followed: Alt on oneself only ends following and never starts it.
    ClickHolding(kAltKey, {.alt = true}, pPlayerObject);
    EXPECT_FALSE(pPlayerObject->following);

    // The texts that told of following stand over the neighbour; once they have gone, the click reaches the world.
    client->Run(5'000);
    ClickHolding(kAltKey, {.ctrl = true, .alt = true}, FindMobile(kNeighbour));
    EXPECT_FALSE(pPlayerObject->following);
    EXPECT_EQ(server->Count(kSingleClick), 1u) << "with Ctrl as well it is an ordinary click";
}

TEST_F(GameAreaActions, ShiftClickOnAMobileAsksForWhatItSees)
{
    EnterWorld();
    ClickHolding(kShiftKey, {.shift = true}, FindMobile(kNeighbour));
    ASSERT_EQ(server->Count(kTextCommand), 1u);
    const standin::Received command = server->Last(kTextCommand);
    // The text follows the id, two length bytes and this type byte, so it starts at byte 4. The
    // serial is written in decimal: 0x100 becomes 256.
    EXPECT_EQ(command.u8(3), 107);
    EXPECT_EQ(command.text(4), "vislist 256");
    EXPECT_EQ(server->Count(kSingleClick), 0u);
}

// Following and the list of what a mobile sees are about mobiles: on an item Alt gives the ordinary click and Shift
// gives nothing.
TEST_F(GameAreaActions, AltAndShiftOnAnItem)
{
    EnterWorld();
    constexpr uint32_t kItem = 0x40000400;
    // Two tiles east of the player, so that the item has a place of its own on the screen to be
    // clicked.
    server->Send(standin::WorldItem(kItem, 1003, {kMarket.x + 2, kMarket.y, 0}));
    client->RunFrame();
    const CDrawItem* pItem = CObjectManager::FindObject(kItem);
    ASSERT_NE(pItem, nullptr);

    ClickHolding(kAltKey, {.alt = true}, pItem);
    ASSERT_EQ(server->Count(kSingleClick), 1u);
    EXPECT_EQ(server->Last(kSingleClick).u32(1), kItem);
    EXPECT_FALSE(pPlayerObject->following);

    server->Forget();
    ClickHolding(kShiftKey, {.shift = true}, pItem);
    EXPECT_EQ(server->Count(kSingleClick), 0u);
    EXPECT_EQ(server->Count(kTextCommand), 0u);
}

TEST_F(GameAreaActions, InWarModeADoubleClickOnAnInnocentAsksBeforeItAttacks)
{
    EnterWorld();
    SetWarMode(true);
    const Point on = PointOn(FindMobile(kNeighbour));
    client->MoveMouse(on);
    client->DoubleClick(on);
    client->Run(600);
    // The question is up by now, and nothing may be sent until it is answered.
    EXPECT_EQ(server->Count(kAttack), 0u);
    AnswerQuestion(kNoButtonArt);
    EXPECT_FALSE(gModalGump);
    EXPECT_EQ(server->Count(kAttack), 0u);

    // The refusal left war mode on and the neighbour where it was, so the same point serves again.
    client->MoveMouse(on);
    client->DoubleClick(on);
    client->Run(600);
    AnswerQuestion(kYesButtonArt);
    ASSERT_EQ(server->Count(kAttack), 1u);
    EXPECT_EQ(server->Last(kAttack).u32(1), kNeighbour);
}

TEST_F(GameAreaActions, InWarModeADoubleClickOnAnEnemyAttacksAtOnce)
{
    // The only difference from the test above is the notoriety, so the missing question is due to
    // it.
    EnterWorld(5);
    SetWarMode(true);
    const Point on = PointOn(FindMobile(kNeighbour));
    client->MoveMouse(on);
    client->DoubleClick(on);
    client->Run(600);
    EXPECT_FALSE(gModalGump);
    ASSERT_EQ(server->Count(kAttack), 1u);
    EXPECT_EQ(server->Last(kAttack).u32(1), kNeighbour);
}

// With the target cursor up the release answers at once; a harmful target on an innocent asks first.
TEST_F(GameAreaActions, ATargetIsAnsweredAtTheRelease)
{
    EnterWorld();
    const Point on = PointOn(FindMobile(kNeighbour));
    client->MoveMouse(on);
    gTargeting = true;
    gTargetCallback = RememberTarget;
    gTargetFlag = TargetCursorFlag::Neutral;
    client->Run(100); // the pointer rests on the mobile, and the target cursor shows
    client->Click(on);
    // Checked with no time run after the click: a target does not wait out the double-click time
    // as a plain click does.
    EXPECT_EQ(gTargetAnswers, 1);
    EXPECT_EQ(gTargetAnswer, FindMobile(kNeighbour));

    gTargeting = true;
    gTargetFlag = TargetCursorFlag::Harmful;
    client->Run(100);
    client->Click(on);
    EXPECT_EQ(gTargetAnswers, 1) << "not yet";
    // The cursor is already down while the question is open; the answer is given only when Yes is
    // pressed.
    EXPECT_FALSE(gTargeting);
    AnswerQuestion(kYesButtonArt);
    EXPECT_EQ(gTargetAnswers, 2);
    EXPECT_EQ(gTargetAnswer, FindMobile(kNeighbour));
}

// A text command that wants a place takes the land under the pointer; one that wants a mobile never does.
TEST_F(GameAreaActions, ATargetedTextCommandTakesTheClickedPlace)
{
    EnterWorld();
    const Location tile{kMarket.x + 2, kMarket.y, 0};
    // Asks for a point where the land itself shows, so that the click is not taken by something
    // standing on the tile.
    const std::optional<Point> land = ScreenPointOnLand(tile);
    ASSERT_TRUE(land.has_value());
    const Point on = *land;
    client->MoveMouse(on);
    StartCommandTarget("mark", CommandTarget::Location, 0);
    client->Run(100);
    client->Click(on);
    ASSERT_EQ(server->Count(kTextCommand), 1u);
    // The client adds the clicked tile to the command's text: x is 1046 + 2 = 1048, then y and z.
    EXPECT_EQ(server->Last(kTextCommand).text(4), "mark 1048 1046 0");
    EXPECT_FALSE(gTargeting);

    StartCommandTarget("mark", CommandTarget::Mobile, 0);
    client->Run(100);
    client->Click(on);
    // The count still stands at the one from the first command, so the click on bare land sent
    // nothing.
    EXPECT_EQ(server->Count(kTextCommand), 1u) << "no mobile there";
}

// Corpses piled on exactly one spot all open at once.
TEST_F(GameAreaActions, ADoubleClickOnACorpseOpensThePile)
{
    EnterWorld();
    constexpr uint8_t kDoubleClick = 0x06;
    const standin::Place spot{kMarket.x + 2, kMarket.y, 0};
    // With an amount, which is the body that lies there.
    const auto corpse = [&](uint32_t serial, int z) {
        // The high bit of the serial says that an amount follows the graphic: 0x40000301 goes out
        // as 0xC0000301. Without the bit, the body's number would be read as part of the position.
        server->Send(standin::Make(0x1A)
                         .u32(serial | 0x80000000)
                         .u16(kCorpseGraphic)
                         .u16(kManBody)
                         .u16(spot.x)
                         .u16(spot.y)
                         .u8(z));
    };
    corpse(0x40000301, 0);
    corpse(0x40000302, 0);
    // On the same tile but 5 higher, so it is not on the same spot and must stay closed.
    corpse(0x40000303, 5);
    client->RunFrame();
    const Point on = PointOn(CObjectManager::FindObject(0x40000302));
    client->MoveMouse(on);
    client->DoubleClick(on);
    client->Run(600);
    std::set<uint32_t> opened;
    for (const standin::Received& request : server->All(kDoubleClick))
        opened.insert(request.u32(1));
    // A set, because the order of the requests does not matter. The count below then rules out a
    // corpse being opened twice.
    EXPECT_EQ(opened, (std::set<uint32_t>{0x40000301, 0x40000302}));
    EXPECT_EQ(server->Count(kDoubleClick), 2u);
}

// Another mobile is highlighted only while a fight or a target may choose it, and asking for peace takes it off.
TEST_F(GameAreaActions, InWarModeThePointedMobileIsHighlighted)
{
    EnterWorld();
    CMobile* pNeighbour = FindMobile(kNeighbour);
    const Point on = PointOn(pNeighbour);
    client->MoveMouse(on);
    client->Run(100);
    EXPECT_EQ(gMobileUnderMouse.get(), nullptr) << "in peace";

    SetWarMode(true);
    // The pointer has not moved since the check in peace, so war mode alone brings the highlight.
    client->Run(100);
    EXPECT_EQ(gMobileUnderMouse.get(), pNeighbour);
    RequestWarMode(WarRequest::Peace);
    // No time is run in between: asking for peace clears the highlight itself, without waiting for
    // the server or the next frame.
    EXPECT_EQ(gMobileUnderMouse.get(), nullptr);
}
