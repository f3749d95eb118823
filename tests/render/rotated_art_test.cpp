/*
 * Checks the drawing of item art turned by an angle of 256 steps to the circle: the box it takes
 * up, the fixed-point sine table, and the plain, blended, hued and grey blits. The drawing tests
 * point gBackBuffer at a small bitmap of their own, draw a 3 x 3 picture with one hole, and
 * compare whole rows, so a pixel drawn out of place shows as well.
 */
#include "render/back_buffer.h"
#include "render/colour.h"
#include "render/pictures.h"
#include "render/rotated_art.h"
#include "shared/base/hue.h"
#include "support/data_files.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

struct BoxCase {
    int angle;
    Rect before;
    Rect after;
};

TEST(RotatedArt, TheTurnedBoxHoldsTheFourTurnedCorners)
{
    const BoxCase kCases[] = {
        {0, {0, 0, 20, 10}, {0, 0, 20, 10}},
        {64, {0, 0, 20, 10}, {5, -5, 15, 15}}, // a quarter turn about (10, 5)
        {128, {0, 0, 20, 10}, {0, 0, 20, 10}},
        {32, {0, 0, 10, 10}, {-3, -2, 12, 13}}, // the shifts round down
    };
    for (const BoxCase& c : kCases) {
        Rect box = c.before;
        CalcRotatedArtRect(c.angle, box);
        EXPECT_EQ(box, c.after) << c.angle;
    }
}

TEST(RotatedArt, RadiansBecomeSteps)
{
    // One radian is 256 / 6.283 = 40.7 steps, so -1 is cut towards zero to -40. The sine table
    // below has 65536 for one.
    const std::pair<float, int> kCases[] = {
        {std::numbers::pi_v<float> / 2, 64}, {std::numbers::pi_v<float>, 128}, {-1.0f, -40}, {0.0f, 0}};
    for (const auto& [radians, steps] : kCases)
        EXPECT_EQ(RadiansToAngle256(radians), steps) << radians;
    EXPECT_EQ(SinCos().cos[0], 65536);
    EXPECT_EQ(SinCos().sin[64], 65536);
    EXPECT_EQ(SinCos().cos[128], -65536);
    EXPECT_EQ(BrightnessOf(0x7FFF), (31 + 15 + 31) / 3) << "red is read at half its width";
}

// A 3 x 3 picture of the eight pixels, row by row, with a hole at its last point.
Record ThreeByThree(const std::array<int, 8>& p)
{
    // The offsets 0, 7 and 14 count words, as a full row is skip, length, three pixels and a zero
    // pair. The last row's run is two long, which leaves the hole.
    return Words16(
        {0, 0, 3, 3, 0, 7, 14, 0, 3, p[0], p[1], p[2], 0, 0, 0, 3, p[3], p[4], p[5], 0, 0, 0, 2, p[6], p[7], 0, 0});
}

// 1 2 3 over 4 5 6 over 7 8.
Record Numbered()
{
    return ThreeByThree({1, 2, 3, 4, 5, 6, 7, 8});
}

TEST(RotatedArt, AHalfTurnPutsEachPixelOppositeAndLeavesHolesAndTheRestAlone)
{
    const Sandbox sandbox;
    DataFiles files;
    // Item art follows the 0x4000 land entries, so item 1 is entry 0x4001.
    files.Put(FILEID_ART, 0x4000 + 1, Numbered()).Install();
    const ItemArt art = GetItemArt(1);
    ASSERT_TRUE(art);
    Bitmap target({8, 4}, "rotated art test");
    gBackBuffer = target.view();
    constexpr int o = 0x1111;
    struct Case {
        int angle;
        Rect clip;
        std::array<Pixels, 3> rows;
    };
    // Under the half turn 8 and 7 come first and the hole falls at the top left, where the
    // background stays. The last clip keeps columns 0 to 3 and rows 0 to 2, so the row at y 3 is
    // untouched.
    const Case kCases[] = {
        {0, {0, 0, 8, 4}, {{{o, o, 1, 2, 3, o, o, o}, {o, o, 4, 5, 6, o, o, o}, {o, o, 7, 8, o, o, o, o}}}},
        {128, {0, 0, 8, 4}, {{{o, o, o, 8, 7, o, o, o}, {o, o, 6, 5, 4, o, o, o}, {o, o, 3, 2, 1, o, o, o}}}},
        {128, {0, 0, 4, 3}, {{{o, o, o, 8, o, o, o, o}, {o, o, 6, 5, o, o, o, o}, {o, o, o, o, o, o, o, o}}}},
    };
    for (const Case& c : kCases) {
        target.Clear(o);
        DrawRotatedArt(art, {0, 0, 3, 3}, {2, 1}, c.angle, c.clip);
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(RowOf(gBackBuffer, {0, 1 + y}, 8), c.rows[y]) << c.angle << " row " << y;
    }
    // The bitmap ends with this test, so the global view of it is dropped.
    gBackBuffer = {};
}

// The blended, hued and grey blits turned by half a turn: the top row, A, lands at the bottom, the hole at the top
// left.
TEST(RotatedArt, TheBlendedHuedAndGreyBlitsMixOrHueEachDrawnPixel)
{
    const Sandbox sandbox;
    DataFiles files;
    constexpr Pixel a = PackPixel(30, 2, 28); // green 2, brightness (2 + 30 / 2 + 28) / 3 = 15
    constexpr Pixel b = PackPixel(0, 20, 1);  // green 20, brightness (20 + 0 + 1) / 3 = 7
    files.Put(FILEID_ART, 0x4000 + 1, ThreeByThree({a, a, a, b, b, b, b, b})).Install();
    const ItemArt art = GetItemArt(1);
    ASSERT_TRUE(art);
    Bitmap target({5, 4}, "rotated art test");
    gBackBuffer = target.view();
    constexpr Pixel o = PackPixel(3, 3, 3);
    constexpr int kAddMode = 2;
    const HueEntry saved = gHueTable[5];
    SetHueRamp(6, 0x0100); // hue entry 5: colour i is (0, 8, i)
    struct Case {
        const char* pName;
        void (*pDraw)(const ItemArt&);
        Pixel a;
        Pixel b;
    };
    // Blended adds the background's 3 to each channel, held to 31: 30 becomes 31 and 2 becomes 5.
    // Hued takes the ramp entry by green, 2 for a, and then blends: (0, 8, 2) gives (3, 11, 5).
    // Grey takes it by brightness, 15 for a, and writes it unblended.
    const Case kCases[] = {
        {"blended",
         [](const ItemArt& picture) {
             DrawRotatedArtBlended(picture, {0, 0, 3, 3}, {1, 0}, 128, {0, 0, 5, 4});
         },
         PackPixel(31, 5, 31), PackPixel(3, 23, 4)},
        {"hued",
         [](const ItemArt& picture) {
             DrawRotatedArtHued(picture, {0, 0, 3, 3}, {1, 0}, 128, {0, 0, 5, 4}, 5);
         },
         PackPixel(3, 11, 5), PackPixel(3, 11, 23)},
        {"grey",
         [](const ItemArt& picture) {
             DrawRotatedArtGrey(picture, {0, 0, 3, 3}, {1, 0}, 128, {0, 0, 5, 4}, 5);
         },
         PackPixel(0, 8, 15), PackPixel(0, 8, 7)},
    };
    for (const Case& c : kCases) {
        target.Clear(o);
        SkipDrawHandler::SelectBlendTable(kAddMode);
        c.pDraw(art);
        EXPECT_EQ(RowOf(gBackBuffer, {0, 0}, 5), (Pixels{o, o, c.b, c.b, o})) << c.pName;
        EXPECT_EQ(RowOf(gBackBuffer, {0, 1}, 5), (Pixels{o, c.b, c.b, c.b, o})) << c.pName;
        EXPECT_EQ(RowOf(gBackBuffer, {0, 2}, 5), (Pixels{o, c.a, c.a, c.a, o})) << c.pName;
        EXPECT_EQ(RowOf(gBackBuffer, {0, 3}, 5), (Pixels(5, o))) << c.pName;
    }
    // The blend table and the hue entry are shared, so they are put back.
    SkipDrawHandler::SelectBlendTable(0);
    gHueTable[5] = saved;
    gBackBuffer = {};
}

} // namespace
