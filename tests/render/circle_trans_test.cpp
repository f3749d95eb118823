/*
 * Checks the circle around the player in which tall statics fade to show what is behind them. The
 * circle is tested first by its numbers, then by the mix of one art pixel and one ground pixel,
 * then by which objects it applies to and by a whole drawn picture. The mix depends on the squared
 * distance from the centre, divided by the squared radius. The circle and its switch are globals,
 * so the fixture sets both and turns the switch off again.
 */
#include "render/circle_trans.h"

#include "render/back_buffer.h"
#include "render/colour.h"
#include "render/draw_manager.h"
#include "render/stage.h"
#include "shared/base/obj_mem.h"
#include "shared/base/settings.h"
#include "world/tile_data.h"

namespace {

TEST(CircleTrans, TheRadiusIsKeptInBoundsAndChoosesTheBlend)
{
    CCircleTrans circle;
    // Columns: radius asked for, radius kept within 2 to 256, its square, and the power of two of
    // that square. For 64 the square is 4096 = 2 to the 12th, so a shift can replace the division.
    const std::array<std::array<int, 4>, 5> kCases{{
        {1, 2, 4, 2},
        {300, 256, 65536, 16},
        {64, 64, 4096, 12},
        {50, 50, 2500, 0}, // not a power of two: the divide blend
        {-7, 2, 4, 2},
    }};
    for (const auto& [asked, radius, squared, shift] : kCases) {
        circle.SetRadius(asked);
        EXPECT_EQ(circle.radius(), radius) << asked;
        EXPECT_EQ(circle.radiusSquared(), squared) << asked;
        EXPECT_EQ(circle.shift(), shift) << asked;
    }
    circle.SetRadius(64);
    circle.SetPos({320, 240});
    // The box reaches one pixel beyond the radius: 320 - 65 = 255 and 320 + 65 = 385.
    EXPECT_EQ(circle.box(), (Rect{255, 175, 385, 305}));
    circle.SetPos({-5, 900});
    EXPECT_EQ(circle.centre(), (Point{0, 479}));
}

TEST(CircleTrans, TheArtShowsWhollyAtTheRimAndNotAtTheCentre)
{
    CCircleTrans circle;
    circle.SetRadius(50);
    const Pixel art = PackPixel(31, 0, 0);
    const Pixel ground = PackPixel(0, 0, 31);
    EXPECT_EQ(circle.Blend(art, ground, 0), ground);
    EXPECT_EQ(circle.Blend(art, ground, 2500), art);
    // Both parts are rounded down, so half of 31 is 15 on either side.
    EXPECT_EQ(circle.Blend(art, ground, 1250), PackPixel(15, 0, 15));
    circle.SetRadius(64);
    EXPECT_EQ(circle.Blend(art, ground, 1024), PackPixel(7, 0, 23)) << "31 x 1024 / 4096 = 7.75";
}

class FadingStatics : public Stage {
protected:
    static constexpr Graphic kWall = 100;

    FadingStatics()
    {
        files.Put(FILEID_ART, kFirstItemArt + kWall, SolidItemArt({44, 140}, PackPixel(31, 0, 0)));
        gItemTileData.Edit(kWall).height = 20;
        Open();
        gUseCircleTrans = true;
        gCircleTrans.SetRadius(64);
        gCircleTrans.SetPos({320, 240});
    }

    ~FadingStatics() override { gUseCircleTrans = false; }

    CObj& PutStatic(Graphic graphic, Location at)
    {
        CObj& item = *NewStaticObj(graphic);
        item.PlaceInWorld(at);
        return item;
    }
};

TEST_F(FadingStatics, OnlyTallStaticsInFrontOfThePlayerFade)
{
    // Graphic 6040 has the wall's height and stands on the same tile, so neither of these can be
    // what keeps it from fading.
    files.Put(FILEID_ART, kFirstItemArt + 6040, SolidItemArt({44, 120}, 0x7C00)).Install();
    gItemTileData.Edit(6040).height = 20;
    gItemTileData.Edit(101).height = 5;
    files.Put(FILEID_ART, kFirstItemArt + 101, SolidItemArt({44, 30}, 0x7C00)).Install();
    EXPECT_TRUE(IsUnderCircleTrans(PutStatic(kWall, kHome.moved({1, 1}))));
    EXPECT_FALSE(IsUnderCircleTrans(PutStatic(101, kHome.moved({1, 1})))) << "no higher than the player's head";
    EXPECT_FALSE(IsUnderCircleTrans(PutStatic(6040, kHome.moved({1, 1}))));
    EXPECT_FALSE(IsUnderCircleTrans(Place(kWall, kHome.moved({1, 1})))) << "a dynamic item never fades";
    EXPECT_FALSE(IsUnderCircleTrans(PutStatic(kWall, kHome.moved({8, -8})))) << "outside the circle";
}

TEST_F(FadingStatics, TheCentreKeepsTheBackgroundAndTheArtIsDrawnToItsLastRow)
{
    const Pixel ground = PackPixel(0, 0, 31);
    FillPixels(gBackBuffer, gBackBuffer.bounds(), ground);
    SkipDrawHandler::SetTarget(gBackBuffer);
    const ItemArt art = GetItemArt(kWall);
    // Puts column 22, row 70 of the 44 x 140 art on the centre of the circle; its rows cover y 170
    // to 309.
    const Point at{320 - 22, 240 - 70};
    DrawArtCircleTrans(PixelCopy, art, {0, 0, 640, 480}, at);
    EXPECT_EQ(gBackBuffer.at({320, 240}), ground);
    EXPECT_EQ(gBackBuffer.at({320, 240 - 56}), PackPixel(23, 0, 7))
        << "56 of 64 out: 3136 x 31 / 4096, 960 x 31 / 4096";
    EXPECT_EQ(gBackBuffer.at({320, 240 - 64}), PackPixel(31, 0, 0)) << "at the rim";
    EXPECT_EQ(gBackBuffer.at({320, 240 + 69}), PackPixel(31, 0, 0)) << "beyond the rim, and the last row";
    EXPECT_EQ(gBackBuffer.at({320, 240 + 70}), ground);
}

} // namespace
