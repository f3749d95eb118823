/*
 * These tests draw small made-up pictures on a test stage and check the pixels that world objects
 * leave in the back buffer, which object a screen point picks, and what the roof cut, the height
 * cut and foliage hide. Art goes into the data files before Open, and objects are placed after it.
 * Seen redraws and gives the pixel at a point, so it picks up changes of flags, hue or status,
 * while a new roof cut needs a call of UpdateRoofCut.
 */
#include "render/back_buffer.h"
#include "render/dirty_rects.h"
#include "render/draw_manager.h"
#include "render/highlights.h"
#include "render/stage.h"
#include "shared/base/hue.h"
#include "shared/base/obj_mem.h"
#include "shared/base/settings.h"
#include "world/tile_data.h"

namespace {

using ItemDrawing = Stage;

constexpr Graphic kThing = 100;
constexpr Graphic kRoof = 101;
constexpr Graphic kFloor = 102;
constexpr Pixel kColour = 0x4200; // (16, 16, 0)

TEST_F(ItemDrawing, FlagsAndHueChooseTheOperation)
{
    constexpr Graphic kBlood = 3616;
    PutItem(kThing, {10, 10}, kColour);
    PutItem(kBlood, {10, 10}, 0x6000);
    Open();
    SetHueRamp(33, 0x1000);
    SetHueRamp(54, 0x2000);
    SetHueRamp(kGhostHue, 0x3000);
    CDynamicObj& item = Place(kThing, kHome);
    const Point kOnIt{320, 280};

    // The value tells the hue and the entry: 0x1010 is entry 16 of hue 33, from the colour's red
    // of 16. Bit 15 of the hue changes nothing, and PartialHue leaves (16, 16, 0) alone because it
    // is not grey. Without a hue, Translucent gives (12, 12, 1), three quarters of red and green,
    // and with Foliage (4, 4, 1), a quarter.
    const struct {
        uint32_t flags;
        Hue hue;
        Pixel expected;
    } kCases[] = {
        {0, 0, kColour},
        {0, 33, 0x1010},
        {0, 0x8000 | 33, 0x1010},
        {0, 5000, kColour},
        {0, 60001, 0},
        {TileFlag::PartialHue, 33, kColour},
        {TileFlag::PartialHue | TileFlag::Translucent, 33, kColour},
        {TileFlag::Translucent, 0, 0x3181},
        {TileFlag::Translucent, 33, 0x0C0D},
        {TileFlag::Translucent | TileFlag::Foliage, 0, 0x1081},
        {TileFlag::Translucent | TileFlag::Foliage, 33, kColour},
        {TileFlag::NeverDrawn, 0, 0},
    };
    for (const auto& [flags, hue, expected] : kCases) {
        gItemTileData.Edit(kThing).flags = flags;
        item.hue = hue;
        EXPECT_EQ(Seen(kOnIt), expected) << flags << ", hue " << hue;
    }

    gItemTileData.Edit(kThing).flags = 0;
    gItemUnderMouse = &item;
    EXPECT_EQ(Seen(kOnIt), 0x2010);
    gItemUnderMouse = nullptr;
    gItemTileData.Edit(kThing).flags = TileFlag::Translucent | TileFlag::PartialHue;
    // The ghost hue wins over both flags: 0x3010 is entry 16 of its ramp.
    item.statusFlags = StatusFlag::Hidden;
    EXPECT_EQ(Seen(kOnIt), 0x3010);

    // Red 24 of 31 takes that share of the censored colour, green 31; a hued pool is not censored.
    CDynamicObj& blood = Place(kBlood, kHome.moved({1, 1}));
    const Point kOnBlood = kOnIt + Point{0, kTileSide};
    EXPECT_EQ(Seen(kOnBlood), 0x6000);
    gCensorBlood = true;
    EXPECT_EQ(Seen(kOnBlood), 24 << 5);
    blood.hue = 33;
    EXPECT_EQ(Seen(kOnBlood), 0x1018);
}

TEST_F(ItemDrawing, PickingIsPixelExact)
{
    // The colours number the objects, so a drawn pixel names the object to be picked there. The
    // player's body and held item share 3, since a hit on either gives the player.
    PutItem(kThing, {20, 20}, 1, TileFlag::Stackable);
    PutItem(8605, {40, 40}, 2);
    PutBody(Body::Man, {-3, -40, 9, 0}, 3);
    PutBody(500, {5, -30, 25, -25}, 3);
    PutBody(200, {-20, -20, 30, 30}, 4);
    Open();
    CDynamicObj& stack = Place(kThing, kHome.moved({-1, 0}));
    stack.amount = 2;
    stack.AddToDrawList();
    // Two 20 x 20 pictures lie five pixels apart both ways, which makes 311 - 286 = 25.
    EXPECT_EQ(stack.bounds.moved(-ViewCorner()), (Rect{286, 236, 311, 261}));
    Place(8605, kHome.moved({0, 1}));
    Dress(*pPlayerObject, Layer::MainHand, 900, 500);
    // Colour 2 maps to nothing because that art is neither drawn nor picked.
    const CDrawItem* const kByColour[] = {nullptr, &stack, nullptr, pPlayerObject, &PlaceMobile(200, {101, 99, 0})};

    Seen({});
    EXPECT_EQ(CountOf(gBackBuffer, 2), 0);
    for (int y = 210; y < 300; ++y) {
        for (int x = 280; x < 400; ++x)
            ASSERT_EQ(DrawManager::GetItemAtScreenLoc({x, y}, true), kByColour[gBackBuffer.at({x, y})])
                << x << ", " << y;
    }
}

// Such an item stands for the ground of its cell, so it covers that cell's land exactly.
TEST_F(ItemDrawing, AnItemWithoutArtIsTheLandDiamondOfItsCell)
{
    constexpr Graphic kPatch = 7;
    constexpr Pixel kRed = 0x7C00;
    // 0x421 is one in each five-bit channel, so its multiples are greys.
    constexpr Pixel kRedInGrey = 20 * 0x421; // 536 * 31 / 800
    files.Put(FILEID_ART, 0, Words16(Pixels(1012, 0x001F))).Put(FILEID_ART, kPatch, Words16(Pixels(1012, kRed)));
    Open();
    LayLand(0);
    const Location at = kHome.moved({-3, 2});
    CDynamicObj& patch = Place(kPatch, at);
    EXPECT_EQ(patch.bounds, DrawMapThingie::CellOf(at.tile())->bounds);

    Seen({});
    EXPECT_EQ(CountOf(gBackBuffer, kRed), 968);
    EXPECT_EQ(DrawManager::GetItemAtScreenLoc(FeetOf(at), true), &patch);
    EXPECT_EQ(DrawManager::GetItemAtScreenLoc(FeetOf(at) + Point{kHalfTile, 0}, true), nullptr);

    patch.statusFlags = StatusFlag::Hidden;
    Seen({});
    EXPECT_EQ(CountOf(gBackBuffer, kRedInGrey), 968);
    patch.statusFlags = 0;
    pPlayerObject->SetGraphic(Body::MaleGhost);
    Seen({});
    EXPECT_EQ(CountOf(gBackBuffer, kRedInGrey), 968);
}

// The flood joins neighbouring roof pieces when the step down is at most six, and the cut follows
// the lowest piece reached.
TEST_F(ItemDrawing, TheRoofIsCutAtItsLowestConnectedPiece)
{
    PutItem(kRoof, {10, 10}, 1, TileFlag::Roof);
    PutItem(kFloor, {10, 10}, 1, TileFlag::Surface);
    Open();
    const auto cut = [] {
        DrawManager::UpdateRoofCut();
        return gRoofCutZ;
    };
    CDynamicObj& front = Place(kRoof, {101, 101, 14});
    Place(kRoof, {102, 101, 22});
    Place(kRoof, {103, 101, 25});
    Place(kRoof, {101, 102, 18});
    Place(kRoof, {104, 101, 17}); // too big a step down
    const CObj& shed = Place(kRoof, {110, 110, 5});
    const CObj& low = Place(kFloor, {105, 105, 17});
    const CObj& high = Place(kFloor, {105, 105, 18});
    EXPECT_EQ(cut(), kNoRoofCut);
    EXPECT_FALSE(shed.IsHidden());

    // At 14 the front piece started no cut. At 20 it leads to 22, 25 and 18, but 25 to 17 is a
    // step of eight.
    front.PlaceInWorld({101, 101, 20});
    RedrawDirtyRects();
    EXPECT_EQ(cut(), 18);
    EXPECT_EQ(DirtyRects().size(), 1u);
    // The shed goes although it stands at 5, since it is a roof; floors go from the cut's own
    // height up.
    EXPECT_TRUE(shed.IsHidden() && high.IsHidden());
    EXPECT_FALSE(low.IsHidden());

    Place(kRoof, {101, 103, 11}); // seven below its neighbour at 18: another roof
    EXPECT_EQ(cut(), 18);
    Place(kRoof, {100, 102, 12}); // six below it: the same roof, whose cut stays 16 above the player
    EXPECT_EQ(cut(), 16);
    // The piece at 11 touches the one at 12 by a corner only, so the flood ends at 12.
    EXPECT_EQ(gRoofFloodZ, 12);

    Place(kFloor, {100, 100, 15});
    EXPECT_EQ(cut(), 16);
}

// An item at 19 goes when the ground is at 20, but one at 18 stays. A mobile is judged by its
// ground and not its own height: it stays at 30 over ground at 10 and goes on ground at 21.
TEST_F(ItemDrawing, TheHeightCutHidesWhatIsAtOrAboveItAndWhatStandsOnGroundAboveIt)
{
    Open();
    gHeightCutActive = true;
    gHeightCutZ = 20;
    const struct {
        bool mobile;
        int z, landZ;
        bool hidden;
    } kCases[] = {
        {false, 19, 10, false}, {false, 20, 10, true}, {false, 19, 20, true}, {false, 18, 20, false},
        {true, 30, 10, false},  {true, 21, 20, false}, {true, 21, 21, true},
    };
    for (size_t i = 0; i < std::size(kCases); ++i) {
        const auto& [mobile, z, landZ, hidden] = kCases[i];
        const Location at{static_cast<int16_t>(90 + i), 95, static_cast<int8_t>(z)};
        NewLandObj(0, {at.x, at.y, static_cast<int8_t>(landZ)})->AddToDrawList();
        const CObj& thing = mobile ? static_cast<CObj&>(PlaceMobile(400, at)) : Place(kThing, at);
        EXPECT_EQ(thing.IsHidden(), hidden) << i;
    }

    const CObj& thing = Place(kThing, kHome.moved({3, 3}));
    EXPECT_FALSE(thing.IsHidden());
    CPlayerMobile* const pPlayer = std::exchange(pPlayerObject, nullptr);
    EXPECT_TRUE(thing.IsHidden()) << "without a player";
    pPlayerObject = pPlayer;
}

// The fifth cell is the one two steps down the screen. Cover counts from 20 above the mobile, so
// the floor at 19 leaves it in view.
TEST_F(ItemDrawing, AMobileIsHiddenWhenAllFiveCellsAreCovered)
{
    PutItem(kFloor, {10, 10}, 1, TileFlag::Surface);
    Open();
    const CMobile& mobile = PlaceMobile(Body::Man, {90, 90, 0});
    for (const Point cell : {Point{90, 90}, Point{91, 91}, Point{91, 90}, Point{90, 91}})
        Place(kFloor, {cell.x, cell.y, 20});
    Place(kFloor, {92, 92, 19});
    EXPECT_FALSE(mobile.IsHidden());
    Place(kFloor, {92, 92, 20});
    EXPECT_TRUE(mobile.IsHidden());
}

// (103, 99) and (99, 103) are equally far from the strip at (101, 101), but their graphics are two
// and three numbers away from its 3397, and two still counts as the same plant while three does
// not.
TEST_F(ItemDrawing, FoliageInFrontOfThePlayerTurnsSeeThroughAsAWholePlant)
{
    for (const Graphic leaves : {3397, 3398, 3399, 3400, 200})
        PutItem(leaves, {20, 130}, kColour, TileFlag::Foliage);
    PutBody(Body::Man, {-5, -40, 5, 0}, 1);
    Open();
    const CObj& strip = Place(3397, {101, 101, 0});
    const CObj& samePlant = Place(3399, {103, 99, 0});
    const CObj& otherPlant = Place(3400, {99, 103, 0});
    const CObj& tooFar = Place(3398, {98, 104, 0}); // three cells from the strip in front, one graphic apart
    const CObj& behind = Place(200, {100, 100, 0});
    const CObj& inFront = Place(200, {102, 102, 0});
    DrawManager::UpdateRoofCut();
    EXPECT_TRUE(strip.IsHidden() && samePlant.IsHidden() && inFront.IsHidden());
    EXPECT_FALSE(otherPlant.IsHidden() || tooFar.IsHidden() || behind.IsHidden());
    // Hidden foliage is still drawn, at a quarter of its colour.
    EXPECT_EQ(Seen(FeetOf(samePlant.position)), 0x1081);

    pPlayerObject->PlaceInWorld({110, 110, 0});
    DrawManager::UpdateRoofCut();
    RedrawDirtyRects();
    EXPECT_EQ(gBackBuffer.at(FeetOf(samePlant.position)), kColour);
}

} // namespace
