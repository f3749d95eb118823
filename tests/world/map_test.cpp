/*
 * Checks the map around its moving centre: which land and statics are loaded and purged, how the
 * world behaves at the seam where the main area wraps, and how cells are ordered, seen through and
 * picked. Tests write small map and static records into the fixture's files, then move the centre
 * with GoTo, SetCenter or MoveCenter and look at the object pools and positions. The main area is
 * a torus 5120 tiles wide and 4096 high; the outer area, from x = 5120 on, does not wrap.
 */
#include "world/world_fixture.h"

#include "app/core/byte_writer.h"
#include "render/draw_manager.h"
#include "shared/base/obj_mem.h"
#include "world/map_manager.h"
#include "world/tile_data.h"

namespace {

constexpr Graphic kGrass = 3; // has a texture
constexpr Graphic kFloor = 4;

class Map : public WorldFixture {
protected:
    // A texture is what allows land to be sloped; kFloor is the land without one.
    Map() { gLandTileData.Edit(kGrass).textureId = 1; }

    // The first 3 x 3 blocks of the map.
    template <class Height>
    void PutLand(Graphic land, Height height)
    {
        // Blocks are stored column by column, with 512 numbers to a column, while the cells in a
        // block run row by row. Tile (10, 10) is in block 4, written as record 1 * 512 + 1 = 513,
        // at cell 2 * 8 + 2 = 18.
        for (int block = 0; block < 9; ++block) {
            ByteWriter record;
            record.u32le(0);
            for (int cell = 0; cell < 64; ++cell) {
                record.u16le(land);
                record.u8(height(Point{block / 3 * 8 + cell % 8, block % 3 * 8 + cell / 8}));
            }
            files.PutRecord(FILEID_MAP0, block / 3 * 512 + block % 3, record.written());
        }
    }

    static CLandObj* LandAt(Point tile) { return AsLand(DrawMapThingie::CellOf(tile)); }

    // A tile of land is in one of two pools, depending on whether it is sloped, so the total needs
    // both.
    static int CountLand() { return CountPool(Pool::FlatLand).live + CountPool(Pool::SlopedLand).live; }
};

} // namespace

TEST(MapDistance, WrapsOnlyWithinTheTorus)
{
    // The distance is the larger of the two axes, each taken the shorter way round. In the next
    // line x differs by 2 and y by 4092, which is 4 across the seam.
    EXPECT_EQ(MapManager::GetDistance({5119, 10, 0}, {0, 10, 0}), 1);
    EXPECT_EQ(MapManager::GetDistance({10, 1, 0}, {12, 4093, 0}), 4);
    // Neighbouring numbers, but one tile is on the torus and the other in the outer area, so they
    // count as out of reach. Within the outer area y is not wrapped either: 4092 stays 4092.
    EXPECT_EQ(MapManager::GetDistance({5119, 10, 0}, {5120, 10, 0}), 9999);
    EXPECT_EQ(MapManager::GetDistance({5200, 1, 0}, {5200, 4093, 0}), 4092);
}

TEST(DrawOrder, RunsFromTheBackRowToTheFrontRow)
{
    const std::span<const Point> order = DrawManager::DrawOrder();
    EXPECT_EQ(order.front(), (Point{1, 30}));
    EXPECT_EQ(order.back(), (Point{63, 34}));
    // Rows on the screen run along x + y, from 1 + 30 = 31 at the back to 63 + 34 = 97 at the
    // front; within a row x decides.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end(),
                               [](Point a, Point b) { return std::pair(a.x + a.y, a.x) < std::pair(b.x + b.y, b.x); }));
}

TEST_F(Map, LandIsSlopedAroundARiseUnlessItHasNoTexture)
{
    const auto peak = [](Point tile) { return tile == Point{10, 10} ? 20 : 4; };
    PutLand(kGrass, peak);
    GoTo({10, 10, 20});
    EXPECT_EQ(CountLand(), 37 * 37);
    EXPECT_EQ(MapManager::GetCornerHeights({9, 10}), (CornerHeights{4, 20, 4, 4}));
    // The mean of the four corners: (4 + 20 + 4 + 4) / 4 = 8.
    EXPECT_EQ(LandAt({9, 10})->position.z, 8);
    // No corner in row 11 is raised. The tiles that touch the peak are 9 and 10 on both axes, and
    // the ring of tiles around them, 8 to 11, is stretched as well.
    for (int x = 6; x <= 13; ++x)
        EXPECT_EQ(LandAt({x, 11})->IsStretched(), x >= 8 && x <= 11) << x;
    EXPECT_FALSE(LandAt({0, 5})->IsStretched());

    PutLand(kFloor, peak);
    GoTo({10, 10, 20});
    EXPECT_EQ(CountPool(Pool::SlopedLand).live, 0);
    // Flat land keeps its own height of 20 and is not averaged with its neighbours.
    EXPECT_EQ(LandAt({10, 10})->position.z, 20);
}

TEST_F(Map, ASlopeHasATopABaseAndEdges)
{
    const CStretchedLandObj slope(kGrass, kHome, {10, 20, 30, 0});
    // The top is not the highest corner: it is 20 here with a corner at 30, and -1 below with a
    // corner at 5.
    EXPECT_EQ(slope.GetTopZ(), 20);
    EXPECT_EQ(slope.GetBaseZ(), 0);
    EXPECT_TRUE(slope.backFacing);
    // Odd directions give a corner and even ones the mean of the two corners beside it: direction
    // 1 is 20, direction 3 is 30, and direction 2 between them is 25.
    const int kEdges[] = {15, 20, 25, 30, 15, 0, 5, 10};
    for (int direction = 0; direction < 8; ++direction)
        EXPECT_EQ(slope.GetEdgeZ(direction), kEdges[direction]);
    EXPECT_EQ(CStretchedLandObj(kGrass, kHome, {5, -1, 0, 0}).GetTopZ(), -1);
}

TEST_F(Map, StaticsComeAndGoWithTheirBlock)
{
    gItemTileData.Edit(kTorch).quality = 9;
    // Seven bytes each: graphic, x and y in the block, signed height, hue. 0xFB is -5, and block
    // (10, 12) puts the torch at (80 + 2, 96 + 3). The graphic 0x4000 comes out as the blank one,
    // and the two bytes left over make no record.
    const std::vector<uint8_t> kRecords = {0xEB, 0x03, 2, 3, 0xFB, 33, 0, /**/ 0x00, 0x40, 7, 7, 0, 0, 0, /**/ 1, 2};
    files.Put(FILEID_STATICS0, 10 * 512 + 12, kRecords);
    GoTo(kHome);
    ASSERT_EQ(CountPool(Pool::Statics).live, 2);
    const CObj& torch = *gLightList.first();
    EXPECT_EQ(torch.position, (Location{82, 99, -5}));
    EXPECT_EQ(torch.hue, 33);
    EXPECT_EQ(torch.facing, 9);
    EXPECT_EQ(gWorldObjects.last()->graphic(), kBlankGraphic);

    // The window reaches 18 tiles to each side. With the centre at x = 105 it starts at 87, the
    // last column of the block at 80 to 87; one step further it starts at 88, and the block goes
    // with its statics.
    MapManager::MoveCenter({5, 8}, 0);
    EXPECT_EQ(CountPool(Pool::Statics).live, 2) << "the window has moved, and still holds the block";
    MapManager::MoveCenter({1, 0}, 0);
    EXPECT_EQ(CountPool(Pool::Statics).live, 0);
    MapManager::MoveCenter({-1, 0}, 0);
    EXPECT_EQ(CountPool(Pool::Statics).live, 2);
}

TEST_F(Map, StaticsDoNotWrapAtTheSeam)
{
    const std::vector<uint8_t> kOnePebble = {0xE8, 0x03, 1, 4, 0, 0, 0};
    files.Put(FILEID_STATICS0, 639 * 512 + 12, kOnePebble); // the last block of the torus
    files.Put(FILEID_STATICS0, 640 * 512 + 12, kOnePebble); // the first of the outer area
    GoTo({5, 100, 0});
    // The window runs from x = -13, which is the torus's last columns for land, but the static at
    // 5113 is not brought in for them.
    EXPECT_EQ(CountPool(Pool::Statics).live, 0);
    ASSERT_TRUE(LandAt({-3, 100})) << "while the land does wrap";

    GoTo({5115, 100, 0});
    ASSERT_EQ(CountPool(Pool::Statics).live, 2);
    EXPECT_EQ(gWorldObjects.last()->position, (Location{5121, 100, 0}));
}

TEST_F(Map, CrossingTheSeamShiftsTheWorldAndMovesNothingOnTheScreen)
{
    PutLand(kFloor, [](Point) { return 0; });
    GoTo({5119, 10, 0});
    EXPECT_EQ(LandAt({5121, 10})->graphic, kFloor);
    const Weak<CLandObj> land = LandAt({5110, 10});
    const CDynamicObj& item = *Drop(Item(1), kPebble, {3, 10, 0});
    const CMobile& mobile = *Move(2, {5115, 10, 0});
    // The second move gives the mobile a step to make, so that its destination can be checked as
    // well as objects that stand still.
    Move(2, {5116, 10, 0});
    const Rect onScreen = item.bounds.moved(-ViewCorner());

    // The centre goes from 5119 to 0, not 5120, so everything near it is shifted by -5120: land at
    // 5110 becomes -10 and the destination 5116 becomes -4. The item at 3 keeps its number, and
    // its place on the screen must be the same as before.
    MapManager::MoveCenter({1, 0}, 0);
    EXPECT_EQ(gMapCenterX, 0);
    EXPECT_EQ(item.position.x, 3);
    EXPECT_EQ(item.bounds.moved(-ViewCorner()), onScreen);
    EXPECT_EQ(mobile.destination().x, -4);
    EXPECT_EQ(pPlayerObject->position.x, -1);
    ASSERT_TRUE(land);
    EXPECT_EQ(land->position.x, -10);
    // One new column of 37 has been loaded, while the column left behind is not purged yet.
    EXPECT_EQ(CountLand(), 38 * 37);

    MapManager::MoveCenter({-1, -11}, 0);
    EXPECT_EQ(MapManager::center(), (Location{5119, 4095, 0}));
    // Going back over both seams adds the full size on each axis: 3 + 5120 and 10 + 4096.
    EXPECT_EQ(item.position, (Location{5123, 4106, 0}));
}

TEST_F(Map, TheOuterAreaIsSurroundedByVoid)
{
    GoTo({5125, 3, 0});
    EXPECT_EQ(LandAt({5119, 3})->graphic, 580);
    EXPECT_EQ(LandAt({5125, -1})->graphic, 580);
    EXPECT_NE(LandAt({5120, 0})->graphic, 580);
}

TEST_F(Map, WhatScrollsOutIsPurgedButNeverThePlayer)
{
    const Weak<CLandObj> farthest = LandAt({82, 100});
    // After 14 steps the centre is at x = 114, and land at 82 is 32 tiles away and kept; the
    // fifteenth step makes it 33, which is too far.
    for (int step = 0; step < 14; ++step)
        MapManager::MoveCenter({1, 0}, 0);
    EXPECT_TRUE(farthest);
    MapManager::MoveCenter({1, 0}, 0);
    EXPECT_FALSE(farthest);

    Move(2, {110, 100, 0});
    // A jump of 64 rows leaves all the old land and the mobile out of range, so exactly one fresh
    // window of land remains. The player is as far away, but stays.
    MapManager::SetCenter({115, 164, 0}, 0);
    EXPECT_EQ(CountLand(), 37 * 37);
    EXPECT_FALSE(FindMobile(2));
    EXPECT_TRUE(IsInCell(pPlayerObject, kHome.tile()));
}

TEST_F(Map, ACentreOfMinusOneChangesOnlyTheMapIndex)
{
    const Weak<CLandObj> land = LandAt({82, 100});
    // kKeepCentre in x makes the call ignore the position given with it, so what is loaded stays
    // too.
    MapManager::SetCenter({MapManager::kKeepCentre, 0, 0}, 3);
    EXPECT_EQ(MapManager::center(), kHome);
    EXPECT_EQ(MapManager::mapIndex(), 3);
    EXPECT_TRUE(land);
    EXPECT_EQ(MapManager::GetLandTile({-1, 5}), 0x8001);
    EXPECT_EQ(MapManager::GetLandTile({kMapWidth, 5}), 0x8001);
}

TEST_F(Map, TheHeightCutFollowsAViewThatIsUnderTheGround)
{
    PutLand(kFloor, [](Point) { return 20; });
    GoTo({10, 10, 4});
    EXPECT_FALSE(gHeightCutActive);
    // The cut lies 16 above the view. From z = 4 it would be at 20, level with the ground, and is
    // not needed; from 3 it is at 19, below the ground, and becomes active.
    for (const int z : {3, -5}) {
        MapManager::MoveCenter({}, z);
        EXPECT_TRUE(gHeightCutActive);
        EXPECT_EQ(gHeightCutZ, z + 16);
    }
    MapManager::MoveCenter({}, 20);
    EXPECT_FALSE(gHeightCutActive);
}

TEST_F(Map, SightIsBlockedOnlyBetweenItsEndsAndWithinTheObstacle)
{
    Drop(Item(1), kWall, {102, 101, 0});
    // The wall stands halfway along the line, so raising the far end by 2 lifts the line over it
    // by 1: 38 is still blocked and 40 passes.
    EXPECT_FALSE(MapManager::LineOfSight(kHome, {104, 102, 38}, TileFlag::Impassable));
    EXPECT_FALSE(MapManager::LineOfSight({104, 102, 0}, kHome, TileFlag::Impassable));
    EXPECT_TRUE(MapManager::LineOfSight(kHome, {104, 102, 40}, TileFlag::Impassable));
    EXPECT_TRUE(MapManager::LineOfSight(kHome, {104, 102, 0}, TileFlag::Roof));
    // The wall is on the target tile itself, and what stands at an end of the line does not block
    // it.
    EXPECT_TRUE(MapManager::LineOfSight({101, 101, 0}, {102, 101, 0}, TileFlag::Impassable));
}

TEST_F(Map, ACellIsOrderedByPriorityThenLandThenAge)
{
    constexpr Point kTile{130, 100};
    const auto place = [&](Graphic graphic, int z) {
        CObj* pItem = NewStaticObj(graphic);
        pItem->PlaceInWorld({kTile.x, kTile.y, z});
        return pItem;
    };
    gItemTileData.Edit(2000).flags = TileFlag::Background;
    CDrawItem* pWall = place(kWall, 9);
    CDrawItem* pOlder = place(kPebble, 9);
    CDrawItem* pNewer = place(2000, 10);
    CDrawItem* pLand = NewLandObj(kFloor, {kTile.x, kTile.y, 10});
    pLand->AddToDrawList();
    // Land comes first although it was added last. The pebble at 9 and the background item at 10
    // rank alike, so the older one goes first; the wall ends up on top despite its lower height.
    EXPECT_EQ(Cell(kTile), (std::vector{pLand, pOlder, pNewer, pWall}));
    EXPECT_EQ(DrawManager::GetTopItemInCell(kTile), pWall);

    // The head of a cell is found even when its position has been changed under it.
    pLand->position.x += 3;
    pLand->Release();
    // Adding an item again makes it the youngest of its rank, so the pebble now comes behind the
    // background item.
    pOlder->AddToDrawList();
    EXPECT_EQ(Cell(kTile), (std::vector{pNewer, pOlder, pWall}));
}

TEST_F(Map, LandIsPickedByItsDiamondOrByTheNearestCentre)
{
    const Point top = Location{105, 100, 0}.topCorner() - ViewCorner();
    EXPECT_EQ(DrawManager::GetItemAtScreenLoc(top + Point{0, 22}, false), LandAt({105, 100}));
    // Inside the square around tile 105 but outside its diamond: the centre of tile 104 is at
    // (-22, 0) from the same corner, two pixels away on each axis.
    EXPECT_EQ(DrawManager::GetItemAtScreenLoc(top + Point{-20, 2}, false), LandAt({104, 100}));
    EXPECT_EQ(DrawManager::GetItemAtScreenLoc(top + Point{0, 22}, true), nullptr);
    EXPECT_EQ(DrawManager::GetLandAtScreenLoc(top + Point{10, 25}), LandAt({105, 100}));
    // Measured from the top corner, the centre of tile 105 is at (0, 22) and that of 106 at (22,
    // 44). The point (15, 40) is nearer to the second.
    EXPECT_EQ(DrawManager::GetLandAtScreenLoc(top + Point{15, 40}), LandAt({106, 100}));
    EXPECT_EQ(DrawManager::GetLandAtScreenLoc({-5000, 0}), nullptr);
}
