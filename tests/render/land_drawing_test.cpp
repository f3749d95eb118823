/*
 * These tests check how ground is drawn: flat tiles copied from land art, and slopes drawn as two
 * textured triangles with shading, a grey view for ghosts and the height cut. The fixture writes
 * art and textures before Open, some of them too short to be used. Black is the background, so a
 * shape is measured by counting the pixels that are not 0.
 */
#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "render/land_tile.h"
#include "render/stage.h"
#include "render/textured_triangle.h"
#include "shared/base/obj_mem.h"
#include "world/tile_data.h"

namespace {

constexpr int kScreenPixels = 640 * 480;

class LandDrawing : public Stage {
protected:
    LandDrawing()
    {
        files.Put(FILEID_ART, 0, CountingLandArt(2001)).Put(FILEID_ART, 5, CountingLandArt(1));
        files.Put(FILEID_ART, 6, Words16({1, 2, 3}));
        files.Put(FILEID_TEXMAPS, 1, Words16(Pixels(64 * 64, 0x7C00)));
        // The 1 stands for a side of 128, so these 64 x 64 texels are a quarter of what it calls
        // for.
        files.Put(FILEID_TEXMAPS, 2, Words16(Pixels(64 * 64, 0x7C00)), 1);
        files.Put(FILEID_TEXMAPS, 3, Words16(Pixels(256 * 256, 0x7C00)), 2);
        for (const int land : {2, 11})
            gLandTileData.Edit(land).textureId = 1;
        gLandTileData.Edit(12).textureId = 2;
        gLandTileData.Edit(13).textureId = 3;
    }

    // Draws one slope and returns how many pixels it covered. The slope is released before the
    // count, but the frame stays in the back buffer, so callers can go on to read colours from it.
    static int PixelsOfSlope(Graphic land, const CornerHeights& corners)
    {
        CLandObj* pSlope = NewStretchedLandObj(land, kHome, corners);
        pSlope->AddToDrawList();
        Seen({});
        pSlope->Release();
        return kScreenPixels - CountOf(gBackBuffer, 0);
    }
};

// The art stores 1012 pixels. The upper 22 rows are drawn whole, 2 + 4 + ... + 44 = 506, while the
// lower rows lose both end pixels, so row 22 begins with 508 instead of 507, and 42 + 40 + ... + 0
// = 462 make up the 968.
TEST_F(LandDrawing, AFlatTileWrites968PixelsClippedOrNot)
{
    Open();
    DrawLandTile(5, {10, 10}, GameAreaRect());
    EXPECT_EQ(kScreenPixels - CountOf(gBackBuffer, 0), 968);
    EXPECT_EQ(RowOf(gBackBuffer, {30, 10}, 4), (Pixels{0, 1, 2, 0}));
    EXPECT_EQ(RowOf(gBackBuffer, {10, 32}, 2), (Pixels{0, 508}));
    EXPECT_EQ(RowOf(gBackBuffer, {30, 52}, 4), (Pixels{0, 1008, 1009, 0}));
    const Pixels whole = AllOf(gBackBuffer);

    ClearRingArea(RingSpace::Screen, GameAreaRect());
    for (const Rect& clip : {Rect{0, 0, 25, 99}, Rect{25, 0, 99, 40}, Rect{25, 40, 99, 99}})
        DrawLandTile(5, {10, 10}, clip);
    EXPECT_TRUE(AllOf(gBackBuffer) == whole);
}

TEST_F(LandDrawing, FlatTilesLeaveNoGapsAndMissingOnesShowTileZero)
{
    Open();
    EXPECT_EQ(GetLandTileArt(0x8005)[0], 1);
    // Three words are too few for a tile, so tile 0 stands in: 1012 words of two bytes.
    EXPECT_EQ(GetLandTileArt(6).size(), 2024u);
    LayLand(7);
    EXPECT_EQ(Seen({319, 240}), 2001);
    EXPECT_EQ(CountOf(gBackBuffer, 0), 0);

    pPlayerObject->SetGraphic(Body::MaleGhost);
    EXPECT_EQ(Seen({319, 240}), 7 * 0x421); // (1, 30, 17) in grey
}

TEST_F(LandDrawing, ASlopeIsShadedSplitAndSometimesLeftOut)
{
    Open();
    EXPECT_TRUE(LandSplitsOnRiseDiagonal({0, 5, 0, 5}));
    EXPECT_FALSE(LandSplitsOnRiseDiagonal({5, 0, 0, 0}));

    const int level = PixelsOfSlope(11, {0, 0, 0, 0});
    EXPECT_GT(level, 968);
    EXPECT_EQ(CountOf(gBackBuffer, 26 << 10), level); // 31 * 27 / 32
    pPlayerObject->SetGraphic(Body::MaleGhost);
    EXPECT_EQ(PixelsOfSlope(11, {0, 0, 0, 0}), level);
    // Greying comes before shading; the other way round 26 would end as 26 * 536 / 800 = 17.
    EXPECT_EQ(CountOf(gBackBuffer, 16 * 0x421), level); // red is grey 20, and 20 * 27 / 32
    pPlayerObject->SetGraphic(Body::Man);

    EXPECT_GT(PixelsOfSlope(11, {0, 0, 10, 0}), 0);
    EXPECT_EQ(PixelsOfSlope(11, {0, 0, 11, 0}), 0);
    for (const Graphic land : {2, 10, 12, 13})
        EXPECT_EQ(PixelsOfSlope(land, {0, 0, 0, 0}), 0) << land;

    // Under the cut only the triangle away from the raised corner is left.
    const int both = PixelsOfSlope(11, {0, 9, 0, 0});
    gHeightCutActive = true;
    gHeightCutZ = 8;
    EXPECT_NEAR(PixelsOfSlope(11, {0, 9, 0, 0}), both / 2, both / 10);
    EXPECT_EQ(gBackBuffer.at({330, 250}), 0);
    // Whichever way this tile is split, both triangles have a corner at 9, above the cut.
    EXPECT_EQ(PixelsOfSlope(11, {9, 0, 9, 0}), 0);
}

TEST_F(LandDrawing, CornersAreDarkerWhereTheGroundFacesAway)
{
    // The map is level but for the corner at (101, 100), which is 10 high.
    Record block(196);
    // Four header bytes come before cells of three bytes, the height last. Block 12, 12 starts at
    // (96, 96), so column 5 of row 4 is (101, 100).
    block[4 + (4 * 8 + 5) * 3 + 2] = 10;
    files.PutRecord(FILEID_MAP0, 12 * 512 + 12, block);
    Open();
    EXPECT_EQ(NewStretchedLandObj(11, kHome, {0, 10, 0, 0})->darkness, (std::array<uint8_t, 4>{1, 5, 0, 0}));
    // The last corner here is the same point as the second corner above, and both tiles give it 5.
    EXPECT_EQ(NewStretchedLandObj(11, {101, 99, 0}, {0, 0, 0, 10})->darkness, (std::array<uint8_t, 4>{12, 11, 9, 5}));
}

TEST(TexturedTriangle, MapsTheTextureAndClipsWithoutShiftingIt)
{
    Pixels texels(128 * 128);
    // The 16384 indices fit below 0x4000, so a texel tells its own place and is not black.
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i] = 0x4000 | i;
    const Record record = Words16(texels);
    const LandTexture texture = LandTexture::From(record, 1).value();

    // Its rows are as many as the texture's, so its left edge shows the texture's first column.
    const LandTriangle upright{LandVertex{{1, 0}, 0}, LandVertex{{128, 127}, 2}, LandVertex{{1, 127}, 3}};
    Bitmap whole({130, 130}, "test");
    DrawTexturedTriangle(whole, texture, upright, {0, 0, 130, 130});
    for (int y = 0; y < 128; ++y) {
        ASSERT_EQ(whole.view().at({0, y}), 0x4000 | y * 128);
        ASSERT_NE(whole.view().at({y, y}), 0);
        ASSERT_EQ(whole.view().at({y + 1, y}), 0);
    }
    // The fixed-point step is a little under one texel, so pixel 64 shows column 61.
    EXPECT_EQ(whole.view().at({64, 127}), 0x4000 | (127 * 128 + 61)); // 64 steps of 127 * 31 / 4096

    Bitmap pieced({130, 130}, "test");
    for (const Rect& clip : {Rect{-5, -5, 40, 200}, Rect{40, 0, 200, 90}, Rect{40, 90, 200, 200}})
        DrawTexturedTriangle(pieced, texture, upright, clip);
    DrawTexturedTriangle(pieced, texture, {LandVertex{{0, 129}}, LandVertex{{9, 129}}, LandVertex{{99, 129}}},
                         {0, 0, 130, 130});
    EXPECT_TRUE(AllOf(pieced) == AllOf(whole));

    // Darkness beyond either end of the shading table is taken as that end.
    const std::pair<int, Pixels> kDarkness[] = {{-1, AllOf(whole)}, {40, Pixels(130 * 130, 0)}};
    for (const auto& [darkness, expected] : kDarkness) {
        Bitmap shaded({130, 130}, "test");
        LandTriangle triangle = upright;
        for (LandVertex& vertex : triangle)
            vertex.darkness = darkness;
        DrawTexturedTriangle(shaded, texture, triangle, {0, 0, 130, 130});
        EXPECT_TRUE(AllOf(shaded) == expected) << darkness;
    }
}

} // namespace
