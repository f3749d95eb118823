#include "world/world_fixture.h"

#include "app/core/byte_writer.h"
#include "render/graphic_manager.h"
#include "support/headless/devices.h"
#include "world/direction.h"
#include "world/layer.h"
#include "world/map_manager.h"
#include "world/path_manager.h"
#include "world/tile_data.h"
#include "world/walking.h"

#include <functional>

namespace {

constexpr Graphic kStair = 1010; // a bridge 10 high: stood on at 5
constexpr Graphic kShelf = 1011; // a surface 10 high
constexpr Graphic kDoor = 1012;
constexpr Graphic kFloor = 1013; // a surface with no height
constexpr Graphic kRamp = 1014;  // a bridge 20 high: stood on at 10

constexpr uint8_t kHeavy = 255;
constexpr Graphic kGrass = 3;

class Walking : public WorldFixture {
protected:
    Walking()
    {
        gItemTileData.Edit(kWall).weight = kHeavy;
        gItemTileData.Edit(kStair) = {{.flags = TileFlag::Surface | TileFlag::Bridge}, kHeavy};
        gItemTileData.Edit(kStair).height = 10;
        gItemTileData.Edit(kShelf) = {{.flags = TileFlag::Surface}, kHeavy};
        gItemTileData.Edit(kShelf).height = 10;
        gItemTileData.Edit(kDoor) = {{.flags = TileFlag::Door | TileFlag::Impassable}, kHeavy};
        gItemTileData.Edit(kDoor).height = 20;
        gItemTileData.Edit(kFloor) = {{.flags = TileFlag::Surface}, kHeavy};
        gItemTileData.Edit(kRamp) = {{.flags = TileFlag::Surface | TileFlag::Bridge}, kHeavy};
        gItemTileData.Edit(kRamp).height = 20;

        ResetWalkQueue();
        gWalk = {};
        gAlternateMapSelected = false;
        pPlayerObject->stamina = 10;
        pPlayerObject->maxStamina = 50;
        pPlayerObject->SetGraphic(Body::Man);
        pPlayerObject->facing = Direction::North;
    }

    ~Walking() override { StopPathWalk(); }

    // The first 3 x 3 blocks of the map, each cell with its land and its height.
    void PutLand(const std::function<std::pair<Graphic, int>(Point)>& land)
    {
        for (int block = 0; block < 9; ++block) {
            ByteWriter record;
            record.u32le(0);
            for (int cell = 0; cell < 64; ++cell) {
                const auto [graphic, z] = land({block / 3 * 8 + cell % 8, block % 3 * 8 + cell / 8});
                record.u16le(graphic);
                record.u8(static_cast<uint8_t>(z));
            }
            files.PutRecord(FILEID_MAP0, block / 3 * 512 + block % 3, record.written());
        }
    }

    // Each item gets a serial of its own.
    CDynamicObj* Put(Graphic graphic, Location at) { return Drop(Item(++items_), graphic, at); }

    // From home, as the step rule has it.
    static std::optional<int> StepFromHome(int direction, int z = 0)
    {
        return CanStepTo(kHome.tile() + StepOf(direction), z, direction);
    }

    static std::optional<int> Checked(int direction)
    {
        int z = 0;
        if (!CheckStep(direction, z, true))
            return std::nullopt;
        return direction;
    }

private:
    int items_ = 0;
};

} // namespace

TEST(WalkHeights, GetZValTakesTheCentreAnEdgeOrACornerOrHalfwayThere)
{
    const CornerHeights corners = {0, 10, 20, 30};
    EXPECT_EQ(GetZVal(corners, false, 0, 0), 20); // (10 + 30) / 2
    EXPECT_EQ(GetZVal(corners, true, 0, 0), 10);  // (0 + 20) / 2
    const int kEdges[] = {5, 10, 15, 20, 25, 30, 15, 0};
    for (int direction = 0; direction < 8; ++direction) {
        EXPECT_EQ(GetZVal(corners, false, 2, direction), kEdges[direction]) << direction;
        EXPECT_EQ(GetZVal(corners, false, 1, direction), (20 + kEdges[direction]) >> 1) << direction;
    }
}

TEST(WalkHeights, AWrongOffsetIsReportedOnceAndAWrongDirectionEachTime)
{
    const CornerHeights corners = {0, 10, 20, 30};
    const auto boxesSaying = [](std::string_view text) {
        return std::ranges::count_if(headless::gDevices.boxes, [&](const headless::Box& box) {
            return box.text.find(text) != std::string::npos && box.caption == "Bugger";
        });
    };
    headless::gDevices.boxes.clear();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(GetZVal(corners, false, 3, 0), 20) << "the centre instead";
        EXPECT_EQ(GetZVal(corners, false, 1, 8), 20) << "the centre instead";
    }
    EXPECT_EQ(boxesSaying("theOffset not between 0 and 2"), 1);
    EXPECT_EQ(boxesSaying("theDir not between 0 and 7"), 2);
}

// An acknowledgement confirms the step it names; one for a step shown but not the first throws the queue away.
TEST_F(Walking, AnAcknowledgementConfirmsItsStepOrThrowsTheQueueAway)
{
    struct Case {
        int animated;
        uint8_t sequence;
        int queuedAfter;
        bool blocked;
        bool firstAcknowledged;
    };
    const Case kCases[] = {
        {0, 1, 2, false, true},  // not shown yet: it waits for its showing
        {1, 1, 1, false, false}, // shown and first: it goes, and the second moves up
        {1, 2, 2, false, false}, // the second, not shown yet
        {2, 2, 0, true, false},  // shown, but behind the first
    };
    for (const Case& c : kCases) {
        GoTo(kHome);
        ResetWalkQueue();
        gWalk.resyncSent = false;
        gWalk.queue[0] = {.direction = Direction::North, .previousDirection = Direction::North, .sequence = 1};
        gWalk.queue[1] = {.direction = Direction::North, .previousDirection = Direction::North, .sequence = 2};
        gWalk.queued = 2;
        gWalk.animatedIndex = c.animated;
        HandleWalkAck(c.sequence);
        EXPECT_EQ(gWalk.queued, c.queuedAfter) << c.animated << " " << int(c.sequence);
        EXPECT_EQ(gWalkResyncPending, c.blocked) << c.animated << " " << int(c.sequence);
        if (c.queuedAfter > 0) {
            EXPECT_EQ(gWalk.queue[0].acknowledged, c.firstAcknowledged) << c.animated << " " << int(c.sequence);
        }
        EXPECT_EQ(MapManager::center(), (Location{100, 99, 0})) << "the centre follows a move it finds";
    }
    ResetWalkQueue();
}

TEST_F(Walking, FlatGroundPassesAndAWallBlocks)
{
    EXPECT_EQ(StepFromHome(Direction::East), 0);
    Put(kWall, {101, 100, 0});
    EXPECT_EQ(StepFromHome(Direction::East), std::nullopt);
    EXPECT_EQ(StepFromHome(Direction::South), 0);
}

// The void, the cave entrances and impassable land are not stood on; an item that is a surface can be.
TEST_F(Walking, SomeLandIsNotWalkedOn)
{
    constexpr Graphic kRock = 9;
    gLandTileData.Edit(kRock).flags = TileFlag::Impassable;
    struct Case {
        Graphic land;
        bool passes;
    };
    for (const Case c : {Case{kGrass, true}, Case{2, false}, Case{430, false}, Case{437, false}, Case{475, false},
                         Case{429, true}, Case{kRock, false}}) {
        PutLand([&](Point tile) { return std::pair(tile == Point{11, 10} ? c.land : kGrass, 0); });
        GoTo({10, 10, 0});
        EXPECT_EQ(CanStepTo({11, 10}, 0, Direction::East).has_value(), c.passes) << c.land;
        if (c.land != kRock) {
            Put(kFloor, {11, 10, 0});
            EXPECT_EQ(CanStepTo({11, 10}, 0, Direction::East), 0) << c.land << " with a floor";
        }
    }
}

TEST_F(Walking, ABlockerMustStartMoreThanFifteenAboveTheFloor)
{
    const auto passesUnder = [&](int base) {
        GoTo(kHome);
        Put(kWall, {101, 100, base});
        return StepFromHome(Direction::East).has_value();
    };
    EXPECT_FALSE(passesUnder(15));
    EXPECT_TRUE(passesUnder(16));
}

TEST_F(Walking, StairsClimbWhereAPlainSurfaceOfTheSameHeightDoesNot)
{
    Put(kStair, {101, 100, 0});
    Put(kStair, {102, 100, 5});
    Put(kShelf, {100, 101, 0});
    EXPECT_EQ(StepFromHome(Direction::East), 5);
    EXPECT_EQ(CanStepTo({102, 100}, 5, Direction::East), 10) << "on to the next stair";
    EXPECT_EQ(StepFromHome(Direction::South), std::nullopt) << "10 is too high a step";
}

TEST_F(Walking, ADiagonalSlidesAlongWhatBlocksIt)
{
    struct Case {
        std::vector<Point> walls;
        int facing;
        std::optional<int> taken;
    };
    const Case kCases[] = {
        {{}, Direction::North, Direction::SouthEast},
        {{{101, 101}}, Direction::North, Direction::South}, // the diagonal itself: the clockwise neighbour first
        {{{101, 100}}, Direction::North, Direction::South},
        {{{100, 101}}, Direction::North, Direction::East},
        {{{101, 100}, {100, 101}}, Direction::North, Direction::SouthEast}, // only a turn
        {{{101, 100}, {100, 101}}, Direction::SouthEast, std::nullopt},
    };
    for (const Case& c : kCases) {
        GoTo(kHome);
        for (const Point wall : c.walls)
            Put(kWall, {wall.x, wall.y, 0});
        pPlayerObject->facing = c.facing;
        EXPECT_EQ(Checked(Direction::SouthEast), c.taken) << c.walls.size() << " walls, facing " << c.facing;
    }
}

TEST_F(Walking, OnlyAGhostPassesDoorsAndWhatCanBeMoved)
{
    Put(kDoor, {101, 100, 0});
    CDynamicObj* pCrate = Put(kWall, {100, 101, 0});
    pCrate->statusFlags = StatusFlag::Movable;
    Put(kWall, {99, 100, 0});
    EXPECT_EQ(StepFromHome(Direction::East), std::nullopt);
    EXPECT_EQ(StepFromHome(Direction::South), std::nullopt);

    pPlayerObject->SetGraphic(Body::MaleGhost);
    EXPECT_EQ(StepFromHome(Direction::East), 0);
    EXPECT_EQ(StepFromHome(Direction::South), 0);
    EXPECT_EQ(StepFromHome(Direction::West), std::nullopt) << "a wall is a wall";
}

TEST_F(Walking, MobilesBlockUnlessThePlayerIsRestedOrTheyAreGhosts)
{
    Move(2, {101, 100, 0});
    Move(3, {100, 101, 0}, 0, Body::FemaleGhost);
    EXPECT_EQ(StepFromHome(Direction::East), std::nullopt);
    EXPECT_EQ(StepFromHome(Direction::South), 0);
    pPlayerObject->stamina = pPlayerObject->maxStamina;
    EXPECT_EQ(StepFromHome(Direction::East), 0);
}

// Sent at x 0, the mobile is kept at 5120, next to the centre; the step east leads there and is blocked.
TEST_F(Walking, AMobileJustAcrossTheSeamBlocksTheStepThere)
{
    GoTo({5119, 100, 0});
    pPlayerObject->facing = Direction::East;
    Move(2, {0, 100, 0});
    ASSERT_EQ(FindMobile(2)->position, (Location{5120, 100, 0}));
    EXPECT_EQ(Checked(Direction::East), std::nullopt);
    EXPECT_EQ(Checked(Direction::South), Direction::South) << "a turn";
}

TEST_F(Walking, AForcedStepDownOfMoreThanTenFallsAndTakesLonger)
{
    struct Case {
        int height;
        bool bigDrop;
    };
    for (const Case c : {Case{10, false}, Case{11, true}, Case{21, true}, Case{22, true}}) {
        GoTo({100, 100, c.height});
        Put(kFloor, {100, 100, c.height});
        ResetWalkQueue();
        QueueStep(Direction::North);
        ASSERT_EQ(gWalk.queued, 1) << c.height;
        EXPECT_EQ(gWalk.queue[0].bigDrop, c.bigDrop) << c.height;
        EXPECT_TRUE(gWalk.queue[0].acknowledged) << "a forced step needs no answer";
        EXPECT_EQ(MapManager::center(), (Location{100, 99, 0}));

        int ticks = 0;
        for (; gWalk.queued > 0 && ticks < 20; ++ticks)
            UpdateLocalWalk();
        EXPECT_EQ(ticks, c.bigDrop ? 4 + c.height / 11 * 2 : 4) << c.height;
        EXPECT_EQ(pPlayerObject->position, (Location{100, 99, 0}));
        EXPECT_FALSE(gWalk.falling);
    }
}

TEST_F(Walking, ATurnIsShownAtOnce)
{
    QueueStep(Direction::East);
    ASSERT_EQ(gWalk.queued, 1);
    EXPECT_FALSE(gWalk.queue[0].IsMove());
    UpdateLocalWalk();
    EXPECT_EQ(gWalk.queued, 0);
    EXPECT_EQ(pPlayerObject->facing, Direction::East);
    EXPECT_EQ(pPlayerObject->position, kHome);
}

TEST_F(Walking, AStrayAcknowledgementBlocksWalkingUntilTheServerPlacesThePlayer)
{
    QueueStep(Direction::North);
    HandleWalkAck(77);
    EXPECT_TRUE(gWalkResyncPending);
    EXPECT_TRUE(gWalk.resyncSent);
    EXPECT_EQ(gWalk.queued, 0);
    QueueStep(Direction::North);
    EXPECT_EQ(gWalk.queued, 0) << "blocked";

    ResetWalk(5, {90, 91, 3});
    EXPECT_FALSE(gWalkResyncPending);
    EXPECT_FALSE(gWalk.resyncSent) << "or the next block would send nothing";
    EXPECT_EQ(pPlayerObject->position, (Location{90, 91, 3}));
    EXPECT_EQ(MapManager::center(), (Location{90, 91, 3}));
    QueueStep(Direction::North);
    EXPECT_EQ(gWalk.queued, 1);
    EXPECT_EQ(gWalk.queue[0].sequence, 0);
}

TEST_F(Walking, AWorldResetAlsoLetsTheNextBlockAskAgain)
{
    HandleWalkAck(77);
    ASSERT_TRUE(gWalk.resyncSent);
    ResetWalkQueue();
    EXPECT_FALSE(gWalkResyncPending);
    EXPECT_FALSE(gWalk.resyncSent);
}

TEST_F(Walking, FramesPerTileFollowTheGaitAndTheMountAndAreNeverBelowOne)
{
    struct Case {
        bool mounted;
        bool run;
        StepFrames frames;
        int framesPerTile;
    };
    const Case kCases[] = {
        {false, false, {4, 2}, 4}, {false, true, {4, 2}, 2}, {false, false, {0, 0}, 1}, {false, true, {4, -1}, 1},
        {true, false, {4, 2}, 2},  {true, true, {4, 2}, 1},  {true, true, {4, 1}, 1},
    };
    const StepFrames kept = gAnimInfo[Body::Man];
    for (const Case& c : kCases) {
        if (c.mounted && !pPlayerObject->IsMounted())
            Wear(Item(60), kTorch, *pPlayerObject, Layer::Mount);
        gAnimInfo[Body::Man] = c.frames;
        ResetWalkQueue();
        gWalk.running = c.run;
        QueueStep(Direction::North);
        UpdateLocalWalk();
        EXPECT_EQ(gWalk.framesPerTile, c.framesPerTile)
            << "mounted " << c.mounted << ", run " << c.run << ", frames " << int(c.frames.walking);
    }
    gAnimInfo[Body::Man] = kept;
}

TEST_F(Walking, AFifthForcedStepThrowsTheQueueAway)
{
    QueueStep(Direction::North);
    for (int i = 0; i < 3; ++i)
        QueueStep(Direction::North);
    EXPECT_EQ(gWalk.queued, 4);
    QueueStep(Direction::North);
    EXPECT_EQ(gWalk.queued, 0);
    EXPECT_TRUE(gWalkResyncPending);
}

TEST_F(Walking, StepScrollCoversTheWayInWholePixels)
{
    gWalk.framesPerTile = 4;
    SetStepScroll(Direction::East, 1);
    EXPECT_EQ(gWalk.stepScroll, (Point{5, 5}));
    SetStepScroll(Direction::NorthEast, 3);
    EXPECT_EQ(gWalk.stepScroll, (Point{33, 0}));
    gWalk.framesPerTile = 0;
    SetStepScroll(Direction::South, 1);
    EXPECT_EQ(gWalk.stepScroll, (Point{-22, 22})) << "no frames count as one";
}

// A flight 8 high is stood on at 4; its two flags give the way it rises.
TEST_F(Walking, ThePlayerIsDrawnUpOrDownAStairByTheWayItRises)
{
    constexpr Graphic kFlight = 1015;
    constexpr uint32_t kRisesEast = TileFlag::StairBack;
    constexpr uint32_t kRisesWest = TileFlag::StairRight;
    constexpr uint32_t kRisesSouth = TileFlag::StairBack | TileFlag::StairRight;
    struct Case {
        uint32_t flags;
        int facing;
        std::array<int, 3> heights; // at the centre, halfway to the edge, and there
    };
    const Case kCases[] = {
        {0, Direction::North, {4, 6, 8}},
        {0, Direction::South, {4, 2, 0}},
        {0, Direction::East, {4, 4, 4}},
        {kRisesEast, Direction::East, {4, 6, 8}},
        {kRisesEast, Direction::NorthEast, {4, 6, 8}},
        {kRisesEast, Direction::West, {4, 2, 0}},
        {kRisesWest, Direction::SouthWest, {4, 6, 8}},
        {kRisesWest, Direction::North, {4, 4, 4}},
        {kRisesSouth, Direction::SouthEast, {4, 6, 8}},
        {kRisesSouth, Direction::NorthWest, {4, 2, 0}},
    };
    Put(kFlight, kHome);
    pPlayerObject->position = {kHome.x, kHome.y, 4};
    for (const Case& c : kCases) {
        gItemTileData.Edit(kFlight) = {{.flags = TileFlag::Surface | TileFlag::Bridge | c.flags}, kHeavy};
        gItemTileData.Edit(kFlight).height = 8;
        pPlayerObject->facing = c.facing;
        for (int frames = 0; frames < 3; ++frames) {
            gWalk.framesIntoStep = frames;
            pPlayerObject->UpdateDrawOffset();
            EXPECT_EQ(pPlayerObject->drawnZ, c.heights[frames])
                << "flags " << std::hex << c.flags << std::dec << ", facing " << c.facing << ", frames " << frames;
        }
    }

    // Past the middle of a step up on to it, the flight is measured from the tile stepped to, looking back.
    gItemTileData.Edit(kFlight).flags = TileFlag::Surface | TileFlag::Bridge;
    pPlayerObject->position = {kHome.x, kHome.y + 1, 0};
    pPlayerObject->facing = Direction::North;
    gWalk.queue[0] = {.direction = Direction::North, .previousDirection = Direction::North, .z = 4};
    gWalk.queued = 1;
    for (const auto& [frames, height] : {std::pair{3, 2}, std::pair{4, 4}}) {
        gWalk.framesIntoStep = frames;
        pPlayerObject->UpdateDrawOffset();
        EXPECT_EQ(pPlayerObject->drawnZ, height) << frames;
    }
    gWalk = {};
}

// Land rising 4 a tile to the east: the cell at (10, 10) has corners 40, 44, 44 and 40 and its centre at 42.
TEST_F(Walking, ThePlayerClimbsSlopedLandByDegrees)
{
    gLandTileData.Edit(kGrass).textureId = 1; // sloped land is drawn from its texture
    PutLand([](Point tile) { return std::pair(kGrass, 4 * tile.x); });
    GoTo({10, 10, 42});
    ASSERT_EQ(CanStepTo({11, 10}, 42, Direction::East), 46);

    const auto drawnOnTheWay = [](int facing, int z) {
        pPlayerObject->position = {10, 10, 42};
        pPlayerObject->facing = facing;
        gWalk = {};
        gWalk.queue[0] = {.direction = uint8_t(facing), .previousDirection = uint8_t(facing), .z = z};
        gWalk.queued = 1;
        std::vector<int> heights;
        for (int frames = 0; frames < 5; ++frames) {
            gWalk.framesIntoStep = frames;
            pPlayerObject->UpdateDrawOffset();
            heights.push_back(pPlayerObject->drawnZ);
        }
        return heights;
    };
    EXPECT_EQ(drawnOnTheWay(Direction::East, 46), (std::vector{42, 43, 44, 45, 46}));
    EXPECT_EQ(drawnOnTheWay(Direction::West, 38), (std::vector{42, 41, 40, 39, 38}));
    EXPECT_EQ(drawnOnTheWay(Direction::North, 42), (std::vector{42, 42, 42, 42, 42})) << "along the slope";
    gWalk = {};
}

// Paths

namespace {

std::vector<Location> PathTo(const PathNode* pGoal)
{
    std::vector<Location> path;
    for (const PathNode* pNode = pGoal; pNode; pNode = pNode->parent)
        path.insert(path.begin(), {pNode->x, pNode->y, pNode->z});
    return path;
}

} // namespace

TEST_F(Walking, APathGoesRoundAWallInSteps)
{
    for (int y = 97; y <= 103; ++y)
        Put(kWall, {101, y, 0});
    const std::vector<Location> path = PathTo(PathManager::FindPath(kHome, {103, 100, 0}, 500, 0));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), kHome);
    EXPECT_EQ(path.back(), (Location{103, 100, 0}));
    for (size_t i = 1; i < path.size(); ++i) {
        const Point by = path[i].tile() - path[i - 1].tile();
        EXPECT_EQ(std::max(std::abs(by.x), std::abs(by.y)), 1) << i;
        EXPECT_FALSE(path[i].x == 101 && path[i].y >= 97 && path[i].y <= 103) << i;
    }
}

TEST_F(Walking, ASearchEndsAtOnceOnTheGoalButNotNineAbove)
{
    const PathNode* pHere = PathManager::FindPath(kHome, kHome, 100, 0);
    ASSERT_NE(pHere, nullptr);
    EXPECT_EQ(pHere->parent, nullptr);
    EXPECT_EQ(PathManager::nodesTaken(), 1);

    EXPECT_EQ(PathManager::FindPath(kHome, {100, 100, 9}, 100, 0), nullptr);
    EXPECT_EQ(PathManager::nodesTaken(), 101);
}

TEST_F(Walking, ADiagonalNodeHasTheHeightOfTheDiagonalStep)
{
    Put(kRamp, {101, 99, 0});
    const PathNode* pGoal = PathManager::FindPath(kHome, {101, 99, 10}, 50, 0);
    ASSERT_NE(pGoal, nullptr);
    EXPECT_EQ(pGoal->z, 10);
    EXPECT_EQ(PathTo(pGoal).size(), 2u) << "one diagonal step";
}

TEST_F(Walking, NoDiagonalSqueezesBetweenTwoBlockedNeighbours)
{
    Put(kWall, {100, 99, 0});
    Put(kWall, {101, 100, 0});
    const std::vector<Location> path = PathTo(PathManager::FindPath(kHome, {101, 99, 0}, 500, 0));
    ASSERT_FALSE(path.empty());
    EXPECT_GT(path.size(), 2u);
}

TEST_F(Walking, AFollowedMobileThatGetsAwayIsFollowedByPathAndAStepByHandEndsIt)
{
    Move(2, {102, 100, 0});
    pPlayerObject->following = true;
    pPlayerObject->followedSerial = 2;
    Move(2, {103, 100, 0});
    EXPECT_FALSE(IsWalkingPath()) << "3 tiles away is near enough";
    Move(2, {104, 100, 0});
    EXPECT_TRUE(IsWalkingPath());

    WalkFromMouse(Direction::East + 1, Pace::Walk);
    EXPECT_FALSE(pPlayerObject->following);
}
