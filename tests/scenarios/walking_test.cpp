#include "app/game_state.h"
#include "net/client_sock.h"
#include "sampledata/content/town_plan.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "standin/world.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_scenario.h"
#include "world/direction.h"
#include "world/map_manager.h"
#include "world/path_manager.h"
#include "world/player.h"
#include "world/tile_data.h"
#include "world/walking.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// In the request, byte 1 is the direction, with 0x80 added for running, and byte 2 is the sequence
// number.
constexpr uint8_t kWalkRequest = 0x02;
constexpr uint8_t kResyncRequest = 0x22;
constexpr size_t kWalkRequestSize = 7;

namespace town = sample::town;

constexpr standin::Place kMarket{town::kMarket.x, town::kMarket.y, 0};

// In the town's own tiles.
constexpr standin::Place InTown(int x, int y)
{
    return {town::kOrigin.x + x, town::kOrigin.y + y, 0};
}

// The fixture for a connected player. EnterWorld must come first in each test, since it makes the
// walker that the server's side of the walk rests on.
class WalkingOnTheWire : public TownScenario {
protected:
    WalkingOnTheWire() : TownScenario({.firstLaunchOver = false, .hosted = false}) {}

    ~WalkingOnTheWire() override { walker.reset(); }

    void EnterWorld(standin::Place start = kMarket, int facing = Direction::East)
    {
        ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
        // The connection is given a pass of its own before the walker is built on the server.
        client->Pass();
        // The walker is given the serial that the player object already has, so that its updates
        // are about that object.
        gPlayerSerial = pPlayerObject->serial;
        walker.emplace(*server, gPlayerSerial, start, static_cast<uint8_t>(facing));
        walker->PlacePlayer();
        client->Pass();
        ASSERT_EQ(pPlayerObject->position, At(start));
        ASSERT_EQ(pPlayerObject->facing, facing);
    }

    // Where the server has the player after each step it was asked for, from the start.
    std::vector<standin::Place> Trail(standin::Place start, int facing) const
    {
        // A request in a new direction only turns the player; the next one in that direction
        // steps. So facing East, the requests South, South, East give the start, one tile south of
        // it, and that same tile again. The mask with 7 drops the running bit.
        std::vector<standin::Place> trail;
        for (const standin::Received& request : server->All(kWalkRequest)) {
            const int direction = request.u8(1) & 7;
            if (direction == facing)
                start = standin::Step(start, direction);
            facing = direction;
            trail.push_back(start);
        }
        return trail;
    }

    // The server holds its answers.
    void Silence()
    {
        // A handler that does nothing still lets the request be recorded, so the tests can count
        // requests that get no answer.
        server->On(kWalkRequest, [](const standin::Received&) {});
        server->On(kResyncRequest, [](const standin::Received&) {});
    }

    // The walking calls take the direction plus one, while the request on the wire carries the
    // plain direction.
    static void Walk(int direction) { RequestWalk(direction + 1, Pace::Walk, true); }

    std::vector<int> Sequences() const
    {
        std::vector<int> sequences;
        for (const standin::Received& request : server->All(kWalkRequest))
            sequences.push_back(request.u8(2));
        return sequences;
    }

    static Location At(standin::Place place) { return {place.x, place.y, place.z}; }

    std::optional<standin::Walker> walker;
};

} // namespace

// With no answer coming, four steps may be outstanding. The fifth is refused at once, and the
// sixth after the pass shows that nothing was stored to be sent later: the sequences stop at 3.
TEST_F(WalkingOnTheWire, FourRequestsLeaveAndAFifthSendsNothing)
{
    EnterWorld();
    Silence();
    for (int i = 0; i < 5; ++i)
        Walk(Direction::East);
    client->Pass();
    Walk(Direction::East);
    client->Pass();

    EXPECT_EQ(Sequences(), (std::vector<int>{0, 1, 2, 3}));
    for (const standin::Received& request : server->All(kWalkRequest)) {
        EXPECT_EQ(request.size(), kWalkRequestSize);
        EXPECT_EQ(request.u8(1), Direction::East);
    }
}

// A held key and the mouse wait until the steps sent have been shown; a fresh press does not. Ctrl at the press runs.
TEST_F(WalkingOnTheWire, AHeldKeyAndTheMouseWaitForTheStepToBeShown)
{
    constexpr uint8_t kRun = 0x80;
    EnterWorld();
    Silence();
    // The second argument tells a held key from a fresh press, and the third is Ctrl. Of these
    // three calls only the first sends, as its step has yet to be shown when the others come.
    WalkFromKey(Direction::East + 1, false, false);
    WalkFromKey(Direction::East + 1, true, false);
    WalkFromMouse(Direction::East + 1, Pace::Walk);
    client->Pass();
    EXPECT_EQ(server->Count(kWalkRequest), 1u);

    // A fresh press does not wait for the first step to be shown, so a second request leaves, and
    // Ctrl puts the running bit on it.
    WalkFromKey(Direction::East + 1, false, true);
    client->Pass();
    ASSERT_EQ(server->Count(kWalkRequest), 2u);
    EXPECT_EQ(server->Last(kWalkRequest).u8(1), Direction::East | kRun);

    // Time alone finishes showing the steps, because the server is silent.
    client->Run(1'000);
    ASSERT_FALSE(gWalk.IsStepPending());
    WalkFromKey(Direction::East + 1, true, false);
    client->Pass();
    ASSERT_EQ(server->Count(kWalkRequest), 3u) << "shown, though not answered";
    EXPECT_EQ(server->Last(kWalkRequest).u8(1), Direction::East);

    gAlwaysRun = true;
    client->Run(1'000);
    WalkFromMouse(Direction::East + 1, Pace::Walk);
    // The flag is global, so it is put back for later tests. The pace was settled in the call
    // above, so the request still runs.
    gAlwaysRun = false;
    client->Pass();
    ASSERT_EQ(server->Count(kWalkRequest), 4u);
    EXPECT_EQ(server->Last(kWalkRequest).u8(1), Direction::East | kRun) << "AlwaysRun";
}

// Sequences 0 to 255 make up the first 256 requests. After them the count goes on at 1, so request
// 257 (index 256) carries 1 and the last carries 2. Here the server answers, which keeps the
// four-step limit from stopping the series.
TEST_F(WalkingOnTheWire, Sequence255IsFollowedBy1)
{
    EnterWorld();
    for (int i = 0; i < 258; ++i) {
        // The player enters facing East, so South first and East next are each a change of
        // direction.
        Walk(i % 2 == 0 ? Direction::South : Direction::East); // turns only, so the player stays in the square
        client->Run(100);
    }
    const std::vector<int> sequences = Sequences();
    ASSERT_EQ(sequences.size(), 258u);
    EXPECT_EQ(sequences[0], 0);
    EXPECT_EQ(sequences[1], 1);
    EXPECT_EQ(sequences[255], 255);
    EXPECT_EQ(sequences[256], 1);
    EXPECT_EQ(sequences[257], 2);
    EXPECT_EQ(gWalk.queued, 0);
}

TEST_F(WalkingOnTheWire, StrayAcknowledgementsSendOneResyncAndWalkingWaitsForThePlayerUpdate)
{
    EnterWorld();
    Silence();
    // No step has been asked for, so these sequence numbers match nothing the client is waiting
    // on.
    server->Send(standin::MoveAck(200, 1));
    server->Send(standin::MoveAck(201, 1));
    client->Pass();
    client->Pass();
    EXPECT_EQ(server->Count(kResyncRequest), 1u);
    EXPECT_EQ(server->Last(kResyncRequest).bytes, (standin::Data{0x22, 0x00, 0x00}));

    // Blocked walking drops the request and does not keep it: once the player is placed, only the
    // later press shows up, with sequence 0.
    Walk(Direction::East);
    client->Pass();
    EXPECT_EQ(server->Count(kWalkRequest), 0u) << "blocked";

    server->Send(standin::MoveAck(202, 1));
    client->Pass();
    client->Pass();
    EXPECT_EQ(server->Count(kResyncRequest), 1u) << "one per blocked spell";

    // The server's own answer to the resync is held back, so the test sends the player update that
    // lifts the block.
    walker->PlacePlayer();
    client->Pass();
    Walk(Direction::East);
    client->Pass();
    EXPECT_EQ(Sequences(), (std::vector<int>{0}));

    // Blocked again, it asks again.
    server->Send(standin::MoveAck(203, 1));
    client->Pass();
    client->Pass();
    EXPECT_EQ(server->Count(kResyncRequest), 2u);
}

TEST_F(WalkingOnTheWire, ARejectionSnapsThePlayerBack)
{
    EnterWorld();
    Silence();
    // The player already faces East, so both requests are steps and not turns: x goes from 1046 to
    // 1048.
    Walk(Direction::East);
    Walk(Direction::East);
    client->Run(1'000);
    ASSERT_EQ(pPlayerObject->position, (Location{1048, 1046, 0})) << "both steps shown before any answer";

    // The rejection names the first step, yet the second one is given up with it: the queue is
    // empty and the player stands at the place and facing that the rejection gives.
    server->Send(standin::MoveReject(0, kMarket, Direction::South));
    client->Pass();
    EXPECT_EQ(pPlayerObject->position, At(kMarket));
    EXPECT_EQ(MapManager::center(), At(kMarket));
    EXPECT_EQ(pPlayerObject->facing, Direction::South);
    EXPECT_EQ(gWalk.queued, 0);

    // Clears the recorded requests, so that the next sequence stands alone in the list.
    server->Forget();
    Walk(Direction::East);
    client->Pass();
    EXPECT_EQ(Sequences(), (std::vector<int>{0})) << "the count starts again";
}

// The stalls on the market's south side: a crate and four tables in a row, and a barrel and crates behind them.
TEST_F(WalkingOnTheWire, AFoundPathIsWalkedRoundTheMarketStalls)
{
    // The goal is two tiles south of the start, and the table at 19, 26 lies between them, so the
    // path has to go round an end of the row.
    const standin::Place start = InTown(19, 25);
    const standin::Place goal = InTown(19, 27);
    const std::set<std::pair<int, int>> kStalls = {{17, 26}, {18, 26}, {19, 26}, {20, 26},
                                                   {21, 26}, {22, 27}, {23, 27}};
    EnterWorld(start, Direction::South);

    ASSERT_TRUE(StartPathWalk(At(goal), 500, 0));
    // Both sides must be done: the server's player at the goal and no step left unanswered.
    ASSERT_TRUE(client->RunUntil([&] { return walker->place() == goal && gWalk.queued == 0; }, 20'000));
    EXPECT_EQ(pPlayerObject->position, At(goal));
    EXPECT_EQ(MapManager::center(), At(goal));

    // The server saw every step, and none of them went through a stall.
    const std::vector<standin::Place> trail = Trail(start, Direction::South);
    // An empty trail would pass the loop unchecked, and has no last place to read.
    ASSERT_FALSE(trail.empty());
    for (const standin::Place& place : trail) {
        // Undoes InTown, so that the places compare with the stall list.
        const std::pair<int, int> local{place.x - town::kOrigin.x, place.y - town::kOrigin.y};
        EXPECT_FALSE(kStalls.contains(local)) << local.first << ", " << local.second;
    }
    EXPECT_EQ(trail.back(), goal);
    client->Run(500);
    EXPECT_FALSE(IsWalkingPath()) << "the path ends with the goal";
}

// While walking is blocked the path waits where the player is, and goes on from there.
TEST_F(WalkingOnTheWire, APathWalkWaitsOutARefusedStep)
{
    EnterWorld();
    const standin::Place goal{kMarket.x + 3, kMarket.y, 0};
    ASSERT_TRUE(StartPathWalk(At(goal), 500, 0));
    // Set by hand, walking is blocked without a stray acknowledgement. The server is not asked for
    // a resync, so the block lasts until the test places the player.
    gWalkResyncPending = true;
    client->Run(500);
    EXPECT_EQ(server->Count(kWalkRequest), 0u);
    EXPECT_TRUE(IsWalkingPath());

    walker->PlacePlayer();
    ASSERT_TRUE(client->RunUntil([&] { return !IsWalkingPath() && gWalk.queued == 0; }, 20'000));
    EXPECT_EQ(walker->place(), goal);
    EXPECT_EQ(pPlayerObject->position, At(goal));
}

// Something put in the way after the search turns the diagonal step aside: the path is given up there.
TEST_F(WalkingOnTheWire, APathStepThatSlidesAsideEndsThePathWalk)
{
    EnterWorld(kMarket, Direction::SouthEast);
    // The path is found while the way is open. The wall must arrive after this and before the
    // first step, which the count of 0 below makes sure of.
    ASSERT_TRUE(StartPathWalk(At(standin::Step(kMarket, Direction::SouthEast)), 500, 0));
    server->Send(standin::WorldItem(0x40000100, town::item::StoneWallX, standin::Step(kMarket, Direction::East)));
    client->Pass();
    ASSERT_EQ(server->Count(kWalkRequest), 0u) << "the wall comes before the first step";
    client->Run(1'000);

    EXPECT_FALSE(IsWalkingPath());
    ASSERT_EQ(server->Count(kWalkRequest), 1u) << "one request, and no more";
    // The wall to the east shuts the diagonal, and the step becomes one to the south. As the
    // player faces south-east, that request only turns, so the server's player stays on its tile.
    EXPECT_EQ(server->Last(kWalkRequest).u8(1) & 7, Direction::South) << "a turn towards the open side";
    EXPECT_EQ(walker->place(), kMarket);
}

// The scribe's house stands on a plinth five high, with steps up to its door.
TEST_F(WalkingOnTheWire, TheScribesStepsAreClimbedAndOnlyAGhostPassesItsDoor)
{
    const standin::Place belowSteps = InTown(29, 15);
    const standin::Place onSteps{belowSteps.x, belowSteps.y - 1, 2};
    EnterWorld(belowSteps, Direction::North);
    // The server is told only of the steps' height; every other tile counts as 0.
    walker->SetHeights([&](standin::Place at) { return at.x == onSteps.x && at.y == onSteps.y ? onSteps.z : 0; });
    // Takes the running total of requests, not the number since the last call, and waits until all
    // are answered.
    const auto stepped = [&](size_t requests) {
        return client->RunUntil([&] { return server->Count(kWalkRequest) == requests && gWalk.queued == 0; });
    };

    Walk(Direction::North);
    ASSERT_TRUE(stepped(1));
    EXPECT_EQ(pPlayerObject->position, At(onSteps)) << "half the steps' height";
    EXPECT_EQ(MapManager::center(), pPlayerObject->position);

    // Asked to put things right, the server puts the player back on the steps, not under them.
    server->Send(standin::MoveAck(200, 1));
    // The count is needed as well as the flag, since the flag is also clear before the stray
    // acknowledgement has arrived.
    ASSERT_TRUE(client->RunUntil([&] { return server->Count(kResyncRequest) == 1 && !gWalkResyncPending; }));
    EXPECT_EQ(walker->place(), onSteps);
    EXPECT_EQ(pPlayerObject->position, At(onSteps));

    // The client itself refuses this step, so no request leaves.
    Walk(Direction::North);
    client->Run(500);
    EXPECT_EQ(server->Count(kWalkRequest), 1u) << "the door is shut to the living";

    // The body is set first because the client learns of it from the update that PlacePlayer
    // sends.
    walker->SetBody(town::body::Ghost);
    walker->PlacePlayer();
    client->Pass();
    ASSERT_TRUE(pPlayerObject->IsGhost());
    Walk(Direction::North);
    ASSERT_TRUE(stepped(2));
    // The height of 5 is the client's own reckoning, for the server's heights give 0 here.
    EXPECT_EQ(pPlayerObject->position, (Location{belowSteps.x, belowSteps.y - 2, 5})) << "on the plinth, past the door";
}

// With ShowIncomingNames on, the server is asked to name each new mobile, unless it names the mobile itself.
TEST_F(WalkingOnTheWire, NewMobilesAreAskedForByNameOnce)
{
    constexpr uint8_t kSingleClick = 0x09;
    constexpr uint8_t kNamedByServer = 0x80;
    EnterWorld();
    gShowIncomingNames = true;
    const standin::Place near{kMarket.x + 2, kMarket.y, 0};
    // Of the five messages only this first one leads to a question. The others are a mobile
    // already known, one flagged as named, one without a body and the player.
    server->Send(standin::DrawMobile(50, town::body::Man, near, 0, 1));
    server->Send(standin::DrawMobile(50, town::body::Man, near, 2, 1)); // known by now
    server->Send(standin::DrawMobile(51, town::body::Woman, near, 0, 1, kNamedByServer));
    server->Send(standin::DrawMobile(52, 0, near, 0, 1));                             // no body
    server->Send(standin::DrawMobile(gPlayerSerial, town::body::Man, kMarket, 0, 1)); // the player
    client->Pass();
    client->Pass();
    gShowIncomingNames = false;

    // Mobile 51 was taken in, so its missing question is due to the flag and not to a message that
    // was ignored.
    ASSERT_NE(CObjectManager::FindObject(51), nullptr);
    const std::vector<standin::Received> clicks = server->All(kSingleClick);
    ASSERT_EQ(clicks.size(), 1u);
    // The serial follows the command byte with its high byte first.
    EXPECT_EQ(clicks[0].bytes, (standin::Data{0x09, 0x00, 0x00, 0x00, 50}));
}
