#include "app/game_state.h"
#include "net/client_sock.h"
#include "standin/world.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "world/direction.h"
#include "world/map_manager.h"
#include "world/path_manager.h"
#include "world/player.h"
#include "world/tile_data.h"
#include "world/walking.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr uint8_t kWalkRequest = 0x02;
constexpr uint8_t kResyncRequest = 0x22;
constexpr size_t kWalkRequestSize = 7;

constexpr standin::Place kMarket{1046, 1046, 0};
constexpr Graphic kWall = 1002;

class WalkingOnTheWire : public testing::Test {
protected:
    WalkingOnTheWire()
    {
        sandbox.UseSampleData();
        server.emplace(sandbox.installFolder());
        client.emplace();
        client->OnEveryPass([this] { server->Poll(); });
    }

    ~WalkingOnTheWire() override { walker.reset(); }

    void EnterWorld()
    {
        ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
        client->Pass();
        gPlayerSerial = pPlayerObject->serial;
        walker.emplace(*server, gPlayerSerial, kMarket, Direction::East);
        walker->PlacePlayer();
        client->Pass();
        ASSERT_EQ(pPlayerObject->position, At(kMarket));
        ASSERT_EQ(pPlayerObject->facing, Direction::East);
    }

    // The server holds its answers.
    void Silence()
    {
        server->On(kWalkRequest, [](const standin::Received&) {});
        server->On(kResyncRequest, [](const standin::Received&) {});
    }

    static void Walk(int direction) { RequestWalk(direction + 1, Pace::Walk, true); }

    std::vector<int> Sequences() const
    {
        std::vector<int> sequences;
        for (const standin::Received& request : server->All(kWalkRequest))
            sequences.push_back(request.u8(2));
        return sequences;
    }

    static Location At(standin::Place place) { return {place.x, place.y, place.z}; }

    Sandbox sandbox;
    std::optional<standin::Server> server;
    std::optional<Scenario> client;
    std::optional<standin::Walker> walker;
};

} // namespace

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

TEST_F(WalkingOnTheWire, Sequence255IsFollowedBy1)
{
    EnterWorld();
    for (int i = 0; i < 258; ++i) {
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
    server->Send(standin::MoveAck(200, 1));
    server->Send(standin::MoveAck(201, 1));
    client->Pass();
    client->Pass();
    EXPECT_EQ(server->Count(kResyncRequest), 1u);
    EXPECT_EQ(server->Last(kResyncRequest).bytes, (standin::Data{0x22, 0x00, 0x00}));

    Walk(Direction::East);
    client->Pass();
    EXPECT_EQ(server->Count(kWalkRequest), 0u) << "blocked";

    server->Send(standin::MoveAck(202, 1));
    client->Pass();
    client->Pass();
    EXPECT_EQ(server->Count(kResyncRequest), 1u) << "one per blocked spell";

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
    Walk(Direction::East);
    Walk(Direction::East);
    client->Run(1'000);
    ASSERT_EQ(pPlayerObject->position, (Location{1048, 1046, 0})) << "both steps shown before any answer";

    server->Send(standin::MoveReject(0, kMarket, Direction::South));
    client->Pass();
    EXPECT_EQ(pPlayerObject->position, At(kMarket));
    EXPECT_EQ(MapManager::center(), At(kMarket));
    EXPECT_EQ(pPlayerObject->facing, Direction::South);
    EXPECT_EQ(gWalk.queued, 0);

    server->Forget();
    Walk(Direction::East);
    client->Pass();
    EXPECT_EQ(Sequences(), (std::vector<int>{0})) << "the count starts again";
}

TEST_F(WalkingOnTheWire, AFoundPathIsWalkedRoundAWall)
{
    gItemTileData.Edit(kWall).flags = TileFlag::Impassable;
    gItemTileData.Edit(kWall).height = 20;
    gItemTileData.Edit(kWall).weight = 255;
    EnterWorld();
    std::set<std::pair<int, int>> walls;
    for (int y = 1043; y <= 1049; ++y) {
        server->Send(standin::WorldItem(0x40000100 + y, kWall, {1048, y, 0}));
        walls.insert({1048, y});
    }
    client->Pass();

    const standin::Place goal{1050, 1046, 0};
    ASSERT_TRUE(StartPathWalk(At(goal), 500, 0));
    ASSERT_TRUE(client->RunUntil([&] { return walker->place() == goal && gWalk.queued == 0; }, 20'000));
    EXPECT_EQ(pPlayerObject->position, At(goal));
    EXPECT_EQ(MapManager::center(), At(goal));

    // The server saw every step, and none of them went through the wall.
    standin::Place place = kMarket;
    int facing = Direction::East;
    for (const standin::Received& request : server->All(kWalkRequest)) {
        const int direction = request.u8(1) & 7;
        if (direction == facing)
            place = standin::Step(place, direction);
        facing = direction;
        EXPECT_FALSE(walls.contains({place.x, place.y})) << place.x << ", " << place.y;
    }
    EXPECT_EQ(place, goal);
    client->Run(500);
    EXPECT_FALSE(IsWalkingPath()) << "the path ends with the goal";
}
